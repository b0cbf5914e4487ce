#pragma once
// The interface-card kinds: HWKartoA (IP_Interface "KartoA", 4 channels with encoder inputs) and
// HWKartoB ("KartoB", 8 channels with their own line settings), on the common base HWKartoBase.
// Like the serial line they are polled by MMTimer every 20 ms while open. The cards sit behind a
// CardBackend (DeviceBackends.h); the default one has no cards, so an open fails with -2 and
// "<kind> card <n> could not be opened: No such device". Nothing is shared between processes.
//   HWKartoA::SetBackend(&fakeBackend);   // tests
// Parameters: IP_CardInstance (0..255); KartoA: IP_EncCountMode, IP_EncSwapTraceA_B,
// IP_EncInvertTraceA_B, IP_EncLatchSrc, IP_EncLoadOnRef; KartoB: IP_Baudrate, IP_Parity (none or even).
// CheckHWError reports what the card's driver counted since the last check (FIFO and ring overflows,
// synchronisation errors) as -7. The card's driver traces into the owner's log as "Driver type".
#include <atomic>
#include <memory>

#include "hw/DeviceBackends.h"
#include "hw/HWInterface.h"

namespace tavolix {

class HWKartoBase : public HWInterface {
 public:
  ~HWKartoBase() override;

  int Open(ParamExchange &params) override;
  int ApplyParams(ParamExchange &params) override;
  int Close() override;
  int Read() override;
  int CheckHWError() override;
  int ClearBuffers(bool purge) override;
  int SendCmdToSensor(ParamExchange &params) override;

  static void TimerCallback(void *self);

 protected:
  virtual const char *KindName() const = 0;
  virtual CardBackend &Backend() const = 0;
  // The kind's checks and settings at open and apply (0 or an error code it has set).
  virtual int CheckCard(CardDevice &card) = 0;
  virtual int ReadSettings(ParamExchange &params, CardSettings &settings) = 0;
  // The kind's texts for what the driver reported.
  virtual TCString StatusText(const CardStatus &status) const = 0;

  int WriteChunk(const uint8_t *data, int length) override;

  std::unique_ptr<CardDevice> m_Card;
  CardSettings m_Settings;
  int m_CardInstance = 0;

 private:
  int CloseCard();
  bool m_TimerRegistered = false;
  std::atomic<bool> m_ReadFailed{false};
};

class HWKartoA : public HWKartoBase {
 public:
  ~HWKartoA() override;
  static void SetBackend(CardBackend *backend);

 protected:
  const char *KindName() const override { return "KartoA"; }
  CardBackend &Backend() const override;
  int CheckCard(CardDevice &card) override;
  int ReadSettings(ParamExchange &params, CardSettings &settings) override;
  TCString StatusText(const CardStatus &status) const override;
};

class HWKartoB : public HWKartoBase {
 public:
  ~HWKartoB() override;
  static void SetBackend(CardBackend *backend);
  int GetBaudrate() const override { return m_Settings.baudrate; }

 protected:
  const char *KindName() const override { return "KartoB"; }
  CardBackend &Backend() const override;
  int CheckCard(CardDevice &) override { return 0; }
  int ReadSettings(ParamExchange &params, CardSettings &settings) override;
  TCString StatusText(const CardStatus &status) const override;
};

}  // namespace tavolix

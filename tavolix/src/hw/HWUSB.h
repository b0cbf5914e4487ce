#pragma once
// The two USB kinds: HWUSBIO (IP_Interface "USBIO") and HWDriverX_USB ("DriverX_USB"), on the common
// base HWUSBBase. Each open interface has a read thread of its own (TCThread) that keeps reading from
// the device and hands every chunk to the owner; commands go out in packets like HWRS232's.
// The devices sit behind a UsbBackend (DeviceBackends.h); the default one has no devices, so an open
// fails with -2 and the kind's text followed by "No such device".
//   HWUSBIO::SetBackend(&fakeBackend);   // tests
//   HWUSBIO hw; hw.Open(params); ... hw.Close();
// Parameters: IP_UsbReadBufCnt (default 4, 2..32; 0..32 for the "LaskoB-Controller"),
// IP_UsbReadBufSize (default 4096, reported as IO_UsbReadBufSize), IP_DeviceInstance (0..255),
// CP_InEndpoint, CP_OutEndpoint (-1..255), CP_InterfaceIndex0 (0..255), CP_ThreadPriority (-15..15);
// USBIO also CP_InterfaceGuid, CP_ConfigurationIndex, CP_NbOfInterfaces; DriverX_USB CP_FriendlyName.
#include <atomic>
#include <memory>
#include <vector>

#include "hw/DeviceBackends.h"
#include "hw/HWInterface.h"

namespace tavolix {

class HWUSBBase : public HWInterface {
 public:
  ~HWUSBBase() override;

  void ThreadStep(int state) override;
  int Open(ParamExchange &params) override;
  int ApplyParams(ParamExchange &params) override;
  int Close() override;
  int SendCmdToSensor(ParamExchange &params) override;
  int ReadAnswerFromSensor(TCString &answer, int answerLen, int answerTimeout) override;
  int ReadAnswerDone(ParamExchange &params) override;

  int ReadBufferCount() const { return m_ReadBufCnt; }
  int ReadBufferSize() const { return m_ReadBufSize; }
  int ThreadPriority() const { return m_ThreadPriority; }
  // Passes of the read thread so far (tests wait on it instead of on time).
  uint64_t ThreadSteps() const { return m_Steps.load(); }

 protected:
  // The kind's own name ("USBIO"), its backend, its part of the request (0 or an error code it has
  // set), and its texts.
  virtual const char *KindName() const = 0;
  virtual UsbBackend &Backend() const = 0;
  virtual int FillRequest(ParamExchange &params, UsbOpenRequest &request) = 0;
  virtual TCString OpenFailureText(const UsbOpenRequest &request) const = 0;
  virtual const char *ReadFailureText() const = 0;

  int WriteChunk(const uint8_t *data, int length) override;

  std::unique_ptr<UsbDevice> m_Device;
  int m_ReadBufCnt = 4;
  int m_ReadBufSize = 4096;
  int m_ThreadPriority = 15;

 private:
  std::atomic<bool> m_ReadFailed{false};
  std::atomic<uint64_t> m_Steps{0};
  std::vector<uint8_t> m_ReadBuffer;  // used by the read thread only, sized at open
};

class HWUSBIO : public HWUSBBase {
 public:
  ~HWUSBIO() override;
  static void SetBackend(UsbBackend *backend);

 protected:
  const char *KindName() const override { return "USBIO"; }
  UsbBackend &Backend() const override;
  int FillRequest(ParamExchange &params, UsbOpenRequest &request) override;
  TCString OpenFailureText(const UsbOpenRequest &request) const override;
  const char *ReadFailureText() const override { return "ReadPipe.Read failed (USB 2.0 required):"; }
};

class HWDriverX_USB : public HWUSBBase {
 public:
  ~HWDriverX_USB() override;
  static void SetBackend(UsbBackend *backend);

 protected:
  const char *KindName() const override { return "DriverX_USB"; }
  UsbBackend &Backend() const override;
  int FillRequest(ParamExchange &params, UsbOpenRequest &request) override;
  TCString OpenFailureText(const UsbOpenRequest &request) const override;
  const char *ReadFailureText() const override { return "Dxusb10.dll read failed:"; }
};

}  // namespace tavolix

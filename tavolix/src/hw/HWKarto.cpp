#include "hw/HWKarto.h"

#include <cerrno>

#include "hw/MMTimer.h"
#include "support/ErrorCodes.h"

namespace tavolix {

namespace {

constexpr int kReadChunk = 4096;

std::atomic<CardBackend *> g_KartoABackend{nullptr};
std::atomic<CardBackend *> g_KartoBBackend{nullptr};

}  // namespace

HWKartoBase::~HWKartoBase() = default;

void HWKartoBase::TimerCallback(void *self) {
  auto *hw = static_cast<HWKartoBase *>(self);
  if (hw->TimerReading()) hw->Read();
}

int HWKartoBase::Open(ParamExchange &params) {
  if (m_Open.load()) return ERR_NOERROR;
  ErrorMsg readErrors;
  m_CardInstance = params.GetIntDefault("IP_CardInstance", 0, 0, 255, &readErrors);
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  CardOpenRequest request;
  request.kind = KindName();
  request.cardInstance = m_CardInstance;
  int error = 0;
  std::unique_ptr<CardDevice> card = Backend().Open(request, error);
  if (!card) {
    const TCString where = StrFormat("%s card %d could not be opened:", KindName(), m_CardInstance);
    return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), error ? error : ENODEV);
  }
  if (const int rc = CheckCard(*card); rc != 0) return rc;
  if (m_Log) {
    // The card's driver writes under a log type of its own.
    m_Log->RegisterTypeName(LOGTYPE_DRIVER, "Driver type");
    const int fpga = card->FpgaVersion();
    m_Log->Write(LOGTYPE_DRIVER, LOGLEVEL_TRACE, "HWKarto::Open", "%s card %d opened, FPGA version %d.%d", KindName(),
                 m_CardInstance, fpga >> 8, fpga & 0xFF);
  }
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Card = std::move(card);
    m_ReadFailed.store(false);
  }
  if (const int rc = HWInterface::Open(params); rc != 0) {
    CloseCard();
    return rc;
  }
  if (MMTimer::Instance().AddCallback(&HWKartoBase::TimerCallback, this) != 0) {
    HWInterface::Close();
    CloseCard();
    return m_Error.Error_SetTextF(ERR_CANNOT_OPEN, "%s card %d: the timer could not be started", KindName(),
                                  m_CardInstance);
  }
  m_TimerRegistered = true;
  return ERR_NOERROR;
}

int HWKartoBase::ApplyParams(ParamExchange &params) {
  if (!m_Open.load() || !m_Card) return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::ApplyParams", KindName());
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    CardSettings settings = m_Settings;
    if (const int rc = ReadSettings(params, settings); rc != 0) return rc;
    if (const int rc = m_Card->Configure(settings); rc < 0)
      return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, StrFormat("%s configuration:", KindName()).c_str(), -rc);
    m_Settings = settings;
  }
  return HWInterface::ApplyParams(params);
}

int HWKartoBase::Read() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Card || m_ReadFailed.load()) return ERR_NOERROR;
  uint8_t buffer[kReadChunk];
  for (;;) {
    const int n = m_Card->Read(buffer, kReadChunk);
    if (n < 0) {
      m_ReadFailed.store(true);  // reported once; the card is not read again until reopened
      return m_Error.Error_SetSysText(ERR_READING_SENSOR_DATA, StrFormat("%s read:", KindName()).c_str(), -n);
    }
    if (n == 0) break;
    TraceDump(LOGLEVEL_DATA, "HWKarto::Read", "<r>", n, buffer);
    HandReceived(buffer, n);
    if (n < kReadChunk) break;
  }
  return ERR_NOERROR;
}

int HWKartoBase::CheckHWError() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Open.load() || !m_Card)
    return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::CheckHWError", KindName());
  if (const int rc = m_Error.GetCode(); rc != 0) return rc;
  const TCString text = StatusText(m_Card->TakeStatus());
  if (text.empty()) return ERR_NOERROR;
  return m_Error.Error_SetText(ERR_HW_COMMUNICATION, text.c_str());
}

int HWKartoBase::ClearBuffers(bool purge) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Open.load() || !m_Card)
    return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::ClearBuffers", KindName());
  if (purge) {
    uint8_t sink[kReadChunk];
    while (m_Card->Read(sink, kReadChunk) > 0) {
    }
  }
  m_Ring.Clear();
  return ERR_NOERROR;
}

int HWKartoBase::SendCmdToSensor(ParamExchange &params) {
  TCString command;
  if (!params.GetString("SP_CmdStr", command, &m_Error, true)) return m_Error.GetCode();
  if (!m_Open.load() || !m_Card)
    return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::SendCmdToSensor", KindName());
  TraceDump(LOGLEVEL_DATA, "HWKarto::SendCmdToSensor", "<s>", static_cast<int>(command.size()), command.data());
  return SendChunked(reinterpret_cast<const uint8_t *>(command.data()), static_cast<int>(command.size()));
}

int HWKartoBase::WriteChunk(const uint8_t *data, int length) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  const int n = m_Card->Write(data, length);
  if (n < 0) return m_Error.Error_SetSysText(ERR_SEND_CMD_TO_SENSOR, StrFormat("%s write:", KindName()).c_str(), -n);
  if (n < length) return m_Error.Error_SetTextF(ERR_SEND_CMD_TO_SENSOR, "Bytes to write: %d, bytes written: %d", length, n);
  return ERR_NOERROR;
}

int HWKartoBase::CloseCard() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  m_Card.reset();
  return ERR_NOERROR;
}

int HWKartoBase::Close() {
  if (m_TimerRegistered) {  // outside the interface lock, as with the serial line
    MMTimer::Instance().RemoveCallback(&HWKartoBase::TimerCallback, this);
    m_TimerRegistered = false;
  }
  if (!m_Open.load() && !m_Card) return ERR_NOERROR;
  HWInterface::Close();
  return CloseCard();
}

// ---------------------------------------------------------------------------------------------------

HWKartoA::~HWKartoA() { Close(); }

void HWKartoA::SetBackend(CardBackend *backend) { g_KartoABackend.store(backend); }

CardBackend &HWKartoA::Backend() const {
  CardBackend *b = g_KartoABackend.load();
  return b ? *b : NoCardBackend();
}

int HWKartoA::CheckCard(CardDevice &card) {
  const TCString model = GetOwner() ? GetOwner()->OwnerModelName() : TCString();
  if ((model == "LaskoA" || model == "LaskoC" || model == "LaskoD") && card.FpgaVersion() < 0x0102)
    return m_Error.Error_SetText(ERR_INTERFACE_NOT_SUPPORTED,
                                 "LaskoA, LaskoC and LaskoD are not supported by KartoA with FPGA version < 1.2");
  return ERR_NOERROR;
}

int HWKartoA::ReadSettings(ParamExchange &params, CardSettings &s) {
  ErrorMsg readErrors;
  int32_t v = 0;
  if (params.GetInt("IP_EncCountMode", v, &readErrors)) s.encCountMode = v;
  if (params.GetInt("IP_EncSwapTraceA_B", v, &readErrors)) s.encSwapTraceAB = v != 0;
  if (params.GetInt("IP_EncInvertTraceA_B", v, &readErrors)) s.encInvertTraceAB = v != 0;
  if (params.GetInt("IP_EncLatchSrc", v, &readErrors)) s.encLatchSrc = v;
  if (params.GetInt("IP_EncLoadOnRef", v, &readErrors)) s.encLoadOnRef = v != 0;
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  return ERR_NOERROR;
}

TCString HWKartoA::StatusText(const CardStatus &status) const {
  TCString text;
  if (status.fifoOverflow) text = "FIFO on KartoA card had an overflow!";
  if (status.valuesLost > 0) text = StrFormat("%sKartoA driver overflow! %d values lost.", text.c_str(), status.valuesLost);
  return text;
}

HWKartoB::~HWKartoB() { Close(); }

void HWKartoB::SetBackend(CardBackend *backend) { g_KartoBBackend.store(backend); }

CardBackend &HWKartoB::Backend() const {
  CardBackend *b = g_KartoBBackend.load();
  return b ? *b : NoCardBackend();
}

int HWKartoB::ReadSettings(ParamExchange &params, CardSettings &s) {
  ErrorMsg readErrors;
  int32_t v = 0;
  if (params.GetInt("IP_Baudrate", v, &readErrors)) s.baudrate = v;
  if (params.GetInt("IP_Parity", v, &readErrors)) s.parity = v;
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  if (s.parity != 0 && s.parity != 2)
    return m_Error.Error_SetText(ERR_APPLYING_PARAMS, "KartoB does only allow none or even parity");
  return ERR_NOERROR;
}

TCString HWKartoB::StatusText(const CardStatus &status) const {
  TCString text;
  if (status.valuesLost > 0)
    text = StrFormat("%sKartoB kernel ring buffer overflow! %d values lost.", text.c_str(), status.valuesLost);
  if (status.unassignedBytes > 0)
    text = StrFormat("%sKartoB had synchronisation error! %d bytes could not be assigned to a channel.", text.c_str(),
                     status.unassignedBytes);
  return text;
}

}  // namespace tavolix

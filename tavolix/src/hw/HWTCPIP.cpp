#include "hw/HWTCPIP.h"

#include "support/ErrorCodes.h"

namespace tavolix {

HWTCPIP::~HWTCPIP() { Close(); }

int HWTCPIP::Open(ParamExchange &params) {
  if (m_Open.load()) return ERR_NOERROR;
  TCString address;
  if (!params.GetString("IP_RemoteAddr", address, &m_Error, true)) return m_Error.GetCode();
  ErrorMsg readErrors;
  const int port = params.GetIntDefault("IP_RemotePort", 10001, 1, 65535, &readErrors);
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);

  TCSocketHandler *handler = this;
  auto socket = std::make_unique<TCSocket>(handler);
  Trace(LOGLEVEL_TRACE, "HWTCPIP::Open", "connecting to '%s', port %d", address.c_str(), port);
  if (socket->Connect(address.c_str(), port) != 0)
    return m_Error.Error_SetText(ERR_CANNOT_OPEN, socket->GetErrorText().c_str());
  m_Socket = std::move(socket);
  if (const int rc = HWInterface::Open(params); rc != 0) {
    m_Socket.reset();
    return rc;
  }
  // Events only once the ring exists, so that no early byte is dropped.
  if (m_Socket->StartEvents() != 0) {
    const TCString text = m_Socket->GetErrorText();
    m_Socket.reset();
    HWInterface::Close();
    return m_Error.Error_SetText(ERR_CANNOT_OPEN, text.c_str());
  }
  return ERR_NOERROR;
}

int HWTCPIP::Close() {
  // Outside the interface lock: leaving the event set waits for a running OnSocketData.
  if (m_Socket) {
    m_Socket->Close();
    m_Socket.reset();
  }
  if (!m_Open.load()) return ERR_NOERROR;
  return HWInterface::Close();
}

int HWTCPIP::SendCmdToSensor(ParamExchange &params) {
  TCString command;
  if (!params.GetString("SP_CmdStr", command, &m_Error, true)) return m_Error.GetCode();
  if (!m_Open.load() || !m_Socket) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWTCPIP::SendCmdToSensor");
  TraceDump(LOGLEVEL_DATA, "HWTCPIP::SendCmdToSensor", "<s>", static_cast<int>(command.size()), command.data());
  const int rc = SendChunked(reinterpret_cast<const uint8_t *>(command.data()), static_cast<int>(command.size()));
  Trace(LOGLEVEL_TRACE, "HWTCPIP::SendCmdToSensor", "returned %d", rc);
  return rc;
}

int HWTCPIP::WriteChunk(const uint8_t *data, int length) {
  if (m_Socket->Send(data, length, kSendTimeoutMs) != 0)
    return m_Error.Error_SetText(ERR_SEND_CMD_TO_SENSOR, m_Socket->GetErrorText().c_str());
  return ERR_NOERROR;
}

void HWTCPIP::OnSocketData(const uint8_t *data, int length) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  TraceDump(LOGLEVEL_DATA, "HWTCPIP::Read", "<r>", length, data);
  HandReceived(data, length);
}

void HWTCPIP::OnSocketClosed(const TCString &errorText) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Error.HasError()) m_Error.Error_SetText(ERR_READING_SENSOR_DATA, errorText.c_str());
}

}  // namespace tavolix

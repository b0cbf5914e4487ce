#pragma once
// HWTCPIP: a network connection (IP_Interface "TCP/IP") to IP_RemoteAddr (dotted form or host name)
// and IP_RemotePort (default 10001). Received bytes arrive on the process's socket thread
// (TCSocketList) and go to the owner in chunks of at most 4096 bytes; commands are sent in packets
// like HWRS232's. A connect gives up after TCSocket::kConnectTimeoutMs (5 s). A peer that closes
// the connection is reported once as -9 with the socket's error text, then no longer served.
//   HWTCPIP hw; hw.Open(params); hw.ApplyParams(params); hw.SendCmdToSensor(params); hw.Close();
#include <memory>

#include "hw/HWInterface.h"
#include "support/TCSocket.h"

namespace tavolix {

class HWTCPIP : public HWInterface, private TCSocketHandler {
 public:
  // Longest wait for room in the socket's send queue per command chunk.
  static constexpr int kSendTimeoutMs = 5000;

  HWTCPIP() = default;
  ~HWTCPIP() override;

  int Open(ParamExchange &params) override;
  int Close() override;
  int SendCmdToSensor(ParamExchange &params) override;

  bool IsConnected() const { return m_Socket && m_Socket->IsConnected(); }

 protected:
  int WriteChunk(const uint8_t *data, int length) override;

 private:
  void OnSocketData(const uint8_t *data, int length) override;
  void OnSocketClosed(const TCString &errorText) override;

  std::unique_ptr<TCSocket> m_Socket;
};

}  // namespace tavolix

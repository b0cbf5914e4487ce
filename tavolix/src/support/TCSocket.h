#pragma once
// TCSocket: a non-blocking TCP client socket served by the one socket event thread of the process
// (TCSocketList: epoll plus an eventfd that wakes it when sockets are added or removed, named
// "TCSockThread"; started with the first socket, joined when the last one goes).
//
//   TCSocket s(&handler);
//   if (s.Connect("127.0.0.1", 10001, TCSocket::kConnectTimeoutMs) != 0) ... s.GetErrorText() ...
//   s.StartEvents();                      // from now on the handler gets the received bytes
//   s.Send(bytes, n, timeoutMs);
//   s.Close();                            // returns after a running handler call has finished
//
// The handler is called on the socket thread: OnSocketData for every chunk (at most 4096 bytes) and,
// exactly once, OnSocketClosed when the peer hangs up or the connection fails; the socket then leaves
// the event set, so a dead peer is not polled again. Error texts have the form
// "<errno> (<ENAME>): <current step> (<system message>)\r\n".
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "support/TCArray.h"
#include "support/TCString.h"

namespace tavolix {

class TCSocketHandler {
 public:
  virtual void OnSocketData(const uint8_t *data, int length) = 0;
  virtual void OnSocketClosed(const TCString &errorText) = 0;

 protected:
  ~TCSocketHandler() = default;
};

class TCSocket {
 public:
  // A connect that has not completed within this time fails with ETIMEDOUT.
  static constexpr int kConnectTimeoutMs = 5000;
  static constexpr int kReadChunk = 4096;

  explicit TCSocket(TCSocketHandler *handler);
  ~TCSocket();
  TCSocket(const TCSocket &) = delete;
  TCSocket &operator=(const TCSocket &) = delete;

  // Resolves the address (dotted form or host name) and connects. 0, or the error number (the text is
  // in GetErrorText()).
  int Connect(const char *address, int port, int timeoutMs = kConnectTimeoutMs);
  // Hands the connected socket to the event thread. 0 or the error number.
  int StartEvents();
  // Writes all bytes, waiting at most timeoutMs for room. 0 or the error number.
  int Send(const uint8_t *data, int length, int timeoutMs);
  // Leaves the event set (waiting for a handler call in progress), shuts down and closes.
  void Close();

  bool IsConnected() const { return m_Fd.load() >= 0 && !m_PeerGone.load(); }
  TCString GetErrorText() const;
  TCString CurrentStep() const;

  // "%u (%s): %s (%s)\r\n" for an errno value and a step; "%u (%s): Unknown error\r\n" without a
  // system message.
  static TCString ErrorText(unsigned error, const char *step);
  static const char *ErrorName(unsigned error);  // "Unknown error" outside the table

 private:
  friend class TCSocketList;
  // Socket thread: reads what is waiting; reports a hang-up or failure once.
  void OnEvents(uint32_t events);
  int Fail(int error);
  void SetStep(const char *step);

  TCSocketHandler *m_Handler;
  std::atomic<int> m_Fd{-1};
  std::atomic<bool> m_PeerGone{false};
  bool m_Registered = false;
  uint64_t m_Id = 0;
  mutable std::mutex m_TextLock;
  TCString m_Step;
  TCString m_ErrorText;
};

// The process-wide event thread behind every TCSocket.
// Destroyed at unload after the sensor registry, which creates it first (as the timer).
class TCSocketList {
 public:
  static TCSocketList &Instance();
  ~TCSocketList();
  int Add(TCSocket *socket);       // 0 or errno
  void Remove(TCSocket *socket);   // waits for a running handler call of that socket
  int Count() const;
  bool ThreadRunning() const { return m_Running.load(); }

 private:
  friend class TCSocket;
  TCSocketList();
  void Run();
  void Wake();

  int m_Epoll = -1;
  int m_WakeFd = -1;
  std::mutex m_Control;                 // starting and joining the thread
  mutable std::recursive_mutex m_Lock;  // the socket table; held while a handler runs
  TCArray<TCSocket *> m_Sockets;
  uint64_t m_NextId = 1;
  std::thread m_Thread;
  std::atomic<bool> m_Running{false};
  std::atomic<bool> m_Stop{false};
};

}  // namespace tavolix

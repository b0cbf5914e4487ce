#pragma once
// Device simulators for tests: the far end of a serial line (a pseudo-terminal pair made with openpty)
// or of a network connection (a TCP listener on 127.0.0.1). A test either talks to the far end by hand
// (Write, WaitForBytes) or starts a responder thread that answers every received chunk:
//
//   devsim::PtySimulator sim;                  // sim.SlavePath() is the port the code under test opens
//   sim.Start([](const std::string &in) { return in == "ID\r" ? std::string("LASKO\r") : ""; });
//   ...
//   sim.Stop();                                // also done by the destructor
//
//   devsim::LoopbackServer srv;                // srv.Port() on 127.0.0.1
//   srv.WaitForClient(10000); srv.Write("abc");
//
// Waits take a deadline in milliseconds and return as soon as their condition holds; they are bounds
// for a broken test, not timings.
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace devsim {

// What a responder sends back for the bytes it received ("" sends nothing).
using Handler = std::function<std::string(const std::string &received)>;

// The common part: one connection fd, a receive buffer and an optional responder thread.
class Simulator {
 public:
  Simulator();
  virtual ~Simulator();
  Simulator(const Simulator &) = delete;
  Simulator &operator=(const Simulator &) = delete;

  // Sends bytes to the code under test. False when not connected or the write failed.
  bool Write(const std::string &bytes);
  // Writes what fits now without waiting: the number of bytes written, -1 when not connected or the
  // write failed.
  long WriteSome(const char *bytes, size_t length);
  // Waits until at least n bytes have been received (since the last Take), at most timeoutMs.
  bool WaitForBytes(size_t n, int timeoutMs);
  // Everything received so far, and forgets it.
  std::string Take();
  std::string Received() const;

  // Starts a thread that collects what arrives and answers through the handler (nullptr: only collects).
  void Start(Handler handler = nullptr);
  void Stop();
  bool Running() const { return m_Thread.joinable(); }

 protected:
  // Reads what is waiting on the connection into the buffer; false when the peer has gone.
  bool Pump(int waitMs);
  virtual int ConnectionFd() const = 0;
  virtual void OnPeerGone() {}

 private:
  void Run(Handler handler);

  mutable std::mutex m_Lock;
  std::string m_Received;
  std::thread m_Thread;
  std::atomic<bool> m_Stop{false};
  int m_WakeFd = -1;  // eventfd that ends a wait of the responder thread
};

// A pseudo-terminal pair; the master side is raw, the slave side is what the code under test opens.
class PtySimulator : public Simulator {
 public:
  PtySimulator();
  ~PtySimulator() override;
  bool Ok() const { return m_Master >= 0; }
  const std::string &SlavePath() const { return m_SlavePath; }
  int MasterFd() const { return m_Master; }

  // The line settings as the code under test left them (read through the master side).
  int Baudrate() const;        // any rate, through termios2; -1 on failure
  bool IsRaw() const;          // no canonical mode, echo, signals or character translation
  int ByteSize() const;
  // Closes the master: the slave side sees a hang-up.
  void HangUp();

 protected:
  int ConnectionFd() const override { return m_Master; }

 private:
  int m_Master = -1;
  int m_Slave = -1;  // kept open so that closing the code's side does not hang up the pair
  std::string m_SlavePath;
};

// A TCP listener on 127.0.0.1 with an ephemeral port, serving one client at a time.
class LoopbackServer : public Simulator {
 public:
  LoopbackServer();
  ~LoopbackServer() override;
  bool Ok() const { return m_Listen >= 0; }
  int Port() const { return m_Port; }
  // Accepts the next client, at most timeoutMs.
  bool WaitForClient(int timeoutMs);
  bool HasClient() const { return m_Client.load() >= 0; }
  // Closes the client connection (the code under test sees the peer hang up).
  void CloseClient();
  // Closes the listener too, so that a later connect is refused.
  void CloseListener();

 protected:
  int ConnectionFd() const override { return m_Client.load(); }

 private:
  int m_Listen = -1;
  int m_Port = 0;
  std::atomic<int> m_Client{-1};
};

}  // namespace devsim

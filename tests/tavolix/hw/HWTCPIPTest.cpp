// The network interface against a loopback server, and the socket event thread.
#include "hw/HWTCPIP.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "devsim/Simulator.h"
#include "support/ErrorCodes.h"
#include "../TestWait.h"
#include "support/TCSocket.h"

using namespace tavolix;
using testwait::kDeadlineMs;
using testwait::WaitFor;
using testwait::ThreadsNamed;

namespace {


ParamExchange NetParams(int port, const char *address = "127.0.0.1") {
  ParamExchange p;
  p.SetString("IP_Interface", "TCP/IP");
  p.SetString("IP_RemoteAddr", address);
  p.SetInt("IP_RemotePort", port);
  p.SetInt("IP_RingBufferSize", 1024);
  return p;
}

// An owner that keeps what the interface hands over.
class RecordingOwner : public HWOwner {
 public:
  void OnInterfaceData(HWInterface &from, const uint8_t *data, int length) override {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_From = &from;
    m_Bytes.append(reinterpret_cast<const char *>(data), static_cast<size_t>(length));
  }
  std::string Bytes() {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Bytes;
  }
  HWInterface *From() {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_From;
  }

 private:
  std::mutex m_Lock;
  std::string m_Bytes;
  HWInterface *m_From = nullptr;
};

}  // namespace

TEST(NetworkInterface, BytesBothWaysThroughALoopbackServer) {
  devsim::LoopbackServer server;
  ASSERT_TRUE(server.Ok());
  HWTCPIP hw;
  ParamExchange p = NetParams(server.Port());
  p.SetInt("IP_MaxPacketSize", 3);
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  ASSERT_EQ(hw.ApplyParams(p), 0);
  ASSERT_TRUE(server.WaitForClient(kDeadlineMs));
  ParamExchange cmd;
  cmd.SetString("SP_CmdStr", std::string("GET\0ID\r", 7));
  ASSERT_EQ(hw.SendCmdToSensor(cmd), 0) << hw.Error().GetText();
  ASSERT_TRUE(server.WaitForBytes(7, kDeadlineMs));
  EXPECT_EQ(server.Take(), std::string("GET\0ID\r", 7));
  const std::string answer(10000, 'a');
  ASSERT_TRUE(server.Write(answer));
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() + hw.Ring().Lost() >= 10000; }));
  EXPECT_EQ(hw.Ring().Used(), 1024);
  EXPECT_EQ(hw.Close(), 0);
  EXPECT_FALSE(hw.IsOpen());
}

TEST(NetworkInterface, ReceivedChunksGoToTheOwner) {
  devsim::LoopbackServer server;
  RecordingOwner owner;
  HWTCPIP hw;
  hw.SetOwner(&owner);
  ParamExchange p = NetParams(server.Port(), "localhost");  // a host name, looked up
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  ASSERT_TRUE(server.WaitForClient(kDeadlineMs));
  server.Write("frame");
  ASSERT_TRUE(WaitFor([&] { return owner.Bytes() == "frame"; }));
  EXPECT_EQ(owner.From(), &hw);
  EXPECT_EQ(hw.Ring().Used(), 0) << "the owner decides where the bytes go";
}

TEST(NetworkInterface, OpenFailuresGiveTheirCodesAndTexts) {
  devsim::LoopbackServer server;
  const int port = server.Port();
  server.CloseListener();
  struct Case {
    ParamExchange params;
    int rc;
    std::string text;
  };
  ParamExchange noAddress = NetParams(port);
  noAddress.Remove(noAddress.Find("IP_RemoteAddr"));
  ParamExchange badPort = NetParams(0);
  Case cases[] = {
      {NetParams(port), -2, "-2 (ERR_CANNOT_OPEN): 111 (ECONNREFUSED): Connecting socket (connect) (Connection refused)\r\n"},
      {noAddress, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_RemoteAddr' is missing!"},
      {badPort, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_RemotePort' (0) is out of range (1 - 65535)!"},
  };
  for (Case &c : cases) {
    HWTCPIP hw;
    EXPECT_EQ(hw.Open(c.params), c.rc);
    EXPECT_EQ(hw.Error().GetText(), c.text);
    EXPECT_FALSE(hw.IsOpen());
  }
}

TEST(NetworkInterface, APeerThatHangsUpIsReportedOnce) {
  devsim::LoopbackServer server;
  HWTCPIP hw;
  ParamExchange p = NetParams(server.Port());
  ASSERT_EQ(hw.Open(p), 0);
  ASSERT_TRUE(server.WaitForClient(kDeadlineMs));
  server.CloseClient();
  ASSERT_TRUE(WaitFor([&] { return hw.Error().HasError(); }));
  EXPECT_EQ(hw.Error().GetText(),
            "-9 (ERR_READING_SENSOR_DATA): 104 (ECONNRESET): Reading data (receive) (Connection reset by peer)\r\n");
  EXPECT_FALSE(hw.IsConnected());
  hw.Error().Clear();
  ParamExchange cmd;
  cmd.SetString("SP_CmdStr", "X");
  // Sending to a closed peer fails (at the latest on the second try, once the reset arrived).
  int rc = 0;
  for (int i = 0; i < 100 && rc == 0; ++i) rc = hw.SendCmdToSensor(cmd);
  EXPECT_EQ(rc, -5);
  EXPECT_EQ(hw.Close(), 0);
}

TEST(NetworkInterface, OneEventThreadForAllSocketsEndingWithTheLast) {
  devsim::LoopbackServer s1, s2;
  EXPECT_EQ(ThreadsNamed("TCSockThread"), 0);
  HWTCPIP a, b;
  ParamExchange pa = NetParams(s1.Port()), pb = NetParams(s2.Port());
  ASSERT_EQ(a.Open(pa), 0);
  ASSERT_EQ(b.Open(pb), 0);
  EXPECT_EQ(TCSocketList::Instance().Count(), 2);
  EXPECT_EQ(ThreadsNamed("TCSockThread"), 1);
  a.Close();
  EXPECT_EQ(ThreadsNamed("TCSockThread"), 1);
  b.Close();
  EXPECT_EQ(TCSocketList::Instance().Count(), 0);
  EXPECT_FALSE(TCSocketList::Instance().ThreadRunning());
  EXPECT_EQ(ThreadsNamed("TCSockThread"), 0);
}

TEST(TCSocket, ErrorTextForms) {
  EXPECT_EQ(TCSocket::ErrorText(ETIMEDOUT, "Connecting socket (connect)"),
            "110 (ETIMEDOUT): Connecting socket (connect) (Connection timed out)\r\n");
  EXPECT_EQ(TCSocket::ErrorText(9999, "Sending data (send)"), "9999 (Unknown error): Unknown error\r\n");
  EXPECT_STREQ(TCSocket::ErrorName(EAGAIN), "EWOULDBLOCK");
}

namespace {

void IgnoreSignal(int) {}

// The system call a thread of this process is blocked in (-1 when it cannot be told).
long BlockedSyscall(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
  long number = -1;
  in >> number;
  return number;
}

bool IsPollCall(long number) {
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  return number == SYS_ppoll;
}

}  // namespace

// A signal that interrupts the wait for a connection in progress does not fail the connect.
TEST(TCSocket, ASignalDuringTheConnectWaitDoesNotFailIt) {
  // A listener whose accept queue is full drops further connection requests, so a connect to it stays
  // in progress until the queue has room again (the client repeats its request after about a second).
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len), 0);
  const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);

  struct sigaction action {}, previous{};
  action.sa_handler = &IgnoreSignal;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);

  TCSocket socket(nullptr);
  std::atomic<pid_t> tid{0};
  std::atomic<int> rc{-1};
  std::thread connecting([&] {
    tid.store(static_cast<pid_t>(::syscall(SYS_gettid)));
    rc.store(socket.Connect("127.0.0.1", ntohs(addr.sin_port), kDeadlineMs));
  });
  // Signalled once it waits; a connect that needed no wait has nothing to interrupt.
  EXPECT_TRUE(WaitFor([&] { return rc.load() != -1 || (tid.load() != 0 && IsPollCall(BlockedSyscall(tid.load()))); }));
  ::pthread_kill(connecting.native_handle(), SIGUSR1);
  // Room in the queue: the repeated request is answered and the connect completes.
  const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  connecting.join();
  EXPECT_EQ(rc.load(), 0) << socket.GetErrorText();
  EXPECT_TRUE(socket.IsConnected());
  socket.Close();
  ::sigaction(SIGUSR1, &previous, nullptr);
  ::close(accepted);
  ::close(filler);
  ::close(listener);
}

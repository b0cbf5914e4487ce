#include "devsim/Simulator.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "devsim/Termios2Peek.h"

namespace devsim {

Simulator::Simulator() { m_WakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); }

Simulator::~Simulator() {
  Stop();
  if (m_WakeFd >= 0) ::close(m_WakeFd);
}

bool Simulator::Write(const std::string &bytes) {
  const int fd = ConnectionFd();
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 100);
    } else {
      return false;
    }
  }
  return true;
}

long Simulator::WriteSome(const char *bytes, size_t length) {
  const int fd = ConnectionFd();
  if (fd < 0) return -1;
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::send(fd, bytes + done, length - done, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == ENOTSOCK) {
      const ssize_t w = ::write(fd, bytes + done, length - done);  // the pty master is non-blocking
      if (w > 0) {
        done += static_cast<size_t>(w);
        continue;
      }
      if (w < 0 && errno != EAGAIN && errno != EINTR) return done > 0 ? static_cast<long>(done) : -1;
      break;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return done > 0 ? static_cast<long>(done) : -1;
    break;
  }
  return static_cast<long>(done);
}

bool Simulator::Pump(int waitMs) {
  const int fd = ConnectionFd();
  if (fd < 0) return false;
  pollfd p[2] = {{fd, POLLIN, 0}, {m_WakeFd, POLLIN, 0}};
  if (::poll(p, 2, waitMs) <= 0) return true;
  if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) return true;
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Received.append(buffer, static_cast<size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  OnPeerGone();
  return false;
}

bool Simulator::WaitForBytes(size_t n, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (Received().size() >= n) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (Running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (!Pump(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

std::string Simulator::Take() {
  std::lock_guard<std::mutex> lock(m_Lock);
  std::string out;
  out.swap(m_Received);
  return out;
}

std::string Simulator::Received() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Received;
}

void Simulator::Start(Handler handler) {
  if (m_Thread.joinable()) return;
  m_Stop.store(false);
  m_Thread = std::thread([this, handler] { Run(handler); });
}

void Simulator::Stop() {
  if (!m_Thread.joinable()) return;
  m_Stop.store(true);
  const uint64_t one = 1;
  if (::write(m_WakeFd, &one, sizeof one) < 0) {
  }
  m_Thread.join();
  uint64_t drain;
  while (::read(m_WakeFd, &drain, sizeof drain) > 0) {
  }
}

void Simulator::Run(Handler handler) {
  size_t answered = 0;
  while (!m_Stop.load()) {
    if (!Pump(20)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    if (!handler) continue;
    std::string fresh;
    {
      std::lock_guard<std::mutex> lock(m_Lock);
      if (m_Received.size() < answered) answered = 0;  // Take() emptied it
      fresh = m_Received.substr(answered);
      answered = m_Received.size();
    }
    if (!fresh.empty()) {
      const std::string reply = handler(fresh);
      if (!reply.empty()) Write(reply);
    }
  }
}

// ---------------------------------------------------------------------------------------------------

PtySimulator::PtySimulator() {
  char name[128] = {};
  if (::openpty(&m_Master, &m_Slave, name, nullptr, nullptr) != 0) {
    m_Master = m_Slave = -1;
    return;
  }
  m_SlavePath = name;
  termios t{};
  if (::tcgetattr(m_Master, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(m_Master, TCSANOW, &t);
  }
  ::fcntl(m_Master, F_SETFL, ::fcntl(m_Master, F_GETFL) | O_NONBLOCK);
  ::fcntl(m_Master, F_SETFD, FD_CLOEXEC);
  ::fcntl(m_Slave, F_SETFD, FD_CLOEXEC);
}

PtySimulator::~PtySimulator() {
  Stop();
  HangUp();
  if (m_Slave >= 0) ::close(m_Slave);
}

int PtySimulator::Baudrate() const { return m_Master >= 0 ? PeekBaudrate(m_Master) : -1; }

bool PtySimulator::IsRaw() const {
  termios t{};
  if (m_Master < 0 || ::tcgetattr(m_Master, &t) != 0) return false;
  return !(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) && !(t.c_iflag & (ICRNL | INLCR | IGNCR | IXON | ISTRIP)) &&
         !(t.c_oflag & OPOST);
}

int PtySimulator::ByteSize() const {
  termios t{};
  if (m_Master < 0 || ::tcgetattr(m_Master, &t) != 0) return -1;
  switch (t.c_cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
  }
}

void PtySimulator::HangUp() {
  if (m_Master >= 0) {
    Stop();
    ::close(m_Master);
    m_Master = -1;
  }
}

// ---------------------------------------------------------------------------------------------------

LoopbackServer::LoopbackServer() {
  m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_Listen < 0) return;
  const int yes = 1;
  ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(m_Listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(m_Listen, 4) != 0 ||
      ::getsockname(m_Listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
    ::close(m_Listen);
    m_Listen = -1;
    return;
  }
  m_Port = ntohs(addr.sin_port);
}

LoopbackServer::~LoopbackServer() {
  Stop();
  CloseClient();
  CloseListener();
}

bool LoopbackServer::WaitForClient(int timeoutMs) {
  if (m_Listen < 0) return false;
  pollfd p{m_Listen, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  const int fd = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd < 0) return false;
  const int old = m_Client.exchange(fd);
  if (old >= 0) ::close(old);
  return true;
}

void LoopbackServer::CloseClient() {
  Stop();
  const int fd = m_Client.exchange(-1);
  if (fd >= 0) ::close(fd);
}

void LoopbackServer::CloseListener() {
  if (m_Listen >= 0) {
    ::close(m_Listen);
    m_Listen = -1;
  }
}

}  // namespace devsim

#include "support/TCSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "support/TCThread.h"

namespace tavolix {

namespace {

struct NamedError {
  int code;
  const char *name;
};

// The error numbers a socket can meet, with their symbolic names.
const NamedError kSocketErrors[] = {
    {EINTR, "EINTR"},
    {EBADF, "EBADF"},
    {EACCES, "EACCES"},
    {EFAULT, "EFAULT"},
    {EINVAL, "EINVAL"},
    {EMFILE, "EMFILE"},
    {ENFILE, "ENFILE"},
    {EAGAIN, "EWOULDBLOCK"},
    {EINPROGRESS, "EINPROGRESS"},
    {EALREADY, "EALREADY"},
    {ENOTSOCK, "ENOTSOCK"},
    {EDESTADDRREQ, "EDESTADDRREQ"},
    {EMSGSIZE, "EMSGSIZE"},
    {EPROTOTYPE, "EPROTOTYPE"},
    {ENOPROTOOPT, "ENOPROTOOPT"},
    {EPROTONOSUPPORT, "EPROTONOSUPPORT"},
    {ESOCKTNOSUPPORT, "ESOCKTNOSUPPORT"},
    {EOPNOTSUPP, "EOPNOTSUPP"},
    {EPFNOSUPPORT, "EPFNOSUPPORT"},
    {EAFNOSUPPORT, "EAFNOSUPPORT"},
    {EADDRINUSE, "EADDRINUSE"},
    {EADDRNOTAVAIL, "EADDRNOTAVAIL"},
    {ENETDOWN, "ENETDOWN"},
    {ENETUNREACH, "ENETUNREACH"},
    {ENETRESET, "ENETRESET"},
    {ECONNABORTED, "ECONNABORTED"},
    {ECONNRESET, "ECONNRESET"},
    {ENOBUFS, "ENOBUFS"},
    {EISCONN, "EISCONN"},
    {ENOTCONN, "ENOTCONN"},
    {ESHUTDOWN, "ESHUTDOWN"},
    {ETOOMANYREFS, "ETOOMANYREFS"},
    {ETIMEDOUT, "ETIMEDOUT"},
    {ECONNREFUSED, "ECONNREFUSED"},
    {ELOOP, "ELOOP"},
    {ENAMETOOLONG, "ENAMETOOLONG"},
    {EHOSTDOWN, "EHOSTDOWN"},
    {EHOSTUNREACH, "EHOSTUNREACH"},
    {ENOTEMPTY, "ENOTEMPTY"},
    {EUSERS, "EUSERS"},
    {EDQUOT, "EDQUOT"},
    {ESTALE, "ESTALE"},
    {EREMOTE, "EREMOTE"},
    {EPIPE, "EPIPE"},
    {ENOMEM, "ENOMEM"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------------

TCSocket::TCSocket(TCSocketHandler *handler) : m_Handler(handler) {}

TCSocket::~TCSocket() { Close(); }

const char *TCSocket::ErrorName(unsigned error) {
  for (const NamedError &e : kSocketErrors)
    if (static_cast<unsigned>(e.code) == error) return e.name;
  return "Unknown error";
}

TCString TCSocket::ErrorText(unsigned error, const char *step) {
  char buffer[256];
  const char *message = strerror_r(static_cast<int>(error), buffer, sizeof buffer);
  const TCString text = TrimRight(message ? message : "");
  if (text.empty() || text.rfind("Unknown error", 0) == 0)
    return StrFormat("%u (%s): Unknown error\r\n", error, ErrorName(error));
  return StrFormat("%u (%s): %s (%s)\r\n", error, ErrorName(error), step ? step : "", text.c_str());
}

void TCSocket::SetStep(const char *step) {
  std::lock_guard<std::mutex> lock(m_TextLock);
  m_Step = step;
}

TCString TCSocket::CurrentStep() const {
  std::lock_guard<std::mutex> lock(m_TextLock);
  return m_Step;
}

TCString TCSocket::GetErrorText() const {
  std::lock_guard<std::mutex> lock(m_TextLock);
  return m_ErrorText;
}

int TCSocket::Fail(int error) {
  std::lock_guard<std::mutex> lock(m_TextLock);
  m_ErrorText = ErrorText(static_cast<unsigned>(error), m_Step.c_str());
  return error;
}

int TCSocket::Connect(const char *address, int port, int timeoutMs) {
  Close();
  m_PeerGone.store(false);
  SetStep("Resolving address (getaddrinfo)");
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo *found = nullptr;
  const TCString service = StrFormat("%d", port);
  const int gai = ::getaddrinfo(address ? address : "", service.c_str(), &hints, &found);
  if (gai != 0) {
    const int error = gai == EAI_SYSTEM ? errno : EHOSTUNREACH;
    std::lock_guard<std::mutex> lock(m_TextLock);
    m_ErrorText = StrFormat("%u (%s): %s (%s)\r\n", static_cast<unsigned>(error), ErrorName(error), m_Step.c_str(),
                            ::gai_strerror(gai));
    return error;
  }
  int error = EHOSTUNREACH;
  SetStep("Connecting socket (connect)");
  for (addrinfo *a = found; a; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      error = errno;
      continue;
    }
    int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
    if (rc != 0 && errno == EINPROGRESS) {
      // A signal that interrupts the wait does not end it: the rest of the timeout is waited for.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
      pollfd p{fd, POLLOUT, 0};
      for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        rc = ::poll(&p, 1, timeoutMs < 0 ? -1 : static_cast<int>(std::max<decltype(left)>(left, 0)));
        if (rc >= 0 || errno != EINTR) break;
      }
      if (rc == 0) {
        errno = ETIMEDOUT;
        rc = -1;
      } else if (rc > 0) {
        int soError = 0;
        socklen_t len = sizeof soError;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
        errno = soError;
        rc = soError == 0 ? 0 : -1;
      }
    }
    if (rc == 0) {
      const int yes = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);  // commands are short and awaited
      m_Fd.store(fd);
      ::freeaddrinfo(found);
      SetStep("Connected");
      return 0;
    }
    error = errno;
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return Fail(error);
}

int TCSocket::StartEvents() {
  if (m_Fd.load() < 0) return Fail(ENOTCONN);
  if (m_Registered) return 0;
  if (const int rc = TCSocketList::Instance().Add(this); rc != 0) return Fail(rc);
  m_Registered = true;
  return 0;
}

int TCSocket::Send(const uint8_t *data, int length, int timeoutMs) {
  const int fd = m_Fd.load();
  SetStep("Sending data (send)");
  if (fd < 0) return Fail(ENOTCONN);
  // A peer that closed its side would still take the first bytes into the kernel's buffer; the
  // command would then wait for an answer that cannot come.
  if (m_PeerGone.load()) return Fail(EPIPE);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int done = 0;
  while (done < length) {
    const ssize_t n = ::send(fd, data + done, static_cast<size_t>(length - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return Fail(errno);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return Fail(ETIMEDOUT);
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left));
  }
  return 0;
}

void TCSocket::Close() {
  if (m_Registered) {
    TCSocketList::Instance().Remove(this);
    m_Registered = false;
  }
  const int fd = m_Fd.exchange(-1);
  if (fd >= 0) {
    SetStep("Closing socket (shutdown)");
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
}

void TCSocket::OnEvents(uint32_t events) {
  const int fd = m_Fd.load();
  if (fd < 0 || m_PeerGone.load()) return;
  uint8_t buffer[kReadChunk];
  int error = 0;
  bool gone = false;
  if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
    SetStep("Reading data (receive)");
    for (;;) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        if (m_Handler) m_Handler->OnSocketData(buffer, static_cast<int>(n));
        continue;
      }
      if (n == 0) {
        gone = true;  // orderly shutdown by the peer
        error = ECONNRESET;
      } else if (errno == EINTR) {
        continue;
      } else if (errno != EAGAIN) {
        gone = true;
        error = errno;
      }
      break;
    }
  }
  if (!gone && (events & (EPOLLHUP | EPOLLERR))) {
    int soError = 0;
    socklen_t len = sizeof soError;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
    gone = true;
    error = soError ? soError : ECONNRESET;
  }
  if (gone) {
    m_PeerGone.store(true);
    ::epoll_ctl(TCSocketList::Instance().m_Epoll, EPOLL_CTL_DEL, fd, nullptr);
    Fail(error);
    if (m_Handler) m_Handler->OnSocketClosed(GetErrorText());
  }
}

// ---------------------------------------------------------------------------------------------------

TCSocketList &TCSocketList::Instance() {
  static TCSocketList list;
  return list;
}

TCSocketList::~TCSocketList() {
  {
    std::lock_guard<std::mutex> control(m_Control);
    if (m_Thread.joinable()) {
      m_Stop.store(true);
      Wake();
      m_Thread.join();
    }
  }
  if (m_Epoll >= 0) ::close(m_Epoll);
  if (m_WakeFd >= 0) ::close(m_WakeFd);
}

TCSocketList::TCSocketList() {
  m_Epoll = ::epoll_create1(EPOLL_CLOEXEC);
  m_WakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (m_Epoll >= 0 && m_WakeFd >= 0) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = 0;  // id 0 is the wake-up
    ::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_WakeFd, &ev);
  }
}

int TCSocketList::Count() const {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  return m_Sockets.GetSize();
}

void TCSocketList::Wake() {
  const uint64_t one = 1;
  if (::write(m_WakeFd, &one, sizeof one) < 0) {
    // A full counter still wakes the thread.
  }
}

int TCSocketList::Add(TCSocket *socket) {
  if (m_Epoll < 0 || m_WakeFd < 0) return EMFILE;
  std::lock_guard<std::mutex> control(m_Control);
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    socket->m_Id = m_NextId++;
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.u64 = socket->m_Id;
    if (::epoll_ctl(m_Epoll, EPOLL_CTL_ADD, socket->m_Fd.load(), &ev) != 0) return errno;
    m_Sockets.Add(socket);
  }
  if (!m_Thread.joinable()) {
    m_Stop.store(false);
    try {
      m_Thread = std::thread([this] { Run(); });
      // Named from here as well, so the name shows in /proc as soon as Add returns.
      pthread_setname_np(m_Thread.native_handle(), "TCSockThread");
    } catch (const std::system_error &) {
      std::lock_guard<std::recursive_mutex> lock(m_Lock);
      ::epoll_ctl(m_Epoll, EPOLL_CTL_DEL, socket->m_Fd.load(), nullptr);
      m_Sockets.RemoveAt(m_Sockets.GetSize() - 1);
      return EAGAIN;
    }
    m_Running.store(true);
  }
  return 0;
}

void TCSocketList::Remove(TCSocket *socket) {
  std::lock_guard<std::mutex> control(m_Control);
  bool last = false;
  {
    // Taking the table lock waits for a handler call in progress.
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    for (int i = 0; i < m_Sockets.GetSize(); ++i)
      if (m_Sockets[i] == socket) {
        m_Sockets.RemoveAt(i);
        break;
      }
    const int fd = socket->m_Fd.load();
    if (fd >= 0) ::epoll_ctl(m_Epoll, EPOLL_CTL_DEL, fd, nullptr);
    last = m_Sockets.IsEmpty();
  }
  if (!last || !m_Thread.joinable() || m_Thread.get_id() == std::this_thread::get_id()) return;
  m_Stop.store(true);
  Wake();
  m_Thread.join();
  m_Running.store(false);
}

void TCSocketList::Run() {
  TCThread::SetCurrentName("TCSockThread");
  epoll_event events[16];
  while (!m_Stop.load()) {
    const int n = ::epoll_wait(m_Epoll, events, 16, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    for (int i = 0; i < n; ++i) {
      const uint64_t id = events[i].data.u64;
      if (id == 0) {
        uint64_t drain;
        while (::read(m_WakeFd, &drain, sizeof drain) > 0) {
        }
        continue;
      }
      // Looked up by id under the lock: a socket removed meanwhile is simply not found.
      for (int k = 0; k < m_Sockets.GetSize(); ++k)
        if (m_Sockets[k]->m_Id == id) {
          // As on the timer thread: a failing handler must not end the process or the other sockets.
          try {
            m_Sockets[k]->OnEvents(events[i].events);
          } catch (...) {
          }
          break;
        }
    }
  }
}

}  // namespace tavolix

#pragma once
// The device side of a pseudo-terminal pair: the library opens the slave path as its serial port, the
// test plays the sensor on the master. A responder thread answers commands ("PING\r" -> "OK PING\r");
// measured frames are written by the test itself, so it controls exactly what arrives.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tavolix::testing {

class PtyPeer {
 public:
  PtyPeer() {
    int slave = -1;
    if (openpty(&m_Master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    termios t{};
    tcgetattr(m_Master, &t);
    cfmakeraw(&t);
    tcsetattr(m_Master, TCSANOW, &t);
    m_Path = ttyname(slave);
    // Keeping the slave open as well means the master never sees a hang-up between two opens.
    m_Slave = slave;
    m_Thread = std::thread([this] { Serve(); });
  }
  ~PtyPeer() {
    m_Stop = true;
    m_Thread.join();
    close(m_Master);
    close(m_Slave);
  }
  PtyPeer(const PtyPeer &) = delete;
  PtyPeer &operator=(const PtyPeer &) = delete;

  const std::string &Path() const { return m_Path; }

  // Writes raw bytes as the sensor would send them.
  void Send(const std::vector<uint8_t> &bytes) {
    std::lock_guard<std::mutex> lock(m_WriteLock);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(m_Master, bytes.data() + done, bytes.size() - done);
      if (n > 0) done += static_cast<std::size_t>(n);
      else if (errno != EAGAIN && errno != EINTR) throw std::runtime_error("write to pty failed");
    }
  }

  // When set, every command is answered with an answer to a different command.
  void AnswerWrongCommand(bool on) { m_Wrong = on; }
  // When set, commands are not answered at all.
  void Mute(bool on) { m_Mute = on; }

  // The three-byte frame of a raw value: top bits 00, 01, 10; 6 + 6 + 4 value bits.
  static std::vector<uint8_t> Frame(int raw) {
    return {static_cast<uint8_t>(raw & 0x3F), static_cast<uint8_t>(0x40 | ((raw >> 6) & 0x3F)),
            static_cast<uint8_t>(0x80 | ((raw >> 12) & 0x0F))};
  }
  static std::vector<uint8_t> Frames(int first, int count) {
    std::vector<uint8_t> out;
    for (int i = 0; i < count; ++i) {
      const auto f = Frame(first + i);
      out.insert(out.end(), f.begin(), f.end());
    }
    return out;
  }

  int CommandsSeen() const { return m_Commands.load(); }

 private:
  void Serve() {
    std::string line;
    while (!m_Stop) {
      pollfd p{m_Master, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
      char buf[256];
      const ssize_t n = read(m_Master, buf, sizeof buf);
      if (n <= 0) continue;
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\r') {
          line += buf[i];
          continue;
        }
        ++m_Commands;
        if (!m_Mute) {
          const std::string answer = "OK " + (m_Wrong ? std::string("OTHER") : line) + "\r";
          Send(std::vector<uint8_t>(answer.begin(), answer.end()));
        }
        line.clear();
      }
    }
  }

  int m_Master = -1;
  int m_Slave = -1;
  std::string m_Path;
  std::mutex m_WriteLock;
  std::atomic<bool> m_Stop{false};
  std::atomic<bool> m_Wrong{false};
  std::atomic<bool> m_Mute{false};
  std::atomic<int> m_Commands{0};
  std::thread m_Thread;
};

}  // namespace tavolix::testing

#pragma once
// The device side of a pseudo-terminal pair (the device simulator's pty): the library opens the slave
// path as its serial port, the test plays the sensor on the master. A responder answers commands
// ("PING\r" -> "OK PING\r"); measured frames are written by the test itself, so it controls exactly
// what arrives.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "devsim/Simulator.h"

namespace tavolix::testing {

class PtyPeer {
 public:
  PtyPeer() {
    if (!m_Sim.Ok()) throw std::runtime_error("no pseudo-terminal");
    m_Sim.Start([this](const std::string &in) { return Answer(in); });
  }
  // The responder uses the members below the simulator: stop it before they go.
  ~PtyPeer() { m_Sim.Stop(); }
  PtyPeer(const PtyPeer &) = delete;
  PtyPeer &operator=(const PtyPeer &) = delete;

  const std::string &Path() const { return m_Sim.SlavePath(); }

  // Writes raw bytes as the sensor would send them (whole, not interleaved with an answer).
  void Send(const std::vector<uint8_t> &bytes) {
    std::lock_guard<std::mutex> lock(m_WriteLock);
    if (!m_Sim.Write(std::string(bytes.begin(), bytes.end()))) throw std::runtime_error("write to pty failed");
  }

  // When set, every command is answered with an answer to a different command.
  void AnswerWrongCommand(bool on) { m_Wrong = on; }
  // When set, commands are not answered at all.
  void Mute(bool on) { m_Mute = on; }
  int CommandsSeen() const { return m_Commands.load(); }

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

 private:
  // Runs on the simulator's responder thread; commands may arrive split over several chunks.
  std::string Answer(const std::string &in) {
    std::string out;
    for (char c : in) {
      if (c != '\r') {
        m_Line += c;
        continue;
      }
      ++m_Commands;
      if (!m_Mute) out += "OK " + (m_Wrong ? std::string("OTHER") : m_Line) + "\r";
      m_Line.clear();
    }
    if (!out.empty()) {
      std::lock_guard<std::mutex> lock(m_WriteLock);
      m_Sim.Write(out);
    }
    return std::string();
  }

  devsim::PtySimulator m_Sim;
  std::mutex m_WriteLock;
  std::string m_Line;
  std::atomic<bool> m_Wrong{false};
  std::atomic<bool> m_Mute{false};
  std::atomic<int> m_Commands{0};
};

}  // namespace tavolix::testing

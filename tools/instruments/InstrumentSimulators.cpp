#include "instruments/InstrumentSimulators.h"

#include <poll.h>

#include <charconv>
#include <chrono>
#include <memory>

namespace instruments {

bool ParseFault(const std::string &text, Fault &fault) {
  static const std::pair<const char *, Fault> names[] = {{"none", Fault::None},
                                                         {"garbage", Fault::Garbage},
                                                         {"partial", Fault::Partial},
                                                         {"wrongcheck", Fault::WrongCheck},
                                                         {"silence", Fault::Silence}};
  for (const auto &[name, value] : names)
    if (text == name) {
      fault = value;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------------------------------------------

void BoardSimulator::SetValues(std::function<long double(int n)> values) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Values = std::move(values);
}

void BoardSimulator::SetFormat(char decimalMark, const std::string &equals) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_DecimalMark = decimalMark;
  m_Equals = equals;
}

std::vector<std::string> BoardSimulator::Queries() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Queries;
}

std::string BoardSimulator::Answer(const std::string &query) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Queries.push_back(query);
  const Fault fault = m_Fault.load();
  if (fault == Fault::Silence) return "";
  if (fault == Fault::Garbage) return "\x13\xfe?#\x01\r\n";
  // The board writes plain decimals, never an exponent: the shortest fixed-point text that reads
  // back as the same double.
  char number[400];
  const auto written = std::to_chars(number, number + sizeof number, static_cast<double>(m_Values(m_Answers++)),
                                     std::chars_format::fixed);
  std::string text(number, written.ptr);
  for (char &c : text)
    if (c == '.') c = m_DecimalMark;
  // The board echoes the queried channel ("10?" -> "10") before the value.
  std::string channel = query;
  if (!channel.empty() && channel.back() == '?') channel.pop_back();
  if (fault == Fault::WrongCheck) return channel + " " + text + "\r\n";
  const std::string answer = channel + m_Equals + text + "\r\n";
  return fault == Fault::Partial ? answer.substr(0, channel.size() + m_Equals.size()) : answer;
}

void BoardSimulator::StartAnswering() {
  auto pending = std::make_shared<std::string>();
  Start([this, pending](const std::string &received) {
    pending->append(received);
    std::string reply;
    for (size_t end; (end = pending->find("\r\n")) != std::string::npos;) {
      reply += Answer(pending->substr(0, end));
      pending->erase(0, end + 2);
    }
    return reply;
  });
}

// ---------------------------------------------------------------------------------------------------

MultimeterSimulator::~MultimeterSimulator() { StopStreaming(); }

namespace {

// Bit 7 set where the seven data bits have an even number of ones: odd parity.
std::string WithOddParityBit(std::string bytes) {
  for (char &c : bytes) {
    const unsigned char seven = static_cast<unsigned char>(c) & 0x7F;
    c = static_cast<char>(__builtin_popcount(seven) % 2 == 0 ? seven | 0x80 : seven);
  }
  return bytes;
}

}  // namespace

std::string MultimeterSimulator::OnTheLine(const Frame &frame) const {
  const std::string bytes = Faulty(frame);
  return m_ParityAsBit7.load() ? WithOddParityBit(bytes) : bytes;
}

std::string MultimeterSimulator::Faulty(const Frame &frame) const {
  std::string bytes = frame.bytes;
  switch (m_Fault.load()) {
    case Fault::None: return bytes;
    case Fault::Silence: return "";
    case Fault::Partial: return bytes.substr(0, bytes.size() / 2);
    case Fault::Garbage:
      // High nibbles above 1 start no VC8X0 frame; no CR ends a VC9X0 one.
      return m_Family == Family::Vc8x0 ? std::string("\x5a\xa5\xff\x77\x3c\x9e\x42", 7) : std::string("#?~!xy", 6);
    case Fault::WrongCheck:
      if (m_Family == Family::Vc8x0) {
        bytes[6] = static_cast<char>((static_cast<unsigned char>(bytes[6]) & 0x0F) | 0x90);  // byte 7 claims 9
      } else {
        bytes[1] = static_cast<char>((static_cast<unsigned char>(bytes[1]) & 0xF0) | 0x0B);  // digit 2 is 11
      }
      return bytes;
  }
  return bytes;
}

void MultimeterSimulator::StartStreaming(int intervalMs, std::function<Frame(int n)> frame) {
  StopStreaming();
  m_StopStreaming.store(false);
  m_Streamer = std::thread([this, intervalMs, frame] {
    for (int n = 0; !m_StopStreaming.load(); ++n) {
      // While nobody reads the port its input fills up; a real instrument's frames are then lost
      // too, and waiting for room would keep the thread from stopping.
      pollfd room{MasterFd(), POLLOUT, 0};
      if (::poll(&room, 1, 0) == 1 && (room.revents & POLLOUT)) Send(frame(n));
      for (int waited = 0; waited < intervalMs && !m_StopStreaming.load(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
}

void MultimeterSimulator::StopStreaming() {
  m_StopStreaming.store(true);
  if (m_Streamer.joinable()) m_Streamer.join();
}

}  // namespace instruments

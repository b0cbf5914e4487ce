#pragma once
// The serial instruments on a pseudo-terminal: the microcontroller board, which answers each query
// line with "<query>=<number>", and the two multimeter families, which send display frames. Each
// can be set to misbehave: garbage, partial frames, wrong checks, or silence.
//
//   instruments::BoardSimulator board;          // board.SlavePath() is the port to open
//   board.SetValues([](int n) { return 0.5 * n; });
//   board.StartAnswering();
//
//   instruments::MultimeterSimulator meter(instruments::Family::Vc8x0);
//   meter.Send(instruments::Vc8x0Frame("-0.123", 'm'));   // one frame now, or:
//   meter.StartStreaming(250, [](int n) { return instruments::Vc8x0Frame("1.234"); });
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devsim/Simulator.h"
#include "instruments/MeterFrames.h"

namespace instruments {

enum class Fault {
  None,
  Garbage,     // bytes that form no frame or answer
  Partial,     // the first half of a frame or answer only
  WrongCheck,  // a whole frame with one byte damaged (VC8X0: a position nibble; VC9X0: a digit
               // above 9; board: the number without its equals sign)
  Silence,     // nothing at all
};
// "none", "garbage", "partial", "wrongcheck", "silence"; false for another text.
bool ParseFault(const std::string &text, Fault &fault);

class BoardSimulator : public devsim::PtySimulator {
 public:
  // The number of the n-th answer (from 0); the default counts 0, 1, 2, ...
  void SetValues(std::function<long double(int n)> values);
  // The decimal mark of the answers ('.' or ',') and the text between query and number.
  void SetFormat(char decimalMark, const std::string &equals = "=");
  void SetFault(Fault fault) { m_Fault.store(fault); }
  // Answers every line ending in CR LF on the responder thread.
  void StartAnswering();
  // The query lines received so far (without CR LF).
  std::vector<std::string> Queries() const;

 private:
  std::string Answer(const std::string &query);

  mutable std::mutex m_Lock;
  std::function<long double(int)> m_Values = [](int n) { return static_cast<long double>(n); };
  char m_DecimalMark = '.';
  std::string m_Equals = "=";
  std::atomic<Fault> m_Fault{Fault::None};
  std::vector<std::string> m_Queries;
  int m_Answers = 0;
};

enum class Family { Vc8x0, Vc9x0 };

class MultimeterSimulator : public devsim::PtySimulator {
 public:
  explicit MultimeterSimulator(Family family) : m_Family(family) {}
  ~MultimeterSimulator() override;
  void SetFault(Fault fault) { m_Fault.store(fault); }
  // The VC9X0 line is 7 data bits with odd parity; a port at 8N1 receives the parity bit as bit 7.
  // A pseudo-terminal has no parity, so this adds it to every byte sent (off: 7-bit characters).
  void SetParityAsBit7(bool on) { m_ParityAsBit7.store(on); }
  // The bytes a frame goes out as under the current fault ("" for silence).
  std::string OnTheLine(const Frame &frame) const;
  // Sends one frame now (as the fault makes it).
  bool Send(const Frame &frame) { return Write(OnTheLine(frame)); }
  // Sends frame(n), n = 0, 1, ..., every intervalMs on a thread of its own until StopStreaming.
  void StartStreaming(int intervalMs, std::function<Frame(int n)> frame);
  void StopStreaming();

 private:
  std::string Faulty(const Frame &frame) const;

  Family m_Family;
  std::atomic<Fault> m_Fault{Fault::None};
  std::atomic<bool> m_ParityAsBit7{false};
  std::thread m_Streamer;
  std::atomic<bool> m_StopStreaming{false};
};

}  // namespace instruments

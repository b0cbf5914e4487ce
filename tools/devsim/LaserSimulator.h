#pragma once
// A simulated laser triangulation sensor on a pseudo-terminal or a loopback TCP port. It answers the
// current command format ("+++" CR "LZR1" ...) and the older one ("+++" CR "LZ" code ...: the older
// model's "Get_Info", "Get_Version", "Reset_Boot", its three settings and the compatibility-mode
// switch), keeps the
// settings the commands change, reports them in "Get_Info" (text) and "Get_Settings" (binary), and
// streams measured values while its data output is on: binary (2 bytes), text (5 digits and CR) or
// three-byte frames, at a chosen rate. Faults make it answer wrongly on purpose.
//
//   devsim::LaserSimulator sim(devsim::LaserSimulator::Link::Pty);
//   sim.SetRate(20000);                         // values per second
//   open sim.PtyPath() as the sensor's port ... sim.ValueAt(n) is the n-th value since Dat_Out_On
//
// Values: ValueAt(n) = (first + n * step) mod modulus (SetSequence; by default 0, 7, 16368: every
// value valid). The sequence restarts at 0 with every "Dat_Out_On" answer, so a reader that switches
// the output on knows exactly which values follow. Values are never dropped by the simulator: while
// nobody reads, it stops producing until the line has room again.
//
// Threads: a responder thread answers commands, a streaming thread writes values (and, for TCP, an
// accept thread takes the next client). All writes go through one queue, so an answer never lands in
// the middle of a frame. Every public function may be called from any thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devsim/Simulator.h"

namespace devsim {

class LaserSimulator {
 public:
  enum class Link { Pty, Tcp };
  enum class Format { Binary, Text, ThreeByte };
  enum class Fault {
    None,
    WrongCode,       // answers with the code of another command, and nothing else
    WrongCodeFirst,  // an answer with another command's code, then the right answer
    WrongCodeFlood,  // answers with another command's code every few milliseconds, never the right one
    ErrorAnswer,     // the error flag with the error number of SetFault
    Silence,         // no answer at all
    Garbage,         // bytes that hold no answer instead of the answer
    Flood,           // 64 KiB of bytes without an answer
    BadEnd,          // a right answer whose last word is not 0x20200D0A
    ShortAnswer,     // a well-formed answer with only two payload words
  };

  // What the simulator received: one command frame.
  struct Command {
    bool older = false;        // the older format
    int code = 0;              // 16-bit code of the current format, one-byte code of the older
    std::vector<int32_t> words;  // parameter words (current format)
    int lineBaudrate = 0;      // the line's rate as the library had set it when the frame arrived
  };

  explicit LaserSimulator(Link link);
  ~LaserSimulator();
  LaserSimulator(const LaserSimulator &) = delete;
  LaserSimulator &operator=(const LaserSimulator &) = delete;

  bool Ok() const;
  std::string PtyPath() const;  // "" for TCP
  int TcpPort() const;          // 0 for a pty

  // --- behaviour ---
  void SetRate(int valuesPerSecond);
  void SetFormat(Format format);  // "ASCII_Output" switches between Binary and Text too
  void SetDataOn(bool on);        // as "Dat_Out_On"/"Dat_Out_Off" do (the sequence restarts)
  void SetRange(int range);       // the measuring range reported as "MR" and in "Get_Settings"
  void SetOption(int option);     // the sensor option the older "Get_Info" reports (default 15)
  void SetSequence(int first, int step, int modulus);
  void SetFault(Fault fault, int errorNumber = 2);
  // Writes raw bytes into the stream at once (between two frames).
  void InjectBytes(const std::string &bytes);

  // --- observations ---
  int32_t ValueAt(uint64_t n) const;
  uint64_t ValuesSent() const;
  std::vector<Command> Commands() const;
  int CommandCount() const;
  // Waits until at least n commands have arrived; false after timeoutMs (a bound for broken tests).
  bool WaitForCommands(int n, int timeoutMs) const;
  // The line as the library has set it now (a pty's baud rate; 0 over TCP).
  int LineBaudrate() const;
  // The rate the simulated sensor talks at since its last "Set_Baudrate" or "Set_Default".
  int SensorBaudrate() const;
  bool DataOn() const;
  Format CurrentFormat() const;
  int Speed() const;

  // The frame of a raw value in a format.
  static std::string Frame(Format format, int32_t raw);

 private:
  struct State {
    int speed = 0, outputType = 1, outputMode = 0, outputTime = 500, keyLock = 0;
    int avType = 0, movingCount = 1, medianIndex = 3, errorHandler = 0, baudIndex = 0;
    int saveMode = 0, extInput = 0, peak = 0, threshold = 1;
    float teach1 = 0, teach2 = 16368;
    int range = 10;
    int option = 15;
  };

  void OnReceived(const std::string &bytes);
  void HandleCurrent(const std::string &frame);
  void HandleOlder(const std::string &frame);
  // Applies a good command to the state; the payload words of its answer, error number on failure.
  int Execute(int code, const std::vector<int32_t> &words, std::string &payload, bool &restartData);
  void Answer(int code, const std::string &payload, bool restartData);
  void Emit(const std::string &bytes);
  void FlushLocked();
  void StreamLoop();
  // The "Get_Info" text and the "Get_Settings" words of the current state (m_Lock held).
  std::string InfoText() const;
  std::string SettingsWords() const;

  Link m_LinkKind;
  std::unique_ptr<PtySimulator> m_Pty;
  std::unique_ptr<LoopbackServer> m_Tcp;
  Simulator *m_Link = nullptr;

  mutable std::mutex m_Lock;  // state, queue, counters
  mutable std::condition_variable m_Changed;
  State m_State;
  Format m_Format = Format::Binary;
  bool m_DataOn = false;
  bool m_Intensity = false;  // "Transmit_Intensity": a second value, the intensity, in every frame
  int m_Rate = 1000;
  int m_First = 0, m_Step = 7, m_Modulus = 16368;
  Fault m_Fault = Fault::None;
  int m_ErrorNumber = 2;
  int m_SensorBaudrate = 115200;
  std::string m_Input;
  std::string m_Queue;
  std::vector<Command> m_Commands;
  int64_t m_StreamStartNs = 0;
  uint64_t m_Generated = 0;
  int m_FloodCode = -1;  // the code WrongCodeFlood keeps answering with (-1: none)

  std::atomic<bool> m_Stop{false};
  std::thread m_Streamer;
  std::thread m_Acceptor;
};

const char *FormatName(LaserSimulator::Format format);

}  // namespace devsim

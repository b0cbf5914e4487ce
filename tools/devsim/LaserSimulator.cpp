#include "devsim/LaserSimulator.h"

#include <chrono>
#include <cstring>

namespace devsim {

namespace {

constexpr char kCommandStart[] = "+++\r";
constexpr std::size_t kQueueLimit = 4096;   // no new values while this much waits for the line
constexpr int kMaxValuesPerStep = 2048;
constexpr int kRates[] = {1500, 1000, 750, 375, 50};
constexpr int kBaudrates[] = {115200, 57600, 38400, 19200, 9600};
constexpr int kOlderCIModeCode = 17;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void PutWord(std::string &out, uint32_t w) {
  out += static_cast<char>(w >> 24);
  out += static_cast<char>(w >> 16);
  out += static_cast<char>(w >> 8);
  out += static_cast<char>(w);
}

uint32_t GetWord(const std::string &s, std::size_t at) {
  auto b = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

uint32_t FloatBits(float f) {
  uint32_t w;
  std::memcpy(&w, &f, sizeof w);
  return w;
}

float BitsFloat(uint32_t w) {
  float f;
  std::memcpy(&f, &w, sizeof f);
  return f;
}

// A current-format answer: "LZR", "1" + high byte, flags, low byte, 0, L, payload, end word.
std::string CurrentAnswer(int code, uint8_t flags, const std::string &payload, uint32_t end = 0x20200D0A) {
  std::string out = "LZR";
  out += static_cast<char>('1' + ((code >> 8) & 0xFF));
  out += static_cast<char>(flags);
  out += static_cast<char>(code & 0xFF);
  out += '\0';
  out += static_cast<char>(payload.size() / 4 + 2);
  out += payload;
  PutWord(out, end);
  return out;
}

const char *Pick(int value, std::initializer_list<const char *> texts) {
  int i = 0;
  for (const char *t : texts)
    if (i++ == value) return t;
  return "";
}

}  // namespace

const char *FormatName(LaserSimulator::Format format) {
  switch (format) {
    case LaserSimulator::Format::Text: return "ascii";
    case LaserSimulator::Format::ThreeByte: return "three";
    default: return "binary";
  }
}

LaserSimulator::LaserSimulator(Link link) : m_LinkKind(link) {
  auto handler = [this](const std::string &in) {
    OnReceived(in);
    return std::string();
  };
  if (link == Link::Pty) {
    m_Pty = std::make_unique<PtySimulator>();
    m_Link = m_Pty.get();
    if (m_Pty->Ok()) m_Pty->Start(handler);
  } else {
    m_Tcp = std::make_unique<LoopbackServer>();
    m_Link = m_Tcp.get();
    if (m_Tcp->Ok()) m_Acceptor = std::thread([this, handler] {
      while (!m_Stop.load()) {
        if (m_Tcp->WaitForClient(50)) {
          std::lock_guard<std::mutex> lock(m_Lock);
          m_Queue.clear();
          m_Input.clear();
        }
        if (m_Tcp->HasClient() && !m_Tcp->Running()) m_Tcp->Start(handler);
      }
    });
  }
  m_Streamer = std::thread([this] { StreamLoop(); });
}

LaserSimulator::~LaserSimulator() {
  m_Stop.store(true);
  m_Changed.notify_all();
  if (m_Streamer.joinable()) m_Streamer.join();
  if (m_Acceptor.joinable()) m_Acceptor.join();
  m_Link->Stop();
}

bool LaserSimulator::Ok() const { return m_Pty ? m_Pty->Ok() : m_Tcp->Ok(); }
std::string LaserSimulator::PtyPath() const { return m_Pty ? m_Pty->SlavePath() : std::string(); }
int LaserSimulator::TcpPort() const { return m_Tcp ? m_Tcp->Port() : 0; }

void LaserSimulator::SetRate(int valuesPerSecond) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Rate = valuesPerSecond > 0 ? valuesPerSecond : 1;
  m_StreamStartNs = NowNs();
  m_Generated = 0;
}

void LaserSimulator::SetFormat(Format format) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Format = format;
}

void LaserSimulator::SetDataOn(bool on) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_DataOn = on;
  m_StreamStartNs = NowNs();
  m_Generated = 0;
}

void LaserSimulator::SetRange(int range) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_State.range = range;
}

void LaserSimulator::SetOption(int option) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_State.option = option;
}

void LaserSimulator::SetSequence(int first, int step, int modulus) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_First = first;
  m_Step = step;
  m_Modulus = modulus > 0 ? modulus : 1;
}

void LaserSimulator::SetFault(Fault fault, int errorNumber) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Fault = fault;
  m_ErrorNumber = errorNumber;
}

void LaserSimulator::InjectBytes(const std::string &bytes) { Emit(bytes); }

int32_t LaserSimulator::ValueAt(uint64_t n) const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return static_cast<int32_t>((m_First + n * static_cast<uint64_t>(m_Step)) % static_cast<uint64_t>(m_Modulus));
}

uint64_t LaserSimulator::ValuesSent() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Generated;
}

std::vector<LaserSimulator::Command> LaserSimulator::Commands() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Commands;
}

int LaserSimulator::CommandCount() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return static_cast<int>(m_Commands.size());
}

bool LaserSimulator::WaitForCommands(int n, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_Lock);
  return m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return static_cast<int>(m_Commands.size()) >= n; });
}

int LaserSimulator::LineBaudrate() const { return m_Pty ? m_Pty->Baudrate() : 0; }

int LaserSimulator::SensorBaudrate() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_SensorBaudrate;
}

bool LaserSimulator::DataOn() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_DataOn;
}

LaserSimulator::Format LaserSimulator::CurrentFormat() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Format;
}

int LaserSimulator::Speed() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_State.speed;
}

std::string LaserSimulator::Frame(Format format, int32_t raw) {
  switch (format) {
    case Format::Text: {
      char text[8];
      std::snprintf(text, sizeof text, "%05d\r", static_cast<int>(raw % 100000));
      return std::string(text, 6);
    }
    case Format::ThreeByte:
      return {static_cast<char>(raw & 0x3F), static_cast<char>(0x40 | ((raw >> 6) & 0x3F)),
              static_cast<char>(0x80 | ((raw >> 12) & 0x0F))};
    default:
      return {static_cast<char>(0x80 | ((raw >> 7) & 0x7F)), static_cast<char>(raw & 0x7F)};
  }
}

// ---------------------------------------------------------------------------------------------------

void LaserSimulator::Emit(const std::string &bytes) {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Queue += bytes;
  FlushLocked();
}

void LaserSimulator::FlushLocked() {
  if (m_Queue.empty()) return;
  const long n = m_Link->WriteSome(m_Queue.data(), m_Queue.size());
  if (n > 0) m_Queue.erase(0, static_cast<std::size_t>(n));
}

void LaserSimulator::StreamLoop() {
  while (!m_Stop.load()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> lock(m_Lock);
    FlushLocked();
    if (m_Fault != Fault::WrongCodeFlood) m_FloodCode = -1;
    if (m_FloodCode >= 0 && m_Queue.size() < kQueueLimit) m_Queue += CurrentAnswer(m_FloodCode, 0x80, "");
    if (!m_DataOn || m_Queue.size() >= kQueueLimit) continue;
    const double elapsed = static_cast<double>(NowNs() - m_StreamStartNs) / 1e9;
    const auto due = static_cast<uint64_t>(elapsed * m_Rate);
    int count = 0;
    while (m_Generated < due && count < kMaxValuesPerStep && m_Queue.size() < kQueueLimit) {
      const auto raw = static_cast<int32_t>((m_First + m_Generated * static_cast<uint64_t>(m_Step)) %
                                            static_cast<uint64_t>(m_Modulus));
      m_Queue += Frame(m_Format, raw);
      if (m_Intensity) m_Queue += Frame(m_Format, static_cast<int32_t>((m_Generated * 13) % 65536));
      ++m_Generated;
      ++count;
    }
    // Behind by more than a moment (nobody read): values are produced late, not dropped.
    if (m_Generated < due && count == 0) m_StreamStartNs = NowNs() - static_cast<int64_t>(m_Generated * 1e9 / m_Rate);
    FlushLocked();
  }
}

void LaserSimulator::OnReceived(const std::string &bytes) {
  std::unique_lock<std::mutex> lock(m_Lock);
  m_Input += bytes;
  for (;;) {
    const std::size_t at = m_Input.find(kCommandStart);
    if (at == std::string::npos) {
      if (m_Input.size() > 3) m_Input.erase(0, m_Input.size() - 3);
      return;
    }
    m_Input.erase(0, at);
    if (m_Input.size() < 8) return;
    std::string frame;
    bool older = false;
    if (m_Input.compare(4, 3, "LZR") == 0) {
      if (m_Input.size() < 12) return;
      const std::size_t total = 4 * static_cast<uint8_t>(m_Input[11]) + 4;
      if (m_Input.size() < total) return;
      frame = m_Input.substr(0, total);
    } else if (m_Input.compare(4, 2, "LZ") == 0) {
      const std::size_t total = 8 + static_cast<uint8_t>(m_Input[7]);
      if (m_Input.size() < total) return;
      frame = m_Input.substr(0, total);
      older = true;
    } else {
      m_Input.erase(0, 1);  // not a command after all
      continue;
    }
    m_Input.erase(0, frame.size());
    lock.unlock();
    if (older)
      HandleOlder(frame);
    else
      HandleCurrent(frame);
    lock.lock();
  }
}

void LaserSimulator::HandleCurrent(const std::string &frame) {
  Command c;
  c.code = (frame[7] - '1') * 256 + static_cast<uint8_t>(frame[9]);
  for (std::size_t at = 12; at + 4 <= frame.size(); at += 4) c.words.push_back(static_cast<int32_t>(GetWord(frame, at)));
  c.lineBaudrate = LineBaudrate();
  std::string payload;
  bool restart = false;
  int error = 0;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    error = Execute(c.code, c.words, payload, restart);
    m_Commands.push_back(c);
  }
  m_Changed.notify_all();
  if (error != 0) {
    std::string word;
    PutWord(word, static_cast<uint32_t>(error));
    Emit(CurrentAnswer(c.code, 0xC0, word));
    return;
  }
  Answer(c.code, payload, restart);
}

void LaserSimulator::HandleOlder(const std::string &frame) {
  Command c;
  c.older = true;
  c.code = static_cast<uint8_t>(frame[6]);
  c.lineBaudrate = LineBaudrate();
  Fault fault;
  int errorNumber;
  std::string payload;
  bool known = true;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Commands.push_back(c);
    fault = m_Fault;
    errorNumber = m_ErrorNumber;
    switch (c.code) {
      case 12:  // Get_Info of the older model
        payload = "Article: 2200001\r\nOption: " + std::to_string(m_State.option) + "\r\nSerie: 99\r\nMR: " +
                  std::to_string(m_State.range) + "\r\nSoftVer: 2.0\r\nDate: 2001-01-01\r\nOut Channel: digital\r\n";
        break;
      case 9: payload = "V2.0"; break;
      case 1: case 14: case 15: case 16: case kOlderCIModeCode: break;
      default: known = false;
    }
  }
  m_Changed.notify_all();
  if (fault == Fault::Silence) return;
  std::string answer = "LZ";
  if (fault == Fault::ErrorAnswer || !known) {
    answer += static_cast<char>(0xC0 | (c.code & 0x3F));
    answer += '\1';
    answer += static_cast<char>(fault == Fault::ErrorAnswer ? errorNumber : 2);
  } else {
    answer += static_cast<char>(0x80 | (c.code & 0x3F));
    answer += static_cast<char>(payload.size());
    answer += payload;
  }
  Emit(answer);
}

int LaserSimulator::Execute(int code, const std::vector<int32_t> &w, std::string &payload, bool &restartData) {
  State &s = m_State;
  auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : 0; };
  switch (code) {
    case 0x49: payload = InfoText(); break;
    case 0x4A: payload = SettingsWords(); break;
    case 0x60: s.keyLock = arg(0); break;
    case 0x7F:
      s.avType = arg(0);
      (s.avType == 0 ? s.movingCount : s.medianIndex) = arg(1);
      break;
    case 0x80:
      if (arg(0) < 0 || arg(0) > 4) return 2;
      s.baudIndex = arg(0);
      break;
    case 0x81: s.errorHandler = arg(0); break;
    case 0x85:
      if (arg(0) < 0 || arg(0) > 4) return 2;
      s.speed = arg(0);
      break;
    case 0x86: case 0x87: case 0xF0: case 0xF2: case 0xFA: break;
    case 0x88:
      if (m_Format != Format::ThreeByte) m_Format = arg(0) ? Format::Text : Format::Binary;
      break;
    case 0x90: s.outputType = arg(0); break;
    case 0xF4: s.outputMode = arg(0); break;
    case 0xF5: s.outputTime = arg(0); break;
    case 0xF7: s.saveMode = arg(0); break;
    case 0xF8: s.extInput = arg(0); break;
    case 0xF9:
      s.teach1 = BitsFloat(static_cast<uint32_t>(arg(0)));
      s.teach2 = BitsFloat(static_cast<uint32_t>(arg(1)));
      break;
    case 0xFB: s.peak = arg(0); break;
    case 0xFC: s.threshold = arg(0); break;
    case 0x76: m_DataOn = false; break;
    case 0x77: restartData = true; break;
    case 0xF1: {
      const int range = s.range;
      s = State();
      s.range = range;
      if (m_Format != Format::ThreeByte) m_Format = Format::Text;
      restartData = true;
      break;
    }
    case 0x103: payload = std::string(8, '\x11'); break;
    case 0x110: m_Intensity = arg(0) != 0; break;
    default: return 1;  // "Command unknown"
  }
  return 0;
}

void LaserSimulator::Answer(int code, const std::string &payload, bool restartData) {
  Fault fault;
  int errorNumber;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    fault = m_Fault;
    errorNumber = m_ErrorNumber;
  }
  const int otherCode = code == 0x103 ? 0x49 : 0x103;
  std::string out;
  switch (fault) {
    case Fault::Silence: return;
    case Fault::WrongCode: out = CurrentAnswer(otherCode, 0x80, ""); break;
    case Fault::WrongCodeFlood: {
      std::lock_guard<std::mutex> lock(m_Lock);
      m_FloodCode = otherCode;
      return;
    }
    case Fault::WrongCodeFirst: out = CurrentAnswer(otherCode, 0x80, "") + CurrentAnswer(code, 0x80, payload); break;
    case Fault::ErrorAnswer: {
      std::string word;
      PutWord(word, static_cast<uint32_t>(errorNumber));
      out = CurrentAnswer(code, 0xC0, word);
      break;
    }
    case Fault::Garbage: out = std::string(40, '\x55'); break;
    case Fault::Flood: out = std::string(65536, '\x2A'); break;
    case Fault::BadEnd: out = CurrentAnswer(code, 0x80, payload, 0x20200D0D); break;
    case Fault::ShortAnswer: out = CurrentAnswer(code, 0x80, std::string(8, '\0')); break;
    default: out = CurrentAnswer(code, 0x80, payload); break;
  }
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Queue += out;
  // The line changes after the answer, and the values start right behind it.
  if (code == 0x80) m_SensorBaudrate = kBaudrates[m_State.baudIndex];
  if (code == 0xF1) m_SensorBaudrate = 115200;
  if (restartData && fault == Fault::None) {
    m_DataOn = true;
    m_StreamStartNs = NowNs();
    m_Generated = 0;
  }
  FlushLocked();
}

std::string LaserSimulator::InfoText() const {
  const State &s = m_State;
  std::string t;
  auto line = [&](const std::string &key, const std::string &value) { t += key + ": " + value + "\r\n"; };
  line("Lasko C", "LaskoC-" + std::to_string(s.range));
  line("A/N", "2200123");
  line("O/N", "001");
  line("S/N", "4711");
  line("MR", std::to_string(s.range));
  line("SoftVer", "1.07");
  line("BootVer", "1.00");
  line("Date", "2026-12-24");
  line("Out Channel", s.outputType ? "digital" : "analog");
  line("Analog Error", s.errorHandler == 0   ? "last value"
                       : s.errorHandler == 1 ? "error value"
                                             : "error value after cycles " + std::to_string(s.errorHandler));
  line("Filter Type", s.avType ? "median" : "moving average");
  line("Filter Number", std::to_string(s.avType ? s.medianIndex : s.movingCount));
  line("Scanrate", std::to_string(kRates[s.speed]) + " Hz");
  line("type of digital output", m_Format == Format::Text ? "ascii" : "binary");
  line("mode of analog/digital output", Pick(s.outputMode, {"continuous", "time", "trigger"}));
  line("output time [ms]", std::to_string(s.outputTime));
  line("key status", Pick(s.keyLock, {"unlock", "lock", "auto lock"}));
  line("mode of save setting", Pick(s.saveMode, {"no save", "save at each time"}));
  line("mode of extern input", Pick(s.extInput, {"as teach in", "as output trigger"}));
  line("peak searching", Pick(s.peak, {"global maximum", "first peak", "last peak"}));
  line("threshold", Pick(s.threshold, {"lower as standard", "standard", "higher as standard", "highest"}));
  line("Teach value 1", std::to_string(s.teach1));
  line("Teach value 2", std::to_string(s.teach2));
  line("Temperature", "21 C");
  while (t.size() % 4) t += ' ';
  return t;
}

std::string LaserSimulator::SettingsWords() const {
  const State &s = m_State;
  std::string p;
  for (uint32_t w : {static_cast<uint32_t>(s.outputType), FloatBits(s.teach1), FloatBits(s.teach2),
                     static_cast<uint32_t>(s.errorHandler), static_cast<uint32_t>(s.avType),
                     static_cast<uint32_t>(s.avType ? s.medianIndex : s.movingCount), static_cast<uint32_t>(s.speed),
                     static_cast<uint32_t>(s.baudIndex), static_cast<uint32_t>(m_Format == Format::Text),
                     static_cast<uint32_t>(s.outputMode), static_cast<uint32_t>(s.outputTime),
                     static_cast<uint32_t>(s.keyLock), static_cast<uint32_t>(s.saveMode),
                     static_cast<uint32_t>(s.extInput), static_cast<uint32_t>(s.peak),
                     static_cast<uint32_t>(s.threshold), static_cast<uint32_t>(s.range), 0u, 0u, 0u, 0u})
    PutWord(p, w);
  return p;
}

}  // namespace devsim

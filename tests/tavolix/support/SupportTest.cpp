// TCExactTimeDiff, TCThread, ErrorMsg and the TCString helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "support/ErrorMsg.h"
#include "support/TCArray.h"
#include "support/TCExactTimeDiff.h"
#include "support/TCLogFile.h"
#include "support/TCString.h"
#include "support/TCThread.h"
#include "../TestFiles.h"
#include "../TestWait.h"

using namespace tavolix;
using testfiles::TempFile;
using testwait::ThreadNames;

namespace {

std::atomic<int64_t> g_FakeNs{0};
int64_t FakeClock() { return g_FakeNs.load(); }

struct FakeClockScope {
  FakeClockScope() {
    g_FakeNs = 1'000'000'000;
    TCExactTimeDiff::SetClockForTest(&FakeClock);
  }
  ~FakeClockScope() { TCExactTimeDiff::SetClockForTest(nullptr); }
  void AdvanceMs(double ms) { g_FakeNs += static_cast<int64_t>(ms * 1e6); }
};

}  // namespace

TEST(TCExactTimeDiff, ElapsedRemainingAndExpiryFollowTheClock) {
  FakeClockScope clock;
  TCExactTimeDiff t(100.0);
  EXPECT_DOUBLE_EQ(t.ElapsedMs(), 0.0);
  clock.AdvanceMs(40.5);
  EXPECT_DOUBLE_EQ(t.ElapsedMs(), 40.5);
  EXPECT_DOUBLE_EQ(t.RemainingMs(), 59.5);
  clock.AdvanceMs(59.5);
  EXPECT_FALSE(t.IsExpired()) << "expiry needs elapsed above the timeout";
  clock.AdvanceMs(0.001);
  EXPECT_TRUE(t.IsExpired());
  t.Restart();
  EXPECT_FALSE(t.IsExpired());
  t.Stop();
  EXPECT_FALSE(t.IsRunning());
  t.Restart(5.0);
  EXPECT_TRUE(t.IsRunning());
  clock.AdvanceMs(6);
  EXPECT_TRUE(t.IsExpired());
}

TEST(TCExactTimeDiff, CreatedFromADeadline) {
  FakeClockScope clock;
  const int64_t deadline = TCExactTimeDiff::NowNs() + 30'000'000;
  TCExactTimeDiff t = TCExactTimeDiff::FromDeadline(deadline);
  EXPECT_DOUBLE_EQ(t.GetTimeout(), 30.0);
  clock.AdvanceMs(31);
  EXPECT_TRUE(t.IsExpired());
  TCExactTimeDiff past = TCExactTimeDiff::FromDeadline(deadline);  // already behind us
  clock.AdvanceMs(0.001);
  EXPECT_TRUE(past.IsExpired());
}

TEST(TCExactTimeDiff, NegativeTimeoutNeverExpires) {
  FakeClockScope clock;
  TCExactTimeDiff t(-1.0);
  clock.AdvanceMs(1e9);
  EXPECT_FALSE(t.IsExpired());
}

TEST(TCExactTimeDiff, AbsoluteTimeIsNearTheSystemClock) {
  timespec ours{}, sys{};
  TCExactTimeDiff::AbsoluteTime(ours);
  clock_gettime(CLOCK_REALTIME, &sys);
  EXPECT_LT(std::llabs(static_cast<long long>(ours.tv_sec) - sys.tv_sec), 5);
}

namespace {

struct StepLog {
  std::mutex lock;
  std::vector<int> states;
  std::atomic<int> passes{0};
};

void RecordStep(void *arg, int state) {
  auto *log = static_cast<StepLog *>(arg);
  {
    std::lock_guard<std::mutex> l(log->lock);
    if (log->states.empty() || log->states.back() != state || state != 1) log->states.push_back(state);
  }
  if (state == 1) {
    log->passes++;
    usleep(200);
  }
}


}  // namespace

TEST(TCThread, StepsWithStatesZeroOneThenFinalAndJoins) {
  StepLog log;
  TCThread thread;
  thread.Start(&RecordStep, &log, 0);
  EXPECT_EQ(thread.GetState(), TCThread::kRunning);
  {
    std::lock_guard<std::mutex> l(log.lock);
    ASSERT_FALSE(log.states.empty());
    EXPECT_EQ(log.states.front(), 0) << "Start returns only after the first step";
  }
  const auto names = ThreadNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "TCThread"), names.end());
  thread.SetName("USBRead");
  for (int i = 0; i < 10000 && log.passes < 3; ++i) usleep(100);
  thread.Stop(10);
  EXPECT_FALSE(thread.Exists());
  EXPECT_EQ(thread.GetState(), TCThread::kNotRunning);
  EXPECT_EQ(log.states, (std::vector<int>{0, 1, 2}));
  EXPECT_GE(log.passes.load(), 3);
  thread.Stop(10);  // a second stop does nothing
}

TEST(TCThread, AThrowingStepDoesNotEndTheThread) {
  static std::atomic<int> calls{0};
  calls = 0;
  TCThread thread;
  ASSERT_TRUE(thread.Start(
      [](void *, int) {
        ++calls;
        throw std::runtime_error("step failed");
      },
      nullptr, 0));
  for (int i = 0; i < 100000 && calls < 3; ++i) usleep(100);
  EXPECT_GE(calls.load(), 3) << "the loop goes on after a throwing step";
  thread.Stop(1);
  EXPECT_FALSE(thread.Exists());
}

TEST(TCThread, StartOnARunningThreadDoesNothing) {
  StepLog a, b;
  TCThread thread;
  thread.Start(&RecordStep, &a, 0);
  thread.Start(&RecordStep, &b, 0);
  thread.Stop(1);
  EXPECT_TRUE(b.states.empty());
  thread.Start(&RecordStep, &b, 0);  // startable again after a stop
  thread.Stop(1);
  EXPECT_EQ(b.states.front(), 0);
}

// Error texts: code, its name in parentheses, colon and explanation.
TEST(ErrorMsg, TextFormsAndCodes) {
  struct Case {
    int code;
    const char *explanation;
    const char *text;
  } cases[] = {
      {-3, "At function HWRS232::ApplyParams", "-3 (ERR_NOT_OPEN): At function HWRS232::ApplyParams"},
      {0, "ignored", "0 (ERR_NOERROR)"},
      {-25, "x", "-25 (ERR_NOT_FOUND): x"},
      {-26, "odd", "-26 (ERR_UNKNOWN_ERROR): odd"},
      {7, "", "7 (ERR_UNKNOWN_ERROR): "},
  };
  for (const Case &c : cases) {
    ErrorMsg e;
    EXPECT_EQ(e.Error_SetText(c.code, c.explanation), c.code);
    EXPECT_EQ(e.GetText(), c.text);
    EXPECT_EQ(e.GetCode(), c.code);
  }
  ErrorMsg e;
  EXPECT_EQ(e.GetCode(), 0);
  e.Error_SetSysText(-2, "At port 'COM99':", ENOENT);
  EXPECT_EQ(e.GetText(), "-2 (ERR_CANNOT_OPEN): At port 'COM99': No such file or directory");
  ErrorMsg copy;
  EXPECT_EQ(copy.CopyFrom(e), -2);
  EXPECT_EQ(copy.GetText(), e.GetText());
  copy.Clear();
  EXPECT_EQ(copy.GetCode(), 0);
  EXPECT_EQ(copy.GetText(), "");
}

TEST(ErrorMsg, EveryTextGoesToTheLogAsErrorType) {
  const TempFile file("errmsg");
  ASSERT_TRUE(file.Ok());
  TCLogFile log;
  ErrorMsg e;
  e.SetLog(&log);
  ASSERT_TRUE(log.Open(LOGTYPE_ERROR, LOGLEVEL_ERROR, file.Path(), false, false));
  e.Error_SetTextF(-18, "Parameter '%s' is missing!", "IP_Port");
  log.Close();
  const std::string all = file.Contents();
  EXPECT_NE(all.find(", Error type, Error    , ErrorMsg::Error_SetText, -18 (ERR_WRONG_PARAMETER): "
                     "Parameter 'IP_Port' is missing!\r\n"),
            std::string::npos)
      << all;
}

TEST(TCString, HelpersOfTheLibrary) {
  EXPECT_TRUE(EqualsNoCase("IP_Port", "ip_PORT"));
  EXPECT_FALSE(EqualsNoCase("IP_Port", "IP_Por"));
  struct Case {
    const char *a, *b;
    bool equal;
  };
  const Case cases[] = {
      {"ÄRGER", "ärger", true},          {"ŁÓDŹ_ŻĄĆĘ", "łódź_żąćę", true}, {"ΣΟΦΊΑ", "σοφία", true},
      {"ΛΌΓΟΣ", "λόγος", true},          {"ПРИВЕТ_ЁЖ", "привет_ёж", true}, {"ŸÞ", "ÿþ", true},
      {"ÖL", "ol", false},               {"ärger", "ärgern", false},      {"ß", "ss", false},
      {"Ä×", "ä÷", false},               {"Ж", "ж\xD0", false},
      // Bytes that are no UTF-8 (an 8-bit code page's "Ä" and "ä") stay what they are.
      {"\xC4", "\xE4", false},           {"\xC3", "\xC3", true},
  };
  for (const Case &c : cases) EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimRight("x  "), "x");
  EXPECT_EQ(ReplaceAll("aXbXXc", "X", "<X>"), "a<X>b<X><X>c");
  const std::string longText(1000, 'z');
  EXPECT_EQ(StrFormat("%s!", longText.c_str()), longText + "!");
  EXPECT_EQ(StrFormat("%d (%s)", -3, "N"), "-3 (N)");
  TCString withZero("a\0b", 3);
  EXPECT_EQ(withZero.size(), 3u);
}

// Parameter names fold by Unicode's simple case folding in full, not only in the common alphabets.
TEST(TCString, NamesFoldByUnicodeSimpleCaseFolding) {
  struct Case {
    const char *what, *a, *b;
    bool equal;
  };
  const Case cases[] = {
      {"KELVIN SIGN and k", "IP_\u212Aelvin", "ip_kelvin", true},
      {"KELVIN SIGN and K", "\u212A", "K", true},
      {"OHM SIGN and omega", "R_\u2126", "r_\u03C9", true},
      {"OHM SIGN and capital omega", "\u2126", "\u03A9", true},
      {"capital and titlecase DZ with caron", "\u01C4", "\u01C5", true},
      {"titlecase and small DZ with caron", "\u01C5", "\u01C6", true},
      {"titlecase and capital LJ", "\u01C8", "\u01C7", true},
      {"titlecase and small DZ", "\u01F2", "\u01F3", true},
      {"Deseret, outside the basic plane", "\U00010400", "\U00010428", true},
      {"Adlam, outside the basic plane", "\U0001E921", "\U0001E943", true},
      {"Cherokee small folds to capital", "\uAB70", "\u13A0", true},
      {"capital sharp s (status S)", "\u1E9E", "\u00DF", true},
      {"rounded ve", "\u1C80", "\u0412", true},
      {"sharp s is no double s (full folding)", "\u00DF", "ss", false},
      {"capital I with dot has no simple fold", "\u0130", "i", false},
      {"neighbours of a run of pairs", "\u0101", "\u0102", false},
      {"Deseret capital is not its neighbour", "\U00010400", "\U00010429", false},
  };
  for (const Case &c : cases) EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.what;
}

TEST(TCArray, PositionalEditingAndGrowth) {
  TCArray<int> a;
  for (int i = 0; i < 10; ++i) a.Add(i);
  a.InsertAt(0, -1);
  a.InsertAt(99, 100);  // beyond the end appends
  a.RemoveAt(5);
  a.RemoveAt(-1);       // outside: nothing
  std::vector<int> got(a.begin(), a.end());
  EXPECT_EQ(got, (std::vector<int>{-1, 0, 1, 2, 3, 5, 6, 7, 8, 9, 100}));
  TCArray<int> g;
  g.SetGrowBy(100);
  g.Add(1);
  EXPECT_GE(g.Capacity(), 100u);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}

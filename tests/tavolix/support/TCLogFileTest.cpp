#include "support/TCLogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

using namespace tavolix;

namespace {

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/tclogXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_Dir = dir;
    m_Path = m_Dir + "/trace.log";
    const char *names[] = {"High type", "Middle type", "Low type"};
    m_Log.RegisterTypeNames(names, 3);
  }
  void TearDown() override {
    m_Log.Close();
    unlink(m_Path.c_str());
    rmdir(m_Dir.c_str());
  }
  std::string Contents() const {
    std::ifstream in(m_Path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The lines (split at CR LF) after the Open line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const std::string all = Contents();
    size_t pos = 0;
    for (size_t hit; (hit = all.find("\r\n", pos)) != std::string::npos; pos = hit + 2)
      lines.push_back(all.substr(pos, hit - pos));
    EXPECT_EQ(pos, all.size()) << "every line ends with CR LF";
    return lines;
  }

  std::string m_Dir, m_Path;
  TCLogFile m_Log;
};

const std::string kStamp = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6})";

}  // namespace

TEST_F(LogFileTest, OpenWritesItsLineInTheLineFormat) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), true, false));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const std::regex re(kStamp + R"(, +\d+, )" + std::string(11, ' ') + ", Trace    , TCLogFile::Open, "
                      "logType= 7, logLevel= 127, logFlush= 1, logAppend= 0, logFileName is '" +
                      m_Path + "'");
  EXPECT_TRUE(std::regex_match(lines[0], re)) << lines[0];
  struct stat st {};
  ASSERT_EQ(stat(m_Path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(LogFileTest, TypeNamesArePaddedToTheLongest) {
  EXPECT_EQ(m_Log.TypeName(LOGTYPE_HIGH), "High type  ");
  EXPECT_EQ(m_Log.TypeName(LOGTYPE_MIDDLE), "Middle type");
  EXPECT_EQ(m_Log.TypeName(0), std::string(11, ' '));
  m_Log.RegisterTypeName(LOGTYPE_ERROR, "Error type");
  EXPECT_EQ(m_Log.TypeName(LOGTYPE_ERROR), "Error type ");
  m_Log.RegisterTypeName(LOGTYPE_DRIVER, "A much longer type");
  EXPECT_EQ(m_Log.TypeName(LOGTYPE_LOW), "Low type          ");
  EXPECT_EQ(m_Log.TypeName(0).size(), 18u);
}

TEST_F(LogFileTest, MessageEscapingKeepsOneEntryOnOneLine) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));
  m_Log.Write(LOGTYPE_LOW, LOGLEVEL_WARNING, "Ctx", "a\r\nb\tc");
  m_Log.Write(LOGTYPE_HIGH, LOGLEVEL_ERROR, "OpenSensor, Leave", "%s", "");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(kStamp + R"(, +\d+, Low type   , Warning  , Ctx, )"
                                                             R"(a<\\r><\\n>b<\\t>c)")))
      << lines[1];
  // An empty message leaves out its separator.
  EXPECT_TRUE(std::regex_match(
      lines[2], std::regex(kStamp + R"(, +\d+, High type  , Error    , OpenSensor, Leave)")))
      << lines[2];
}

// Which lines pass with type mask 1 (High type) and level mask 32 (Trace).
struct FilterCase {
  uint32_t type;
  uint32_t level;
  bool written;
};

TEST_F(LogFileTest, FilterByTypeAndLevel) {
  const FilterCase cases[] = {
      {LOGTYPE_LOW, LOGLEVEL_TRACE, false},   {0, LOGLEVEL_TRACE, true},
      {LOGTYPE_HIGH, LOGLEVEL_TRACE, true},   {LOGTYPE_HIGH, LOGLEVEL_DATA, false},
      {0, LOGLEVEL_ERROR, false},             {LOGTYPE_ERROR, LOGLEVEL_TRACE, false},
  };
  ASSERT_TRUE(m_Log.Open(LOGTYPE_HIGH, LOGLEVEL_TRACE, m_Path.c_str(), false, false));
  for (const FilterCase &c : cases) {
    const size_t before = Lines().size();
    m_Log.Write(c.type, c.level, "Filter", "type %u level %u", c.type, c.level);
    EXPECT_EQ(Lines().size() - before, c.written ? 1u : 0u) << "type " << c.type << " level " << c.level;
    EXPECT_EQ(m_Log.Passes(c.type, c.level), c.written);
  }
}

TEST_F(LogFileTest, NothingIsWrittenWithoutAnOpenFile) {
  EXPECT_FALSE(m_Log.Passes(0, LOGLEVEL_TRACE));
  m_Log.Write(0, LOGLEVEL_TRACE, "Ctx", "lost");  // must not crash
  EXPECT_FALSE(m_Log.Open(1, 1, "/nonexistent-dir/x.log", false, false));
  EXPECT_FALSE(m_Log.IsOpen());
}

TEST_F(LogFileTest, DumpWritesTagLengthAndRawBytes) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));
  const char bytes[] = {'x', '\r', '\0'};
  m_Log.Dump(LOGTYPE_LOW, LOGLEVEL_DATA, "HWRS232::ReadRS232", "<d>", 3, bytes);
  m_Log.Dump(LOGTYPE_LOW, LOGLEVEL_DATA, "HWRS232::ReadRS232", "nodump", 3, bytes);
  const std::string all = Contents();
  const size_t openEnd = all.find("\r\n") + 2;
  const std::string dump = all.substr(openEnd);
  const std::string tail = std::string(", HWRS232::ReadRS232, <d:3>") + std::string(bytes, 3) + "\r\n";
  ASSERT_GE(dump.size(), tail.size());
  EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail);
  EXPECT_TRUE(std::regex_search(dump, std::regex("^" + kStamp + R"(, +\d+, Low type   , Data     , )")));
  EXPECT_EQ(dump.find("\r\n"), dump.size() - 2 - 0) << "the line end comes only after the raw bytes";
}

// A dump of nothing (no bytes, or none given) still ends its line, so the next entry starts on its own.
TEST_F(LogFileTest, AnEmptyDumpStillEndsItsLine) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));
  const char bytes[] = {'x'};
  m_Log.Dump(LOGTYPE_LOW, LOGLEVEL_DATA, "Empty", "<r>", 0, bytes);
  m_Log.Dump(LOGTYPE_LOW, LOGLEVEL_DATA, "NoBytes", "<r>", 5, nullptr);
  m_Log.Write(LOGTYPE_LOW, LOGLEVEL_TRACE, "Next", "after");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[1].ends_with(", Empty, <r:0>")) << lines[1];
  EXPECT_TRUE(lines[2].ends_with(", NoBytes, <r:0>")) << lines[2];
  EXPECT_TRUE(lines[3].ends_with(", Next, after")) << lines[3];
}

TEST_F(LogFileTest, AppendKeepsAndCreateReplacesAndCloseIsLogged) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));
  m_Log.Write(0, LOGLEVEL_TRACE, "First", "one");
  m_Log.Close();
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, true));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[1].find(", First, one"), std::string::npos);
  EXPECT_TRUE(lines[2].ends_with(", TCLogFile::Close")) << lines[2];
  EXPECT_NE(lines[3].find("logAppend= 1"), std::string::npos);
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));  // closes, then created anew
  lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("logAppend= 0"), std::string::npos);
}

TEST_F(LogFileTest, ConcurrentWritersKeepLinesWhole) {
  ASSERT_TRUE(m_Log.Open(7, 127, m_Path.c_str(), false, false));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([this, t] {
      for (int i = 0; i < 200; ++i) m_Log.Write(LOGTYPE_LOW, LOGLEVEL_TRACE, "T", "thread %d line %d end", t, i);
    });
  for (auto &th : threads) th.join();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 801u);
  const std::regex re(kStamp + R"(, +\d+, Low type   , Trace    , T, thread \d line \d+ end)");
  for (size_t i = 1; i < lines.size(); ++i) ASSERT_TRUE(std::regex_match(lines[i], re)) << lines[i];
}

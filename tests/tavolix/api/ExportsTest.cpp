// The exported interface seen as a C caller sees it: handles, parameters, buffer rules, pruning, the
// UTF-16 variants and the refusal of bad pointers and sizes. The sensors behind the handles are a
// small family of the test's own that needs no hardware.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/SensorFactory.h"
#include "api/SensorList.h"
#include "tavolix.h"

namespace tavolix {
namespace {

class FakeSensor : public KqSensor {
 public:
  bool IsInterfaceSupported() override { return true; }
  const char *GetSensorName() const override { return "Fake"; }
  int BuildCommand(ParamExchange &, std::string &) override { return ERR_UNKNOWN_SENSOR_COMMAND; }
  int ReadAnswer(ParamExchange &) override { return ERR_NO_ANSWER_RECEIVED; }
};

class ThrowingSensor : public FakeSensor {
 public:
  int Open(ParamExchange &) override { throw std::runtime_error("boom"); }
};

constexpr int32_t kFake = 1;
constexpr int32_t kThrowing = 2;

class Exports : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSensorCreatorForTest([](int32_t type) -> std::unique_ptr<KqSensor> {
      if (type == kFake) return std::make_unique<FakeSensor>();
      if (type == kThrowing) return std::make_unique<ThrowingSensor>();
      return nullptr;
    });
  }
  void TearDown() override {
    for (int32_t h : m_Handles) ReleaseSensorInstance(h);
    SetSensorCreatorForTest(nullptr);
  }
  int32_t Create(int32_t type = kFake) {
    const int32_t h = CreateSensorInstance(type);
    if (h != 0) m_Handles.push_back(h);
    if (h != 0) ClearAllParameters(h);  // a reused slot keeps what an earlier test left
    return h;
  }
  std::vector<int32_t> m_Handles;
};

TEST_F(Exports, HandlesArePositionsAndTheFirstFreeSlotIsReused) {
  EXPECT_EQ(CreateSensorInstance(0), 0);
  EXPECT_EQ(CreateSensorInstance(25), 0);
  EXPECT_EQ(CreateSensorInstance(3), 0);  // a family that is not built creates nothing
  const int32_t a = Create(), b = Create(), c = Create();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(ReleaseSensorInstance(2), 0);
  EXPECT_EQ(ReleaseSensorInstance(2), ERR_INSTANCE_NOT_EXIST);
  EXPECT_EQ(Create(), 2);
  EXPECT_EQ(Create(), 4);
  // A reused slot keeps the parameters its previous instance left.
  ASSERT_EQ(SetParameterInt(4, "Keep", 7), 0);
  ASSERT_EQ(ReleaseSensorInstance(4), 0);
  ASSERT_EQ(CreateSensorInstance(kFake), 4);
  int32_t v = 0;
  EXPECT_EQ(GetParameterInt(4, "Keep", &v), 0);
  EXPECT_EQ(v, 7);
  ASSERT_EQ(ClearAllParameters(4), 0);
  EXPECT_EQ(GetParameterInt(4, "Keep", &v), ERR_NOT_FOUND);
}

TEST_F(Exports, CreationThatFailsGivesHandleZero) {
  // Whatever goes wrong while the object is made (memory, a family's constructor), the caller gets
  // the one failure value of CreateSensorInstance, not an error code in the handle's place.
  SetSensorCreatorForTest([](int32_t type) -> std::unique_ptr<KqSensor> {
    if (type == kFake) throw std::bad_alloc();
    throw std::runtime_error("constructor failed");
  });
  EXPECT_EQ(CreateSensorInstance(kFake), 0);
  EXPECT_EQ(CreateSensorInstance(kThrowing), 0);
}

TEST_F(Exports, UnknownHandlesGiveMinus24Everywhere) {
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0;
  char buf[8] = "xxxxxxx";
  uint32_t len = sizeof buf;
  for (int32_t h : {0, -1, 99}) {
    EXPECT_EQ(ReleaseSensorInstance(h), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SetParameterInt(h, "a", 1), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SetParameterDWORD(h, "a", 1), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SetParameterDouble(h, "a", 1), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SetParameterString(h, "a", "b"), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SetParameterStringL(h, "a", "b", 1), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(GetParameterInt(h, "a", &i), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(GetParameterDWORD(h, "a", &u), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(GetParameterDouble(h, "a", &d), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(GetParameterString(h, "a", buf, &len), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(ClearAllParameters(h), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(OpenSensor(h), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(CloseSensor(h), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(SensorCommand(h), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(DataAvail(h, &i), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(TransferData(h, &i, &d, 1, &i), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(Poll(h, &i, &d, 1), ERR_INSTANCE_NOT_EXIST);
    EXPECT_EQ(GetError(h, buf, sizeof buf), ERR_INSTANCE_NOT_EXIST);
  }
  EXPECT_STREQ(buf, "xxxxxxx");
  EXPECT_EQ(len, sizeof buf);
  char16_t wide[4] = {u'x', u'x', u'x', 0};
  EXPECT_EQ(GetErrorU(99, wide, 4), ERR_INSTANCE_NOT_EXIST);
  EXPECT_EQ(std::u16string(wide), u"xxx");
}

TEST_F(Exports, TypedGettersDoNotConvert) {
  const int32_t h = Create();
  ASSERT_EQ(SetParameterInt(h, "I", -5), 0);
  ASSERT_EQ(SetParameterDWORD(h, "U", 4000000000u), 0);
  ASSERT_EQ(SetParameterDouble(h, "D", 2.5), 0);
  ASSERT_EQ(SetParameterString(h, "S", "text"), 0);
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0;
  EXPECT_EQ(GetParameterInt(h, "i", &i), 0);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(GetParameterDWORD(h, "u", &u), 0);
  EXPECT_EQ(u, 4000000000u);
  EXPECT_EQ(GetParameterDouble(h, "d", &d), 0);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(GetParameterInt(h, "D", &i), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "U", &i), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterDouble(h, "I", &d), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterDWORD(h, "S", &u), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "missing", &i), ERR_NOT_FOUND);
  EXPECT_EQ(i, -5);  // untouched on failure
  // A setter replaces a parameter of another type.
  ASSERT_EQ(SetParameterDouble(h, "i", 1.5), 0);
  EXPECT_EQ(GetParameterInt(h, "I", &i), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterDouble(h, "I", &d), 0);
  EXPECT_EQ(d, 1.5);
  // No error text is recorded for getter failures.
  char err[64];
  EXPECT_EQ(GetError(h, err, sizeof err), 0);
  EXPECT_STREQ(err, "");
}

TEST_F(Exports, GetParameterStringBufferRules) {
  const int32_t h = Create();
  ASSERT_EQ(SetParameterString(h, "S", "abcdef"), 0);
  ASSERT_EQ(SetParameterString(h, "E", ""), 0);
  ASSERT_EQ(SetParameterStringL(h, "Z", "a\0b", 3), 0);
  uint32_t len = 0;
  EXPECT_EQ(GetParameterString(h, "s", nullptr, &len), 0);  // length query
  EXPECT_EQ(len, 6u);
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  len = 10;
  EXPECT_EQ(GetParameterString(h, "S", buf, &len), 0);
  EXPECT_EQ(len, 6u);
  EXPECT_STREQ(buf, "abcdef");
  EXPECT_EQ(buf[9], 0);     // zero-filled up to the given size
  EXPECT_EQ(buf[10], '#');  // and not beyond it
  std::memset(buf, '#', sizeof buf);
  len = 4;
  EXPECT_EQ(GetParameterString(h, "S", buf, &len), ERR_NOMEMORY);
  EXPECT_EQ(len, 4u);
  EXPECT_EQ(std::string(buf, 5), "abcd#");
  len = 6;  // exact fit: copied without terminator
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(GetParameterString(h, "S", buf, &len), 0);
  EXPECT_EQ(std::string(buf, 7), "abcdef#");
  len = 5;
  EXPECT_EQ(GetParameterString(h, "E", buf, &len), 0);
  EXPECT_EQ(len, 0u);
  len = 8;
  EXPECT_EQ(GetParameterString(h, "Z", buf, &len), 0);
  EXPECT_EQ(std::string(buf, len), std::string("a\0b", 3));
  int32_t i;
  ASSERT_EQ(SetParameterInt(h, "N", 1), 0);
  EXPECT_EQ(GetParameterString(h, "N", nullptr, &len), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterString(h, "S", buf, nullptr), ERR_WRONG_PARAMETER);
  len = 0;
  EXPECT_EQ(GetParameterString(h, "S", buf, &len), ERR_WRONG_PARAMETER);
  (void)i;
}

TEST_F(Exports, BadPointersAndSizesAreRefused) {
  const int32_t h = Create();
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0;
  char buf[8];
  EXPECT_EQ(SetParameterInt(h, nullptr, 1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterDWORD(h, nullptr, 1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterDouble(h, nullptr, 1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterString(h, nullptr, "v"), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterString(h, "n", nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterStringL(h, "n", "v", -1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterStringL(h, "n", nullptr, 3), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterStringL(h, "n", nullptr, 0), 0);
  EXPECT_EQ(GetParameterInt(h, "n", nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetParameterDWORD(h, "n", nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetParameterDouble(h, "n", nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetParameterInt(h, nullptr, &i), ERR_WRONG_PARAMETER);
  EXPECT_EQ(DataAvail(h, nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(TransferData(h, &i, &d, 0, &i), ERR_WRONG_PARAMETER);
  EXPECT_EQ(TransferData(h, &i, nullptr, -3, nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(Poll(h, &i, &d, 0), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetError(h, nullptr, 8), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetError(h, buf, 0), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetDLLVersion(nullptr, 8), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetDLLVersion(buf, 0), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetErrorU(h, nullptr, 8), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetDLLVersionU(nullptr, 8), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterIntU(h, nullptr, 1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetParameterStringU(h, u"n", nullptr, nullptr), ERR_WRONG_PARAMETER);
  (void)u;
}

TEST_F(Exports, OpenAndCommandPruneTheCallersInputs) {
  const int32_t h = Create();
  for (const char *name : {"IP_Port", "CP_SensorAnswerTimeout", "SP_Speed", "Mine", "ip_lower"})
    ASSERT_EQ(SetParameterInt(h, name, 1), 0);
  ASSERT_EQ(SetParameterString(h, "S_Command", "Get_Info"), 0);
  // No IP_Interface: the open fails, and the inputs are pruned all the same.
  EXPECT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  int32_t v;
  uint32_t len;
  EXPECT_EQ(GetParameterInt(h, "IP_Port", &v), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "CP_SensorAnswerTimeout", &v), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "SP_Speed", &v), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterString(h, "S_Command", nullptr, &len), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "Mine", &v), 0);
  EXPECT_EQ(GetParameterInt(h, "ip_lower", &v), 0);  // prefixes are case-sensitive
  char err[128];
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_WRONG_PARAMETER);
  EXPECT_STREQ(err, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!");

  // A command removes the previous results first and the caller's inputs afterwards.
  for (const char *name : {"SA_Range", "IA_RingBufferSize", "IO_Baudrate", "SP_Speed", "Sa_Mine"})
    ASSERT_EQ(SetParameterInt(h, name, 1), 0);
  ASSERT_EQ(SetParameterString(h, "S_Command", "Get_Info"), 0);
  EXPECT_EQ(SensorCommand(h), ERR_NOT_OPEN);
  for (const char *name : {"SA_Range", "IA_RingBufferSize", "IO_Baudrate", "SP_Speed"})
    EXPECT_EQ(GetParameterInt(h, name, &v), ERR_NOT_FOUND) << name;
  EXPECT_EQ(GetParameterString(h, "S_Command", nullptr, &len), ERR_NOT_FOUND);
  EXPECT_EQ(GetParameterInt(h, "Sa_Mine", &v), 0);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_NOT_OPEN);
  EXPECT_STREQ(err, "-3 (ERR_NOT_OPEN): At function KqSensor::SensorCommand (Get_Info)");
}

TEST_F(Exports, PendingErrorUntilFetched) {
  const int32_t h = Create();
  int32_t n = 0;
  char err[128];
  // A later failure replaces the pending text...
  ASSERT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  ASSERT_EQ(DataAvail(h, &n), ERR_NOT_OPEN);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_NOT_OPEN);
  EXPECT_STREQ(err, "-3 (ERR_NOT_OPEN): At function KqSensor::DataAvail");
  // ...and a later call answers with its own outcome, not with the pending code: the missing
  // S_Command and IP_Interface are this call's failures and replace the text in turn.
  ASSERT_EQ(DataAvail(h, &n), ERR_NOT_OPEN);
  EXPECT_EQ(SensorCommand(h), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_WRONG_PARAMETER);
  EXPECT_STREQ(err, "-18 (ERR_WRONG_PARAMETER): Parameter 'S_Command' is missing!");
  ASSERT_EQ(DataAvail(h, &n), ERR_NOT_OPEN);
  EXPECT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_WRONG_PARAMETER);
  EXPECT_STREQ(err, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!");
  EXPECT_EQ(GetError(h, err, sizeof err), 0);
}

TEST_F(Exports, ErrorTextsFitTheDocumentedBufferAndAreCutBetweenCharacters) {
  const int32_t h = Create();
  std::string umlauts;
  for (int i = 0; i < 1500; ++i) umlauts += "\xC3\xA4";  // "ä", two bytes each
  for (const std::string &value : {std::string(3000, 'x'), umlauts}) {
    ASSERT_EQ(SetParameterString(h, "IP_Interface", value.c_str()), 0);
    ASSERT_EQ(OpenSensor(h), ERR_INTERFACE_NOT_SUPPORTED);
    char text[4096];
    ASSERT_EQ(GetError(h, text, sizeof text), ERR_INTERFACE_NOT_SUPPORTED);
    const std::string got = text;
    EXPECT_EQ(got.rfind("-10 (ERR_INTERFACE_NOT_SUPPORTED): Interface '" + value.substr(0, 100), 0), 0u);
    EXPECT_LE(got.size(), TAVOLIX_ERROR_TEXT_SIZE - 1u);
    EXPECT_GE(got.size(), TAVOLIX_ERROR_TEXT_SIZE - 4u);
  }
  // The cut text is still UTF-8: it converts into a UTF-16 buffer of the documented size.
  ASSERT_EQ(SetParameterString(h, "IP_Interface", umlauts.c_str()), 0);
  ASSERT_EQ(OpenSensor(h), ERR_INTERFACE_NOT_SUPPORTED);
  char16_t wide[TAVOLIX_ERROR_TEXT_SIZE];
  EXPECT_EQ(GetErrorU(h, wide, TAVOLIX_ERROR_TEXT_SIZE), ERR_INTERFACE_NOT_SUPPORTED);
  EXPECT_EQ(wide[0], u'-');
}

TEST_F(Exports, EnterAndLeaveLinesGoToTheInstanceLog) {
  const int32_t h = Create();
  const std::string file = ::testing::TempDir() + "tavolix_exports_" + std::to_string(getpid()) + ".log";
  ASSERT_EQ(SetParameterInt(h, "IP_LogType", 1), 0);
  ASSERT_EQ(SetParameterInt(h, "IP_LogLevel", 32), 0);
  ASSERT_EQ(SetParameterString(h, "IP_LogFile", file.c_str()), 0);
  ASSERT_EQ(SetParameterInt(h, "IP_LogAppend", 0), 0);
  ASSERT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);  // the log opens even though the sensor cannot
  ASSERT_EQ(SetParameterInt(h, "x", 5), 0);
  int32_t v = 0;
  ASSERT_EQ(GetParameterInt(h, "x", &v), 0);
  EXPECT_EQ(GetParameterInt(h, "x", nullptr), ERR_WRONG_PARAMETER);
  ASSERT_EQ(SetParameterString(h, "s", "abc"), 0);
  char buf[8] = "";
  uint32_t len = sizeof buf;
  ASSERT_EQ(GetParameterString(h, "s", buf, &len), 0);
  EXPECT_EQ(GetParameterString(h, "s", nullptr, nullptr), ERR_WRONG_PARAMETER);
  char16_t wide[128];
  len = 128;
  ASSERT_EQ(GetParameterStringU(h, u"s", wide, &len), 0);
  ASSERT_EQ(GetErrorU(h, wide, 128), ERR_WRONG_PARAMETER);  // the failed open's error
  ASSERT_EQ(ReleaseSensorInstance(h), 0);
  m_Handles.clear();
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string log = all.str();
  const std::string lines[] = {
      "OpenSensor, Leave, returned -18\r\n",
      StrFormat("SetParameterInt, Enter, instanceHandle= %d, paramName is 'x', paramValue= 5\r\n", h),
      "SetParameterInt, Leave\r\n",
      "GetParameterInt, Leave, returned 0, *paramValue= 5\r\n",
      "GetParameterInt, Leave, returned -18\r\n",
      // maxLen is shown as the pointer and, when there is one, the size it points to.
      StrFormat("GetParameterString, Enter, instanceHandle= %d, paramName is 's', paramValue is '', "
                "maxLen= 0x%08" PRIxPTR " (8)\r\n",
                h, reinterpret_cast<uintptr_t>(&len)),
      "GetParameterString, Leave, returned 0, *maxLen= 3\r\n",
      StrFormat("GetParameterString, Enter, instanceHandle= %d, paramName is 's', paramValue is '(null)', maxLen= "
                "0x00000000 (n.a.)\r\n",
                h),
      // GetErrorU fetches through GetError with a buffer of its own.
      ", maxLen= 2048\r\n",
      "GetError, Leave, returned -18, errText is '-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is "
      "missing!'\r\n",
  };
  for (const std::string &line : lines) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_NE(log.find(StrFormat("GetError, Enter, instanceHandle= %d, errText= 0x", h)), std::string::npos) << log;
  EXPECT_EQ(log.find("GetErrorU"), std::string::npos) << log;
  // GetParameterStringU fetches through a buffer of its own, which holds nothing before the call.
  const std::size_t own = log.find(" (2048)\r\n");
  ASSERT_NE(own, std::string::npos) << log;
  const std::size_t line = log.rfind("GetParameterString, Enter", own);
  EXPECT_NE(log.substr(line, own - line).find("paramName is 's', paramValue is '', maxLen= 0x"), std::string::npos)
      << log.substr(line, own - line);
  std::remove(file.c_str());
}

TEST_F(Exports, LogParametersAreCheckedBeforeTheOpen) {
  const int32_t h = Create();
  ASSERT_EQ(SetParameterInt(h, "IP_LogType", 0), 0);  // no log: not an error
  EXPECT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  char err[128];
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_WRONG_PARAMETER);
  EXPECT_STREQ(err, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!");
  ASSERT_EQ(SetParameterInt(h, "IP_LogType", 1), 0);
  ASSERT_EQ(SetParameterString(h, "IP_Interface", "RS232"), 0);
  EXPECT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_WRONG_PARAMETER);
  EXPECT_STREQ(err, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_LogLevel' is missing!");
  ASSERT_EQ(SetParameterInt(h, "IP_LogType", 1), 0);
  ASSERT_EQ(SetParameterInt(h, "IP_LogLevel", 32), 0);
  ASSERT_EQ(SetParameterString(h, "IP_LogFile", "/nonexistent-dir/x.log"), 0);
  EXPECT_EQ(OpenSensor(h), ERR_CANNOT_OPEN);
  EXPECT_EQ(GetError(h, err, sizeof err), ERR_CANNOT_OPEN);
  EXPECT_STREQ(err, "-2 (ERR_CANNOT_OPEN): Log file '/nonexistent-dir/x.log' could not be opened!");
}

TEST_F(Exports, ExceptionsNeverCrossTheBoundary) {
  const int32_t h = Create(kThrowing);
  ASSERT_NE(h, 0);
  EXPECT_EQ(SetParameterString(h, "IP_Interface", "RS232"), 0);
  EXPECT_EQ(OpenSensor(h), ERR_FUNCTION_NOT_SUPPORTED);
  // The instance stays usable (its lock was released on the way out) and the inputs were pruned.
  EXPECT_EQ(SetParameterInt(h, "x", 1), 0);
  uint32_t len = 0;
  EXPECT_EQ(GetParameterString(h, "IP_Interface", nullptr, &len), ERR_NOT_FOUND);
}

TEST_F(Exports, Utf16Variants) {
  const int32_t h = Create();
  EXPECT_EQ(SetParameterStringU(h, u"Stra\u00dfe", u"Gr\u00fc\u00dfe \U0001F600"), 0);
  char utf8[32];
  uint32_t len = sizeof utf8;
  ASSERT_EQ(GetParameterString(h,
                               "Stra\xc3\x9f"
                               "e",
                               utf8, &len),
            0);
  EXPECT_EQ(std::string(utf8, len),
            "Gr\xc3\xbc\xc3\x9f"
            "e \xf0\x9f\x98\x80");
  // maxLen counts UTF-16 units: 6 + a surrogate pair = 8.
  len = 0;
  EXPECT_EQ(GetParameterStringU(h, u"STRA\u00dfE", nullptr, &len), 0);
  EXPECT_EQ(len, 8u);
  char16_t wide[12];
  std::fill(std::begin(wide), std::end(wide), u'#');
  len = 10;
  EXPECT_EQ(GetParameterStringU(h, u"Stra\u00dfe", wide, &len), 0);
  EXPECT_EQ(len, 8u);
  EXPECT_EQ(std::u16string(wide), u"Gr\u00fc\u00dfe \U0001F600");
  EXPECT_EQ(wide[10], u'#');
  len = 3;
  EXPECT_EQ(GetParameterStringU(h, u"Stra\u00dfe", wide, &len), ERR_NOMEMORY);
  EXPECT_EQ(std::u16string(wide, 3), u"Gr\u00fc");
  // The 8-bit value is fetched through a buffer of 2048 bytes: a value that fills it exactly still comes.
  std::u16string big(2100, u'#');
  ASSERT_EQ(SetParameterString(h, "Big", std::string(2048, 'a').c_str()), 0);
  len = static_cast<uint32_t>(big.size());
  EXPECT_EQ(GetParameterStringU(h, u"Big", big.data(), &len), 0);
  EXPECT_EQ(len, 2048u);
  EXPECT_EQ(big.substr(0, 2049), std::u16string(2048, u'a') + u'\0');
  ASSERT_EQ(SetParameterString(h, "Big", std::string(2049, 'a').c_str()), 0);
  len = static_cast<uint32_t>(big.size());
  EXPECT_EQ(GetParameterStringU(h, u"Big", big.data(), &len), ERR_NOMEMORY);

  const char16_t lone[] = {u'a', 0xD800, 0};
  EXPECT_EQ(SetParameterIntU(h, lone, 1), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterStringU(h, u"ok", lone), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetParameterIntU(h, lone, nullptr), ERR_WRONG_PARAMETER);
  EXPECT_EQ(SetParameterIntU(h, std::u16string(1024, u'n').c_str(), 1), ERR_WRONG_PARAMETER);

  ASSERT_EQ(SetParameterIntU(h, u"I", 3), 0);
  ASSERT_EQ(SetParameterDWORDU(h, u"U", 4), 0);
  ASSERT_EQ(SetParameterDoubleU(h, u"D", 0.5), 0);
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0;
  EXPECT_EQ(GetParameterIntU(h, u"i", &i), 0);
  EXPECT_EQ(GetParameterDWORDU(h, u"u", &u), 0);
  EXPECT_EQ(GetParameterDoubleU(h, u"d", &d), 0);
  EXPECT_EQ(i + static_cast<int>(u), 7);
  EXPECT_EQ(d, 0.5);

  // GetErrorU: the pending text, converted; a buffer too small for it and its terminator is -18.
  ASSERT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  char16_t err[80];
  EXPECT_EQ(GetErrorU(h, err, 80), ERR_WRONG_PARAMETER);
  EXPECT_EQ(std::u16string(err), u"-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!");
  EXPECT_EQ(GetErrorU(h, err, 80), 0);
  EXPECT_EQ(err[0], 0);
  ASSERT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);
  // Too small a buffer loses nothing: the error is still there for a larger one.
  EXPECT_EQ(GetErrorU(h, err, 10), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetErrorU(h, err, 80), ERR_WRONG_PARAMETER);
  EXPECT_EQ(std::u16string(err), u"-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!");
  EXPECT_EQ(GetErrorU(h, err, 80), 0);
}

TEST_F(Exports, GetErrorUWithATextThatIsNotUtf8) {
  // Such a text cannot be converted however large the buffer: it is handed out as a failure and goes,
  // so that it does not stay pending for ever and keep a caller of the UTF-16 functions from opening.
  const int32_t h = Create();
  ASSERT_EQ(SetParameterStringL(h, "IP_Interface", "\xff", 1), 0);
  ASSERT_EQ(OpenSensor(h), ERR_INTERFACE_NOT_SUPPORTED);  // "Interface '\xff' does not exist!"
  char16_t err[80];
  EXPECT_EQ(GetErrorU(h, err, 80), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetErrorU(h, err, 80), 0);
  EXPECT_EQ(err[0], 0);
  EXPECT_EQ(OpenSensor(h), ERR_WRONG_PARAMETER);  // the open's own failure, IP_Interface was pruned
}

TEST(ExportsVersion, VersionTextAndItsBufferRules) {
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  ASSERT_EQ(GetDLLVersion(buf, sizeof buf), 0);
  unsigned a, b, c, d;
  char tail;
  EXPECT_EQ(std::sscanf(buf, "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail), 4);
  const std::string full = buf;
  std::memset(buf, '#', sizeof buf);
  ASSERT_EQ(GetDLLVersion(buf, 4), 0);  // size-1 bytes and a terminator
  EXPECT_EQ(std::string(buf), full.substr(0, 3));
  EXPECT_EQ(buf[4], '#');
  char16_t wide[16];
  ASSERT_EQ(GetDLLVersionU(wide, 16), 0);
  EXPECT_EQ(std::u16string(wide).size(), full.size());
  EXPECT_EQ(GetDLLVersionU(wide, static_cast<uint32_t>(full.size())), ERR_WRONG_PARAMETER);
  EXPECT_EQ(GetDLLVersionU(wide, static_cast<uint32_t>(full.size() + 1)), 0);
}

}  // namespace
}  // namespace tavolix

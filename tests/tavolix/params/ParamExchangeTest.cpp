#include "params/ParamExchange.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>

#include "support/ErrorMsg.h"

using namespace tavolix;

TEST(ParamExchange, OverwriteChangesTypeAndKeepsTheFirstSpelling) {
  ParamExchange p;
  p.SetInt("SP_OutputType", 5, true);
  p.SetDouble("sp_outputtype", 2.5, true);
  ASSERT_EQ(p.GetCount(), 1);
  EXPECT_EQ(p.NameAt(0), "SP_OutputType");
  EXPECT_EQ(p.At(0).type, PARAM_DOUBLE);
  double d = 0;
  EXPECT_TRUE(p.GetDouble("SP_OUTPUTTYPE", d));
  EXPECT_EQ(d, 2.5);
  ErrorMsg e;
  int32_t i = 77;
  EXPECT_FALSE(p.GetInt("sp_OutputType", i, &e));
  EXPECT_EQ(i, 77);
  EXPECT_EQ(e.GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'SP_OutputType' is not of type int!");
}

TEST(ParamExchange, WithoutOverwriteAnExistingValueWins) {
  ParamExchange p;
  p.SetString("IP_Port", "ttyS0", true);
  p.SetString("ip_port", "ttyS1", false);
  p.SetInt("IP_Port", 3, false);
  TCString s;
  EXPECT_TRUE(p.GetString("IP_PORT", s));
  EXPECT_EQ(s, "ttyS0");
  p.SetInt("IP_Baudrate", 9600, false);  // absent: appended
  EXPECT_EQ(p.GetCount(), 2);
  EXPECT_EQ(p.NameAt(1), "IP_Baudrate");
  EXPECT_EQ(p.NameAt(2), "");
  EXPECT_EQ(p.NameAt(-1), "");
  // A caller's own name with umlauts is one parameter in either case.
  p.SetInt("ÄRGER_ZÄHLER", 1, true);
  p.SetInt("ärger_zähler", 2, true);
  int32_t v = 0;
  EXPECT_TRUE(p.GetInt("Ärger_Zähler", v));
  EXPECT_EQ(v, 2);
  EXPECT_EQ(p.GetCount(), 3);
  EXPECT_EQ(p.NameAt(2), "ÄRGER_ZÄHLER");
}

TEST(ParamExchange, InsertionOrderRemovalAndBinaryStrings) {
  ParamExchange p;
  p.SetInt("A", 1);
  p.SetDWORD("B", 0xFFFFFFFFu);
  p.SetString("C", std::string_view("x\0y", 3));
  p.Remove(0);
  EXPECT_EQ(p.NameAt(0), "B");
  uint32_t dw = 0;
  EXPECT_TRUE(p.GetDWORD("b", dw));
  EXPECT_EQ(dw, 0xFFFFFFFFu);
  EXPECT_EQ(p.GetStringRef("C"), std::string("x\0y", 3));
  EXPECT_EQ(p.Find("C", PARAM_INT), -1);
  EXPECT_EQ(p.Find("C", PARAM_STRING), 1);
  p.RemoveAll();
  EXPECT_EQ(p.GetCount(), 0);
}

// Every reader message, with the value a reader returns and whether it reports success.
struct ReaderCase {
  const char *what;
  std::function<void(ParamExchange &)> fill;
  std::function<double(const ParamExchange &, ErrorMsg &, bool &)> read;  // returns the value
  bool ok;
  double value;
  const char *message;  // "" for none
};

class ParamReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ParamReaders, ResultValueAndMessage) {
  const ReaderCase &c = GetParam();
  ParamExchange p;
  c.fill(p);
  ErrorMsg e;
  bool ok = false;
  const double value = c.read(p, e, ok);
  EXPECT_EQ(ok, c.ok) << c.what;
  EXPECT_EQ(value, c.value) << c.what;
  if (*c.message) {
    EXPECT_EQ(e.GetText(), std::string("-18 (ERR_WRONG_PARAMETER): ") + c.message) << c.what;
    EXPECT_EQ(e.GetCode(), ERR_WRONG_PARAMETER);
  } else {
    EXPECT_EQ(e.GetText(), "") << c.what;
  }
}

namespace {

auto none = [](ParamExchange &) {};
auto intParam(const char *name, int32_t v) { return [=](ParamExchange &p) { p.SetInt(name, v); }; }
auto dblParam(const char *name, double v) { return [=](ParamExchange &p) { p.SetDouble(name, v); }; }
auto strParam(const char *name, const char *v) { return [=](ParamExchange &p) { p.SetString(name, v); }; }

const ReaderCase kReaders[] = {
    {"GetInt present", intParam("IP_X", 7),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = -1; ok = p.GetInt("ip_x", v, &e, true); return double(v); },
     true, 7, ""},
    {"GetInt missing, required", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = -1; ok = p.GetInt("IP_X", v, &e, true); return double(v); },
     false, -1, "Parameter 'IP_X' is missing!"},
    {"GetInt missing, optional", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = -1; ok = p.GetInt("IP_X", v, &e, false); return double(v); },
     false, -1, ""},
    {"GetInt of a double", dblParam("IP_X", 1.0),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = -1; ok = p.GetInt("IP_X", v, &e); return double(v); },
     false, -1, "Parameter 'IP_X' is not of type int!"},
    {"GetDWORD of an int", intParam("IP_X", 1),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { uint32_t v = 9; ok = p.GetDWORD("IP_X", v, &e); return double(v); },
     false, 9, "Parameter 'IP_X' is not of type int!"},
    {"GetDouble of an int", intParam("IP_X", 1),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { double v = 9; ok = p.GetDouble("IP_X", v, &e); return v; },
     false, 9, "Parameter 'IP_X' is not of type double!"},
    {"GetString of an int", intParam("IP_Port", 1),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { TCString s = "keep"; ok = p.GetString("IP_Port", s, &e); return double(s.size()); },
     false, 4, "Parameter 'IP_Port' is not of type string!"},
    {"GetStringRef missing", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = p.GetStringRef("S_Command", &e).empty(); return 0.0; },
     true, 0, "Parameter 'S_Command' is missing!"},
    {"GetBool", intParam("IP_LogFlush", 2),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { bool f = false; ok = p.GetBool("IP_LogFlush", f, &e); return double(f); },
     true, 1, ""},
    {"GetBoolDefault of a string", strParam("IP_LogFlush", "1"),
     [](const ParamExchange &p, ErrorMsg &, bool &ok) { ok = true; return double(p.GetBoolDefault("IP_LogFlush", true)); },
     true, 1, ""},
    {"GetIntDefault missing", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return double(p.GetIntDefault("IP_ScaleErrorValues", 1, 1, 3, &e)); },
     true, 1, ""},
    {"GetIntDefault above range", intParam("IP_ScaleErrorValues", 9),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return double(p.GetIntDefault("ip_scaleerrorvalues", 1, 1, 3, &e)); },
     true, 3, "Parameter 'IP_ScaleErrorValues' (9) is out of range (1 - 3)!"},
    {"GetIntRequired missing", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return double(p.GetIntRequired("IP_RingBufferSize", 512, 10485760, &e)); },
     true, 512, "Parameter 'IP_RingBufferSize' is missing!"},
    {"GetIntRequired below range", intParam("IP_RingBufferSize", 100),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return double(p.GetIntRequired("IP_RingBufferSize", 512, 10485760, &e)); },
     true, 512, "Parameter 'IP_RingBufferSize' (100) is out of range (512 - 10485760)!"},
    {"GetIntInRange below range", intParam("IP_MaxPacketSize", 0),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = 42; ok = p.GetIntInRange("IP_MaxPacketSize", v, 1, INT32_MAX, &e); return double(v); },
     false, 42, "Parameter 'IP_MaxPacketSize' (0) is out of range (1 - 2147483647)!"},
    {"GetIntInRange bounds are inclusive", intParam("IP_MaxPacketSize", INT32_MAX),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = 42; ok = p.GetIntInRange("IP_MaxPacketSize", v, 1, INT32_MAX, &e); return double(v); },
     true, INT32_MAX, ""},
    {"GetIntInRange missing, required", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { int32_t v = 42; ok = p.GetIntInRange("IP_X", v, 1, 2, &e, true); return double(v); },
     false, 42, "Parameter 'IP_X' is missing!"},
    {"GetDoubleDefault above range", dblParam("IP_EventOnBufferFillsize", 1.5),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return p.GetDoubleDefault("IP_EventOnBufferFillsize", 1.0, 0.0, 1.0, &e); },
     true, 1.0, "Parameter 'IP_EventOnBufferFillsize' (1.500000) is out of range (0.000000 - 1.000000)!"},
    {"GetDoubleRequired missing", none,
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { ok = true; return p.GetDoubleRequired("IP_Range", 0.5, 2.0, &e); },
     true, 0.5, "Parameter 'IP_Range' is missing!"},
    {"GetDoubleInRange below range", dblParam("IP_Samplerate", -1.0),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { double v = 3; ok = p.GetDoubleInRange("IP_Samplerate", v, 0.0, 1e6, &e); return v; },
     false, 3, "Parameter 'IP_Samplerate' (-1.000000) is out of range (0.000000 - 1000000.000000)!"},
    {"GetDoubleInRange of an int", intParam("IP_Samplerate", 5),
     [](const ParamExchange &p, ErrorMsg &e, bool &ok) { double v = 3; ok = p.GetDoubleInRange("IP_Samplerate", v, 0.0, 1e6, &e); return v; },
     false, 3, "Parameter 'IP_Samplerate' is not of type double!"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Table, ParamReaders, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<ReaderCase> &info) {
                           std::string name;
                           for (const char *c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(ParamExchange, FirstErrorOfACallWinsAndNoStoreMeansNoMessage) {
  ParamExchange p;
  p.SetDouble("IP_A", 1.0);
  ErrorMsg e;
  int32_t v = 0;
  EXPECT_FALSE(p.GetInt("IP_A", v, &e));
  EXPECT_EQ(p.GetIntRequired("IP_B", 1, 2, &e), 1);
  EXPECT_EQ(e.GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_A' is not of type int!");
  EXPECT_FALSE(p.GetInt("IP_B", v, nullptr, true));  // no store: nothing recorded, no crash
  ErrorMsg busy;
  busy.Error_SetText(ERR_NOT_OPEN, "earlier");
  EXPECT_FALSE(p.GetInt("IP_B", v, &busy, true));
  EXPECT_EQ(busy.GetCode(), ERR_NOT_OPEN);
}

TEST(ParamExchange, GrowsWithoutLimit) {
  ParamExchange p;
  for (int i = 0; i < 3000; ++i) p.SetInt(StrFormat("P%d", i), i);
  ASSERT_EQ(p.GetCount(), 3000);
  int32_t v = 0;
  EXPECT_TRUE(p.GetInt("p2999", v));
  EXPECT_EQ(v, 2999);
}

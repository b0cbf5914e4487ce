#pragma once
// ParamExchange: the named, typed values that pass between a caller and a sensor instance: settings
// ("IP_", "CP_"), command arguments ("SP_", "S_Command") and results ("SA_", "IA_", "IO_").
// Names are unique under case-insensitive comparison and keep the spelling of their first setting.
//
//   params.SetInt("IP_Baudrate", 9600, true);           // overwrite: takes the new type and value
//   params.SetInt("IP_Baudrate", 115200, false);        // a default: an existing setting wins
//   int size = params.GetIntRequired("IP_RingBufferSize", 512, 10485760, &m_Error);
//   if (!params.GetIntInRange("IP_PacketDelay", delay, 0, INT32_MAX, &m_Error, false)) ...
//
// Readers record at most one message into the error store they are given, only while that store holds
// no error (the first error of a call wins), always with ERR_WRONG_PARAMETER (-18). A parameter of
// another type counts as absent for a reader's result (and is reported as of the wrong type).
// Not locked: the owner (the instance's entry lock) serialises access.
#include <cstdint>
#include <string_view>

#include "support/TCArray.h"
#include "support/TCString.h"

namespace tavolix {

class ErrorMsg;

enum ParamType : int32_t { PARAM_INT = 1, PARAM_DWORD = 2, PARAM_DOUBLE = 3, PARAM_STRING = 4 };

struct PARAM {
  TCString name;
  TCString text;  // the value of a string parameter
  int32_t type = 0;
  union {
    int32_t i;
    uint32_t dw;
    double d;
  } value{};
};

class ParamExchange {
 public:
  void SetInt(std::string_view name, int32_t value, bool overwrite = true);
  void SetDWORD(std::string_view name, uint32_t value, bool overwrite = true);
  void SetDouble(std::string_view name, double value, bool overwrite = true);
  // The value may contain zero bytes.
  void SetString(std::string_view name, std::string_view value, bool overwrite = true);

  int GetCount() const { return m_Params.GetSize(); }
  // Position of the parameter (optionally only of that type), or -1.
  int Find(std::string_view name, int32_t type = 0) const;
  const PARAM &At(int index) const { return m_Params[index]; }
  // The name at a position, an empty text outside the store.
  TCString NameAt(int index) const;
  void Remove(int index) { m_Params.RemoveAt(index); }
  void RemoveAll() { m_Params.RemoveAll(); }
  void SetGrowBy(int step) { m_Params.SetGrowBy(step); }

  bool GetInt(std::string_view name, int32_t &value, ErrorMsg *errors = nullptr, bool required = false) const;
  bool GetDWORD(std::string_view name, uint32_t &value, ErrorMsg *errors = nullptr, bool required = false) const;
  bool GetDouble(std::string_view name, double &value, ErrorMsg *errors = nullptr, bool required = false) const;
  bool GetString(std::string_view name, TCString &value, ErrorMsg *errors = nullptr, bool required = false) const;
  bool GetBool(std::string_view name, bool &flag, ErrorMsg *errors = nullptr, bool required = false) const;
  // The stored text, or an empty text; a missing or non-string parameter is reported whenever an
  // error store is given.
  const TCString &GetStringRef(std::string_view name, ErrorMsg *errors = nullptr) const;
  bool GetBoolDefault(std::string_view name, bool defaultValue) const;

  int32_t GetIntDefault(std::string_view name, int32_t defaultValue, int32_t min, int32_t max,
                        ErrorMsg *errors = nullptr) const;
  int32_t GetIntRequired(std::string_view name, int32_t min, int32_t max, ErrorMsg *errors = nullptr) const;
  bool GetIntInRange(std::string_view name, int32_t &value, int32_t min, int32_t max,
                     ErrorMsg *errors = nullptr, bool required = false) const;
  double GetDoubleDefault(std::string_view name, double defaultValue, double min, double max,
                          ErrorMsg *errors = nullptr) const;
  double GetDoubleRequired(std::string_view name, double min, double max, ErrorMsg *errors = nullptr) const;
  bool GetDoubleInRange(std::string_view name, double &value, double min, double max,
                        ErrorMsg *errors = nullptr, bool required = false) const;

 private:
  PARAM *Slot(std::string_view name, bool overwrite);
  // The reader behind the Default and Required forms: start when the parameter is absent, a value
  // out of range reported, the result clamped into min..max.
  int32_t ClampedInt(std::string_view name, int32_t start, int32_t min, int32_t max, ErrorMsg *errors,
                     bool required) const;
  double ClampedDouble(std::string_view name, double start, double min, double max, ErrorMsg *errors,
                       bool required) const;
  // The parameter of that name when it has the wanted type; reports wrong type and (when required)
  // absence into errors.
  const PARAM *Lookup(std::string_view name, int32_t type, const char *typeMessage, ErrorMsg *errors,
                      bool required) const;

  TCArray<PARAM> m_Params;
};

}  // namespace tavolix

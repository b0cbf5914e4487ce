#include "params/ParamExchange.h"

#include <algorithm>

#include "support/ErrorCodes.h"
#include "support/ErrorMsg.h"

namespace tavolix {

namespace {

// Clamped into min..max; a NaN (which compares with nothing) becomes min.
double ClampDouble(double v, double min, double max) {
  if (!(v >= min)) return min;
  return v > max ? std::max(min, max) : v;
}

const char kMissing[] = "Parameter '%s' is missing!";
const char kNotInt[] = "Parameter '%s' is not of type int!";
const char kNotDouble[] = "Parameter '%s' is not of type double!";
const char kNotString[] = "Parameter '%s' is not of type string!";
const char kIntRange[] = "Parameter '%s' (%d) is out of range (%d - %d)!";
const char kDoubleRange[] = "Parameter '%s' (%f) is out of range (%f - %f)!";

// The first error of a call wins.
void Report(ErrorMsg *errors, const TCString &text) {
  if (errors && !errors->HasError()) errors->Error_SetText(ERR_WRONG_PARAMETER, text.c_str());
}

}  // namespace

int ParamExchange::Find(std::string_view name, int32_t type) const {
  for (int i = 0; i < m_Params.GetSize(); ++i) {
    const PARAM &p = m_Params[i];
    if (EqualsNoCase(p.name, name) && (type == 0 || p.type == type)) return i;
  }
  return -1;
}

TCString ParamExchange::NameAt(int index) const {
  if (index < 0 || index >= m_Params.GetSize()) return TCString();
  return m_Params[index].name;
}

PARAM *ParamExchange::Slot(std::string_view name, bool overwrite) {
  const int index = Find(name);
  if (index >= 0) return overwrite ? &m_Params[index] : nullptr;
  PARAM p;
  p.name = TCString(name);
  return &m_Params[m_Params.Add(std::move(p))];
}

void ParamExchange::SetInt(std::string_view name, int32_t value, bool overwrite) {
  if (PARAM *p = Slot(name, overwrite)) {
    p->type = PARAM_INT;
    p->text.clear();
    p->value.d = 0;
    p->value.i = value;
  }
}

void ParamExchange::SetDWORD(std::string_view name, uint32_t value, bool overwrite) {
  if (PARAM *p = Slot(name, overwrite)) {
    p->type = PARAM_DWORD;
    p->text.clear();
    p->value.d = 0;
    p->value.dw = value;
  }
}

void ParamExchange::SetDouble(std::string_view name, double value, bool overwrite) {
  if (PARAM *p = Slot(name, overwrite)) {
    p->type = PARAM_DOUBLE;
    p->text.clear();
    p->value.d = value;
  }
}

void ParamExchange::SetString(std::string_view name, std::string_view value, bool overwrite) {
  if (PARAM *p = Slot(name, overwrite)) {
    p->type = PARAM_STRING;
    p->text.assign(value.data(), value.size());
    p->value.d = 0;
  }
}

const PARAM *ParamExchange::Lookup(std::string_view name, int32_t type, const char *typeMessage,
                                   ErrorMsg *errors, bool required) const {
  const int index = Find(name);
  if (index < 0) {
    if (required) Report(errors, StrFormat(kMissing, TCString(name).c_str()));
    return nullptr;
  }
  const PARAM &p = m_Params[index];
  if (p.type != type) {
    Report(errors, StrFormat(typeMessage, p.name.c_str()));
    return nullptr;
  }
  return &p;
}

bool ParamExchange::GetInt(std::string_view name, int32_t &value, ErrorMsg *errors, bool required) const {
  const PARAM *p = Lookup(name, PARAM_INT, kNotInt, errors, required);
  if (p) value = p->value.i;
  return p != nullptr;
}

bool ParamExchange::GetDWORD(std::string_view name, uint32_t &value, ErrorMsg *errors,
                             bool required) const {
  const PARAM *p = Lookup(name, PARAM_DWORD, kNotInt, errors, required);
  if (p) value = p->value.dw;
  return p != nullptr;
}

bool ParamExchange::GetDouble(std::string_view name, double &value, ErrorMsg *errors,
                              bool required) const {
  const PARAM *p = Lookup(name, PARAM_DOUBLE, kNotDouble, errors, required);
  if (p) value = p->value.d;
  return p != nullptr;
}

bool ParamExchange::GetString(std::string_view name, TCString &value, ErrorMsg *errors,
                              bool required) const {
  const PARAM *p = Lookup(name, PARAM_STRING, kNotString, errors, required);
  if (p) value = p->text;
  return p != nullptr;
}

bool ParamExchange::GetBool(std::string_view name, bool &flag, ErrorMsg *errors, bool required) const {
  int32_t v = 0;
  if (!GetInt(name, v, errors, required)) return false;
  flag = v != 0;
  return true;
}

const TCString &ParamExchange::GetStringRef(std::string_view name, ErrorMsg *errors) const {
  static const TCString kEmpty;
  const PARAM *p = Lookup(name, PARAM_STRING, kNotString, errors, true);
  return p ? p->text : kEmpty;
}

bool ParamExchange::GetBoolDefault(std::string_view name, bool defaultValue) const {
  const int index = Find(name);
  if (index < 0 || m_Params[index].type != PARAM_INT) return defaultValue;
  return m_Params[index].value.i != 0;
}

int32_t ParamExchange::ClampedInt(std::string_view name, int32_t start, int32_t min, int32_t max,
                                  ErrorMsg *errors, bool required) const {
  int32_t v = start;
  if (GetInt(name, v, errors, required) && (v < min || v > max))
    Report(errors, StrFormat(kIntRange, m_Params[Find(name)].name.c_str(), v, min, max));
  return std::clamp(v, min, std::max(min, max));
}

int32_t ParamExchange::GetIntDefault(std::string_view name, int32_t defaultValue, int32_t min,
                                     int32_t max, ErrorMsg *errors) const {
  return ClampedInt(name, defaultValue, min, max, errors, false);
}

int32_t ParamExchange::GetIntRequired(std::string_view name, int32_t min, int32_t max,
                                      ErrorMsg *errors) const {
  return ClampedInt(name, min, min, max, errors, true);
}

bool ParamExchange::GetIntInRange(std::string_view name, int32_t &value, int32_t min, int32_t max,
                                  ErrorMsg *errors, bool required) const {
  int32_t v = 0;
  if (!GetInt(name, v, errors, required)) return false;
  if (v < min || v > max) {
    Report(errors, StrFormat(kIntRange, m_Params[Find(name)].name.c_str(), v, min, max));
    return false;
  }
  value = v;
  return true;
}

double ParamExchange::ClampedDouble(std::string_view name, double start, double min, double max,
                                    ErrorMsg *errors, bool required) const {
  double v = start;
  if (GetDouble(name, v, errors, required) && !(v >= min && v <= max))
    Report(errors, StrFormat(kDoubleRange, m_Params[Find(name)].name.c_str(), v, min, max));
  return ClampDouble(v, min, max);
}

double ParamExchange::GetDoubleDefault(std::string_view name, double defaultValue, double min,
                                       double max, ErrorMsg *errors) const {
  return ClampedDouble(name, defaultValue, min, max, errors, false);
}

double ParamExchange::GetDoubleRequired(std::string_view name, double min, double max,
                                        ErrorMsg *errors) const {
  return ClampedDouble(name, min, min, max, errors, true);
}

bool ParamExchange::GetDoubleInRange(std::string_view name, double &value, double min, double max,
                                     ErrorMsg *errors, bool required) const {
  double v = 0;
  if (!GetDouble(name, v, errors, required)) return false;
  if (!(v >= min && v <= max)) {
    Report(errors, StrFormat(kDoubleRange, m_Params[Find(name)].name.c_str(), v, min, max));
    return false;
  }
  value = v;
  return true;
}

}  // namespace tavolix

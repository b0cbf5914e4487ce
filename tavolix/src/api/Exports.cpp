// The exported C functions. Each one catches every exception (none may reach a C caller), looks its
// handle up in the registry (which locks the instance for the whole call), traces its Enter and Leave
// lines into the instance's log, and checks every pointer and size before it writes anything.
#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "api/SensorFactory.h"
#include "api/SensorList.h"
#include "api/Utf16.h"
#include "api/Version.h"
#include "support/TCString.h"
#include "tavolix.h"

namespace tavolix {
namespace {

// Input strings of the U functions are converted into buffers of these sizes.
constexpr std::size_t kUBuffer = 1024;
constexpr std::size_t kUStringBuffer = 2048;

// The process-wide objects exist from load to unload; the registry creates the ones it relies on
// first, so that they are destroyed after it.
[[maybe_unused]] const bool g_Loaded = (SensorList::Instance(), true);

const char *Str(const char *s) { return s ? s : "(null)"; }
uintptr_t Ptr(const void *p) { return reinterpret_cast<uintptr_t>(p); }

void Trace(KqSensor &sensor, const std::string &context, const std::string &message) {
  sensor.Log().Write(LOGTYPE_HIGH, LOGLEVEL_TRACE, context.c_str(), "%s", message.c_str());
}

template <class F>
int32_t Guard(F &&f) noexcept {
  try {
    return f();
  } catch (const std::bad_alloc &) {
    return ERR_NOMEMORY;
  } catch (const std::length_error &) {
    return ERR_NOMEMORY;
  } catch (...) {
    return ERR_FUNCTION_NOT_SUPPORTED;
  }
}

// The common frame of every function with a handle: lookup (-24 without a trace line), Enter line,
// the work, Leave line. work(entry, leaveText) returns the result.
template <class Enter, class Work>
int32_t Call(int32_t handle, const char *function, Enter &&enter, Work &&work) {
  return Guard([&]() -> int32_t {
    SensorList::Locked entry = SensorList::Instance().Lookup(handle);
    if (!entry) return ERR_INSTANCE_NOT_EXIST;
    KqSensor &sensor = entry.Sensor();
    // The texts are only made when the log will write them.
    if (sensor.Log().Passes(LOGTYPE_HIGH, LOGLEVEL_TRACE)) Trace(sensor, std::string(function) + ", Enter", enter());
    std::string leave;
    const int32_t result = work(entry, leave);
    sensor.SettleErrors();
    if (sensor.Log().Passes(LOGTYPE_HIGH, LOGLEVEL_TRACE)) Trace(sensor, std::string(function) + ", Leave", leave);
    return result;
  });
}

std::string Returned(int32_t result) { return StrFormat("returned %d", result); }

// Sets the Leave line to the bare result and returns it.
int32_t Leave(std::string &leave, int32_t result) {
  leave = Returned(result);
  return result;
}

bool StartsWith(const std::string &name, const char *prefix) { return name.compare(0, 3, prefix) == 0; }

// Removes the caller's inputs of a command or an open (walking backwards so removals keep indexes).
void PruneInputs(ParamExchange &params) {
  for (int i = params.GetCount() - 1; i >= 0; --i) {
    const std::string name = params.NameAt(i);
    if (StartsWith(name, "SP_") || StartsWith(name, "CP_") || StartsWith(name, "IP_") || name == "S_Command")
      params.Remove(i);
  }
}

// Removes the results of the previous command.
void PruneResults(ParamExchange &params) {
  for (int i = params.GetCount() - 1; i >= 0; --i) {
    const std::string name = params.NameAt(i);
    if (StartsWith(name, "SA_") || StartsWith(name, "IA_") || StartsWith(name, "IO_")) params.Remove(i);
  }
}

// Prunes the previous results at once (for a command) and the caller's inputs when it goes away.
struct PruneGuard {
  PruneGuard(ParamExchange &params, bool results) : m_Params(params) {
    if (results) PruneResults(params);
  }
  ~PruneGuard() {
    try {
      PruneInputs(m_Params);
    } catch (...) {
    }
  }
  ParamExchange &m_Params;
};

template <class Setter>
int32_t SetParam(int32_t h, const char *function, const char *name, const std::string &valueText, bool valueGiven,
                 Setter &&set) {
  return Call(
      h, function, [&] { return StrFormat("instanceHandle= %d, paramName is '%s', ", h, Str(name)) + valueText; },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (name == nullptr || !valueGiven) return Leave(leave, ERR_WRONG_PARAMETER);
        set(entry.Params());
        return ERR_NOERROR;
      });
}

// The three numeric getters: -18 for a missing pointer, -25 for a missing or other-typed parameter.
template <class T, class Getter>
int32_t GetParam(int32_t h, const char *function, const char *name, T *value, const char *leaveFormat, Getter &&get) {
  return Call(
      h, function,
      [&] {
        return StrFormat("instanceHandle= %d, paramName is '%s', paramValue= 0x%08" PRIxPTR, h, Str(name), Ptr(value));
      },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        int32_t result = ERR_NOERROR;
        T v{};
        if (name == nullptr || value == nullptr)
          result = ERR_WRONG_PARAMETER;
        else if (!get(entry.Params(), v))
          result = ERR_NOT_FOUND;
        if (result != ERR_NOERROR) return Leave(leave, result);
        *value = v;
        leave = StrFormat(leaveFormat, result, v);
        return result;
      });
}

// The string getter's work, shared by GetParameterString and GetParameterStringU (which reads into
// its own fixed buffer). text receives the whole stored string.
int32_t GetString(int32_t h, const char *name, char *value, uint32_t *maxLen, std::string *text) {
  return Call(
      h, "GetParameterString",
      [&] {
        // maxLen is shown as the pointer and the size it points to; the caller's buffer is read only
        // within that size.
        const std::string shown =
            value == nullptr ? std::string("(null)") : std::string(value, maxLen ? strnlen(value, *maxLen) : 0);
        const std::string size = maxLen ? StrFormat("(%d)", static_cast<int>(*maxLen)) : std::string("(n.a.)");
        return StrFormat("instanceHandle= %d, paramName is '%s', paramValue is '%s', maxLen= 0x%08" PRIxPTR " %s", h,
                         Str(name), shown.c_str(), Ptr(maxLen), size.c_str());
      },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        int32_t result = ERR_NOERROR;
        std::string stored;
        if (name == nullptr || maxLen == nullptr || (value != nullptr && *maxLen == 0))
          result = ERR_WRONG_PARAMETER;
        else if (!entry.Params().GetString(name, stored, nullptr, false))
          result = ERR_NOT_FOUND;
        if (result != ERR_NOERROR) return Leave(leave, result);
        if (text) *text = stored;
        if (value == nullptr) {
          *maxLen = static_cast<uint32_t>(stored.size());
        } else {
          std::memset(value, 0, *maxLen);
          if (stored.size() > *maxLen) {
            std::memcpy(value, stored.data(), *maxLen);
            result = ERR_NOMEMORY;
          } else {
            std::memcpy(value, stored.data(), stored.size());
            *maxLen = static_cast<uint32_t>(stored.size());
          }
        }
        leave = StrFormat("returned %d, *maxLen= %u", result, *maxLen);
        return result;
      });
}

// The frame of the U functions that take only a name: converts it (-18 when it is malformed or too
// long) and runs the 8-bit function with it.
template <class F>
int32_t WithName(const char16_t *paramName, F &&f) {
  return Guard([&]() -> int32_t {
    std::string name;
    if (Utf16ToUtf8(paramName, name, kUBuffer) != ERR_NOERROR) return ERR_WRONG_PARAMETER;
    return f(name.c_str());
  });
}

void DumpValues(KqSensor &sensor, const char *context, const int32_t *raw, const double *scaled, int count) {
  if (count <= 0) return;
  if (raw)
    sensor.Log().Dump(LOGTYPE_HIGH, LOGLEVEL_DATA, context, "<raw>", count * 4, reinterpret_cast<const uint8_t *>(raw));
  if (scaled)
    sensor.Log().Dump(LOGTYPE_HIGH, LOGLEVEL_DATA, context, "<scaled>", count * 8,
                      reinterpret_cast<const uint8_t *>(scaled));
}

}  // namespace

// The C functions are defined inside the library's namespace (a function with C linkage is the same
// function in whatever namespace it is declared), so its error constants are the ones meant here.
// The export attribute must be repeated: the header's global declarations do not lend it to these.

extern "C" {

TAVOLIX_API int32_t CreateSensorInstance(int32_t sensorType) {
  // The result is a handle, and callers test it against 0: every failure, an exception included, is 0.
  try {
    std::unique_ptr<KqSensor> sensor = CreateSensorObject(sensorType);
    if (!sensor) return 0;
    return SensorList::Instance().Add(std::move(sensor));
  } catch (...) {
    return 0;
  }
}

TAVOLIX_API int32_t ReleaseSensorInstance(int32_t instanceHandle) {
  return Guard([&]() -> int32_t { return SensorList::Instance().Release(instanceHandle); });
}

TAVOLIX_API int32_t SetParameterInt(int32_t h, const char *paramName, int32_t paramValue) {
  return SetParam(h, "SetParameterInt", paramName, StrFormat("paramValue= %d", paramValue), true,
                  [&](ParamExchange &p) { p.SetInt(paramName, paramValue, true); });
}

TAVOLIX_API int32_t SetParameterDWORD(int32_t h, const char *paramName, uint32_t paramValue) {
  return SetParam(h, "SetParameterDWORD", paramName, StrFormat("paramValue= %u", paramValue), true,
                  [&](ParamExchange &p) { p.SetDWORD(paramName, paramValue, true); });
}

TAVOLIX_API int32_t SetParameterDouble(int32_t h, const char *paramName, double paramValue) {
  return SetParam(h, "SetParameterDouble", paramName, StrFormat("paramValue= %f", paramValue), true,
                  [&](ParamExchange &p) { p.SetDouble(paramName, paramValue, true); });
}

TAVOLIX_API int32_t SetParameterString(int32_t h, const char *paramName, const char *paramValue) {
  return SetParam(h, "SetParameterString", paramName, StrFormat("paramValue is '%s'", Str(paramValue)),
                  paramValue != nullptr,
                  [&](ParamExchange &p) { p.SetString(paramName, std::string(paramValue), true); });
}

TAVOLIX_API int32_t SetParameterStringL(int32_t h, const char *paramName, const char *paramValue, int32_t len) {
  return Call(
      h, "SetParameterStringL",
      [&] { return StrFormat("instanceHandle= %d, paramName is '%s', len= %d", h, Str(paramName), len); },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (paramName == nullptr || len < 0 || (paramValue == nullptr && len > 0))
          return Leave(leave, ERR_WRONG_PARAMETER);
        if (len > 0)
          entry.Sensor().Log().Dump(LOGTYPE_HIGH, LOGLEVEL_TRACE, "SetParameterStringL", "<v>", len,
                                    reinterpret_cast<const uint8_t *>(paramValue));
        entry.Params().SetString(
            paramName, len > 0 ? std::string(paramValue, static_cast<std::size_t>(len)) : std::string(), true);
        return ERR_NOERROR;
      });
}

TAVOLIX_API int32_t GetParameterInt(int32_t h, const char *paramName, int32_t *paramValue) {
  return GetParam(h, "GetParameterInt", paramName, paramValue, "returned %d, *paramValue= %d",
                  [&](ParamExchange &p, int32_t &v) { return p.GetInt(paramName, v, nullptr, false); });
}

TAVOLIX_API int32_t GetParameterDWORD(int32_t h, const char *paramName, uint32_t *paramValue) {
  return GetParam(h, "GetParameterDWORD", paramName, paramValue, "returned %d, *paramValue= %u",
                  [&](ParamExchange &p, uint32_t &v) { return p.GetDWORD(paramName, v, nullptr, false); });
}

TAVOLIX_API int32_t GetParameterDouble(int32_t h, const char *paramName, double *paramValue) {
  return GetParam(h, "GetParameterDouble", paramName, paramValue, "returned %d, *paramValue= %f",
                  [&](ParamExchange &p, double &v) { return p.GetDouble(paramName, v, nullptr, false); });
}

TAVOLIX_API int32_t GetParameterString(int32_t h, const char *paramName, char *paramValue, uint32_t *maxLen) {
  return GetString(h, paramName, paramValue, maxLen, nullptr);
}

TAVOLIX_API int32_t ClearAllParameters(int32_t h) {
  return Call(
      h, "ClearAllParameters", [&] { return StrFormat("instanceHandle= %d", h); },
      [&](SensorList::Locked &entry, std::string &) -> int32_t {
        entry.Params().RemoveAll();
        return ERR_NOERROR;
      });
}

TAVOLIX_API int32_t OpenSensor(int32_t h) {
  return Call(
      h, "OpenSensor", [&] { return StrFormat("instanceHandle= %d", h); },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        // The inputs go whatever happens, an exception included.
        PruneGuard prune{entry.Params(), false};
        int32_t result = entry.Sensor().SetLogfile(entry.Params());
        if (result == ERR_NOERROR) result = entry.Sensor().Open(entry.Params());
        return Leave(leave, result);
      });
}

TAVOLIX_API int32_t CloseSensor(int32_t h) {
  return Call(
      h, "CloseSensor", [&] { return StrFormat("instanceHandle= %d", h); },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        const int32_t result = entry.Sensor().Close();
        return Leave(leave, result);
      });
}

TAVOLIX_API int32_t SensorCommand(int32_t h) {
  return Call(
      h, "SensorCommand", [&] { return StrFormat("instanceHandle= %d", h); },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        PruneGuard prune{entry.Params(), true};
        const int32_t result = entry.Sensor().SensorCommand(entry.Params());
        return Leave(leave, result);
      });
}

TAVOLIX_API int32_t DataAvail(int32_t h, int32_t *avail) {
  return Call(
      h, "DataAvail", [&] { return StrFormat("instanceHandle= %d, avail= 0x%08" PRIxPTR, h, Ptr(avail)); },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (avail == nullptr) return Leave(leave, ERR_WRONG_PARAMETER);
        int32_t n = 0;
        const int32_t result = entry.Sensor().DataAvail(n);
        *avail = n;
        leave = StrFormat("returned %d, *avail= %d", result, n);
        return result;
      });
}

TAVOLIX_API int32_t TransferData(int32_t h, int32_t *rawData, double *scaledData, int32_t maxValues, int32_t *read) {
  return Call(
      h, "TransferData",
      [&] {
        return StrFormat("instanceHandle= %d, rawData= 0x%08" PRIxPTR ", scaledData= 0x%08" PRIxPTR
                         ", maxValues= %d, read= 0x%08" PRIxPTR,
                         h, Ptr(rawData), Ptr(scaledData), maxValues, Ptr(read));
      },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (read) *read = 0;
        if ((rawData != nullptr || scaledData != nullptr) && maxValues < 1) return Leave(leave, ERR_WRONG_PARAMETER);
        int32_t n = 0;
        const int32_t result = entry.Sensor().TransferData(rawData, scaledData, maxValues, n);
        if (read) *read = n;
        DumpValues(entry.Sensor(), "TransferData", rawData, scaledData, n);
        leave = StrFormat("returned %d, values read: %d", result, n);
        return result;
      });
}

TAVOLIX_API int32_t Poll(int32_t h, int32_t *rawData, double *scaledData, int32_t maxValues) {
  return Call(
      h, "Poll",
      [&] {
        return StrFormat("instanceHandle= %d, rawData= 0x%08" PRIxPTR ", scaledData= 0x%08" PRIxPTR ", maxValues= %d",
                         h, Ptr(rawData), Ptr(scaledData), maxValues);
      },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (maxValues < 1) return Leave(leave, ERR_WRONG_PARAMETER);
        const int32_t result = entry.Sensor().Poll(rawData, scaledData, maxValues);
        if (result == ERR_NOERROR) DumpValues(entry.Sensor(), "Poll", rawData, scaledData, maxValues);
        return Leave(leave, result);
      });
}

TAVOLIX_API int32_t GetError(int32_t h, char *errText, uint32_t maxLen) {
  return Call(
      h, "GetError",
      [&] {
        return StrFormat("instanceHandle= %d, errText= 0x%08" PRIxPTR ", maxLen= %d", h, Ptr(errText),
                         static_cast<int>(maxLen));
      },
      [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
        if (errText == nullptr || maxLen == 0) return Leave(leave, ERR_WRONG_PARAMETER);
        const int32_t result = entry.Sensor().GetError(errText, maxLen);
        leave = StrFormat("returned %d, errText is '%s'", result, errText);
        return result;
      });
}

TAVOLIX_API int32_t GetDLLVersion(char *buffer, uint32_t size) {
  return Guard([&]() -> int32_t {
    if (buffer == nullptr || size == 0) return ERR_WRONG_PARAMETER;
    std::memset(buffer, 0, size);
    const std::size_t n = std::min<std::size_t>(std::strlen(kVersionText), size - 1);
    std::memcpy(buffer, kVersionText, n);
    return ERR_NOERROR;
  });
}

// UTF-16 variants: convert the inputs (refusing malformed or oversized text before the 8-bit
// function runs), call the 8-bit function, convert the outputs.

TAVOLIX_API int32_t SetParameterIntU(int32_t h, const char16_t *paramName, int32_t paramValue) {
  return WithName(paramName, [&](const char *name) { return SetParameterInt(h, name, paramValue); });
}

TAVOLIX_API int32_t SetParameterDWORDU(int32_t h, const char16_t *paramName, uint32_t paramValue) {
  return WithName(paramName, [&](const char *name) { return SetParameterDWORD(h, name, paramValue); });
}

TAVOLIX_API int32_t SetParameterDoubleU(int32_t h, const char16_t *paramName, double paramValue) {
  return WithName(paramName, [&](const char *name) { return SetParameterDouble(h, name, paramValue); });
}

TAVOLIX_API int32_t SetParameterStringU(int32_t h, const char16_t *paramName, const char16_t *paramValue) {
  return WithName(paramName, [&](const char *name) -> int32_t {
    std::string value;
    if (Utf16ToUtf8(paramValue, value, kUBuffer) != ERR_NOERROR) return ERR_WRONG_PARAMETER;
    return SetParameterString(h, name, value.c_str());
  });
}

TAVOLIX_API int32_t GetParameterIntU(int32_t h, const char16_t *paramName, int32_t *paramValue) {
  return WithName(paramName, [&](const char *name) { return GetParameterInt(h, name, paramValue); });
}

TAVOLIX_API int32_t GetParameterDWORDU(int32_t h, const char16_t *paramName, uint32_t *paramValue) {
  return WithName(paramName, [&](const char *name) { return GetParameterDWORD(h, name, paramValue); });
}

TAVOLIX_API int32_t GetParameterDoubleU(int32_t h, const char16_t *paramName, double *paramValue) {
  return WithName(paramName, [&](const char *name) { return GetParameterDouble(h, name, paramValue); });
}

TAVOLIX_API int32_t GetParameterStringU(int32_t h, const char16_t *paramName, char16_t *paramValue, uint32_t *maxLen) {
  return Guard([&]() -> int32_t {
    std::string name;
    if (Utf16ToUtf8(paramName, name, kUStringBuffer) != ERR_NOERROR || maxLen == nullptr) return ERR_WRONG_PARAMETER;
    char buffer[kUStringBuffer] = {};  // the Enter line shows what it holds
    uint32_t len = sizeof buffer;
    std::string text;
    const int32_t got = GetString(h, name.c_str(), buffer, &len, &text);
    if (got != ERR_NOERROR) return got;
    const long units = Utf16Length(text);
    if (units < 0) return ERR_WRONG_PARAMETER;
    if (paramValue == nullptr) {
      *maxLen = static_cast<uint32_t>(units);
      return ERR_NOERROR;
    }
    if (*maxLen == 0) return ERR_WRONG_PARAMETER;
    std::memset(paramValue, 0, std::size_t{*maxLen} * sizeof(char16_t));
    int32_t result = ERR_NOERROR;
    if (static_cast<unsigned long>(units) > *maxLen)
      result = ERR_NOMEMORY;
    else
      *maxLen = static_cast<uint32_t>(units);
    Utf8ToUtf16(text, paramValue, *maxLen, nullptr);
    return result;
  });
}

TAVOLIX_API int32_t GetErrorU(int32_t h, char16_t *errText, uint32_t maxLen) {
  return Guard([&]() -> int32_t {
    if (errText == nullptr || maxLen == 0) {
      char none = 0;
      return GetError(h, &none, 0);  // -24 for an unknown handle, else -18; the pending error stays
    }
    // Traced as the GetError call that fetches the text into a buffer of its own.
    char buffer[kUStringBuffer];
    return Call(
        h, "GetError",
        [&] {
          return StrFormat("instanceHandle= %d, errText= 0x%08" PRIxPTR ", maxLen= %d", h, Ptr(buffer),
                           static_cast<int>(sizeof buffer));
        },
        [&](SensorList::Locked &entry, std::string &leave) -> int32_t {
          // The text is looked at first and only fetched when it fits with its terminator, so a buffer
          // that is too small loses nothing: the error stays pending for a second try. A text that is
          // not UTF-8 would never fit: it is fetched and refused below.
          entry.Sensor().GetError(buffer, sizeof buffer, false);
          long units = Utf16Length(buffer);
          if (units >= 0 && static_cast<unsigned long>(units) + 1 > maxLen) return Leave(leave, ERR_WRONG_PARAMETER);
          const int32_t code = entry.Sensor().GetError(buffer, sizeof buffer, true);
          units = Utf16Length(buffer);  // a reading thread may have set another text meanwhile
          if (units < 0 || static_cast<unsigned long>(units) + 1 > maxLen) return Leave(leave, ERR_WRONG_PARAMETER);
          std::memset(errText, 0, std::size_t{maxLen} * sizeof(char16_t));
          Utf8ToUtf16(buffer, errText, maxLen - 1, nullptr);
          leave = StrFormat("returned %d, errText is '%s'", code, buffer);
          return code;
        });
  });
}

TAVOLIX_API int32_t GetDLLVersionU(char16_t *buffer, uint32_t size) {
  return Guard([&]() -> int32_t {
    if (buffer == nullptr || size == 0) return ERR_WRONG_PARAMETER;
    const std::size_t len = std::strlen(kVersionText);
    if (len + 1 > size) return ERR_WRONG_PARAMETER;
    std::memset(buffer, 0, std::size_t{size} * sizeof(char16_t));
    Utf8ToUtf16(kVersionText, buffer, size - 1, nullptr);
    return ERR_NOERROR;
  });
}

}  // extern "C"

}  // namespace tavolix

#include "support/ErrorCodes.h"

namespace tavolix {

const char *ErrCodeName(int code) {
  // Indexed by -code.
  static const char *const kNames[] = {
      "ERR_NOERROR",
      "ERR_FUNCTION_NOT_SUPPORTED",
      "ERR_CANNOT_OPEN",
      "ERR_NOT_OPEN",
      "ERR_APPLYING_PARAMS",
      "ERR_SEND_CMD_TO_SENSOR",
      "ERR_CLEARUNG_BUFFER",
      "ERR_HW_COMMUNICATION",
      "ERR_TIMEOUT_READING_FROM_SENSOR",
      "ERR_READING_SENSOR_DATA",
      "ERR_INTERFACE_NOT_SUPPORTED",
      "ERR_ALREADY_OPEN",
      "ERR_CANNOT_CREATE_INTERFACE",
      "ERR_NO_SENSORDATA_AVAILABLE",
      "ERR_UNKNOWN_SENSOR_COMMAND",
      "ERR_UNKNOWN_SENSOR_ANSWER",
      "ERR_SENSOR_ANSWER_ERROR",
      "ERR_SENSOR_ANSWER_TOO_SHORT",
      "ERR_WRONG_PARAMETER",
      "ERR_NOMEMORY",
      "ERR_NO_ANSWER_RECEIVED",
      "ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND",
      "ERR_BAUDRATE_TOO_LOW",
      "ERR_OVERFLOW",
      "ERR_INSTANCE_NOT_EXIST",
      "ERR_NOT_FOUND",
  };
  constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);
  if (code <= 0 && code > -kCount) return kNames[-code];
  return "ERR_UNKNOWN_ERROR";
}

}  // namespace tavolix

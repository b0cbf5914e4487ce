#pragma once
// The library's result codes as plain int constants, so internal classes can return them without the
// public header. Every operation returns 0 on success or one of these; the values are the public
// contract's and must never change. ErrCodeName gives the symbolic name used in error texts.
namespace tavolix {

constexpr int ERR_NOERROR = 0;
constexpr int ERR_FUNCTION_NOT_SUPPORTED = -1;
constexpr int ERR_CANNOT_OPEN = -2;
constexpr int ERR_NOT_OPEN = -3;
constexpr int ERR_APPLYING_PARAMS = -4;
constexpr int ERR_SEND_CMD_TO_SENSOR = -5;
constexpr int ERR_CLEARUNG_BUFFER = -6;
constexpr int ERR_HW_COMMUNICATION = -7;
constexpr int ERR_TIMEOUT_READING_FROM_SENSOR = -8;
constexpr int ERR_READING_SENSOR_DATA = -9;
constexpr int ERR_INTERFACE_NOT_SUPPORTED = -10;
constexpr int ERR_ALREADY_OPEN = -11;
constexpr int ERR_CANNOT_CREATE_INTERFACE = -12;
constexpr int ERR_NO_SENSORDATA_AVAILABLE = -13;
constexpr int ERR_UNKNOWN_SENSOR_COMMAND = -14;
constexpr int ERR_UNKNOWN_SENSOR_ANSWER = -15;
constexpr int ERR_SENSOR_ANSWER_ERROR = -16;
constexpr int ERR_SENSOR_ANSWER_TOO_SHORT = -17;
constexpr int ERR_WRONG_PARAMETER = -18;
constexpr int ERR_NOMEMORY = -19;
constexpr int ERR_NO_ANSWER_RECEIVED = -20;
constexpr int ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND = -21;
constexpr int ERR_BAUDRATE_TOO_LOW = -22;
constexpr int ERR_OVERFLOW = -23;
constexpr int ERR_INSTANCE_NOT_EXIST = -24;
constexpr int ERR_NOT_FOUND = -25;

// "ERR_NOERROR" for 0, the table's name for -1..-25, "ERR_UNKNOWN_ERROR" for any other value.
const char *ErrCodeName(int code);

}  // namespace tavolix

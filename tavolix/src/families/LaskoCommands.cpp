#include "families/LaskoCommands.h"

namespace tavolix::lasko {

namespace {

struct Row {
  const char *name;
  uint16_t code;
  uint32_t mask;
};

constexpr uint32_t D = kModelD, E = kModelE, G = kModelG, C = kModelC, A = kModelA;
constexpr uint32_t kAll = D | E | G | C | A;

// In this order: the first matching row wins.
constexpr Row kRows[] = {
    {"Set_VideoMode", 0x102, D},
    {"Get_Video", 0x103, D | C | A},
    {"Transmit_Intensity", 0x110, G},
    {"Set_CIMode_LaskoC", 0x11, C},
    {"Get_MeasValue", 0x2C, D},
    {"Get_Info", 0x49, kAll},
    {"Get_Version", 0x149, E | G},
    {"Get_Settings", 0x4A, D | G | C | A},
    {"Set_KeyLock", 0x60, D | G | C | A},
    {"WriteFlashZero", 0x61, D},
    {"Zero", 0x66, E | G},
    {"Set_Av0", 0x70, D | E | G},
    {"Set_Av1", 0x71, D | E | G},
    {"Set_Av2", 0x72, D | E | G},
    {"Set_Av3", 0x73, D | E | G},
    {"Set_AvX", 0x75, D | E | G},
    {"Dat_Out_Off", 0x76, kAll},
    {"Dat_Out_On", 0x77, kAll},
    {"Displacement", 0x78, E},
    {"Thickness", 0x79, E},
    {"Multilayer", 0x7A, E},
    {"Refraction", 0x7C, E},
    {"Set_Av_T", 0x7D, D | E | G},
    {"Set_Limits", 0x7E, D},
    {"Set_Av", 0x7F, C | A},
    {"Set_Baudrate", 0x80, D | C | A},
    {"Set_ErrorHandler", 0x81, D | C | A},
    {"Set_Sync_TrgMode", 0x82, D},
    {"Set_UpperLimit_F1", 0x83, D},
    {"Set_LowerLimit_F1", 0x84, D},
    {"Set_Speed", 0x85, D | C},
    {"Laser_Off", 0x86, D | G | C | A},
    {"Laser_On", 0x87, D | G | C | A},
    {"ASCII_Output", 0x88, D | C | A},
    {"Set_OutputType", 0x90, D | C | A},
    {"Set_ErrorOutput", 0x95, D},
    {"Reset_Boot", 0xF0, kAll},
    {"Set_Default", 0xF1, D | C | A},
    {"Set_CIMode_LaskoB", 0xF2, C},
    {"Set_OutputMode", 0xF4, C | A},
    {"Set_OutputTime", 0xF5, C | A},
    {"Set_SaveSettingsMode", 0xF7, C | A},
    {"Set_ExtInputMode", 0xF8, C | A},
    {"Set_TeachValue", 0xF9, C | A},
    {"Reset_TeachValue", 0xFA, C | A},
    {"Set_PeakSearching", 0xFB, C | A},
    {"Set_Threshold", 0xFC, C | A},
    {"Get_DrvSetting", 0xFE, kAll},
    {"Use_Defaults", 0xFF, kAll},
};

struct OlderRow {
  const char *name;
  uint8_t code;
};

constexpr OlderRow kOlderRows[] = {
    {"Reset_Boot", 1},         {"Get_Version", 9}, {"Get_Info", 12},          {"Set_OutputChannel", 14},
    {"SaveLastMV", 15},        {"Set_Median", 16}, {"Set_CIMode_LaskoC", 17}, {"Get_DrvSetting", 0xFE},
    {"Use_Defaults", 0xFF},
};

}  // namespace

uint16_t CommandCode(std::string_view command, uint32_t modelBit) {
  for (const Row &row : kRows)
    if (command == row.name && (row.mask & modelBit) != 0) return row.code;
  return 0;
}

uint8_t OlderCommandCode(std::string_view command) {
  for (const OlderRow &row : kOlderRows)
    if (command == row.name) return row.code;
  return 0;
}

}  // namespace tavolix::lasko

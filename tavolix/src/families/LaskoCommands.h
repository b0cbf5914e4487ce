#pragma once
// The command codes of the laser triangulation family: one table of 16-bit codes for the current
// command format, shared by five models through a model mask, and the one-byte codes of the older
// format. A command is found by its exact name; 0 means "not a command of this model".
#include <cstdint>
#include <string_view>

namespace tavolix::lasko {

// The model bits of the current table's mask.
enum ModelBit : uint32_t {
  kModelD = 1,
  kModelE = 2,
  kModelG = 4,
  kModelC = 8,
  kModelA = 16,
};

// The code of the first row whose name equals command and whose mask has the model's bit, else 0.
uint16_t CommandCode(std::string_view command, uint32_t modelBit);
// The code of the older format's table, else 0.
uint8_t OlderCommandCode(std::string_view command);

}  // namespace tavolix::lasko

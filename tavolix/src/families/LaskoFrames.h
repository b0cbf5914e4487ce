#pragma once
// The command and answer frames of the laser triangulation family, as pure functions on bytes.
//
// Current format. Command: "+++" CR "LZR1" blank, code low byte, 0, n + 2, then n big-endian 32-bit
// parameter words (a code above 0xFF makes byte 7 "2" and byte 8 0x10). Answer: "LZR", "1" + code high
// byte, flags (bit 7 answer, bit 6 error), code low byte, a byte, L; 4 L + 4 bytes in all, L - 2
// payload words from byte 8, ending with 0x20 0x20 0x0D 0x0A; an error answer carries its number in
// byte 11.
// Older format. Command: "+++" CR "LZ", the one-byte code (byte 6), the number m of parameter bytes,
// the m bytes: 8 + m bytes. Answer: "LZ", flags (bit 7 answer, bit 6 error, bits 0..5 the code), the payload length p;
// p + 4 bytes in all; an error answer carries its number in byte 4.
//
// Every check looks at the length first, so a short or truncated answer is refused, never read past.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavolix::lasko {

std::string BuildCommandFrame(uint16_t code, const std::vector<uint32_t> &words);
std::string BuildOlderCommandFrame(uint8_t code, std::string_view parameterBytes);

// The IEEE 754 single-precision bits of a value, as a parameter word.
uint32_t FloatWord(double value);
float WordFloat(uint32_t word);
uint32_t BigEndianWord(std::string_view bytes, std::size_t at);

// What an answer check found.
struct AnswerVerdict {
  int code = 0;             // 0, -15, -16, -17 or -21
  std::string text;         // the explanation of a -15
  int errorNumber = -1;     // the sensor's error number of a -16
  std::string payload;      // the payload of a good answer
};

// Bytes of an answer whose start has been found: the total length the length byte announces.
int CurrentAnswerLength(uint8_t lengthByte);  // 4 L + 4
int OlderAnswerLength(uint8_t lengthByte);    // p + 4

AnswerVerdict CheckCurrentAnswer(std::string_view answer, uint16_t expectedCode);
AnswerVerdict CheckOlderAnswer(std::string_view answer, uint8_t expectedCode);

// The sensor's texts for its error numbers ("" for a number without text).
const char *CurrentErrorText(int number);
const char *OlderErrorText(int number);

}  // namespace tavolix::lasko

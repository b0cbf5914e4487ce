#pragma once
// The folders that ship with the program: the help pages ("hilfe") and the example models
// ("beispiele"). A folder NAME lies at <program folder>/../share/simulation/NAME, in the installed
// layout (bin/ beside share/) and in the build tree alike (the build copies the folders there), or
// at <program folder>/NAME for a program unpacked into one folder. They are always found relative to
// the program file, never at a fixed path, so any installation prefix works.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

inline constexpr std::string_view Beispielordner = "beispiele";

// Where the folder `name` may be for the program file `programmdatei`, in the order looked at.
std::vector<std::string> ProgrammordnerKandidaten(const std::string& programmdatei, std::string_view name);

// The first candidate that is a folder (holding the file `merkmal`, when one is given), canonical;
// "" when there is none.
std::string ProgrammordnerSuchen(const std::string& programmdatei, std::string_view name,
                                 std::string_view merkmal = {});

} // namespace sim

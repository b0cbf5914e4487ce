#pragma once
// Where an export (a table file, a picture) may be written: an existing regular file, or a free
// name. A folder, a device, a pipe or socket, or a symbolic link pointing nowhere is refused before
// anything is touched, so that the old file (or folder) stays as it was.

#include <string>

namespace sim {

// Raises EFehler with a German message naming the file when it must not be written.
void ExportzielPruefen(const std::string& datei);

} // namespace sim

#pragma once
// Paths of the files that travel with a model (documentation, pictures, data files). A model file
// names them; it must never make the program read or write outside the model's folder.

#include <string>
#include <string_view>

namespace sim {

// The folder part of a path ("" for a bare file name), without the final "/".
std::string OrdnerVon(std::string_view pfad);
// The file name part of a path (after the last "/" or "\").
std::string DateinameVon(std::string_view pfad);
// The path with its extension (from the last "." of the file name) replaced by `endung`, which
// starts with "."; a name without extension gets it appended.
std::string MitEndung(std::string_view pfad, std::string_view endung);

// A path stored in a model file, made safe: Windows "\" are understood as "/"; a relative path
// without ".." is resolved relative to `modellOrdner`; an absolute path (also "C:...") or one that
// climbs with ".." is reduced to its file name in `modellOrdner`. "" when no file name remains.
std::string PfadImModellordner(std::string_view modellOrdner, std::string_view gespeichert);

// The counterpart for writing: an absolute `pfad` relative to `modellOrdner` when it lies inside
// it, else only its file name (which a reader then looks for in the model's folder); a relative
// one as it stands (in its safe form); "/" as separator.
std::string PfadZumSpeichern(std::string_view pfad, std::string_view modellOrdner);

} // namespace sim

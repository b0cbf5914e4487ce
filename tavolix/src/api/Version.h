#pragma once
// The library's version text as GetDLLVersion reports it: four decimal numbers joined by points.
namespace tavolix {
inline constexpr const char *kVersionText = "1.0.0.0";
}

// A short mark of an input, printed in the report, so that a printed report
// can be matched with the input file it was computed from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "uProracun.h"

namespace lemvara {

// Hex digits of the mark: 12 of SHA-256's 64 (48 bits) tell inputs apart
// and stay short enough to read out.
inline constexpr std::size_t ZnamenkeOznake = 12;

// SHA-256 of `bajtovi` as 64 lower-case hex digits. Never fails.
[[nodiscard]] std::string Sha256Hex(std::string_view bajtovi);

// The first ZnamenkeOznake hex digits (lower case) of the SHA-256 of the
// input file's bytes for `u` (SadrzajUlaza), so the same inputs, project
// data included, always give the same mark. Never fails.
[[nodiscard]] std::string OznakaUlaza(const TUlaz& u);

}  // namespace lemvara

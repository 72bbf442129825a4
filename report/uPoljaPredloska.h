// Fields for numbers that the report template would otherwise spell as fixed
// text (coefficients of printed formulas), so that every number of a
// document carries the user's decimal symbol.
#pragma once

#include <string>
#include <vector>

#include "uBrojTekst.h"

namespace lemvara {

// Number of entries DodajPoljaPredloska appends.
inline constexpr int BrojPoljaPredloska = 9;

// Appends the template's fixed-number entries name=value to `polja`, in this
// order: "c981" (gravity, 9,81 m/s²), "c078" (0,78 of the critical bending
// stress, (6.32)), "c15" (1,5 of the rectangular section's shear stress),
// "c12" (1,2 of the shear part of a deflection), "c09" (0,9 of the effective
// length l_ef = 0,9 L), the size-factor exponents and caps "c02", "c13" (solid
// timber, 0,2 and 1,3) and "c01", "c11" (glulam, 0,1 and 1,1). Never fails.
void DodajPoljaPredloska(std::vector<std::string>& polja, const TSimboli& simboli);

}  // namespace lemvara

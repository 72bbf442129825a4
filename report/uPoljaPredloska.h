// Fields for numbers that the report template would otherwise spell as fixed
// text (coefficients of printed formulas), so that every number of a
// document carries the user's decimal symbol.
#pragma once

#include <string>
#include <vector>

#include "uBrojTekst.h"

namespace lemvara {

// Appends the template's fixed-number entries name=value to `polja`.
void DodajPoljaPredloska(std::vector<std::string>& polja, const TSimboli& simboli);

}  // namespace lemvara

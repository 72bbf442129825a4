// Fields of the Word report that make it a document a checking engineer can
// sign: every check of its governing combination with the values put in
// and the unit conversions shown, relations that follow the values, the
// utilisations as effect over resistance to one decimal of a percent, the
// verdict sentences with their remedies, the conclusion naming the
// governing check, and the characteristic support reactions.
//
// The names come after every field of the report's first layout. Symbols in
// the values mark their subscripts (uUvrsteno.h); numbers carry the user's
// symbols and a true minus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uBrojTekst.h"
#include "uProracun.h"

namespace lemvara {

// The check as the conclusion names it, in the nominative, symbols marked:
// "neto konačni progib w_net,fin" with its subscript marked.
[[nodiscard]] std::string NazivProvjere(const TProvjera& p);

// Appends the fields name=value described above to `polja`, for the input
// `u` and its successful result `r`. Never fails.
void DodajPoljaDokaza(std::vector<std::string>& polja, const TUlaz& u, const TRezultat& r,
                      const TSimboli& s);

// Number of entries DodajPoljaDokaza appends: the fixed ones, seven per
// combination (its expression and signed loads and forces), three per
// check (utilisation, failure mark, verdict sentence) and one per action and
// component of the support reactions.
inline constexpr int BrojPoljaDokaza = 83 + 7 * BrojKombinacija + 3 * BrojProvjera + 16;

// The names that DodajPoljaDokaza appends, in its order.
[[nodiscard]] std::vector<std::string> ImenaPoljaDokaza();

}  // namespace lemvara

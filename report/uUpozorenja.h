// Warnings: inputs that depart from the codes' recommended values or look
// like a unit slip. They never block or change a calculation; every report
// shows them beside the verdict.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uBrojTekst.h"
#include "uProracun.h"

namespace lemvara {

// One warning: which rule raised it and its Croatian sentence, ending with
// the clause it rests on in parentheses.
struct TUpozorenje {
  std::string_view Pravilo;  // short fixed name of the rule, e.g. "kc90", "GamaM"
  std::string Tekst;         // UTF-8, numbers with `simboli`
};

// The warnings for `u`, in a fixed rule order; empty when there are none.
[[nodiscard]] std::vector<TUpozorenje> Upozorenja(const TUlaz& u, const TSimboli& simboli);

}  // namespace lemvara

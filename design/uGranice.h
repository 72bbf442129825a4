// Limits: how far one input of the current purlin can go, all others fixed,
// while every check still passes.
#pragma once

#include <string_view>

#include "uProracun.h"

namespace lemvara {

enum class TStanjeGranice {
  Nadjena,         // Vrijednost passes, Vrijednost + Korak fails
  NistaNeProlazi,  // even the smallest value of the search fails
  IznadOpsega,     // every value up to the top of the search passes
};

// One limit, in the input's unit (cm for L and e, kN/m² for s).
struct TGranica {
  TStanjeGranice Stanje = TStanjeGranice::NistaNeProlazi;
  double Vrijednost = 0;        // the largest value that passes, a whole number of steps
  double Korak = 0;             // 0.1 cm (1 mm) for L and e, 0.01 kN/m² for s
  double eta = 0;               // largest utilisation at Vrijednost
  std::string_view Mjerodavno;  // check that governs at Vrijednost, TProvjera::Naziv
};

// The largest span L, spacing e and snow load s at which `u` still passes.
// The utilisation need not grow smoothly with the value: the search brackets
// by stepping, bisects, and verifies the answer with the calculation.
[[nodiscard]] TGranica NajveciRaspon(const TUlaz& u);
[[nodiscard]] TGranica NajveciRazmak(const TUlaz& u);
[[nodiscard]] TGranica NajveciSnijeg(const TUlaz& u);

struct TGranice {
  TGranica L, e, s;
};

[[nodiscard]] TGranice GranicneVrijednosti(const TUlaz& u);

}  // namespace lemvara

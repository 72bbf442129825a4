// Section selection: which catalogue sections carry the current purlin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uKatalog.h"
#include "uProracun.h"

namespace lemvara {

// One section that passes every check, with what the calculation gave it.
// When the input asks for a fire resistance, its fire check is one of them.
struct TOdabraniPresjek {
  double b = 0;                 // cm
  double h = 0;                 // cm
  int Klasa = 0;                // strength class index
  double A = 0;                 // area, cm²
  double etaMax = 0;            // largest utilisation, the fire check's too
  std::string_view Mjerodavno;  // governing check, TProvjera::Naziv
};

// The k_c,90 that a try of class `m` takes: the input's, but at most the
// largest that EN 1995-1-1, 6.1.5(4) allows the class with the input's
// bearing length (NajveciKc90: 1.5 solid; 1.75 glulam up to 400 mm, beyond
// it 1.0), the bound the k_c,90 warning also holds it to. Selection and the
// span table try classes with this one rule.
[[nodiscard]] double Kc90Klase(const TUlaz& u, const TMaterijal& m);

// Every catalogue section of the input's class (or, when `sveKlase`, of
// every class of the same kind, solid or glued laminated) put into `u` in
// place of its b, h and class, that passes; ordered by area, then by
// utilisation, then by class index. The first is the smallest section that
// passes. Empty when none passes or the input is refused for another reason.
// Every other input, γM too, stays as `u` has it (classes of one kind share
// their default γM), except k_c,90, which is Kc90Klase of the class tried.
[[nodiscard]] std::vector<TOdabraniPresjek> OdaberiPresjeke(const TUlaz& u, const TKatalog& katalog,
                                                            bool sveKlase = false);

}  // namespace lemvara

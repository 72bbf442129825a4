// The report fields of the default input, as both report benchmarks fill
// them: Croatian symbols and a fixed date, so every run fills the same text.
#pragma once

#include <string>
#include <vector>

#include "uProracun.h"
#include "uVrijednosti.h"

namespace lemvara::bench {

inline std::vector<std::string> DefaultFields() {
  TUlaz u;
  ZadaniUlaz(u);
  TRezultat r;
  std::string poruka;
  Proracunaj(u, r, poruka);
  std::vector<std::string> polja;
  PopuniPolja(u, r, polja, TSimboli{}, TDatum{5, 3, 2027});
  return polja;
}

}  // namespace lemvara::bench

#include "uPoljaPredloska.h"

#include <string_view>

namespace lemvara {

namespace {

struct TKoeficijent {
  std::string_view ime;
  int kod;  // precision code of FormatirajBroj
  double vrijednost;
};

// Each with as many decimals as the formula prints it.
constexpr TKoeficijent kKoeficijenti[BrojPoljaPredloska] = {
    {"c981", 2, 9.81}, {"c078", 2, 0.78}, {"c15", 1, 1.5}, {"c12", 1, 1.2}, {"c09", 1, 0.9},
    {"c02", 1, 0.2},   {"c13", 1, 1.3},   {"c01", 1, 0.1}, {"c11", 1, 1.1},
};

}  // namespace

void DodajPoljaPredloska(std::vector<std::string>& polja, const TSimboli& simboli) {
  for (const TKoeficijent& k : kKoeficijenti) {
    std::string& e = polja.emplace_back(k.ime);
    e += '=';
    e += FormatirajBroj(k.kod, k.vrijednost, simboli);
  }
}

}  // namespace lemvara

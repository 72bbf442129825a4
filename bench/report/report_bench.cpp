// The text report and the field list of one result, as the window and the
// command-line program build them after every calculation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "uVrijednosti.h"

using namespace lemvara;

namespace {

struct Proracun {
  TUlaz u;
  TRezultat r;
  Proracun() {
    ZadaniUlaz(u);
    std::string poruka;
    Proracunaj(u, r, poruka);
  }
};

void BM_IzvjestajTekst(benchmark::State& state) {
  const Proracun p;
  const TSimboli s;
  for (auto _ : state) {
    std::string t = IzvjestajTekst(p.u, p.r, s);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_IzvjestajTekst);

void BM_PopuniPolja(benchmark::State& state) {
  const Proracun p;
  const TSimboli s;
  const TDatum d{5, 3, 2027};
  for (auto _ : state) {
    std::vector<std::string> polja = PopuniPolja(p.u, p.r, s, d);  // a new list, as callers take
    benchmark::DoNotOptimize(polja);
  }
}
BENCHMARK(BM_PopuniPolja);

}  // namespace

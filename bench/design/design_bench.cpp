// Design help over the shipped catalogue: section selection in every class,
// one limit, and the span table. Goals: selection under 2 ms, one limit
// under 100 µs, the span table under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "uGranice.h"
#include "uKatalog.h"
#include "uOdabir.h"

using namespace lemvara;

namespace {

const TKatalog& Katalog() {
  static const TKatalog k = [] {
    TKatalog k = UcitajKatalog((std::filesystem::path(LEMVARA_BIN_DIR) / kImeKataloga).string());
    if (!k.Greske.empty() || k.Presjeci.empty()) {
      std::cerr << "the catalogue beside the programs cannot be read\n";
      std::exit(1);
    }
    return k;
  }();
  return k;
}

TUlaz Lijepljeno() {
  TUlaz u;
  u.Klasa = 11;  // GL28h
  u.GamaM = 1.25;
  u.b = 16;
  u.h = 40;
  u.L = 700;
  u.e = 200;
  u.alfa = 8;
  return u;
}

// Every section of the input's kind in every class of that kind, for a
// solid and a glued laminated input: the whole catalogue in every class.
void BM_OdabirSveKlase(benchmark::State& state) {
  const TUlaz puno, lijepljeno = Lijepljeno();
  for (auto _ : state) {
    benchmark::DoNotOptimize(OdaberiPresjeke(puno, Katalog(), true));
    benchmark::DoNotOptimize(OdaberiPresjeke(lijepljeno, Katalog(), true));
  }
  state.counters["sections"] = static_cast<double>(Katalog().Presjeci.size());
}
BENCHMARK(BM_OdabirSveKlase)->Unit(benchmark::kMicrosecond);

void BM_NajveciRaspon(benchmark::State& state) {
  const TUlaz u = state.range(0) == 0 ? TUlaz{} : Lijepljeno();
  for (auto _ : state) benchmark::DoNotOptimize(NajveciRaspon(u));
}
BENCHMARK(BM_NajveciRaspon)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NajveciRazmak(benchmark::State& state) {
  const TUlaz u;
  for (auto _ : state) benchmark::DoNotOptimize(NajveciRazmak(u));
}
BENCHMARK(BM_NajveciRazmak)->Unit(benchmark::kMicrosecond);

// Arg 1: a fire resistance asked for, whose check every step calculates too.
void BM_NajveciSnijeg(benchmark::State& state) {
  TUlaz u;
  if (state.range(0) == 1) {
    u.b = 16;
    u.h = 24;
    u.Pozar = 60;
    u.StranePozara = 4;
  }
  for (auto _ : state) benchmark::DoNotOptimize(NajveciSnijeg(u));
}
BENCHMARK(BM_NajveciSnijeg)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The span table of the whole catalogue in every class of each section's
// kind, for the default loads and spacing.
void BM_TablicaRaspona(benchmark::State& state) {
  const TUlaz u;
  std::size_t redaka = 0;
  for (auto _ : state) {
    const auto t = TablicaRaspona(u, Katalog());
    redaka = t.size();
    benchmark::DoNotOptimize(t.data());
  }
  state.counters["rows"] = static_cast<double>(redaka);
}
BENCHMARK(BM_TablicaRaspona)->Unit(benchmark::kMillisecond);

}  // namespace

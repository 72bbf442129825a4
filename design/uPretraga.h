// The search behind the limits: the top of a passing range of whole step
// counts, the one that holds the input's own count when that passes,
// otherwise the one that starts at the smallest count, for a test that need
// not be monotonic. Kept apart from the calculation so that tests can hand
// it tests of their own shape.
#pragma once

#include <algorithm>

#include "uGranice.h"

namespace lemvara {

// The coarse step grows with the value, 1/8 of it: a limit far up the range
// costs a few dozen tests, not thousands.
inline constexpr long kUdioGrubogKoraka = 8;

struct TPretraga {
  TStanjeGranice Stanje = TStanjeGranice::NistaNeProlazi;
  long n = 0;  // the largest passing count (Nadjena), the top (IznadOpsega), or `najmanji`
};

// `prolazi(n)` says whether the count n passes. The search starts at
// `polaziste` (the input's own count) when it lies in (`najmanji`,
// `najveci`] and passes, so that the answer is never below a count known to
// pass; otherwise at `najmanji`, and NistaNeProlazi when that fails. Coarse
// steps of max(`grubo`, n / 8) go up from the start until one fails or
// `najveci` is reached; bisection between the last coarse pass and that
// failure finds a passing count whose next one fails; three probes between
// the last coarse pass and it look for a failure below it, and the search
// goes on below the first one found. The answer is tested once more, with
// the count above it. A failing island narrower than a coarse step can stay
// hidden between two passing coarse points. The last call of `prolazi` is
// always for the returned count.
template <class Prolazi>
TPretraga TraziGornjuGranicu(Prolazi&& prolazi, long najmanji, long najveci, long grubo,
                             long polaziste) {
  long dolje = najmanji;  // passes, as does every coarse point from the start up to it
  if (polaziste > najmanji && polaziste <= najveci && prolazi(polaziste)) {
    dolje = polaziste;
  } else if (!prolazi(najmanji)) {
    return {TStanjeGranice::NistaNeProlazi, najmanji};
  }
  if (dolje == najveci) return {TStanjeGranice::IznadOpsega, dolje};
  long gore = dolje;  // fails
  for (;;) {
    gore = std::min(najveci, dolje + std::max(grubo, dolje / kUdioGrubogKoraka));
    if (!prolazi(gore)) break;
    dolje = gore;
    if (dolje == najveci) return {TStanjeGranice::IznadOpsega, dolje};
  }
  for (;;) {
    long a = dolje, b = gore;
    while (b - a > 1) {
      const long m = a + (b - a) / 2;
      (prolazi(m) ? a : b) = m;
    }
    // A failing count between the last coarse pass and `a` means the passing
    // range ends lower: search again below it.
    long rupa = 0;
    for (long k = 1; k <= 3 && rupa == 0; ++k) {
      const long p = dolje + (a - dolje) * k / 4;
      if (p > dolje && p < a && !prolazi(p)) rupa = p;
    }
    if (rupa != 0) {
      gore = rupa;
      continue;
    }
    // The answer tested again: `a` passes and `a` + 1 fails. A test that
    // answers the same count differently (the calculation never does) only
    // narrows the range and searches it again.
    if (!prolazi(a + 1) && prolazi(a)) return {TStanjeGranice::Nadjena, a};
    gore = a;
    if (gore <= dolje) {
      (void)prolazi(dolje);
      return {TStanjeGranice::Nadjena, dolje};
    }
  }
}

}  // namespace lemvara

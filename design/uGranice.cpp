#include "uGranice.h"

#include <algorithm>
#include <string>

#include "uOdabir.h"

namespace lemvara {

namespace {

// How one input is searched. Values are whole numbers of steps, n / Djelitelj
// in the input's unit, so no step adds rounding to the next.
struct TTrazenje {
  double TUlaz::*Clan;
  double Djelitelj;  // steps per unit: 10 for 0.1 cm, 100 for 0.01 kN/m²
  long Najmanji;     // smallest value searched, steps
  long Najveci;      // largest value searched, steps
  long Grubo;        // smallest coarse step, steps
};

// clang-format off
constexpr TTrazenje kRaspon  {&TUlaz::L, 10,  1, 50000, 100};  // 0.1 cm .. 50 m, coarse 10 cm
constexpr TTrazenje kRazmak  {&TUlaz::e, 10,  1, 20000, 100};  // 0.1 cm .. 20 m, coarse 10 cm
constexpr TTrazenje kSnijeg  {&TUlaz::s, 100, 0, 10000, 10};   // 0 .. 100 kN/m², coarse 0.1 kN/m²
// clang-format on

// Coarse steps grow with the value (1/8 of it): a limit far up the range
// costs a few dozen calculations, not thousands.
constexpr long kUdioKoraka = 8;

class TPretraga {
 public:
  TPretraga(const TUlaz& u, const TTrazenje& t) : u_(u), t_(t) {}

  bool Prolazi(long n) {
    u_.*t_.Clan = static_cast<double>(n) / t_.Djelitelj;
    Proracunaj(u_, r_, poruka_);
    return poruka_.empty() && r_.Zadovoljava;
  }

  TGranica Trazi() {
    if (!Prolazi(t_.Najmanji)) return Granica(TStanjeGranice::NistaNeProlazi, t_.Najmanji);
    long dolje = t_.Najmanji;  // passes, and so does every coarse point below it
    long gore = dolje;         // fails
    for (;;) {
      gore = std::min(t_.Najveci, dolje + std::max(t_.Grubo, dolje / kUdioKoraka));
      if (!Prolazi(gore)) break;
      dolje = gore;
      if (dolje == t_.Najveci) return Granica(TStanjeGranice::IznadOpsega, dolje);
    }
    for (;;) {
      long a = dolje, b = gore;
      while (b - a > 1) {
        const long m = a + (b - a) / 2;
        (Prolazi(m) ? a : b) = m;
      }
      // A failing value between the last coarse pass and `a` means the
      // passing range ends lower: search again below it.
      long rupa = 0;
      for (long k = 1; k <= 3 && rupa == 0; ++k) {
        const long p = dolje + (a - dolje) * k / 4;
        if (p > dolje && p < a && !Prolazi(p)) rupa = p;
      }
      if (rupa != 0) {
        gore = rupa;
        continue;
      }
      // The answer as the calculation gives it: `a` passes, `a` + 1 fails.
      // Being a pure function it agrees with the search; were it ever not
      // to, the range is narrowed and searched again.
      if (!Prolazi(a + 1) && Prolazi(a)) return Granica(TStanjeGranice::Nadjena, a);
      gore = a;
      if (gore <= dolje) {
        Prolazi(dolje);
        return Granica(TStanjeGranice::Nadjena, dolje);
      }
    }
  }

 private:
  // The limit at `n`, with the utilisation and governing check of the last
  // calculation, which was made at `n`.
  TGranica Granica(TStanjeGranice stanje, long n) const {
    TGranica g;
    g.Stanje = stanje;
    g.Vrijednost = static_cast<double>(n) / t_.Djelitelj;
    g.Korak = 1 / t_.Djelitelj;
    if (poruka_.empty()) {
      g.eta = r_.etaMax;
      g.Mjerodavno = MjerodavnaProvjera(r_).Naziv;
    }
    return g;
  }

  TUlaz u_;
  const TTrazenje& t_;
  TRezultat r_;
  std::string poruka_;
};

}  // namespace

TGranica NajveciRaspon(const TUlaz& u) { return TPretraga(u, kRaspon).Trazi(); }
TGranica NajveciRazmak(const TUlaz& u) { return TPretraga(u, kRazmak).Trazi(); }
TGranica NajveciSnijeg(const TUlaz& u) { return TPretraga(u, kSnijeg).Trazi(); }

TGranice GranicneVrijednosti(const TUlaz& u) {
  return {NajveciRaspon(u), NajveciRazmak(u), NajveciSnijeg(u)};
}

std::vector<TRedakRaspona> TablicaRaspona(const TUlaz& u, const TKatalog& katalog) {
  std::vector<TRedakRaspona> tablica;
  if (u.Klasa < 0 || u.Klasa >= BrojKlasa) return tablica;
  const bool lijepljenoUlaza = TablicaMaterijala[u.Klasa].Lijepljeno;
  TUlaz probni = u;
  for (const TPresjek& p : katalog.Presjeci) {
    for (int klasa = 0; klasa < BrojKlasa; ++klasa) {
      const TMaterijal& m = TablicaMaterijala[klasa];
      if (m.Lijepljeno != p.Lijepljeno) continue;
      probni.b = p.b;
      probni.h = p.h;
      probni.Klasa = klasa;
      probni.GamaM = m.Lijepljeno == lijepljenoUlaza ? u.GamaM : GamaMKlase(m);
      tablica.push_back({p.b, p.h, klasa, NajveciRaspon(probni)});
    }
  }
  return tablica;
}

}  // namespace lemvara

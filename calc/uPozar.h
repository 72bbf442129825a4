// Fire resistance of the purlin by the reduced cross-section method of
// EN 1995-1-2, after the normal design of uProracun.h.
//
// The fire burns the exposed faces back by d_ef (4.1): the width from both
// sides, the depth from the bottom only (three sides exposed, the top
// covered by the roof deck) or from top and bottom (four sides). The
// effective section b_fi × h_fi then carries the accidental combinations of
// EN 1990 6.4.3.3 with the strengths of EN 1995-1-2 2.3, checked by the
// rules of the normal design. Axes and units are those of uProracun.h:
// sections in mm, loads in kN/m, moments in kNm, forces in kN, stresses in
// N/mm², the time in minutes.
#pragma once

#include <array>
#include <string>

#include "uProracun.h"

namespace lemvara {

// The required fire resistances the check knows, in minutes; 0: no check.
inline constexpr std::array<int, 5> TrajanjaPozara = {0, 15, 30, 45, 60};

// Zero-strength layer d_0 of unprotected surfaces, mm (EN 1995-1-2, 4.2.2(1)).
inline constexpr double DebljinaSlojaNulteCvrstoce = 7;

// One accidental combination in fire with the results of its checks.
struct TKombinacijaPozara {
  std::string Naziv;      // "KF1" .. "KF3"
  double FaktorG = 0;     // factor on G (always 1)
  double FaktorS = 0;     // factor on snow
  double FaktorWp = 0;    // factor on wind pressure
  double FaktorWm = 0;    // factor on wind suction
  double qz = 0;          // line load in z, kN/m (signed)
  double qy = 0;          // line load in y, kN/m
  double My = 0;          // mid-span moment about y, kNm (signed)
  double Mz = 0;          // mid-span moment about z, kNm
  double Vz = 0;          // end shear in z, kN (signed)
  double Vy = 0;          // end shear in y, kN
  double sigmy = 0;       // bending stress about y on the effective section, N/mm²
  double sigmz = 0;       // bending stress about z, N/mm²
  double fmyd = 0;        // bending strength in fire about y, N/mm²
  double fmzd = 0;        // bending strength in fire about z, N/mm²
  double eta611 = 0;      // utilisation by (6.11)
  double eta612 = 0;      // utilisation by (6.12)
  double eM = 0;          // bending utilisation, max of the two
  double tauz = 0;        // shear stress from Vz, N/mm²
  double tauy = 0;        // shear stress from Vy, N/mm²
  double fvd = 0;         // shear strength in fire, N/mm²
  double eV = 0;          // shear utilisation (quadratic interaction)
  double lef = 0;         // effective length for lateral-torsional buckling, mm
  double sigcrit = 0;     // critical bending stress, N/mm²
  double lamrel = 0;      // relative slenderness for bending
  double kcrit = 0;       // lateral-torsional buckling factor
  double eL = 0;          // lateral-torsional buckling utilisation
  bool Pridrzan = false;  // compression edge counts as restrained
};

inline constexpr int BrojKombinacijaPozara = 3;

// The fire check of one purlin. With t = 0 nothing was asked and every
// other member keeps its default.
struct TPozar {
  int t = 0;             // required fire resistance, min
  int Strane = 3;        // exposed sides, 3 or 4
  int Psi = 1;           // the leading action's ψ: 1 for ψ1, 2 for ψ2
  double betaN = 0;      // notional charring rate β_n, mm/min (Table 3.1)
  double d0 = 0;         // zero-strength layer d_0, mm (4.2.2(1))
  double k0 = 0;         // k_0 (Table 4.1)
  double dchar = 0;      // notional charring depth d_char,n = β_n·t, mm (3.2)
  double def = 0;        // effective charring depth d_ef, mm (4.1)
  double bfi = 0;        // effective width, mm (may be ≤ 0: burnt through)
  double hfi = 0;        // effective depth, mm (may be ≤ 0)
  double Afi = 0;        // effective area, mm²; 0 when no section remains
  double Wyfi = 0;       // section modulus about y, mm³; 0 when none remains
  double Wzfi = 0;       // section modulus about z, mm³; 0 when none remains
  double kfi = 0;        // k_fi (Table 2.1)
  double kmodfi = 0;     // k_mod,fi, 1.0 (4.2.2(5))
  double GamaMfi = 0;    // γ_M,fi, 1.0 (2.3(1))
  double fmdfi = 0;      // bending strength in fire f_m,d,fi, N/mm² (2.1)
  double fvdfi = 0;      // shear strength in fire f_v,d,fi, N/mm²
  bool Presjek = false;  // an effective section remains (b_fi > 0 and h_fi > 0)
  std::array<TKombinacijaPozara, BrojKombinacijaPozara> Kombinacije;
  // Governing utilisations of bending, shear and lateral-torsional buckling
  // and the numbers 1..3 of the combinations that give them.
  double etaM = 0, etaV = 0, etaL = 0;
  int mM = 0, mV = 0, mL = 0;
  double etaMax = 0;         // largest of the three; 0 when no section remains
  bool Zadovoljava = false;  // a section remains and etaMax ≤ 1.000000001
  std::string Poruka;        // why the check fails without numbers; else empty
};

// The fire check of input `u` whose normal calculation gave `r`. `r` must
// be the valid result of Proracunaj(u); the fire inputs of `u` must have
// passed its checks. With u.Pozar = 0 returns a TPozar with t = 0. A section
// that burns through gives Presjek false, Zadovoljava false, the loads of
// each combination without stresses, and a Croatian message in Poruka.
[[nodiscard]] TPozar ProracunajPozar(const TUlaz& u, const TRezultat& r);

// Notional charring rate β_n of the class, mm/min (EN 1995-1-2 Table 3.1,
// softwood with ρ_k ≥ 290 kg/m³, which every class of the table is).
double BrzinaPougljenjivanja(const TMaterijal& m);

// k_fi of the class (EN 1995-1-2 Table 2.1).
double KoeficijentKfi(const TMaterijal& m);

// k_0 of an unprotected surface after t minutes (EN 1995-1-2 Table 4.1).
double KoeficijentK0(double t);

inline constexpr int BrojProvjeraPozara = 3;

// The three fire checks of `p` in report order: bending, shear,
// lateral-torsional buckling. When no section remains each fails with
// utilisation 0.
std::array<TProvjera, BrojProvjeraPozara> ProvjerePozara(const TPozar& p);

// Whether the purlin satisfies the normal design and, when asked for, the
// fire check: the overall verdict. The normal Zadovoljava stays as it is.
bool UkupnoZadovoljava(const TRezultat& r, const TPozar& p);

// The governing check of the normal design and, when asked for, of the fire
// check: the largest utilisation, the first of equal ones with the normal
// checks first. A fire check without a section left governs as the first
// fire check, failed. With p.t = 0 this is MjerodavnaProvjera(r, mjera).
[[nodiscard]] TProvjera MjerodavnaUkupno(const TRezultat& r, const TPozar& p,
                                         TMjeraProvjere mjera = EtaProvjere);

}  // namespace lemvara

// Constant data of the design code: timber strength classes (EN 338:2016,
// EN 14080:2013), load-duration classes, kmod (EN 1995-1-1 Table 3.1) and
// kdef (Table 3.2). Everything here is built in and never changes at run time.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lemvara {

// One strength class. Strengths and moduli in N/mm², densities in kg/m³.
struct TMaterijal {
  std::string Naziv;        // class name as shown to the user, "C24", "GL28h"
  double fmk = 0;           // bending strength f_m,k
  double ft0k = 0;          // tension parallel to grain f_t,0,k
  double fc0k = 0;          // compression parallel to grain f_c,0,k
  double fc90k = 0;         // compression perpendicular to grain f_c,90,k
  double fvk = 0;           // shear strength f_v,k
  double E0mean = 0;        // mean modulus of elasticity parallel to grain
  double E005 = 0;          // 5 % modulus of elasticity parallel to grain
  double Gmean = 0;         // mean shear modulus
  double rhok = 0;          // characteristic density
  double rhomean = 0;       // mean density
  bool Lijepljeno = false;  // glued laminated timber
};

inline constexpr int BrojKlasa = 15;
inline constexpr int BrojTrajanja = 5;

// The 15 classes in index order 0..14: ten solid-timber, then five glulam.
extern const std::array<TMaterijal, BrojKlasa> TablicaMaterijala;

// Load-duration class names, index 0 "stalno" (permanent) .. 4 "trenutno"
// (instantaneous); a higher index is a shorter duration.
inline constexpr std::array<std::string_view, BrojTrajanja> NaziviTrajanja = {
    "stalno", "dugotrajno", "srednjetrajno", "kratkotrajno", "trenutno"};

// kmod, row = service class − 1 (classes 1..3), column = duration index 0..4.
inline constexpr std::array<std::array<double, BrojTrajanja>, 3> TablicaKmod = {{
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.60, 0.70, 0.80, 0.90, 1.10},
    {0.50, 0.55, 0.65, 0.70, 0.90},
}};

// kdef, index = service class − 1 (classes 1..3).
inline constexpr std::array<double, 3> TablicaKdef = {0.6, 0.8, 2.0};

// Index 0..14 of the class whose name equals `naziv`, ignoring the case of
// A–Z only (no trimming); −1 when no class matches.
int IndeksKlase(std::string_view naziv);

// Default partial factor γM of the class: 1.25 for glulam, otherwise 1.3.
double GamaMKlase(const TMaterijal& m);

// The largest k_c,90 that EN 1995-1-1, 6.1.5(4) allows a member of the class
// on discrete supports: 1.5 for solid timber; 1.75 for glulam with a bearing
// length `duljinaLezaja` (mm) of at most 400 mm, beyond it 1.0 (6.1.5(2)).
double NajveciKc90(const TMaterijal& m, double duljinaLezaja);

}  // namespace lemvara

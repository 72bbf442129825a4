#include "uMaterijali.h"

namespace lemvara {

// clang-format off
const std::array<TMaterijal, BrojKlasa> TablicaMaterijala = {{
    // Naziv    fmk  ft0k  fc0k  fc90k fvk  E0mean  E005   Gmean rhok rhomean glulam
    {"C14",     14,  7.2,  16,   2.0,  3.0, 7000,   4700,  440,  290, 350,    false},
    {"C16",     16,  8.5,  17,   2.2,  3.2, 8000,   5400,  500,  310, 370,    false},
    {"C18",     18,  10.0, 18,   2.2,  3.4, 9000,   6000,  560,  320, 380,    false},
    {"C20",     20,  11.5, 19,   2.3,  3.6, 9500,   6400,  590,  330, 400,    false},
    {"C22",     22,  13.0, 20,   2.4,  3.8, 10000,  6700,  630,  340, 410,    false},
    {"C24",     24,  14.5, 21,   2.5,  4.0, 11000,  7400,  690,  350, 420,    false},
    {"C27",     27,  16.5, 22,   2.5,  4.0, 11500,  7700,  720,  360, 430,    false},
    {"C30",     30,  19.0, 24,   2.7,  4.0, 12000,  8000,  750,  380, 460,    false},
    {"C35",     35,  22.5, 25,   2.7,  4.0, 13000,  8700,  810,  390, 470,    false},
    {"C40",     40,  26.0, 27,   2.8,  4.0, 14000,  9400,  880,  400, 480,    false},
    {"GL24h",   24,  19.2, 24,   2.5,  3.5, 11500,  9600,  650,  385, 420,    true},
    {"GL28h",   28,  22.3, 28,   2.5,  3.5, 12600,  10500, 650,  425, 460,    true},
    {"GL32h",   32,  25.6, 32,   2.5,  3.5, 14200,  11800, 650,  440, 490,    true},
    {"GL24c",   24,  17.0, 21.5, 2.5,  3.5, 11000,  9100,  650,  365, 400,    true},
    {"GL28c",   28,  19.5, 24,   2.5,  3.5, 12500,  10400, 650,  390, 420,    true},
}};
// clang-format on

namespace {

char MaloSlovo(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool JednakoBezVelicine(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (MaloSlovo(a[i]) != MaloSlovo(b[i])) return false;
  }
  return true;
}

}  // namespace

int IndeksKlase(std::string_view naziv) {
  for (int i = 0; i < BrojKlasa; ++i) {
    if (JednakoBezVelicine(TablicaMaterijala[i].Naziv, naziv)) return i;
  }
  return -1;
}

double GamaMKlase(const TMaterijal& m) { return m.Lijepljeno ? 1.25 : 1.3; }

double NajveciKc90(const TMaterijal& m, double duljinaLezaja) {
  if (!m.Lijepljeno) return 1.5;
  return duljinaLezaja > 400 ? 1.0 : 1.75;
}

}  // namespace lemvara

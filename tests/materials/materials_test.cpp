#include <gtest/gtest.h>

#include "uMaterijali.h"

using namespace lemvara;

namespace {

TEST(IndeksKlase, IgnoresCaseOfLatinLettersOnly) {
  struct Slucaj {
    const char* naziv;
    int indeks;
  };
  // clang-format off
  const Slucaj slucajevi[] = {
      {"C14",    0},
      {"C24",    5},
      {"c24",    5},
      {"GL24h", 10},
      {"gl24H", 10},
      {"GL28C", 14},
      {" C24",  -1},
      {"C24 ",  -1},
      {"GL 24h", -1},
      {"",      -1},
      {"C25",   -1},
  };
  // clang-format on
  for (const Slucaj& s : slucajevi) {
    EXPECT_EQ(IndeksKlase(s.naziv), s.indeks) << '"' << s.naziv << '"';
  }
}

TEST(TablicaMaterijala, NamesRoundTripAndGlulamFollowsSolidTimber) {
  for (int i = 0; i < BrojKlasa; ++i) {
    const TMaterijal& m = TablicaMaterijala[i];
    EXPECT_EQ(IndeksKlase(m.Naziv), i) << m.Naziv;
    EXPECT_EQ(m.Lijepljeno, i >= 10) << m.Naziv;
    EXPECT_EQ(GamaMKlase(m), i >= 10 ? 1.25 : 1.3) << m.Naziv;
  }
  // Spot checks of values the calculation's reference case depends on.
  EXPECT_EQ(TablicaMaterijala[5].rhomean, 420);
  EXPECT_EQ(TablicaMaterijala[5].E005, 7400);
  EXPECT_EQ(TablicaMaterijala[13].fc0k, 21.5);
  EXPECT_EQ(TablicaMaterijala[11].ft0k, 22.3);
}

TEST(NajveciKc90, ByKindAndBearingLength) {
  struct Slucaj {
    int klasa;
    double lezaj;  // mm
    double kc90;
  };
  // clang-format off
  const Slucaj slucajevi[] = {
      {5,  100,    1.5},
      {5,  1000,   1.5},
      {10, 100,    1.75},
      {14, 400,    1.75},
      {14, 400.01, 1.0},
  };
  // clang-format on
  for (const Slucaj& c : slucajevi) {
    EXPECT_EQ(NajveciKc90(TablicaMaterijala[c.klasa], c.lezaj), c.kc90)
        << TablicaMaterijala[c.klasa].Naziv << ", " << c.lezaj << " mm";
  }
}

TEST(TabliceKoeficijenata, KmodAndKdefByServiceClass) {
  EXPECT_EQ(TablicaKmod[3 - 1][4], 0.9);
  EXPECT_EQ(TablicaKmod[1 - 1][4], 1.1);
  EXPECT_EQ(TablicaKmod[2 - 1][3], 0.9);
  EXPECT_EQ(TablicaKmod[3 - 1][0], 0.5);
  EXPECT_EQ(TablicaKdef[0], 0.6);
  EXPECT_EQ(TablicaKdef[1], 0.8);
  EXPECT_EQ(TablicaKdef[2], 2.0);
  EXPECT_EQ(NaziviTrajanja[0], "stalno");
  EXPECT_EQ(NaziviTrajanja[4], "trenutno");
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "uUlaz.h"

using namespace lemvara;

namespace {

TEST(IspraviOdizanje, PositiveSuctionTurnsNegativeWithTheWarning) {
  const std::string upozorenje =
      "Vjetar w- (odizanje) treba upisati kao negativnu vrijednost.\r\nUzima se w- = ";
  struct Slucaj {
    double wMinus;
    const char* decimalni;
    double ispravljen;
    std::string tekst;
  };
  // clang-format off
  const Slucaj slucajevi[] = {
      {1.39,   ",", -1.39,  upozorenje + "-1,39"},
      {1.39,   ".", -1.39,  upozorenje + "-1.39"},
      {0.0001, ",", -0.0001, upozorenje + "-0,0001"},
      {2,      ",", -2,     upozorenje + "-2"},
      {0,      ",", 0,      ""},
      {-1.39,  ",", -1.39,  ""},
  };
  // clang-format on
  for (const Slucaj& s : slucajevi) {
    TUlaz u;
    u.wMinus = s.wMinus;
    EXPECT_EQ(IspraviOdizanje(u, s.decimalni), s.tekst) << s.wMinus << " '" << s.decimalni << "'";
    EXPECT_EQ(u.wMinus, s.ispravljen) << s.wMinus << " '" << s.decimalni << "'";
    // Noted in the input, for the warnings of the reports made from it.
    const std::vector<TNeprocitanKljuc> zapis = {
        {"wMinus", &TUlaz::wMinus, TVrstaKljuca::Odizanje, s.ispravljen}};
    EXPECT_EQ(u.Neprocitani, s.tekst.empty() ? std::vector<TNeprocitanKljuc>{} : zapis) << s.wMinus;
  }
  TUlaz u;
  u.wMinus = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(IspraviOdizanje(u, ","), "");
  EXPECT_TRUE(std::isnan(u.wMinus));
  EXPECT_TRUE(u.Neprocitani.empty());
}

}  // namespace

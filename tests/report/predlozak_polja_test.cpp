// The template's fixed-number fields: every coefficient carries the decimal
// symbol it is given, and is appended after the entries already present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uPoljaPredloska.h"

using namespace lemvara;

namespace {

TEST(PoljaPredloska, CoefficientsFollowTheDecimalSymbol) {
  struct Slucaj {
    TSimboli simboli;
    std::vector<std::string> ocekivano;
  };
  const Slucaj slucajevi[] = {
      {{",", "."}, {"c981=9,81", "c078=0,78", "c15=1,5", "c12=1,2"}},
      {{".", ","}, {"c981=9.81", "c078=0.78", "c15=1.5", "c12=1.2"}},
      // A symbol of several bytes (U+066B, Arabic decimal separator).
      {{"\xD9\xAB", " "},
       {"c981=9\xD9\xAB"
        "81",
        "c078=0\xD9\xAB"
        "78",
        "c15=1\xD9\xAB"
        "5",
        "c12=1\xD9\xAB"
        "2"}},
  };
  for (const Slucaj& s : slucajevi) {
    std::vector<std::string> polja{"naslov=x"};
    DodajPoljaPredloska(polja, s.simboli);
    ASSERT_EQ(polja.size(), 1u + BrojPoljaPredloska);
    EXPECT_EQ(polja.front(), "naslov=x");
    EXPECT_EQ(std::vector<std::string>(polja.begin() + 1, polja.end()), s.ocekivano)
        << "decimal symbol " << s.simboli.decimalni;
  }
}

}  // namespace

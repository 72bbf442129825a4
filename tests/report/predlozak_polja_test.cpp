// The template's fixed-number fields: every coefficient carries the decimal
// symbol it is given, and is appended after the entries already present.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uPoljaPredloska.h"

using namespace lemvara;

namespace {

TEST(PoljaPredloska, CoefficientsFollowTheDecimalSymbol) {
  // The entries with "#" for the decimal symbol.
  const std::vector<std::string> uzorak = {"c981=9#81", "c078=0#78", "c15=1#5",
                                           "c12=1#2",   "c09=0#9",   "c02=0#2",
                                           "c13=1#3",   "c01=0#1",   "c11=1#1"};
  // The last is a symbol of several bytes (U+066B, Arabic decimal separator).
  const TSimboli simboli[] = {{",", "."}, {".", ","}, {"\xD9\xAB", " "}};
  for (const TSimboli& s : simboli) {
    std::vector<std::string> ocekivano;
    for (std::string e : uzorak) ocekivano.push_back(e.replace(e.find('#'), 1, s.decimalni));
    std::vector<std::string> polja{"naslov=x"};
    DodajPoljaPredloska(polja, s);
    ASSERT_EQ(polja.size(), 1u + BrojPoljaPredloska);
    EXPECT_EQ(polja.front(), "naslov=x");
    EXPECT_EQ(std::vector<std::string>(polja.begin() + 1, polja.end()), ocekivano)
        << "decimal symbol " << s.decimalni;
  }
}

}  // namespace

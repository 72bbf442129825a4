#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "uBrojevi.h"

using namespace lemvara;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr const char* ArapskiZarez = "\xD9\xAB";  // U+066B, a multi-byte decimal symbol

struct SlucajTeksta {
  double x;
  const char* decimalni;
  const char* tekst;
};

TEST(BrojUTekst, FifteenDigitsAndNotation) {
  // clang-format off
  const SlucajTeksta slucajevi[] = {
      {0,                    ",",  "0"},
      {-0.0,                 ",",  "0"},
      {1.3,                  ",",  "1,3"},
      {-1.39,                ",",  "-1,39"},
      {320,                  ",",  "320"},
      {26.6,                 ".",  "26.6"},
      {0.1 + 0.2,            ".",  "0.3"},
      {1.0 / 3,              ".",  "0.333333333333333"},
      {2.0 / 3,              ",",  "0,666666666666667"},
      {-2.0 / 3 * 1e5,       ".",  "-66666.6666666667"},
      {999999999999999,      ".",  "999999999999999"},
      {999999999999999.9,    ".",  "1E15"},
      {1e15,                 ".",  "1E15"},
      {1234567890123456,     ",",  "1,23456789012346E15"},
      {100000000000000,      ".",  "100000000000000"},
      {-2.5e20,              ",",  "-2,5E20"},
      {1e100,                ".",  "1E100"},
      {0.0001,               ".",  "0.0001"},
      {0.000123,             ",",  "0,000123"},
      {0.00009999999999999999, ".", "0.0001"},
      {0.00001,              ".",  "1E-5"},
      {-1.5e-7,              ",",  "-1,5E-7"},
      {5e-324,               ".",  "4.94065645841247E-324"},
      {12.5,                 ArapskiZarez, "12\xD9\xAB" "5"},
      {std::nan(""),         ".",  "NAN"},
      {Inf,                  ".",  "INF"},
      {-Inf,                 ".",  "-INF"},
  };
  // clang-format on
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    EXPECT_EQ(BrojUTekst(s.x, s.decimalni), s.tekst);
    // Files always take a point, whatever the user's symbol.
    EXPECT_EQ(BrojZaDatoteku(s.x), BrojUTekst(s.x, "."));
  }
}

struct SlucajBroja {
  const char* tekst;
  bool ispravan;
  double vrijednost;  // when ispravan
};

TEST(TekstUBroj, AcceptsOnlyPlainNumbers) {
  // clang-format off
  const SlucajBroja slucajevi[] = {
      {"12,5",            true,  12.5},
      {"12.5",            true,  12.5},
      {" \t12,5 \r\n",    true,  12.5},
      {"1e3",             true,  1000},
      {"-1,5E-2",         true,  -0.015},
      {"+3",              true,  3},
      {".5",              true,  0.5},
      {"5.",              true,  5},
      {"-0",              true,  0},
      {"007",             true,  7},
      {"1.7976931348623157e308", true, 1.7976931348623157e308},
      {"1e-400",          true,  0},
      {"-0,0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000001", true, 0},
      {"",                false, 0},
      {"   ",             false, 0},
      {"1.250,5",         false, 0},
      {"1,250.5",         false, 0},
      {"12 5",            false, 0},
      {"12a",             false, 0},
      {"abc",             false, 0},
      {"inf",             false, 0},
      {"-Infinity",       false, 0},
      {"nan",             false, 0},
      {"0x10",            false, 0},
      {"0x1p3",           false, 0},
      {"1e",              false, 0},
      {"1e+",             false, 0},
      {"e5",              false, 0},
      {".",               false, 0},
      {",",               false, 0},
      {"-",               false, 0},
      {"+-1",             false, 0},
      {"--1",             false, 0},
      {"1e3.5",           false, 0},
      {"1e400",           false, 0},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000", false, 0},
      {"1\xC2\xA0" "000", false, 0},  // no-break space as a thousands separator
      {"\xD9\xA1",        false, 0},  // Arabic-Indic digit one
      {"12\xD9\xAB" "5",  false, 0},  // a foreign decimal symbol
  };
  // clang-format on
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.tekst);
    double v = 42;
    EXPECT_EQ(TekstUBroj(s.tekst, v), s.ispravan);
    EXPECT_EQ(v, s.ispravan ? s.vrijednost : 42);  // a failure leaves the value
    EXPECT_EQ(TekstUBrojIliZadano(s.tekst, -7), s.ispravan ? s.vrijednost : -7);
  }
}

TEST(TekstUBroj, TakesTheUsersDecimalSymbolToo) {
  double v = 0;
  EXPECT_TRUE(
      TekstUBroj("12\xD9\xAB"
                 "5",
                 v, ArapskiZarez));
  EXPECT_EQ(v, 12.5);
  EXPECT_TRUE(TekstUBroj("1.5", v, ArapskiZarez));
  EXPECT_EQ(v, 1.5);
  EXPECT_TRUE(TekstUBroj("-1,39", v, ","));
  EXPECT_EQ(v, -1.39);
  EXPECT_FALSE(
      TekstUBroj("1,2\xD9\xAB"
                 "3",
                 v, ArapskiZarez));
}

// A typed number of up to 15 significant digits must come back from an edit
// box or a file as the very same double.
TEST(BrojUTekst, FifteenDigitDecimalsRoundTrip) {
  std::mt19937_64 rng(20261216);
  std::uniform_int_distribution<long long> mantisa(1, 999'999'999'999'999);
  std::uniform_int_distribution<int> eksponent(-30, 30);
  std::uniform_int_distribution<int> znamenki(1, 15);
  for (int i = 0; i < 20000; ++i) {
    const std::string m =
        std::to_string(mantisa(rng)).substr(0, static_cast<std::size_t>(znamenki(rng)));
    const std::string upisano = (i % 2 ? "-" : "") + m + "e" + std::to_string(eksponent(rng));
    double x = 0;
    ASSERT_TRUE(TekstUBroj(upisano, x)) << upisano;
    for (const char* decimalni : {".", ","}) {
      const std::string prikazano = BrojUTekst(x, decimalni);
      double natrag = 0;
      ASSERT_TRUE(TekstUBroj(prikazano, natrag, decimalni)) << upisano << " -> " << prikazano;
      ASSERT_EQ(natrag, x) << upisano << " -> " << prikazano;
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "uLokalitet.h"

using namespace lemvara;

namespace {

struct Znakovi {
  const char* decimalni;
  const char* grupa;
  const char* kodnaStranica;
  const char* ocekivaniDecimalni;
  const char* ocekivanaGrupa;
};

// Bytes beyond ASCII as \xNN, for readable test names.
std::string Citljivo(const char* s) {
  std::string t;
  for (; *s != '\0'; ++s) {
    const auto c = static_cast<unsigned char>(*s);
    if (c < 0x80) {
      t += *s;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      t += hex;
    }
  }
  return t;
}

void PrintTo(const Znakovi& z, std::ostream* os) {
  *os << z.kodnaStranica << " '" << Citljivo(z.decimalni) << "' '" << Citljivo(z.grupa) << "'";
}

class IzKnjiznice : public ::testing::TestWithParam<Znakovi> {};

TEST_P(IzKnjiznice, GivesUtf8SymbolsAndAlwaysAGroupingOne) {
  const Znakovi& z = GetParam();
  const TSimboli s = SimboliIzKnjiznice(z.decimalni, z.grupa, z.kodnaStranica);
  EXPECT_EQ(s.decimalni, z.ocekivaniDecimalni);
  EXPECT_EQ(s.grupa, z.ocekivanaGrupa);
}

INSTANTIATE_TEST_SUITE_P(Slucajevi, IzKnjiznice,
                         ::testing::Values(
                             // As the C library gives them.
                             Znakovi{",", ".", "UTF-8", ",", "."},
                             Znakovi{".", ",", "UTF-8", ".", ","},
                             Znakovi{",", "\xE2\x80\xAF", "UTF-8", ",", "\xE2\x80\xAF"},
                             Znakovi{".", "\xE2\x80\x99", "UTF-8", ".", "\xE2\x80\x99"},
                             // 8-bit character sets: the no-break space is 0xA0 in Latin-1 and
                             // Latin-2, 0x9A in KOI8-R.
                             Znakovi{",", "\xA0", "ISO-8859-1", ",", "\xC2\xA0"},
                             Znakovi{",", "\xA0", "ISO-8859-2", ",", "\xC2\xA0"},
                             Znakovi{",", "\x9A", "KOI8-R", ",", "\xC2\xA0"},
                             // No grouping symbol: the C locale, sr_RS; the other of "." and ",".
                             Znakovi{".", "", "ANSI_X3.4-1968", ".", ","},
                             Znakovi{",", "", "UTF-8", ",", "."},
                             // A character set without a converter counts as no symbol.
                             Znakovi{"\xB7", "\xA0", "NEPOSTOJECA-KODNA-STRANICA", ".", ","}));

// The whole way, through the environment and the C library's locale.
struct Okolina {
  const char* lokalitet;
  const char* decimalni;
  const char* grupa;
};

void PrintTo(const Okolina& o, std::ostream* os) { *os << o.lokalitet; }

class IzOkoline : public ::testing::TestWithParam<Okolina> {
 protected:
  void TearDown() override {
    ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
  }
};

TEST_P(IzOkoline, ReadsTheLocaleThatLcAllNames) {
  const Okolina& o = GetParam();
  ::setenv("LC_ALL", o.lokalitet, 1);
  if (std::setlocale(LC_ALL, "") == nullptr) {
    GTEST_SKIP() << o.lokalitet << " is not installed";
  }
  std::setlocale(LC_ALL, "C");
  const TSimboli s = SimboliLokaliteta();
  EXPECT_EQ(s.decimalni, o.decimalni);
  EXPECT_EQ(s.grupa, o.grupa);
}

INSTANTIATE_TEST_SUITE_P(Lokaliteti, IzOkoline,
                         ::testing::Values(Okolina{"C", ".", ","}, Okolina{"hr_HR.UTF-8", ",", "."},
                                           Okolina{"en_US.UTF-8", ".", ","},
                                           Okolina{"fr_FR.UTF-8", ",", "\xE2\x80\xAF"}));

}  // namespace

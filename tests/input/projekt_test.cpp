// The project data of an input file: the section "Projekt" after "Lemvara".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "uDatoteka.h"

using namespace lemvara;
using namespace std::string_literals;

namespace {

TProjekt Svi(std::string_view dodatak) {
  TProjekt p;
  for (const TTekstProjekta& t : TekstoviProjekta) p.*t.Clan = std::string(t.Naziv) += dodatak;
  return p;
}

TEST(ProjektDatoteke, FileWithoutProjectDataIsUnchanged) {
  const TUlaz zadani;
  const std::string t = SadrzajUlaza(zadani);
  EXPECT_EQ(t.find("[Projekt]"), std::string::npos);
  EXPECT_TRUE(t.ends_with("GranFin=150\r\n"));
  EXPECT_EQ(UlazIzSadrzaja(t).Projekt, TProjekt{});

  // A file of an older version with a "[Projekt]" of its own elsewhere keeps
  // its inputs; a key outside the section is no project data.
  const TUlaz procitan = UlazIzSadrzaja(
      "[Lemvara]\r\nInvestitor=nije ovdje\r\nb=15\r\n[Ostalo]\r\nLokacija=ni ovdje\r\n"
      "[projekt]\r\n  lokacija = \" Osijek \" \r\n[Projekt]\r\nLokacija=drugi\r\n");
  EXPECT_EQ(procitan.b, 15);
  EXPECT_EQ(procitan.Projekt.Investitor, "");
  EXPECT_EQ(procitan.Projekt.Lokacija, " Osijek ");  // the first section of the name counts
}

// Croatian letters fit Windows-1250, so the file stays in it; a character
// beyond it makes the whole file UTF-8 with a mark, [Lemvara] included.
TEST(ProjektDatoteke, RoundTripInWindows1250AndUtf8) {
  struct Slucaj {
    const char* ime;
    std::string dodatak;
    bool utf8;
  };
  for (const Slucaj& c :
       {Slucaj{"Windows-1250", " Žućko đak", false}, Slucaj{"UTF-8", " Žućko đak → №1", true}}) {
    SCOPED_TRACE(c.ime);
    TUlaz u;
    u.Naslov = "Lemvara Ž";
    u.Projekt = Svi(c.dodatak);
    const std::string t = SadrzajUlaza(u);
    EXPECT_EQ(t.starts_with("\xEF\xBB\xBF"), c.utf8);
    const std::string naslov = c.utf8 ? "Naslov=Lemvara Ž\r\n" : "Naslov=Lemvara \x8E\r\n";
    EXPECT_NE(t.find(naslov), std::string::npos);
    const std::string investitor = c.utf8 ? "Investitor=Investitor Žućko đak → №1\r\n"
                                          : "Investitor=Investitor \x8Eu\xE6ko \xF0"
                                            "ak\r\n";
    EXPECT_NE(t.find(investitor), std::string::npos);
    // The section follows [Lemvara] whole, keys in table order.
    const std::size_t projekt = t.find("\r\n[Projekt]\r\nInvestitor=");
    ASSERT_NE(projekt, std::string::npos);
    EXPECT_LT(t.find("GranFin=150\r\n"), projekt);
    std::size_t prije = projekt;
    for (const TTekstProjekta& k : TekstoviProjekta) {
      const std::size_t i = t.find("\r\n" + std::string(k.Kljuc) + "=", projekt);
      EXPECT_GT(i, prije) << k.Kljuc;
      prije = i;
    }

    const TUlaz procitan = UlazIzSadrzaja(t);
    EXPECT_EQ(procitan.Projekt, u.Projekt);
    EXPECT_EQ(procitan.Naslov, u.Naslov);
    EXPECT_EQ(SadrzajUlaza(procitan), t);
  }
}

TEST(ProjektDatoteke, LineBreaksBecomeBlanksAndAddNoKeys) {
  TUlaz u;
  u.Projekt.Projektant = "Ana Anić,\r\nmag. ing.\n[Lemvara]\nb=99";
  u.Projekt.Kontrolirao = "Ivo\rIvić";
  const TUlaz procitan = UlazIzSadrzaja(SadrzajUlaza(u));
  EXPECT_EQ(procitan.Projekt.Projektant, "Ana Anić,  mag. ing. [Lemvara] b=99");
  EXPECT_EQ(procitan.Projekt.Kontrolirao, "Ivo Ivić");
  EXPECT_EQ(procitan.b, 12);
}

TEST(ProjektDatoteke, SavedAndOpenedThroughTheDisk) {
  const std::filesystem::path put = std::filesystem::path(::testing::TempDir()) /
                                    ("projekt_" + std::to_string(::getpid()) + ".lmv");
  TUlaz u;
  u.L = 450;
  u.Projekt = Svi(" ćevap");
  ASSERT_EQ(SpremiUlaz(put, u), "");
  TUlaz procitan;
  ASSERT_EQ(UcitajUlaz(put, procitan), "");
  EXPECT_EQ(procitan.Projekt, u.Projekt);
  EXPECT_EQ(procitan.L, 450);
  // Opening a file without the section clears what was there.
  ASSERT_EQ(SpremiUlaz(put, TUlaz{}), "");
  ASSERT_EQ(UcitajUlaz(put, procitan), "");
  EXPECT_EQ(procitan.Projekt, TProjekt{});
  std::filesystem::remove(put);
}

}  // namespace

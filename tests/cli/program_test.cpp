// The built program as a user starts it: what it loads at start, and that
// --docx still finds everything it loads later.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Izlaz(const std::string& naredba) {
  FILE* cijev = popen(naredba.c_str(), "r");
  if (cijev == nullptr) return {};
  std::string t;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, cijev)) > 0;) t.append(buf, n);
  pclose(cijev);
  return t;
}

TEST(Program, StartsWithoutQtAndWithoutLibzip) {
  // The dynamic loader lists what it would load, as ldd does, and stops.
  const std::string ucitano =
      Izlaz(std::string("LD_TRACE_LOADED_OBJECTS=1 '") + LEMVARA_CLI + "' 2>&1");
  ASSERT_NE(ucitano.find("libc.so"), std::string::npos) << ucitano;
  for (const char* knjiznica : {"libQt", "libicu"}) {
    EXPECT_EQ(ucitano.find(knjiznica), std::string::npos) << knjiznica << "\n" << ucitano;
  }
  if (LEMVARA_ZIP_ON_DEMAND) {
    for (const std::string knjiznica : {"libzip", "libcrypto", "libstdc++"}) {
#ifdef __SANITIZE_ADDRESS__
      // The sanitizer's own runtime brings the shared C++ runtime along.
      if (knjiznica == "libstdc++") continue;
#endif
      EXPECT_EQ(ucitano.find(knjiznica), std::string::npos) << knjiznica << "\n" << ucitano;
    }
  }
}

TEST(Program, DocxLoadsWhatItNeedsWhenItWritesAReport) {
  const fs::path mapa =
      fs::temp_directory_path() /
      ("lemvara_program_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(mapa);
  const fs::path izvjestaj = mapa / "izvjestaj.docx";
  // Started through a link in another folder, as from a PATH folder; "-"
  // reads a default input file; the template lies beside the real program.
  const fs::path veza = mapa / "lemvara-cli";
  fs::create_symlink(LEMVARA_CLI, veza);
  const std::string poruke = Izlaz("printf '[Lemvara]\\r\\n' | '" + veza.string() + "' --docx '" +
                                   izvjestaj.string() + "' - 2>&1; echo status=$?");
  EXPECT_EQ(poruke, "status=0\n");
  std::ifstream f(izvjestaj, std::ios::binary);
  char potpis[2] = {};
  f.read(potpis, 2);
  EXPECT_EQ(std::string(potpis, 2), "PK");
  f.close();
  fs::remove_all(mapa);
}

}  // namespace

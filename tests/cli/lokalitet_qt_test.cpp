// Run by CTest once for each locale, named by LC_ALL: the command line's
// number symbols must be the window's under the same environment.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <string>

#include "uLokalitet.h"

using namespace lemvara;

namespace {

TEST(LokalitetKaoProzor, SymbolsAreThoseOfQLocaleSystem) {
  const char* lcAll = std::getenv("LC_ALL");
  ASSERT_NE(lcAll, nullptr) << "CTest sets LC_ALL";
  if (std::setlocale(LC_ALL, "") == nullptr) GTEST_SKIP() << lcAll << " is not installed";

  const QLocale prozor = QLocale::system();
  // Both must have read the named locale, not fallen back to C.
  const std::string ime(lcAll);
  if (ime != "C") {
    ASSERT_EQ(prozor.name().toStdString(), ime.substr(0, ime.find('.')));
  }

  const TSimboli s = SimboliLokaliteta();
  EXPECT_EQ(s.decimalni, prozor.decimalPoint().toStdString());
  EXPECT_EQ(s.grupa, prozor.groupSeparator().toStdString());
}

}  // namespace

#include "ProzorTest.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lemvara;

namespace prozor_test {

void DatotekeTest::TearDown() {
  // Whatever a test made read-only must go with the folder.
  QDir mapa(mapa_.path());
  for (const QFileInfo& f : mapa.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile::setPermissions(f.absoluteFilePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ProzorTest::TearDown();
}

DatotekeTest::TPonovljeno DatotekeTest::PonoviKaoKorisnik() {
  if (::geteuid() != 0) return TPonovljeno::Ne;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filtar =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  constexpr uid_t nitko = 65534;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe after a fork until the new program runs.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nitko) != 0 || ::setuid(nitko) != 0) ::_exit(77);
    ::execl("/proc/self/exe", "ui_test", filtar.c_str(), static_cast<char*>(nullptr));
    ::_exit(78);
  }
  if (pid < 0) return TPonovljeno::NeMoze;
  int stanje = 0;
  ::waitpid(pid, &stanje, 0);
  if (WIFEXITED(stanje) && WEXITSTATUS(stanje) == 77) return TPonovljeno::NeMoze;
  EXPECT_TRUE(WIFEXITED(stanje) && WEXITSTATUS(stanje) == 0)
      << "the test failed as an ordinary user (see its output above)";
  return TPonovljeno::Da;
}

}  // namespace prozor_test

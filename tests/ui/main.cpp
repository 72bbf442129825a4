// One QApplication for all window tests, on the offscreen platform, with the
// locale fixed to Croatian.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
  // No test needs a display; the test listing at build time runs this too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplikacija(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
  return RUN_ALL_TESTS();
}

// Lemvara: design check of a timber roof purlin. One window; no saved
// settings. An input file named on the command line is opened at start.
#include <QApplication>

#include "Udrvo.h"
#include "lemvara_config.h"
#include "uPokretanje.h"

using namespace lemvara;

int main(int argc, char* argv[]) {
  QApplication aplikacija(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lemvara"));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(
      QString::fromLatin1(kIdAplikacije.data(), kIdAplikacije.size()));
  UcitajPrijevodQt(aplikacija);
  TFormGlavna FormGlavna;
  FormGlavna.show();
  OtvoriIzArgumenata(FormGlavna, QApplication::arguments());
  return QApplication::exec();
}

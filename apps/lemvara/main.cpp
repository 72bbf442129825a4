// Lemvara: design check of a timber roof purlin. One window; no command
// line, no saved settings.
#include <QApplication>

#include "Udrvo.h"

using namespace lemvara;

int main(int argc, char* argv[]) {
  QApplication aplikacija(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lemvara"));
  TFormGlavna FormGlavna;
  FormGlavna.show();
  return QApplication::exec();
}

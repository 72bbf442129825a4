#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <iostream>

#include "uKomandnaLinija.h"

int main(int argc, char* argv[]) {
  // The user's number symbols, as the window takes them.
  const QLocale lokal = QLocale::system();
  TSimboli simboli;
  simboli.decimalni = lokal.decimalPoint().toStdString();
  simboli.grupa = lokal.groupSeparator().toStdString();

  // The report template lies beside the program itself.
  QString program = QString::fromLocal8Bit(argv[0]);
  if (!program.contains('/')) program = QStandardPaths::findExecutable(program);
  const std::string predlozak =
      (QFileInfo(program).canonicalPath() + "/Lemvara_predlozak.docx").toStdString();

  std::ios::sync_with_stdio(false);
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  return PokreniKomandnuLiniju(argumenti, std::cin, std::cout, std::cerr, simboli, predlozak);
}

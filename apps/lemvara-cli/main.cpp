#include <QLocale>
#include <iostream>

#include "uKomandnaLinija.h"

int main(int argc, char* argv[]) {
  // The user's number symbols, as the window takes them.
  const QLocale lokal = QLocale::system();
  TSimboli simboli;
  simboli.decimalni = lokal.decimalPoint().toStdString();
  simboli.grupa = lokal.groupSeparator().toStdString();

  std::ios::sync_with_stdio(false);
  const std::vector<std::string> argumenti(argv + 1, argv + argc);
  return PokreniKomandnuLiniju(argumenti, std::cin, std::cout, std::cerr, simboli);
}

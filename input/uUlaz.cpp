#include "uUlaz.h"

#include "uBrojevi.h"

namespace lemvara {

std::string IspraviOdizanje(TUlaz& u, std::string_view decimalni) {
  if (!(u.wMinus > 0)) return {};
  u.wMinus = -u.wMinus;
  return "Vjetar w- (odizanje) treba upisati kao negativnu vrijednost.\r\nUzima se w- = " +
         BrojUTekst(u.wMinus, decimalni);
}

}  // namespace lemvara

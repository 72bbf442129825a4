#include "uUlaz.h"

#include "uBrojevi.h"

namespace lemvara {

std::string PorukaOdizanja(double uzeto, std::string_view decimalni, std::string_view prijelom) {
  return "Vjetar w- (odizanje) treba upisati kao negativnu vrijednost." + std::string(prijelom) +
         "Uzima se w- = " + BrojUTekst(uzeto, decimalni);
}

std::string IspraviOdizanje(TUlaz& u, std::string_view decimalni) {
  if (!(u.wMinus > 0)) return {};
  u.wMinus = -u.wMinus;
  u.Neprocitani.push_back({"wMinus", &TUlaz::wMinus, TVrstaKljuca::Odizanje, u.wMinus});
  return PorukaOdizanja(u.wMinus, decimalni, "\r\n");
}

}  // namespace lemvara

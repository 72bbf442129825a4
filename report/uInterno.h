// What the reporting sources share and callers outside report/ do not see:
// the appending forms of the number texts (each text is written straight
// into the report or field being built, with no string of its own) and the
// lookup of a governing combination. uVrijednosti.h does not include this.
#pragma once

#include <string>

#include "uBrojTekst.h"
#include "uProracun.h"

namespace lemvara::interno {

// Append the text that FormatirajBroj, PostotakTekst and IzrazKombinacije
// return; those are thin calls of these.
void DodajFormatirano(std::string& out, int kod, double v, const TSimboli& s);
// `razmak` goes between the number and "%": a space, or in the Word fields
// a no-break space, so the sign never wraps onto a line of its own.
void DodajPostotak(std::string& out, double eta, std::string_view razmak = " ");
void DodajIzraz(std::string& out, const TKombinacija& k, const TSimboli& s);

// Appends `n` in decimal digits, with no symbols.
void DodajCijeli(std::string& out, int n);

// Whether a utilisation passes: the rule behind OcjenaTekst.
inline bool Prolazi(double eta) { return eta <= GranicaIskoristenosti; }

// Combination number 1..5 of the result; an empty one for any other number,
// so that a result that never came from the calculation cannot read past
// the array.
inline const TKombinacija& KombinacijaBroj(const TRezultat& r, int broj) {
  static const TKombinacija prazna;
  return (broj >= 1 && broj <= BrojKombinacija) ? r.Kombinacije[broj - 1] : prazna;
}

}  // namespace lemvara::interno

// The name=value field list that fills the Word report template: one entry
// per placeholder "{name}", every value final display text (numbers
// formatted, no units), in a fixed order.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "uBrojTekst.h"
#include "uProracun.h"

namespace lemvara {

// A calendar date in local time: day 1..31, month 1..12, year e.g. 2027.
struct TDatum {
  int dan = 1;
  int mjesec = 1;
  int godina = 2000;
};

// Today's date by the local clock and time zone.
[[nodiscard]] TDatum DanasnjiDatum();

// One verdict sentence for a check, e.g. "Presjek 120/140 mm (C24)
// zadovoljava provjeru nosivosti na posmik, iskoristivost 23 %.". `fraza` is
// the check as a noun phrase in the accusative; section and class come from
// `r`; a failing utilisation adds the advice to enlarge the section.
[[nodiscard]] std::string ZakljucakProvjere(std::string_view fraza, const TRezultat& r, double eta,
                                            const TSimboli& simboli);

// Appends the entry `ime` + "=" + `vrijednost` to `polja`. Nothing is escaped
// or checked; the value may itself contain "=".
void DodajPolje(std::vector<std::string>& polja, std::string_view ime, std::string_view vrijednost);

// Entries that the number inputs of BrojeviUlaza write: one for each that
// names a field.
inline constexpr int BrojPoljaUlaza = static_cast<int>(
    std::ranges::count_if(BrojeviUlaza, [](const TBrojUlaza& b) { return !b.Polje.empty(); }));

// Entries that do not come from BrojeviUlaza: text inputs, results, verdicts.
inline constexpr int BrojOstalihPolja = 208;

// Number of entries that PopuniPolja always writes.
inline constexpr int BrojPolja = BrojOstalihPolja + BrojPoljaUlaza;

// Empties `polja`, then appends the BrojPolja name=value entries describing
// the calculation, in their fixed order, as final display text (numbers
// formatted, no units). "datum" is `datum` as "dd.mm.yyyy." (the same under
// all symbols). Call it only with a result for which Proracunaj gave an empty
// message; `u` is the input it was computed from.
void PopuniPolja(const TUlaz& u, const TRezultat& r, std::vector<std::string>& polja,
                 const TSimboli& simboli, const TDatum& datum = DanasnjiDatum());

// The same entries as a new list.
[[nodiscard]] std::vector<std::string> PopuniPolja(const TUlaz& u, const TRezultat& r,
                                                   const TSimboli& simboli,
                                                   const TDatum& datum = DanasnjiDatum());

}  // namespace lemvara

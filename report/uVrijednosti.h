// Reporting: one calculation (a TUlaz and the TRezultat computed from it) as
// Croatian texts — numbers by precision code, percentages, verdict words and
// sentences, the 27-line plain-text report and the name=value field list that
// fills the Word template.
//
// All texts are UTF-8. Every column width of the report counts characters
// (code points: "č" and "·" count one each), never bytes. Multi-line texts use
// CR LF. The decimal and grouping symbols are always passed in (TSimboli);
// nothing here reads or changes the process locale, so results depend on the
// arguments alone. Every routine is a pure function: it returns a new string
// and changes nothing else (only DodajPolje and PopuniPolja write to the list
// they are given). None of them fails or throws (other than std::bad_alloc).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uProracun.h"

namespace lemvara {

// The user's number symbols, UTF-8 (a symbol may be several bytes, e.g. a
// no-break space as grouping). The programs take them from QLocale::system();
// the defaults are the Croatian ones.
struct TSimboli {
  std::string decimalni = ",";  // decimal separator
  std::string grupa = ".";      // thousands separator, only used by code 0
};

// A calendar date in local time: day 1..31, month 1..12, year e.g. 2027.
struct TDatum {
  int dan = 1;
  int mjesec = 1;
  int godina = 2000;
};

// Today's date by the local clock and time zone.
TDatum DanasnjiDatum();

// The value as text by precision code: 0 "#,##0" (whole, grouped by
// thousands), 1 "0.0", 2 "0.00", 3 "0.000", any other code "0.0000".
// Rounded to the nearest, ties away from zero, decided on the value's
// 18-significant-digit decimal form (0.125 -> "0,13", 2.675 -> "2,67").
// A value that rounds to zero has no sign ("-0.004" -> "0,00"). NaN and
// infinities give "NAN", "INF" and "-INF".
std::string FormatirajBroj(int kod, double vrijednost, const TSimboli& simboli);

// "ZADOVOLJAVA" when the utilisation (1.0 = 100 %) is at most
// GranicaIskoristenosti, otherwise (also for NaN) "NE ZADOVOLJAVA".
std::string OcjenaTekst(double eta);

// The utilisation as a whole-number percentage and " %": 0.853 -> "85 %",
// 1.004 -> "100 %". Takes no symbols: the pattern "0" writes neither a
// decimal nor a grouping symbol.
std::string PostotakTekst(double eta);

// The combination's expression, terms "G", "S", "W+", "W-" in this order,
// each as factor (at least one, at most three decimals) + "·" + symbol,
// joined by " + "; a term whose |factor| < 1e-9 is left out. Example:
// "1,35·G + 1,5·S". Empty when all four factors are below that bound.
std::string IzrazKombinacije(const TKombinacija& k, const TSimboli& simboli);

// One verdict sentence for a check, e.g. "Presjek 120/140 mm (C24)
// zadovoljava provjeru nosivosti na posmik, iskoristivost 23 %.". `fraza` is
// the check as a noun phrase in the accusative; section and class come from
// `r`; a failing utilisation adds the advice to enlarge the section.
std::string ZakljucakProvjere(std::string_view fraza, const TRezultat& r, double eta,
                              const TSimboli& simboli);

// One check line of the report, ending in CR LF: the label left-aligned in 38
// characters, a space, the percentage right-aligned in 8, three spaces, the
// verdict word left-aligned in 15, a space and the detail text. Widths are
// minimums: a longer text is written whole and shifts the rest.
std::string RedakProvjere(std::string_view oznaka, std::string_view detalj, double eta);

// Appends the entry `ime` + "=" + `vrijednost` to `polja`. Nothing is escaped
// or checked; the value may itself contain "=".
void DodajPolje(std::vector<std::string>& polja, std::string_view ime, std::string_view vrijednost);

// The plain-text report of one successful calculation: 27 lines separated by
// CR LF, none after the last. Reads only Naslov and KlasaUporabe of `u`.
// Call it only with a result for which Proracunaj gave an empty message.
std::string IzvjestajTekst(const TUlaz& u, const TRezultat& r, const TSimboli& simboli);

// Number of entries that PopuniPolja always writes.
inline constexpr int BrojPolja = 230;

// Empties `polja`, then appends the BrojPolja name=value entries describing
// the calculation, in their fixed order, as final display text (numbers
// formatted, no units). "datum" is `datum` as "dd.mm.yyyy." (the same under
// all symbols). Call it only with a result for which Proracunaj gave an empty
// message; `u` is the input it was computed from.
void PopuniPolja(const TUlaz& u, const TRezultat& r, std::vector<std::string>& polja,
                 const TSimboli& simboli, const TDatum& datum = DanasnjiDatum());

}  // namespace lemvara

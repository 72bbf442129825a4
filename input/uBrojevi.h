// Number texts of input editing and of input files.
//
// Edit boxes show numbers in the user's notation (the decimal symbol comes
// from the caller, who takes it from the user's locale); input files always
// use a point. Nothing here reads global locale state, so the results are
// the same in every process and thread.
#pragma once

#include <string>
#include <string_view>

namespace lemvara {

// The text an edit box shows for `x`: rounded to 15 significant digits,
// trailing zeros removed, a minus sign when negative, no grouping. Fixed
// notation for 0 and magnitudes from 0.0001 below 10^15, otherwise one digit,
// the decimals, "E" and the exponent (0.00001 → "1E-5", 1e20 → "1E20").
// `decimalni` is the decimal symbol (UTF-8, e.g. "," or "."). NaN and the
// infinities give "NAN", "INF" and "-INF", which TekstUBroj does not accept.
std::string BrojUTekst(double x, std::string_view decimalni);

// The text an input file stores for `x`: BrojUTekst with "." as the decimal
// symbol. A value of up to 15 significant digits reads back as the same double.
std::string BrojZaDatoteku(double x);

// Parses a typed number. Leading and trailing blanks and control characters
// are ignored; "." and "," (and `decimalni`, the user's decimal symbol, UTF-8)
// all count as the decimal separator. Accepted: an optional sign, digits with
// at most one separator, an optional exponent ("e" or "E", optional sign,
// digits), nothing else; "inf", "nan", "0x10", inner blanks, a bare separator
// or exponent letter and values too large for a double fail. A value too
// small for a double reads as 0. Returns false and leaves `vrijednost`
// unchanged on failure.
bool TekstUBroj(std::string_view tekst, double& vrijednost, std::string_view decimalni = ".");

// TekstUBroj, or `zadano` when `tekst` is not a number.
double TekstUBrojIliZadano(std::string_view tekst, double zadano);

}  // namespace lemvara

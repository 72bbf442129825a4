// The section "Otpornost na požar" of the Word and PDF reports: the
// effective section of the reduced cross-section method, the strengths in
// fire, the accidental combinations and each check of its governing
// combination with the values put in and the clauses of EN 1995-1-2,
// EN 1995-1-1 and EN 1990. The plain-text report does not print it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "uBrojTekst.h"
#include "uPozar.h"

namespace lemvara {

// The heading of the section.
inline constexpr std::string_view NaslovPozara = "Otpornost na požar";

// One check of the section: the formulas with the values put in and its
// clause, then the verdict sentence, set apart as the other checks' are.
struct TProvjeraPozara {
  std::vector<std::string> Retci;
  std::string Ocjena;
};

// The section for the successful result `r` of an input and its fire check
// `p` = ProracunajPozar(input, r), UTF-8, numbers with `simboli`, symbols'
// subscripts marked (uUvrsteno.h). Each line is one step: text at the
// margin, a formula starting with a tab. Empty when no fire resistance is
// asked for (p.t = 0). Never fails.
struct TOdjeljakPozara {
  // The resistance asked for and the effective section, the strengths in
  // fire, the accidental combinations: one block each.
  std::vector<std::vector<std::string>> Uvod;
  // Bending, shear and lateral-torsional buckling of their governing
  // combinations; none when the section burns through.
  std::vector<TProvjeraPozara> Provjere;
  // The section's verdict line: the largest utilisation and its check, or
  // the message of a section that burns through.
  std::string Ocjena;
};
[[nodiscard]] TOdjeljakPozara OdjeljakPozara(const TRezultat& r, const TPozar& p,
                                             const TSimboli& simboli);

// A sketch of the effective section in characters for a monospaced font:
// the section drawn to scale (a character cell taken twice as high as it is
// wide), the charred and zero-strength layer "▒" on the exposed sides, the
// effective section "█", the roof deck "═" over a top that fire does not
// reach, and the dimensions beside it. Empty when p.t = 0.
[[nodiscard]] std::vector<std::string> SkicaPozara(const TRezultat& r, const TPozar& p,
                                                   const TSimboli& simboli);

// The values of the fire section's fields of the report (lines joined by
// vertical tabs, the line break within a paragraph). The section is one
// paragraph of runs, so that nothing of it is left at t = 0: "pozar" and
// each check's "pozarV", "pozarL" in plain text, each ending a line, their
// verdicts "pozarOcjenaM", "pozarOcjenaV", "pozarOcjenaL" set apart in the
// verdicts' italics, and the section's verdict "pozarOcjena" last.
struct TPoljaPozara {
  std::string Naslov;    // "pozarnaslov": a line break, the heading with the resistance asked for
  std::string Skica;     // "pozarskica": SkicaPozara
  std::string Odjeljak;  // "pozar": the blocks of Uvod and the first check, a blank line between
  std::string ProvjeraV, ProvjeraL;  // "pozarV", "pozarL": the other checks, after a blank line
  std::string OcjenaM, OcjenaV, OcjenaL;  // "pozarOcjenaM", "pozarOcjenaV", "pozarOcjenaL"
  std::string Ocjena;                     // "pozarOcjena": after a blank line
  // The fire checks' rows under the summary table, which a table row
  // could not leave out at t = 0: "sazetakPozar", the heading line, then for
  // each check "pozarRedM", "pozarRedV", "pozarRedL" (name, clause, governing
  // combination, utilisation, verdict word, tab-separated as the columns)
  // and "pozarOznM", "pozarOznV", "pozarOznL" (the failure mark "✗", red, and the line's end).
  std::string Sazetak;
  std::array<std::string, BrojProvjeraPozara> Redovi, Oznake;
  std::string Pretpostavka;  // "pozarpretpostavka": the general part's assumption on fire
                             // resistance and anchorage
  // "zakljucakPozar": empty, kept for templates that hold it; the report's
  // conclusion "zakljucak_r" gives the verdict over the normal and fire
  // checks and the check that governs both.
  std::string Zakljucak;
};

// The fields for the input `u` and its successful result `r`. With no fire
// resistance asked for all but the assumption are empty, and it says,
// as the report always has, that fire resistance is not covered. Never
// fails.
[[nodiscard]] TPoljaPozara PoljaPozara(const TUlaz& u, const TRezultat& r, const TSimboli& simboli);

}  // namespace lemvara

#include "uLokalitet.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <clocale>
#include <string>

namespace lemvara {

namespace {

bool SamoAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool JeUtf8(std::string_view kodnaStranica) {
  return kodnaStranica == "UTF-8" || kodnaStranica == "utf-8" || kodnaStranica == "UTF8" ||
         kodnaStranica == "utf8";
}

// `s` from `kodnaStranica` to UTF-8; empty when the converter is missing or
// the bytes are not valid there. ASCII passes through without a converter:
// almost every locale spells its symbols so.
std::string UUtf8(std::string_view s, std::string_view kodnaStranica) {
  if (SamoAscii(s) || JeUtf8(kodnaStranica)) return std::string(s);
  const iconv_t cd = iconv_open("UTF-8", std::string(kodnaStranica).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string ulaz(s);
  std::string izlaz(4 * s.size(), '\0');
  char* u = ulaz.data();
  size_t uPreostalo = ulaz.size();
  char* i = izlaz.data();
  size_t iPreostalo = izlaz.size();
  const size_t r = iconv(cd, &u, &uPreostalo, &i, &iPreostalo);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return {};
  izlaz.resize(izlaz.size() - iPreostalo);
  return izlaz;
}

}  // namespace

TSimboli SimboliIzKnjiznice(std::string_view decimalni, std::string_view grupa,
                            std::string_view kodnaStranica) {
  TSimboli s;
  s.decimalni = UUtf8(decimalni, kodnaStranica);
  if (s.decimalni.empty()) s.decimalni = ".";
  s.grupa = UUtf8(grupa, kodnaStranica);
  if (s.grupa.empty()) s.grupa = s.decimalni == "," ? "." : ",";
  return s;
}

TSimboli SimboliLokaliteta() {
  // Only the two categories the symbols need, and the process locale stays
  // "C": loading every category took a third of a short run.
  locale_t l = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", nullptr);
  // A category naming a missing locale fails the whole call; the numeric
  // one alone still gives the symbols.
  if (l == nullptr) l = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (l == nullptr) return SimboliIzKnjiznice(".", "", "ANSI_X3.4-1968");
  TSimboli s = SimboliIzKnjiznice(nl_langinfo_l(RADIXCHAR, l), nl_langinfo_l(THOUSEP, l),
                                  nl_langinfo_l(CODESET, l));
  freelocale(l);
  return s;
}

}  // namespace lemvara

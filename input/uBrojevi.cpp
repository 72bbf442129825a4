#include "uBrojevi.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace lemvara {

namespace {

constexpr int kZnacajnihZnamenki = 15;

bool JeBjelina(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool JeZnamenka(char c) { return c >= '0' && c <= '9'; }

std::string_view Obrezi(std::string_view t) {
  while (!t.empty() && JeBjelina(t.front())) t.remove_prefix(1);
  while (!t.empty() && JeBjelina(t.back())) t.remove_suffix(1);
  return t;
}

// Decimal exponent of the leading digit of a validated unsigned number text
// ("0.00012e3" → -1), used only to tell an underflow from an overflow.
long long RedVelicine(std::string_view t) {
  long long cijeli = 0;  // significant digits before the point
  long long nule = 0;    // zeros after the point before the first digit
  bool uDecimalama = false;
  bool pocelo = false;
  std::size_t i = 0;
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    const char c = t[i];
    if (c == '.') {
      uDecimalama = true;
    } else if (!pocelo) {
      if (c != '0') {
        pocelo = true;
        if (!uDecimalama) ++cijeli;
      } else if (uDecimalama) {
        ++nule;
      }
    } else if (!uDecimalama) {
      ++cijeli;
    }
  }
  long long eksponent = 0;
  if (i < t.size()) {
    ++i;
    bool negativan = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativan = t[i++] == '-';
    for (; i < t.size(); ++i) {
      if (eksponent < 1'000'000'000) eksponent = eksponent * 10 + (t[i] - '0');
    }
    if (negativan) eksponent = -eksponent;
  }
  return (cijeli > 0 ? cijeli - 1 : -nule - 1) + eksponent;
}

}  // namespace

std::string BrojUTekst(double x, std::string_view decimalni) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";

  // The shortest exact way to 15 correctly rounded digits: d.dddddddddddddde±X.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                               kZnacajnihZnamenki - 1);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t ePos = sci.find('e');
  std::string znamenke;
  for (char c : sci.substr(0, ePos)) {
    if (JeZnamenka(c)) znamenke += c;
  }
  while (znamenke.size() > 1 && znamenke.back() == '0') znamenke.pop_back();
  int eksponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  eksponent);

  std::string t;
  if (x < 0) t += '-';
  const int n = static_cast<int>(znamenke.size());
  if (eksponent >= -4 && eksponent < kZnacajnihZnamenki) {
    if (eksponent < 0) {
      t += '0';
      t += decimalni;
      t.append(static_cast<std::size_t>(-eksponent - 1), '0');
      t += znamenke;
    } else if (n <= eksponent + 1) {
      t += znamenke;
      t.append(static_cast<std::size_t>(eksponent + 1 - n), '0');
    } else {
      t.append(znamenke, 0, static_cast<std::size_t>(eksponent + 1));
      t += decimalni;
      t.append(znamenke, static_cast<std::size_t>(eksponent + 1));
    }
  } else {
    t += znamenke[0];
    if (n > 1) {
      t += decimalni;
      t.append(znamenke, 1);
    }
    t += 'E';
    t += std::to_string(eksponent);
  }
  return t;
}

std::string BrojZaDatoteku(double x) { return BrojUTekst(x, "."); }

bool TekstUBroj(std::string_view tekst, double& vrijednost, std::string_view decimalni) {
  const std::string_view obrezan = Obrezi(tekst);
  // Every accepted separator becomes "." for the conversion below.
  std::string t;
  t.reserve(obrezan.size());
  for (std::size_t i = 0; i < obrezan.size();) {
    if (!decimalni.empty() && obrezan.substr(i, decimalni.size()) == decimalni) {
      t += '.';
      i += decimalni.size();
    } else {
      t += obrezan[i] == ',' ? '.' : obrezan[i];
      ++i;
    }
  }

  // Strict grammar: [sign] digits [. digits] [e [sign] digits], at least one
  // digit before the exponent.
  std::size_t i = 0;
  bool negativan = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativan = t[i++] == '-';
  const std::size_t pocetak = i;
  int znamenki = 0;
  while (i < t.size() && JeZnamenka(t[i])) ++i, ++znamenki;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && JeZnamenka(t[i])) ++i, ++znamenki;
  }
  if (znamenki == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t eZnamenke = i;
    while (i < t.size() && JeZnamenka(t[i])) ++i;
    if (i == eZnamenke) return false;
  }
  if (i != t.size()) return false;

  // from_chars takes no "+" and is locale-free; the sign is applied after.
  std::string_view broj(t);
  broj.remove_prefix(pocetak);
  double v = 0;
  const auto r = std::from_chars(broj.data(), broj.data() + broj.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (RedVelicine(broj) >= 0) return false;  // too large for a double
    v = 0;                                     // too small: reads as zero
  } else if (r.ec != std::errc() || r.ptr != broj.data() + broj.size()) {
    return false;
  }
  vrijednost = negativan ? -v : v;
  return true;
}

double TekstUBrojIliZadano(std::string_view tekst, double zadano) {
  double v = zadano;
  return TekstUBroj(tekst, v) ? v : zadano;
}

}  // namespace lemvara

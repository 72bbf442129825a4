#include "uUvrsteno.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace lemvara {

namespace {

// The number symbols that make a text from_chars reads back.
const TSimboli kStrojni{".", ""};

// Precision code of FormatirajBroj for a count of decimals.
int Kod(int decimala) { return std::clamp(decimala, 0, 4); }

}  // namespace

std::string Broj(double v, int decimala, const TSimboli& s) {
  std::string t = FormatirajBroj(Kod(decimala), v, s);
  if (!t.empty() && t.front() == '-') t.replace(0, 1, Minus);
  return t;
}

double Zaokruzeno(double v, int decimala) {
  if (!std::isfinite(v)) return v;
  const std::string t = FormatirajBroj(Kod(decimala), v, kStrojni);
  double x = 0;
  std::from_chars(t.data(), t.data() + t.size(), x);
  return x;
}

std::string Relacija(double eta) {
  return eta <= GranicaIskoristenosti ? "\u00A0≤\u00A01" : "\u00A0>\u00A01";
}

std::string Postotak(double eta, const TSimboli& s) {
  std::string t = Broj(eta * 100, 1, s);
  // Thousands grouped as in every whole number of the report: "1.839,0 %".
  const std::size_t pocetak = t.starts_with(Minus) ? Minus.size() : 0;
  std::size_t kraj = t.find(s.decimalni, pocetak);
  if (kraj == std::string::npos) kraj = t.size();
  while (!s.grupa.empty() && kraj - pocetak > 3 &&
         std::isdigit(static_cast<unsigned char>(t[kraj - 4]))) {
    kraj -= 3;
    t.insert(kraj, s.grupa);
  }
  t += "\u00A0%";
  return t;
}

std::string Indeksi(std::string_view t) {
  constexpr std::string_view kKrajevi[] = {" ", "=", "(", ")", "|", "·", "/", "²", ";", "\u00A0"};
  std::string out;
  out.reserve(t.size() + 8);
  std::size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '_') {
      out += t[i++];
      continue;
    }
    ++i;
    out += PocetakIndeksa;
    while (i < t.size()) {
      const std::string_view ostatak = t.substr(i);
      bool kraj = false;
      for (std::string_view k : kKrajevi) kraj = kraj || ostatak.starts_with(k);
      // A sentence's comma or full stop: followed by a blank or the end.
      if ((t[i] == ',' || t[i] == '.') && (i + 1 == t.size() || t[i + 1] == ' ')) kraj = true;
      if (kraj) break;
      out += t[i++];
    }
    out += KrajIndeksa;
  }
  return out;
}

std::string NeprekinuteNorme(std::string_view t) {
  constexpr std::string_view kNbsp = "\u00A0", kCrtica = "\u2011";
  const auto znamenka = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  std::string out;
  out.reserve(t.size() + 16);
  std::size_t i = 0;
  while (i < t.size()) {
    const bool pocetak = i == 0 || !std::isalpha(static_cast<unsigned char>(t[i - 1]));
    if (!(pocetak && t.substr(i).starts_with("EN ") && znamenka(i + 3))) {
      out += t[i++];
      continue;
    }
    if (out.ends_with("HRN ")) out.replace(out.size() - 1, 1, kNbsp);
    out += "EN";
    out += kNbsp;
    for (i += 3; i < t.size() && (znamenka(i) || (t[i] == '-' && znamenka(i + 1))); ++i) {
      if (t[i] == '-') {
        out += kCrtica;
      } else {
        out += t[i];
      }
    }
  }
  return out;
}

TOperand Tocno(double v, int najmanje) {
  int d = najmanje;
  while (d < 4 && std::fabs(Zaokruzeno(v, d) - v) > 1e-9 * std::max(1.0, std::fabs(v))) ++d;
  return {v, d, true};
}

std::string Uvrsteno(std::string_view uzorak, std::initializer_list<TOperand> operandi,
                     double rezultat, int decimalaRezultata,
                     const std::function<double(std::span<const double>)>& racun,
                     const TSimboli& s) {
  return Uvrsteno(uzorak, std::span<const TOperand>(operandi.begin(), operandi.size()), rezultat,
                  decimalaRezultata, racun, s);
}

std::string Uvrsteno(std::string_view uzorak, std::span<const TOperand> operandi, double rezultat,
                     int decimalaRezultata,
                     const std::function<double(std::span<const double>)>& racun,
                     const TSimboli& s) {
  const double cilj = Zaokruzeno(rezultat, decimalaRezultata);
  std::vector<double> tiskano(operandi.size());
  int vise = 0;
  bool slaze = false;
  for (;; ++vise) {
    std::size_t i = 0;
    for (const TOperand& o : operandi) {
      tiskano[i++] = Zaokruzeno(o.v, o.stalan ? o.decimala : std::min(4, o.decimala + vise));
    }
    slaze = Zaokruzeno(racun(tiskano), decimalaRezultata) == cilj;
    if (slaze || vise == 2) break;
  }

  std::string out;
  auto o = operandi.begin();
  for (const char c : uzorak) {
    if (c == '#' && o != operandi.end()) {
      out += Broj(o->v, o->stalan ? o->decimala : std::min(4, o->decimala + vise), s);
      ++o;
    } else {
      out += c;
    }
  }
  // The result stays on the line of the last operand.
  out += "\u00A0=\u00A0";
  // Operands of four decimals that still do not give the result belong to
  // a result far from 1 (a utilisation of thousands of per cent): it is
  // printed with fewer decimals, as far as the operands give it.
  int decimala = decimalaRezultata;
  if (!slaze) {
    const double iz = racun(tiskano);
    for (int d = decimalaRezultata - 1; d >= 0; --d) {
      if (Zaokruzeno(iz, d) == Zaokruzeno(rezultat, d)) {
        decimala = d;
        break;
      }
    }
  }
  out += Broj(rezultat, decimala, s);
  return out;
}

}  // namespace lemvara

#include "uVrijednosti.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace lemvara {

namespace {

constexpr std::string_view Crlf = "\r\n";

// How the integer and fraction digits of a number are written.
enum class Oblik {
  Fiksno,     // "0", "0.0" .. "0.0000": exactly that many decimals, no grouping
  Grupirano,  // "#,##0": no decimals, integer digits grouped by thousands
  Skraceno,   // "0.0##": three decimals less trailing zeros, at least one kept
};

// The digits of round(a · 10^decimale) for a finite a >= 0, most
// significant first and without leading zeros ("0" for zero), written to the
// end of a buffer of at least 400 characters; returns the first digit.
//
// Rounding is to the nearest, ties up, decided on the 18-significant-digit
// decimal form of `a` rather than on its binary value: 2.675 is
// 2.67499999999999982 there and so rounds down, while 0.125 is exact and
// rounds up.
char* ZaokruzeneZnamenke(double a, int decimale, char* kraj) {
  static constexpr std::uint64_t Potencija10[] = {1, 10, 100, 1000, 10000};
  static constexpr double Granica[] = {1e14, 1e13, 1e12, 1e11, 1e10};

  // Fast exact path for the usual magnitudes. With a = m · 2^-k and
  // a · 10^decimale < 1e14, the tie (q + 1/2) · 10^-decimale has at most 15
  // significant digits, so it lies on the 18-digit grid; rounding to that
  // grid is monotonic, so the 18-digit form is at or above the tie exactly
  // when `a` is, or when `a` is below it by less than half a unit of the 18th
  // digit (at most 0.00005 in units of the last decimal here). Values inside
  // that band (true ties like 0.125 or 2.675 among them) take the general path.
  __extension__ typedef unsigned __int128 U128;
  std::uint64_t bitovi;
  std::memcpy(&bitovi, &a, sizeof a);
  const int binEksp = static_cast<int>((bitovi >> 52) & 0x7FF);
  if (a == 0) {
    *--kraj = '0';
    return kraj;
  }
  if (binEksp != 0 && a < Granica[decimale]) {
    const std::uint64_t m = (bitovi & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = binEksp - 1075;  // a = m · 2^e2
    std::uint64_t q = 0;
    bool brzo = true;
    if (e2 >= 0) {
      q = (m << e2) * Potencija10[decimale];
    } else if (e2 >= -72) {
      const int k = -e2;
      const U128 x = U128{m} * Potencija10[decimale];
      const U128 jedinica = U128{1} << k;
      q = static_cast<std::uint64_t>(x >> k);
      const U128 ostatak = x & (jedinica - 1);
      if (2 * ostatak >= jedinica) {
        ++q;
      } else if ((jedinica / 2 - ostatak) * 10000 < jedinica) {
        brzo = false;  // within 0.0001 of the tie: let the 18 digits decide
      }
    } else {
      brzo = false;
    }
    if (brzo) {
      char buf[24];
      const char* bk = std::to_chars(buf, buf + sizeof buf, q).ptr;
      const auto n = static_cast<std::size_t>(bk - buf);
      kraj -= n;
      std::memcpy(kraj, buf, n);
      return kraj;
    }
  }

  // General path: "d.ddddddddddddddddde±XX[X]" from to_chars, which is exact
  // and locale-independent, rounded half up in decimal.
  char sci[40];
  const char* sk = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 17).ptr;
  char znamenke[18];
  znamenke[0] = sci[0];
  std::memcpy(znamenke + 1, sci + 2, 17);
  int eksponent = 0;
  std::from_chars(sci[20] == '+' ? sci + 21 : sci + 20, sk, eksponent);

  // `zadrzati`: how many of the 18 digits lie at or above the last decimal
  // place written. The digits are built left to right from `m + 1`, leaving
  // `m[0]` for a carry, then moved to the end of the caller's buffer.
  char m[400];
  char* const pocetak = m + 1;
  char* mk = pocetak;
  char* mp = pocetak;
  const int zadrzati = eksponent + decimale + 1;
  if (zadrzati <= 0) {
    *mk++ = (zadrzati == 0 && znamenke[0] >= '5') ? '1' : '0';
  } else if (zadrzati >= 18) {
    std::memcpy(mk, znamenke, 18);
    mk += 18;
    std::memset(mk, '0', static_cast<std::size_t>(zadrzati - 18));
    mk += zadrzati - 18;
  } else {
    std::memcpy(mk, znamenke, static_cast<std::size_t>(zadrzati));
    mk += zadrzati;
    if (znamenke[zadrzati] >= '5') {
      char* p = mk;
      while (p != pocetak) {
        --p;
        if (*p == '9') {
          *p = '0';
        } else {
          ++*p;
          break;
        }
      }
      if (p == pocetak && *p == '0') {  // carried past the first digit
        mp = m;
        *mp = '1';
      }
    }
  }
  while (mp + 1 < mk && *mp == '0') ++mp;
  const auto n = static_cast<std::size_t>(mk - mp);
  kraj -= n;
  std::memmove(kraj, mp, n);
  return kraj;
}

// Appends `v` rounded to `decimale` decimals (0..4), ties away from zero, in
// the given form. A value that rounds to zero is written without a sign.
void DodajBroj(std::string& out, double v, int decimale, Oblik oblik, const TSimboli& s) {
  if (std::isnan(v)) {
    out += "NAN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
    return;
  }
  char buf[400];
  char* const kraj = buf + sizeof buf;
  const char* mp = ZaokruzeneZnamenke(std::fabs(v), decimale, kraj);
  const int duljina = static_cast<int>(kraj - mp);
  if (v < 0 && !(duljina == 1 && *mp == '0')) out += '-';

  const int cijelih = duljina > decimale ? duljina - decimale : 0;
  if (cijelih == 0) {
    out += '0';
  } else if (oblik == Oblik::Grupirano) {
    for (int i = 0; i < cijelih; ++i) {
      if (i > 0 && (cijelih - i) % 3 == 0) out += s.grupa;
      out += mp[i];
    }
  } else {
    out.append(mp, static_cast<std::size_t>(cijelih));
  }
  if (decimale == 0) return;

  char razlomak[8];
  const int vodecihNula = decimale - (duljina - cijelih);
  std::memset(razlomak, '0', static_cast<std::size_t>(vodecihNula));
  std::memcpy(razlomak + vodecihNula, mp + cijelih, static_cast<std::size_t>(duljina - cijelih));
  int pisati = decimale;
  if (oblik == Oblik::Skraceno) {
    while (pisati > 1 && razlomak[pisati - 1] == '0') --pisati;
  }
  out += s.decimalni;
  out.append(razlomak, static_cast<std::size_t>(pisati));
}

int DecimaleKoda(int kod) { return (kod >= 0 && kod <= 3) ? kod : 4; }

void DodajFormatirano(std::string& out, int kod, double v, const TSimboli& s) {
  DodajBroj(out, v, DecimaleKoda(kod), kod == 0 ? Oblik::Grupirano : Oblik::Fiksno, s);
}

void DodajCijeli(std::string& out, int n) {
  char buf[16];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void DodajPostotak(std::string& out, double eta) {
  static const TSimboli bezSimbola;  // "0" writes neither symbol
  DodajBroj(out, eta * 100, 0, Oblik::Fiksno, bezSimbola);
  out += " %";
}

bool Prolazi(double eta) { return eta <= GranicaIskoristenosti; }

// Characters of a UTF-8 text: every byte that does not continue a sequence.
std::size_t Znakova(std::string_view t) {
  std::size_t n = 0;
  for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void DodajLijevo(std::string& out, std::string_view t, std::size_t sirina) {
  out += t;
  const std::size_t n = Znakova(t);
  if (n < sirina) out.append(sirina - n, ' ');
}

void DodajDesno(std::string& out, std::string_view t, std::size_t sirina) {
  const std::size_t n = Znakova(t);
  if (n < sirina) out.append(sirina - n, ' ');
  out += t;
}

// Combination number 1..5 of the result; an empty one for any other number,
// so that a result that never came from the calculation cannot read past
// the array.
const TKombinacija& KombinacijaBroj(const TRezultat& r, int broj) {
  static const TKombinacija prazna;
  return (broj >= 1 && broj <= BrojKombinacija) ? r.Kombinacije[broj - 1] : prazna;
}

std::string_view NazivTrajanja(int indeks) {
  return (indeks >= 0 && indeks < BrojTrajanja) ? NaziviTrajanja[indeks] : std::string_view{};
}

// Appends one term of a combination expression whose text starts at
// `pocetak` in `tekst`: the factor by "0.0##", "·" and the symbol.
void DodajClan(std::string& tekst, std::size_t pocetak, double faktor, std::string_view simbol,
               const TSimboli& s) {
  if (std::fabs(faktor) < 1e-9) return;
  if (tekst.size() > pocetak) tekst += " + ";
  DodajBroj(tekst, faktor, 3, Oblik::Skraceno, s);
  tekst += "·";
  tekst += simbol;
}

void DodajIzraz(std::string& out, const TKombinacija& k, const TSimboli& s) {
  const std::size_t pocetak = out.size();
  DodajClan(out, pocetak, k.FaktorG, "G", s);
  DodajClan(out, pocetak, k.FaktorS, "S", s);
  DodajClan(out, pocetak, k.FaktorWp, "W+", s);
  DodajClan(out, pocetak, k.FaktorWm, "W-", s);
}

void DodajZakljucak(std::string& out, std::string_view fraza, const TRezultat& r, double eta,
                    const TSimboli& s) {
  out += "Presjek ";
  DodajFormatirano(out, 0, r.bmm, s);
  out += '/';
  DodajFormatirano(out, 0, r.hmm, s);
  out += " mm (";
  out += r.Materijal.Naziv;
  out += Prolazi(eta) ? ") zadovoljava " : ") NE ZADOVOLJAVA ";
  out += fraza;
  out += ", iskoristivost ";
  DodajPostotak(out, eta);
  out += Prolazi(eta) ? "." : ". Potrebno je povećati presjek ili kvalitetu drva.";
}

void DodajRedakProvjere(std::string& out, std::string_view oznaka, std::string_view detalj,
                        double eta) {
  DodajLijevo(out, oznaka, 38);
  out += ' ';
  std::string postotak;
  DodajPostotak(postotak, eta);
  DodajDesno(out, postotak, 8);
  out += "   ";
  DodajLijevo(out, Prolazi(eta) ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA", 15);
  out += ' ';
  out += detalj;
  out += Crlf;
}

// One row of the combination table: "%-4s %-32s %6s %8s %8s %8s %8s".
void DodajRedakTablice(std::string& out, std::string_view naziv, std::string_view izraz,
                       std::string_view kmod, std::string_view qz, std::string_view qy,
                       std::string_view my, std::string_view mz) {
  DodajLijevo(out, naziv, 4);
  out += ' ';
  DodajLijevo(out, izraz, 32);
  out += ' ';
  DodajDesno(out, kmod, 6);
  for (const std::string_view t : {qz, qy, my, mz}) {
    out += ' ';
    DodajDesno(out, t, 8);
  }
}

// Builds one field-list entry in place, so that a formatted value is written
// straight into its entry.
class TPolja {
 public:
  TPolja(std::vector<std::string>& polja, const TSimboli& s) : polja_(polja), s_(s) {}

  void Tekst(std::string_view ime, std::string_view vrijednost) {
    DodajPolje(polja_, ime, vrijednost);
  }
  void Broj(std::string_view ime, int kod, double v) { DodajFormatirano(Novo(ime), kod, v, s_); }
  void Cijeli(std::string_view ime, int n) { DodajCijeli(Novo(ime), n); }
  void Postotak(std::string_view ime, double eta) { DodajPostotak(Novo(ime), eta); }
  void Zakljucak(std::string_view ime, std::string_view fraza, const TRezultat& r, double eta) {
    DodajZakljucak(Novo(ime), fraza, r, eta, s_);
  }
  // An entry whose value the caller appends to the returned text.
  std::string& Novo(std::string_view ime) {
    std::string& e = polja_.emplace_back();
    e += ime;
    e += '=';
    return e;
  }

 private:
  std::vector<std::string>& polja_;
  const TSimboli& s_;
};

}  // namespace

TDatum DanasnjiDatum() {
  const std::time_t sada = std::time(nullptr);
  std::tm t{};
  localtime_r(&sada, &t);
  return TDatum{t.tm_mday, t.tm_mon + 1, t.tm_year + 1900};
}

std::string FormatirajBroj(int kod, double vrijednost, const TSimboli& simboli) {
  std::string t;
  DodajFormatirano(t, kod, vrijednost, simboli);
  return t;
}

std::string OcjenaTekst(double eta) { return Prolazi(eta) ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA"; }

std::string PostotakTekst(double eta) {
  std::string t;
  DodajPostotak(t, eta);
  return t;
}

std::string IzrazKombinacije(const TKombinacija& k, const TSimboli& simboli) {
  std::string t;
  DodajIzraz(t, k, simboli);
  return t;
}

std::string ZakljucakProvjere(std::string_view fraza, const TRezultat& r, double eta,
                              const TSimboli& simboli) {
  std::string t;
  DodajZakljucak(t, fraza, r, eta, simboli);
  return t;
}

std::string RedakProvjere(std::string_view oznaka, std::string_view detalj, double eta) {
  std::string t;
  DodajRedakProvjere(t, oznaka, detalj, eta);
  return t;
}

void DodajPolje(std::vector<std::string>& polja, std::string_view ime,
                std::string_view vrijednost) {
  std::string& e = polja.emplace_back();
  e.reserve(ime.size() + 1 + vrijednost.size());
  e += ime;
  e += '=';
  e += vrijednost;
}

std::string IzvjestajTekst(const TUlaz& u, const TRezultat& r, const TSimboli& s) {
  std::string t;
  t.reserve(2048);
  const auto f = [&](int kod, double v) { DodajFormatirano(t, kod, v, s); };

  t += "PRORAČUN LEMVARE - ";
  t += u.Naslov;
  t += Crlf;
  t += "Presjek ";
  f(0, r.bmm);
  t += '/';
  f(0, r.hmm);
  t += " mm, ";
  t += r.Materijal.Naziv;
  t += ", klasa uporabljivosti ";
  DodajCijeli(t, u.KlasaUporabe);
  t += ", L = ";
  f(0, r.Lmm);
  t += " mm\r\n\r\n";

  t += "Opterećenje po m' lemvare (kN/m):\r\n";
  t += "  G_k = ";
  f(3, r.Gk);
  t += "  (od toga vlastita težina ";
  f(3, r.gvl);
  t += ")\r\n";
  t += "  Q_k,s = ";
  f(3, r.Qks);
  t += "   Q_k,w+ = ";
  f(3, r.Qkwp);
  t += "   Q_k,w- = ";
  f(3, r.Qkwm);
  t += "\r\n\r\n";

  t += "Kombinacije GSN:\r\n";
  DodajRedakTablice(t, "", "izraz", "kmod", "qz", "qy", "My", "Mz");
  t += Crlf;
  std::string izraz, kmod, qz, qy, my, mz;
  for (const TKombinacija& k : r.Kombinacije) {
    for (std::string* x : {&izraz, &kmod, &qz, &qy, &my, &mz}) x->clear();
    DodajIzraz(izraz, k, s);
    DodajFormatirano(kmod, 2, k.kmod, s);
    DodajFormatirano(qz, 3, k.qz, s);
    DodajFormatirano(qy, 3, k.qy, s);
    DodajFormatirano(my, 3, k.My, s);
    DodajFormatirano(mz, 3, k.Mz, s);
    DodajRedakTablice(t, k.Naziv, izraz, kmod, qz, qy, my, mz);
    t += Crlf;
  }
  t += Crlf;

  t += "Provjere:\r\n";
  DodajRedakProvjere(t, "Dvoosno savijanje (6.11/6.12)", KombinacijaBroj(r, r.mM).Naziv, r.etaM);
  DodajRedakProvjere(t, "Posmik (6.13)", KombinacijaBroj(r, r.mV).Naziv, r.etaV);
  DodajRedakProvjere(t, "Bočno torzijsko izvijanje (6.33)", KombinacijaBroj(r, r.mL).Naziv,
                     r.etaLTB);
  DodajRedakProvjere(t, "Tlak okomito na vlakanca (6.3)", KombinacijaBroj(r, r.mC).Naziv, r.etaC90);
  const auto progib = [&](double w, double granica) {
    std::string d;
    DodajFormatirano(d, 2, w, s);
    d += " / ";
    DodajFormatirano(d, 2, granica, s);
    d += " mm";
    return d;
  };
  DodajRedakProvjere(t, "Trenutni progib w_inst,Q", progib(r.uinstQ, r.limI), r.etaI);
  DodajRedakProvjere(t, "Konačni neto progib w_net,fin", progib(r.ufin, r.limN), r.etaN);
  DodajRedakProvjere(t, "Konačni progib w_fin", progib(r.ufin, r.limF), r.etaF);
  t += Crlf;

  if (r.Fodiz > 0) {
    t += "Odizanje: potrebno sidrenje, F_t,d = ";
    f(2, r.Fodiz);
    t += " kN po osloncu.";
  } else {
    t += "Odizanje: nema.";
  }
  t += "\r\n\r\n";

  t += r.Zadovoljava ? "ZAKLJUČAK: presjek ZADOVOLJAVA (max. "
                     : "ZAKLJUČAK: presjek NE ZADOVOLJAVA (max. ";
  DodajPostotak(t, r.etaMax);
  t += ").";
  return t;
}

void PopuniPolja(const TUlaz& u, const TRezultat& r, std::vector<std::string>& polja,
                 const TSimboli& simboli, const TDatum& datum) {
  polja.clear();
  polja.reserve(BrojPolja);
  TPolja p(polja, simboli);
  const TMaterijal& mat = r.Materijal;

  // Title, date and inputs.
  p.Tekst("naslov", u.Naslov);
  {
    // "dd.mm.yyyy." whatever the symbols.
    char d[16];
    const auto dvije = [](char* o, int n) {
      o[0] = static_cast<char>('0' + (n / 10) % 10);
      o[1] = static_cast<char>('0' + n % 10);
    };
    dvije(d, datum.dan);
    d[2] = '.';
    dvije(d + 3, datum.mjesec);
    d[5] = '.';
    char* k = d + 6;
    if (datum.godina >= 0 && datum.godina < 1000) {
      for (int i = datum.godina < 10 ? 3 : datum.godina < 100 ? 2 : 1; i > 0; --i) *k++ = '0';
    }
    k = std::to_chars(k, d + sizeof d - 1, datum.godina).ptr;
    *k++ = '.';
    p.Tekst("datum", std::string_view(d, static_cast<std::size_t>(k - d)));
  }
  p.Tekst("klasa", mat.Naziv);
  p.Cijeli("ku", u.KlasaUporabe);
  p.Broj("b", 1, u.b);
  p.Broj("h", 1, u.h);
  p.Broj("bmm", 0, r.bmm);
  p.Broj("hmm", 0, r.hmm);
  p.Broj("alfa", 2, u.alfa);
  p.Broj("L", 1, u.L);
  p.Broj("Lmm", 0, r.Lmm);
  p.Broj("e", 1, u.e);
  p.Broj("gM", 2, u.GamaM);
  p.Broj("g", 2, u.g);
  p.Broj("s", 2, u.s);
  p.Broj("wp", 2, u.wPlus);
  p.Broj("wm", 2, u.wMinus);
  p.Tekst("trajS", NazivTrajanja(u.TrajSnijeg));
  p.Tekst("trajW", NazivTrajanja(u.TrajVjetar));
  p.Broj("gG", 2, u.GamaG);
  p.Broj("gGinf", 2, u.GamaGinf);
  p.Broj("gQ", 2, u.GamaQ);
  p.Broj("psi0s", 2, u.Psi0S);
  p.Broj("psi2s", 2, u.Psi2S);
  p.Broj("psi0w", 2, u.Psi0W);
  p.Broj("psi2w", 2, u.Psi2W);

  // Material.
  p.Broj("fmk", 1, mat.fmk);
  p.Broj("ft0k", 1, mat.ft0k);
  p.Broj("fc0k", 1, mat.fc0k);
  p.Broj("fc90k", 1, mat.fc90k);
  p.Broj("fvk", 1, mat.fvk);
  p.Broj("E0mean", 0, mat.E0mean);
  p.Broj("E005", 0, mat.E005);
  p.Broj("Gmean", 0, mat.Gmean);
  p.Broj("rhok", 0, mat.rhok);
  p.Broj("rhomean", 0, mat.rhomean);
  p.Tekst("vrstaDrva",
          mat.Lijepljeno ? "lijepljeno lamelirano drvo (HRN EN 14080)" : "puno drvo (HRN EN 338)");
  p.Tekst("khIzraz", mat.Lijepljeno ? "k_h = min[(600/h)^0,1 ; 1,1]  za h < 600 mm"
                                    : "k_h = min[(150/h)^0,2 ; 1,3]  za h < 150 mm");

  // Coefficients.
  p.Broj("khy", 3, r.khy);
  p.Broj("khz", 3, r.khz);
  p.Broj("kdef", 2, r.kdef);
  p.Broj("km", 2, r.km);
  p.Broj("kcr", 2, r.kcr);
  {
    const bool ima = u.KlasaUporabe >= 1 && u.KlasaUporabe <= 3;
    char ime[] = "kmod0";
    for (int i = 0; i < BrojTrajanja; ++i) {
      ime[4] = static_cast<char>('0' + i);
      p.Broj(ime, 2, ima ? TablicaKmod[u.KlasaUporabe - 1][i] : 0.0);
    }
  }

  // Cross-section.
  p.Broj("A", 0, r.A);
  p.Broj("Wy", 0, r.Wy);
  p.Broj("Wz", 0, r.Wz);
  p.Broj("Iy", 0, r.Iy);
  p.Broj("Iz", 0, r.Iz);

  // Characteristic line loads.
  p.Broj("gvl", 3, r.gvl);
  p.Broj("Gk", 3, r.Gk);
  p.Broj("Qks", 3, r.Qks);
  p.Broj("Qkwp", 3, r.Qkwp);
  p.Broj("Qkwm", 3, r.Qkwm);
  p.Broj("Gz", 3, r.Gz);
  p.Broj("Gy", 3, r.Gy);
  p.Broj("Sz", 3, r.Sz);
  p.Broj("Sy", 3, r.Sy);

  // The five combinations, "K1_opis" .. "K5_eC".
  for (int n = 1; n <= BrojKombinacija; ++n) {
    const TKombinacija& k = r.Kombinacije[n - 1];
    char ime[16] = {'K', static_cast<char>('0' + n), '_'};
    const auto naziv = [&ime](std::string_view sufiks) {
      std::memcpy(ime + 3, sufiks.data(), sufiks.size());
      return std::string_view(ime, 3 + sufiks.size());
    };
    DodajIzraz(p.Novo(naziv("opis")), k, simboli);
    p.Tekst(naziv("traj"), NazivTrajanja(k.traj));
    p.Broj(naziv("kmod"), 2, k.kmod);
    p.Broj(naziv("qz"), 3, k.qz);
    p.Broj(naziv("qy"), 3, k.qy);
    p.Broj(naziv("My"), 3, k.My);
    p.Broj(naziv("Mz"), 3, k.Mz);
    p.Broj(naziv("Vz"), 3, k.Vz);
    p.Broj(naziv("Vy"), 3, k.Vy);
    p.Broj(naziv("eM"), 3, k.eM);
    p.Broj(naziv("eV"), 3, k.eV);
    p.Broj(naziv("eL"), 3, k.eL);
    p.Broj(naziv("eC"), 3, k.eC);
  }

  // Biaxial bending, governing combination mM.
  const TKombinacija& km = KombinacijaBroj(r, r.mM);
  p.Tekst("mM", km.Naziv);
  p.Broj("mM_kmod", 2, km.kmod);
  p.Broj("mM_My", 3, std::fabs(km.My));
  p.Broj("mM_Mz", 3, std::fabs(km.Mz));
  p.Broj("sigmy", 2, km.sigmy);
  p.Broj("sigmz", 2, km.sigmz);
  p.Broj("fmyd", 2, km.fmyd);
  p.Broj("fmzd", 2, km.fmzd);
  p.Broj("eta611", 3, km.eta611);
  p.Broj("eta612", 3, km.eta612);
  p.Zakljucak("zakM", "provjeru nosivosti na dvoosno savijanje", r, r.etaM);

  // Shear, governing combination mV.
  const TKombinacija& kv = KombinacijaBroj(r, r.mV);
  p.Tekst("mV", kv.Naziv);
  p.Broj("mV_kmod", 2, kv.kmod);
  p.Broj("mV_Vz", 3, std::fabs(kv.Vz));
  p.Broj("mV_Vy", 3, std::fabs(kv.Vy));
  p.Broj("tauz", 3, kv.tauz);
  p.Broj("tauy", 3, kv.tauy);
  p.Broj("fvd", 2, kv.fvd);
  p.Broj("etaV", 3, kv.eV);
  p.Zakljucak("zakV", "provjeru nosivosti na posmik", r, r.etaV);

  // Lateral-torsional buckling, governing combination mL.
  const TKombinacija& kl = KombinacijaBroj(r, r.mL);
  p.Tekst("mL", kl.Naziv);
  p.Tekst("lefIzraz", kl.qz < 0 ? "l_ef = 0,9·L  (odizanje - tlačni je donji rub)"
                                : "l_ef = 0,9·L + 2·h  (opterećenje na tlačnom rubu)");
  p.Broj("lef", 0, kl.lef);
  p.Broj("sigcrit", 2, kl.sigcrit);
  p.Broj("lamrel", 3, kl.lamrel);
  p.Broj("kcrit", 3, kl.kcrit);
  p.Broj("mL_sigmy", 2, kl.sigmy);
  p.Broj("mL_sigmz", 2, kl.sigmz);
  p.Broj("mL_fmyd", 2, kl.fmyd);
  p.Broj("mL_fmzd", 2, kl.fmzd);
  p.Broj("etaLTB", 3, kl.eL);
  p.Tekst("napLTB",
          kl.Pridrzan ? "Tlačni (gornji) rub je bočno pridržan pokrovom, pa je k_crit = 1,0."
          : u.GornjiRubPridrzan ? "Kod odizanja je tlačni donji rub nepridržan - k_crit se računa."
                                : "Tlačni rub nije bočno pridržan - k_crit se računa prema izrazu "
                                  "(6.34).");
  p.Zakljucak("zakLTB", "provjeru bočnog torzijskog izvijanja", r, r.etaLTB);

  // Compression perpendicular to the grain at the bearing, combination mC.
  const TKombinacija& kc = KombinacijaBroj(r, r.mC);
  p.Tekst("mC", kc.Naziv);
  p.Broj("la", 0, u.DuljinaLezaja);
  p.Broj("lef90", 0, r.lef90);
  p.Broj("Aef90", 0, r.Aef90);
  p.Broj("Fc90", 3, kc.Fc90);
  p.Broj("sigc90", 3, kc.sigc90);
  p.Broj("fc90d", 2, kc.fc90d);
  p.Broj("kc90", 2, u.kc90);
  p.Broj("etaC90", 3, r.etaC90);
  p.Zakljucak("zakC", "provjeru tlaka okomito na vlakanca na ležaju", r, r.etaC90);

  // Uplift.
  p.Broj("K5_qzAbs", 3, std::fabs(r.Kombinacije[4].qz));
  if (r.Fodiz > 0) {
    std::string& e = p.Novo("odizanje");
    e += "U kombinaciji K5 rezultanta djeluje od krova (odizanje). Lemvaru je potrebno usidriti "
         "na svakom osloncu za proračunsku vlačnu silu Ft,d = ";
    DodajFormatirano(e, 2, r.Fodiz, simboli);
    e += " kN.";
  } else {
    p.Tekst("odizanje", "U kombinaciji K5 rezultanta djeluje prema krovu - nema odizanja lemvare.");
  }
  p.Broj("Fodiz", 2, r.Fodiz);

  // Deflections.
  p.Broj("uGzM", 2, r.uGzM);
  p.Broj("uGyM", 2, r.uGyM);
  p.Broj("uSzM", 2, r.uSzM);
  p.Broj("uSyM", 2, r.uSyM);
  p.Broj("uWzM", 2, r.uWzM);
  p.Broj("uGz", 2, r.uGz);
  p.Broj("uGy", 2, r.uGy);
  p.Broj("uSz", 2, r.uSz);
  p.Broj("uSy", 2, r.uSy);
  p.Broj("uWz", 2, r.uWz);
  p.Broj("uWy", 2, 0.0);  // wind acts in z only
  p.Broj("uG", 2, Hipotenuza(r.uGz, r.uGy));
  p.Broj("uS", 2, Hipotenuza(r.uSz, r.uSy));
  p.Broj("uW", 2, r.uWz);
  p.Broj("uiq1z", 2, r.uiq1z);
  p.Broj("uiq1y", 2, r.uiq1y);
  p.Broj("uiq1", 2, Hipotenuza(r.uiq1z, r.uiq1y));
  p.Broj("uiq2z", 2, r.uiq2z);
  p.Broj("uiq2y", 2, r.uiq2y);
  p.Broj("uiq2", 2, Hipotenuza(r.uiq2z, r.uiq2y));
  p.Broj("uinstQ", 2, r.uinstQ);
  p.Broj("uf1z", 2, r.uf1z);
  p.Broj("uf1y", 2, r.uf1y);
  p.Broj("uf1", 2, Hipotenuza(r.uf1z, r.uf1y));
  p.Broj("uf2z", 2, r.uf2z);
  p.Broj("uf2y", 2, r.uf2y);
  p.Broj("uf2", 2, Hipotenuza(r.uf2z, r.uf2y));
  p.Broj("ufin", 2, r.ufin);
  constexpr std::string_view Snijeg = "snijeg vodeće djelovanje";
  constexpr std::string_view Vjetar = "vjetar vodeće djelovanje";
  p.Tekst("varI", r.varI == 1 ? Snijeg : Vjetar);
  p.Tekst("varF", r.varF == 1 ? Snijeg : Vjetar);
  p.Broj("gi", 0, u.GranInst);
  p.Broj("gn", 0, u.GranNetFin);
  p.Broj("gf", 0, u.GranFin);
  p.Broj("limI", 2, r.limI);
  p.Broj("limN", 2, r.limN);
  p.Broj("limF", 2, r.limF);
  p.Broj("etaI", 3, r.etaI);
  p.Broj("etaN", 3, r.etaN);
  p.Broj("etaF", 3, r.etaF);
  p.Zakljucak("zakI", "uvjet trenutnog progiba", r, r.etaI);
  p.Zakljucak("zakN", "uvjet konačnog neto progiba", r, r.etaN);
  p.Zakljucak("zakF", "uvjet konačnog progiba", r, r.etaF);

  // Summary: percentage and verdict word of every check, then the conclusion.
  const struct {
    const char* p;
    const char* s;
    double eta;
  } provjere[] = {{"pM", "sM", r.etaM},   {"pV", "sV", r.etaV}, {"pL", "sL", r.etaLTB},
                  {"pC", "sC", r.etaC90}, {"pI", "sI", r.etaI}, {"pN", "sN", r.etaN},
                  {"pF", "sF", r.etaF}};
  for (const auto& pr : provjere) {
    p.Postotak(pr.p, pr.eta);
    p.Tekst(pr.s, Prolazi(pr.eta) ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA");
  }
  std::string& z = p.Novo("zakljucak");
  z += "Lemvara presjeka ";
  DodajFormatirano(z, 0, r.bmm, simboli);
  z += '/';
  DodajFormatirano(z, 0, r.hmm, simboli);
  z += " mm, klase ";
  z += mat.Naziv;
  z += ", raspona L = ";
  DodajFormatirano(z, 0, r.Lmm, simboli);
  if (r.Zadovoljava) {
    z += " mm ZADOVOLJAVA sve provjere GSN i GSU. Najveća iskoristivost: ";
    DodajPostotak(z, r.etaMax);
    z += '.';
  } else {
    z += " mm NE ZADOVOLJAVA (najveća iskoristivost ";
    DodajPostotak(z, r.etaMax);
    z += "). Potrebno je povećati presjek, smanjiti raspon ili odabrati jaču klasu drva.";
  }
}

}  // namespace lemvara

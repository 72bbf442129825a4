#include "uKomandnaLinija.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string_view>
#include <variant>

#include "UPdf.h"
#include "UWordReplace.h"
#include "lemvara_config.h"
#include "uClanovi.h"
#include "uDatoteka.h"
#include "uProracun.h"
#include "uUlaz.h"

namespace lemvara {

namespace {

constexpr const char* kPomoc =
    "Upotreba: lemvara-cli [--fields | --json] DATOTEKA.lmv...\n"
    "          lemvara-cli --docx IZLAZ.docx [--template PREDLOZAK.docx] DATOTEKA.lmv\n"
    "          lemvara-cli --pdf IZLAZ.pdf [--template PREDLOZAK.docx] DATOTEKA.lmv\n"
    "          lemvara-cli --help | --version\n"
    "\n"
    "Proračun lemvare za svaku ulaznu datoteku (.lmv); \"-\" čita standardni ulaz.\n"
    "\n"
    "  (bez opcije)  ispisuje tekstualni izvještaj proračuna\n"
    "  --fields      ispisuje sva polja predloška, jedno ime=vrijednost po retku\n"
    "  --json        ispisuje ulaz i sve rezultate kao jedan JSON objekt po retku\n"
    "  --docx IZLAZ  sprema Word izvještaj (.docx) popunjavanjem predloška\n"
    "  --pdf IZLAZ   sprema izvještaj kao PDF/A; treba LibreOffice (soffice na PATH-u\n"
    "                ili u varijabli LEMVARA_SOFFICE)\n"
    "  --template P  predložak za --docx i --pdf (zadano: " LEMVARA_IME_PREDLOSKA
    " uz program\n"
    "                ili u mapi podataka instaliranog programa)\n"
    "  --help        ova pomoć\n"
    "  --version     ispisuje inačicu programa\n"
    "\n"
    "Brojevi se pišu decimalnim i grupnim znakom korisnikova lokaliteta\n"
    "(LC_ALL, LC_NUMERIC, LANG); JSON brojevi uvijek s točkom.\n"
    "Izlazni status: 0 kada su sve datoteke proračunate, 1 kada neka nije, 2 za\n"
    "pogrešne argumente.\n";

// Writes one JSON line; keys are emitted in the order they are given.
class JsonPisac {
 public:
  void Otvori() { Zarez('{'); }
  void Zatvori() {
    t_ += '}';
    prvi_ = false;
  }
  void OtvoriNiz() { Zarez('['); }
  void ZatvoriNiz() {
    t_ += ']';
    prvi_ = false;
  }
  void Kljuc(std::string_view ime) {
    if (!prvi_) t_ += ',';
    Tekst(ime);
    t_ += ':';
    prvi_ = true;
  }
  void Polje(std::string_view ime, double x) {
    Kljuc(ime);
    prvi_ = false;
    if (!std::isfinite(x)) {
      t_ += "null";  // JSON has no infinities; results never hold them
      return;
    }
    char buf[32];
    // Shortest form that reads back as the same double, and locale-free.
    const auto kraj = std::to_chars(buf, buf + sizeof buf, x).ptr;
    t_.append(buf, kraj);
  }
  void Polje(std::string_view ime, int x) {
    Kljuc(ime);
    prvi_ = false;
    t_ += std::to_string(x);
  }
  void Polje(std::string_view ime, bool x) {
    Kljuc(ime);
    prvi_ = false;
    t_ += x ? "true" : "false";
  }
  void Polje(std::string_view ime, const std::string& x) {
    Kljuc(ime);
    prvi_ = false;
    Tekst(x);
  }
  std::string& Rezultat() { return t_; }

 private:
  void Zarez(char zagrada) {
    if (!prvi_) t_ += ',';
    t_ += zagrada;
    prvi_ = true;
  }
  void Tekst(std::string_view s) {
    t_ += '"';
    for (const char c : s) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        t_ += '\\';
        t_ += c;
      } else if (u < 0x20) {
        static const char hex[] = "0123456789abcdef";
        t_ += "\\u00";
        t_ += hex[u >> 4];
        t_ += hex[u & 15];
      } else {
        t_ += c;  // UTF-8 passes through
      }
    }
    t_ += '"';
  }

  std::string t_;
  bool prvi_ = true;
};

template <class T, class Clanovi>
void PisiZapis(JsonPisac& j, const T& zapis, const Clanovi& clanovi);

void PisiClan(JsonPisac& j, std::string_view ime, double x) { j.Polje(ime, x); }
void PisiClan(JsonPisac& j, std::string_view ime, int x) { j.Polje(ime, x); }
void PisiClan(JsonPisac& j, std::string_view ime, bool x) { j.Polje(ime, x); }
void PisiClan(JsonPisac& j, std::string_view ime, const std::string& x) { j.Polje(ime, x); }
void PisiClan(JsonPisac& j, std::string_view ime, const TMaterijal& m) {
  j.Kljuc(ime);
  PisiZapis(j, m, ClanoviMaterijala);
}
void PisiClan(JsonPisac& j, std::string_view ime,
              const std::array<TKombinacija, BrojKombinacija>& kombinacije) {
  j.Kljuc(ime);
  j.OtvoriNiz();
  for (const TKombinacija& k : kombinacije) PisiZapis(j, k, ClanoviKombinacije);
  j.ZatvoriNiz();
}

// A record as an object with every member of its table, in table order.
template <class T, class Clanovi>
void PisiZapis(JsonPisac& j, const T& zapis, const Clanovi& clanovi) {
  j.Otvori();
  for (const auto& c : clanovi) {
    std::visit([&](auto clan) { PisiClan(j, c.Kljuc, zapis.*clan); }, c.Clan);
  }
  j.Zatvori();
}

void PisiUlaz(JsonPisac& j, const TUlaz& u) {
  j.Otvori();
  j.Polje("Naslov", u.Naslov);
  j.Polje("Klasa", u.Klasa);
  j.Polje("KlasaUporabe", u.KlasaUporabe);
  for (const TBrojUlaza& b : BrojeviUlaza) {
    // Keys in member order: the self-weight switch, the durations and the
    // restraint lie between wMinus and DuljinaLezaja.
    if (b.Clan == &TUlaz::DuljinaLezaja) {
      j.Polje("VlastitaTezina", u.VlastitaTezina);
      j.Polje("TrajSnijeg", u.TrajSnijeg);
      j.Polje("TrajVjetar", u.TrajVjetar);
      j.Polje("GornjiRubPridrzan", u.GornjiRubPridrzan);
    }
    j.Polje(b.Kljuc, u.*b.Clan);
  }
  // The project data last, as in the record, one object keyed as in files.
  j.Kljuc("Projekt");
  j.Otvori();
  for (const TTekstProjekta& t : TekstoviProjekta) j.Polje(t.Kljuc, u.Projekt.*t.Clan);
  j.Zatvori();
  j.Zatvori();
}

enum class Nacin { Izvjestaj, Polja, Json, Word, Pdf };

// Standard input up to the size of the largest input file read; the rest is
// left unread, so an endless or huge stream cannot exhaust the memory.
std::string ProcitajStandardniUlaz(std::istream& ulaz) {
  std::string sadrzaj;
  std::array<char, 65536> buf;
  while (sadrzaj.size() < NajviseBajtovaUlaza) {
    ulaz.read(buf.data(), static_cast<std::streamsize>(
                              std::min(buf.size(), NajviseBajtovaUlaza - sadrzaj.size())));
    sadrzaj.append(buf.data(), static_cast<std::size_t>(ulaz.gcount()));
    if (!ulaz) break;
  }
  return sadrzaj;
}

std::string BezCR(std::string s) {
  std::string t;
  t.reserve(s.size());
  for (const char c : s) {
    if (c != '\r') t += c;
  }
  return t;
}

}  // namespace

std::string JsonProracuna(const std::string& datoteka, const TUlaz& u, const TRezultat& r) {
  JsonPisac j;
  j.Otvori();
  j.Polje("Datoteka", datoteka);
  j.Kljuc("Ulaz");
  PisiUlaz(j, u);
  j.Kljuc("Rezultat");
  PisiZapis(j, r, ClanoviRezultata);
  j.Zatvori();
  return std::move(j.Rezultat());
}

int PokreniKomandnuLiniju(const std::vector<std::string>& argumenti, std::istream& ulaz,
                          std::ostream& izlaz, std::ostream& greske, const TSimboli& simboli,
                          const std::string& zadaniPredlozak) {
  Nacin nacin = Nacin::Izvjestaj;
  std::vector<std::string> datoteke;
  bool opcije = true;
  std::string izlazDocx;
  std::string predlozak = zadaniPredlozak;
  for (size_t i = 0; i < argumenti.size(); ++i) {
    const std::string& a = argumenti[i];
    if (opcije && a == "--") {
      opcije = false;
    } else if (opcije && (a == "--help" || a == "-h")) {
      izlaz << kPomoc;
      return 0;
    } else if (opcije && a == "--version") {
      izlaz << "lemvara-cli " << kInacica << "\n";
      return 0;
    } else if (opcije && a == "--fields") {
      nacin = Nacin::Polja;
    } else if (opcije && a == "--json") {
      nacin = Nacin::Json;
    } else if (opcije && (a == "--docx" || a == "--pdf" || a == "--template")) {
      if (i + 1 == argumenti.size() || argumenti[i + 1].empty()) {
        greske << "lemvara-cli: opciji " << a << " nedostaje putanja\n" << kPomoc;
        return 2;
      }
      if (a == "--docx" || a == "--pdf") {
        nacin = a == "--docx" ? Nacin::Word : Nacin::Pdf;
        izlazDocx = argumenti[++i];
      } else {
        predlozak = argumenti[++i];
      }
    } else if (opcije && a.size() > 1 && a[0] == '-') {
      greske << "lemvara-cli: nepoznata opcija " << a << "\n" << kPomoc;
      return 2;
    } else {
      datoteke.push_back(a);
    }
  }
  if (datoteke.empty()) {
    greske << "lemvara-cli: nije zadana ulazna datoteka\n" << kPomoc;
    return 2;
  }
  if ((nacin == Nacin::Word || nacin == Nacin::Pdf) && datoteke.size() != 1) {
    greske << "lemvara-cli: " << (nacin == Nacin::Word ? "--docx" : "--pdf")
           << " traži točno jednu ulaznu datoteku\n"
           << kPomoc;
    return 2;
  }

  int status = 0;
  bool prvi = true;
  for (const std::string& datoteka : datoteke) {
    TUlaz u;
    const bool standardni = datoteka == "-";
    const std::string ime = standardni ? "(standardni ulaz)" : datoteka;
    if (std::string greska = standardni ? UcitajIzSadrzaja(ProcitajStandardniUlaz(ulaz), ime, u)
                                        : UcitajUlaz(datoteka, u);
        !greska.empty()) {
      greske << greska << "\n";
      status = 1;
      continue;
    }

    // As the window does: suction typed as a positive number is meant as suction.
    if (const std::string upozorenje = IspraviOdizanje(u, simboli.decimalni); !upozorenje.empty()) {
      greske << ime << ": " << BezCR(upozorenje) << "\n";
    }

    const TProracun proracun = Proracunaj(u);
    if (!proracun.Uspjeh()) {
      greske << ime << ": " << proracun.Poruka << "\n";
      status = 1;
      continue;
    }
    const TRezultat& r = proracun.Rezultat;

    switch (nacin) {
      case Nacin::Izvjestaj:
        if (!prvi) izlaz << "\n";
        izlaz << BezCR(IzvjestajTekst(u, r, simboli)) << "\n";
        break;
      case Nacin::Polja: {
        if (!prvi) izlaz << "\n";
        std::vector<std::string> polja;
        PopuniPolja(u, r, polja, simboli, DanasnjiDatum(), ime);
        for (const std::string& p : polja) izlaz << p << "\n";
        break;
      }
      case Nacin::Json:
        izlaz << JsonProracuna(ime, u, r) << "\n";
        break;
      case Nacin::Word: {
        std::vector<std::string> polja;
        PopuniPolja(u, r, polja, simboli, DanasnjiDatum(), ime);
        std::string greska;
        if (!CreateWordReport(predlozak, izlazDocx, polja, greska)) {
          greske << ime << ": " << BezCR(greska) << "\n";
          status = 1;
        }
        break;
      }
      case Nacin::Pdf: {
        std::vector<std::string> polja;
        PopuniPolja(u, r, polja, simboli, DanasnjiDatum(), ime);
        std::string greska;
        if (!CreatePdfReport(predlozak, izlazDocx, polja, greska)) {
          greske << ime << ": " << BezCR(greska) << "\n";
          status = 1;
        }
        break;
      }
    }
    prvi = false;
  }
  izlaz.flush();
  return status;
}

}  // namespace lemvara

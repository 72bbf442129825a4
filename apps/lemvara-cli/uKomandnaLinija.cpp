#include "uKomandnaLinija.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>

#include "UWordReplace.h"
#include "uBrojevi.h"
#include "uDatoteka.h"
#include "uProracun.h"

namespace lemvara {

namespace {

constexpr const char* Pomoc =
    "Upotreba: lemvara-cli [--fields | --json] DATOTEKA.lmv...\n"
    "          lemvara-cli --docx IZLAZ.docx [--template PREDLOZAK.docx] DATOTEKA.lmv\n"
    "\n"
    "Proračun lemvare za svaku ulaznu datoteku (.lmv); \"-\" čita standardni ulaz.\n"
    "\n"
    "  (bez opcije)  ispisuje tekstualni izvještaj proračuna\n"
    "  --fields      ispisuje 230 polja predloška, jedno ime=vrijednost po retku\n"
    "  --json        ispisuje ulaz i sve rezultate kao jedan JSON objekt po retku\n"
    "  --docx IZLAZ  sprema Word izvještaj (.docx) popunjavanjem predloška\n"
    "  --template P  predložak za --docx (zadano: Lemvara_predlozak.docx uz program)\n"
    "  --help        ova pomoć\n"
    "\n"
    "Brojevi se pišu decimalnim i grupnim znakom korisnikova lokaliteta (LANG, LC_NUMERIC).\n"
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

void PisiMaterijal(JsonPisac& j, const TMaterijal& m) {
  j.Otvori();
  j.Polje("Naziv", m.Naziv);
  j.Polje("fmk", m.fmk);
  j.Polje("ft0k", m.ft0k);
  j.Polje("fc0k", m.fc0k);
  j.Polje("fc90k", m.fc90k);
  j.Polje("fvk", m.fvk);
  j.Polje("E0mean", m.E0mean);
  j.Polje("E005", m.E005);
  j.Polje("Gmean", m.Gmean);
  j.Polje("rhok", m.rhok);
  j.Polje("rhomean", m.rhomean);
  j.Polje("Lijepljeno", m.Lijepljeno);
  j.Zatvori();
}

void PisiKombinaciju(JsonPisac& j, const TKombinacija& k) {
  j.Otvori();
  j.Polje("Naziv", k.Naziv);
  j.Polje("FaktorG", k.FaktorG);
  j.Polje("FaktorS", k.FaktorS);
  j.Polje("FaktorWp", k.FaktorWp);
  j.Polje("FaktorWm", k.FaktorWm);
  j.Polje("traj", k.traj);
  j.Polje("kmod", k.kmod);
  j.Polje("qz", k.qz);
  j.Polje("qy", k.qy);
  j.Polje("My", k.My);
  j.Polje("Mz", k.Mz);
  j.Polje("Vz", k.Vz);
  j.Polje("Vy", k.Vy);
  j.Polje("sigmy", k.sigmy);
  j.Polje("sigmz", k.sigmz);
  j.Polje("fmyd", k.fmyd);
  j.Polje("fmzd", k.fmzd);
  j.Polje("eta611", k.eta611);
  j.Polje("eta612", k.eta612);
  j.Polje("eM", k.eM);
  j.Polje("tauz", k.tauz);
  j.Polje("tauy", k.tauy);
  j.Polje("fvd", k.fvd);
  j.Polje("eV", k.eV);
  j.Polje("lef", k.lef);
  j.Polje("sigcrit", k.sigcrit);
  j.Polje("lamrel", k.lamrel);
  j.Polje("kcrit", k.kcrit);
  j.Polje("eL", k.eL);
  j.Polje("Pridrzan", k.Pridrzan);
  j.Polje("Fc90", k.Fc90);
  j.Polje("sigc90", k.sigc90);
  j.Polje("fc90d", k.fc90d);
  j.Polje("eC", k.eC);
  j.Zatvori();
}

void PisiUlaz(JsonPisac& j, const TUlaz& u) {
  j.Otvori();
  j.Polje("Naslov", u.Naslov);
  j.Polje("Klasa", u.Klasa);
  j.Polje("KlasaUporabe", u.KlasaUporabe);
  j.Polje("GamaM", u.GamaM);
  j.Polje("b", u.b);
  j.Polje("h", u.h);
  j.Polje("alfa", u.alfa);
  j.Polje("L", u.L);
  j.Polje("e", u.e);
  j.Polje("g", u.g);
  j.Polje("s", u.s);
  j.Polje("wPlus", u.wPlus);
  j.Polje("wMinus", u.wMinus);
  j.Polje("VlastitaTezina", u.VlastitaTezina);
  j.Polje("TrajSnijeg", u.TrajSnijeg);
  j.Polje("TrajVjetar", u.TrajVjetar);
  j.Polje("GornjiRubPridrzan", u.GornjiRubPridrzan);
  j.Polje("DuljinaLezaja", u.DuljinaLezaja);
  j.Polje("kc90", u.kc90);
  j.Polje("GamaG", u.GamaG);
  j.Polje("GamaGinf", u.GamaGinf);
  j.Polje("GamaQ", u.GamaQ);
  j.Polje("Psi0S", u.Psi0S);
  j.Polje("Psi2S", u.Psi2S);
  j.Polje("Psi0W", u.Psi0W);
  j.Polje("Psi2W", u.Psi2W);
  j.Polje("GranInst", u.GranInst);
  j.Polje("GranNetFin", u.GranNetFin);
  j.Polje("GranFin", u.GranFin);
  j.Zatvori();
}

void PisiRezultat(JsonPisac& j, const TRezultat& r) {
  j.Otvori();
  j.Kljuc("Materijal");
  PisiMaterijal(j, r.Materijal);
  j.Polje("alfaRad", r.alfaRad);
  j.Polje("bmm", r.bmm);
  j.Polje("hmm", r.hmm);
  j.Polje("Lmm", r.Lmm);
  j.Polje("A", r.A);
  j.Polje("Iy", r.Iy);
  j.Polje("Iz", r.Iz);
  j.Polje("Wy", r.Wy);
  j.Polje("Wz", r.Wz);
  j.Polje("khy", r.khy);
  j.Polje("khz", r.khz);
  j.Polje("kdef", r.kdef);
  j.Polje("km", r.km);
  j.Polje("kcr", r.kcr);
  j.Polje("gvl", r.gvl);
  j.Polje("Gk", r.Gk);
  j.Polje("Qks", r.Qks);
  j.Polje("Gz", r.Gz);
  j.Polje("Gy", r.Gy);
  j.Polje("Sz", r.Sz);
  j.Polje("Sy", r.Sy);
  j.Polje("Qkwp", r.Qkwp);
  j.Polje("Qkwm", r.Qkwm);
  j.Kljuc("Kombinacije");
  j.OtvoriNiz();
  for (const TKombinacija& k : r.Kombinacije) PisiKombinaciju(j, k);
  j.ZatvoriNiz();
  j.Polje("etaM", r.etaM);
  j.Polje("etaV", r.etaV);
  j.Polje("etaLTB", r.etaLTB);
  j.Polje("etaC90", r.etaC90);
  j.Polje("mM", r.mM);
  j.Polje("mV", r.mV);
  j.Polje("mL", r.mL);
  j.Polje("mC", r.mC);
  j.Polje("lef90", r.lef90);
  j.Polje("Aef90", r.Aef90);
  j.Polje("Fodiz", r.Fodiz);
  j.Polje("uGz", r.uGz);
  j.Polje("uGy", r.uGy);
  j.Polje("uSz", r.uSz);
  j.Polje("uSy", r.uSy);
  j.Polje("uWz", r.uWz);
  j.Polje("uGzM", r.uGzM);
  j.Polje("uGyM", r.uGyM);
  j.Polje("uSzM", r.uSzM);
  j.Polje("uSyM", r.uSyM);
  j.Polje("uWzM", r.uWzM);
  j.Polje("uiq1z", r.uiq1z);
  j.Polje("uiq1y", r.uiq1y);
  j.Polje("uiq2z", r.uiq2z);
  j.Polje("uiq2y", r.uiq2y);
  j.Polje("varI", r.varI);
  j.Polje("uinstQ", r.uinstQ);
  j.Polje("uf1z", r.uf1z);
  j.Polje("uf1y", r.uf1y);
  j.Polje("uf2z", r.uf2z);
  j.Polje("uf2y", r.uf2y);
  j.Polje("ufin", r.ufin);
  j.Polje("varF", r.varF);
  j.Polje("limI", r.limI);
  j.Polje("limN", r.limN);
  j.Polje("limF", r.limF);
  j.Polje("etaI", r.etaI);
  j.Polje("etaN", r.etaN);
  j.Polje("etaF", r.etaF);
  j.Polje("etaMax", r.etaMax);
  j.Polje("Zadovoljava", r.Zadovoljava);
  j.Zatvori();
}

enum class Nacin { Izvjestaj, Polja, Json, Word };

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
  PisiRezultat(j, r);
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
      izlaz << Pomoc;
      return 0;
    } else if (opcije && a == "--fields") {
      nacin = Nacin::Polja;
    } else if (opcije && a == "--json") {
      nacin = Nacin::Json;
    } else if (opcije && (a == "--docx" || a == "--template")) {
      if (i + 1 == argumenti.size() || argumenti[i + 1].empty()) {
        greske << "lemvara-cli: opciji " << a << " nedostaje putanja\n" << Pomoc;
        return 2;
      }
      if (a == "--docx") {
        nacin = Nacin::Word;
        izlazDocx = argumenti[++i];
      } else {
        predlozak = argumenti[++i];
      }
    } else if (opcije && a.size() > 1 && a[0] == '-') {
      greske << "lemvara-cli: nepoznata opcija " << a << "\n" << Pomoc;
      return 2;
    } else {
      datoteke.push_back(a);
    }
  }
  if (datoteke.empty()) {
    greske << "lemvara-cli: nije zadana ulazna datoteka\n" << Pomoc;
    return 2;
  }
  if (nacin == Nacin::Word && datoteke.size() != 1) {
    greske << "lemvara-cli: --docx traži točno jednu ulaznu datoteku\n" << Pomoc;
    return 2;
  }

  int status = 0;
  bool prvi = true;
  for (const std::string& datoteka : datoteke) {
    TUlaz u;
    const bool standardni = datoteka == "-";
    const std::string ime = standardni ? "(standardni ulaz)" : datoteka;
    if (standardni) {
      const std::string sadrzaj{std::istreambuf_iterator<char>(ulaz), {}};
      u = UlazIzSadrzaja(sadrzaj);
    } else if (std::string greska = UcitajUlaz(datoteka, u); !greska.empty()) {
      greske << greska << "\n";
      status = 1;
      continue;
    }

    // As the window does: suction typed as a positive number is meant as suction.
    if (u.wMinus > 0) {
      greske
          << ime << ": "
          << BezCR(
                 "Vjetar w- (odizanje) treba upisati kao negativnu vrijednost.\r\nUzima se w- = " +
                 BrojUTekst(-u.wMinus, simboli.decimalni))
          << "\n";
      u.wMinus = -u.wMinus;
    }

    TRezultat r;
    std::string poruka;
    Proracunaj(u, r, poruka);
    if (!poruka.empty()) {
      greske << ime << ": " << poruka << "\n";
      status = 1;
      continue;
    }

    switch (nacin) {
      case Nacin::Izvjestaj:
        if (!prvi) izlaz << "\n";
        izlaz << BezCR(IzvjestajTekst(u, r, simboli)) << "\n";
        break;
      case Nacin::Polja: {
        if (!prvi) izlaz << "\n";
        std::vector<std::string> polja;
        PopuniPolja(u, r, polja, simboli);
        for (const std::string& p : polja) izlaz << p << "\n";
        break;
      }
      case Nacin::Json:
        izlaz << JsonProracuna(ime, u, r) << "\n";
        break;
      case Nacin::Word: {
        std::vector<std::string> polja;
        PopuniPolja(u, r, polja, simboli);
        std::string greska;
        if (!CreateWordReport(predlozak, izlazDocx, polja, greska)) {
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

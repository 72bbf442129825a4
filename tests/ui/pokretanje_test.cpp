// The window program's start and the folders of its dialogs: the input file
// named on the command line, Qt's Croatian texts, and where the report save
// dialogs start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ProzorTest.h"
#include "uDatoteka.h"
#include "uMape.h"
#include "uMaterijali.h"
#include "uPokretanje.h"

using namespace lemvara;

namespace {

using namespace prozor_test;

TEST(PokretanjeTest, TheFirstArgumentThatIsNoOptionNamesTheFile) {
  struct Red {
    QStringList argumenti;
    const char* datoteka;
  };
  // clang-format off
  const Red redovi[] = {
      {{"lemvara"},                                     ""},
      {{"lemvara", "krov.lmv"},                         "krov.lmv"},
      {{"lemvara", "/mapa/Krov č.lmv"},                 "/mapa/Krov č.lmv"},
      {{"lemvara", "--nepoznata", "krov.lmv", "b.lmv"}, "krov.lmv"},
      {{"lemvara", "-"},                                ""},
      {{"lemvara", ""},                                 ""},
      {{"lemvara", "--", "-a.lmv"},                     "-a.lmv"},
      {{"lemvara", "--", "--"},                         "--"},
  };
  // clang-format on
  for (const Red& r : redovi) {
    EXPECT_EQ(DatotekaIzArgumenata(r.argumenti), QString::fromUtf8(r.datoteka))
        << r.argumenti.join(' ').toStdString();
  }
}

// What the window shows, a box at a time: the controls, the status bar, the
// page in front and the messages.
struct TStanje {
  QStringList kontrole;
  std::vector<QString> paneli;
  QString prednja;
  QStringList poruke;
  bool operator==(const TStanje&) const = default;
};

class ArgumentTest : public DatotekeTest {
 public:
  TStanje Stanje() {
    QStringList poruke;
    for (const TPoruka& p : dijalozi.poruke) poruke << p.tekst;
    return {Kontrole(), Paneli(), Prednja(), poruke};
  }
  // The window's state after opening `putanja` from the arguments, then
  // after opening it with the Open command in a fresh start.
  std::pair<TStanje, TStanje> ObaPuta(const QString& argument, const QString& putanja) {
    EXPECT_TRUE(dijalozi.dijalozi.empty());
    OtvoriIzArgumenata(*prozor, {"lemvara", argument});
    EXPECT_TRUE(dijalozi.dijalozi.empty());  // no dialog: the file is given
    const TStanje izArgumenata = Stanje();
    dijalozi.poruke.clear();
    prozor->NoviClick();
    dijalozi.odgovori = {putanja};
    Pokreni("Close1");
    return {izArgumenata, Stanje()};
  }
};

TEST_F(ArgumentTest, AFileNamedAtStartOpensAsTheOpenCommandOpensIt) {
  TUlaz u;
  ZadaniUlaz(u);
  u.Naslov = "Krov garaže";
  u.Klasa = IndeksKlase("GL28h");
  u.GamaM = 1.4;
  u.b = 16;
  u.L = 450.5;
  u.VlastitaTezina = false;
  ASSERT_EQ(SpremiUlaz(QFile::encodeName(Put("krov.lmv")).toStdString(), u), "");

  // Given relative to the folder the program starts in.
  const QString pocetna = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Put("")));
  const auto [izArgumenata, otvoreno] = ObaPuta("krov.lmv", Put("krov.lmv"));
  QDir::setCurrent(pocetna);
  EXPECT_EQ(izArgumenata, otvoreno);
  EXPECT_TRUE(izArgumenata.kontrole.contains("Edit9=450,5"));
  EXPECT_TRUE(izArgumenata.kontrole.contains(QString::fromUtf8("Edit1=Krov garaže")));
  EXPECT_TRUE(izArgumenata.kontrole.contains("ComboBox1=GL28h"));
  EXPECT_EQ(izArgumenata.paneli[2], QString::fromUtf8("Učitano: krov.lmv"));
  EXPECT_TRUE(izArgumenata.poruke.isEmpty());
}

TEST_F(ArgumentTest, AFileThatCannotBeReadGivesTheOpenCommandsMessage) {
  const QStringList prije = Kontrole();
  const auto [izArgumenata, otvoreno] = ObaPuta(Put("nema.lmv"), Put("nema.lmv"));
  EXPECT_EQ(izArgumenata, otvoreno);
  ASSERT_EQ(izArgumenata.poruke.size(), 1);
  EXPECT_TRUE(izArgumenata.poruke[0].contains(Put("nema.lmv")))
      << izArgumenata.poruke[0].toStdString();
  EXPECT_EQ(izArgumenata.kontrole, prije);
  EXPECT_EQ(izArgumenata.paneli, (std::vector<QString>{"", "", ""}));
}

TEST_F(ArgumentTest, NoFileLeavesTheStartAsItWas) {
  const TStanje prije = Stanje();
  EXPECT_TRUE(OtvoriIzArgumenata(*prozor, {"lemvara"}));
  EXPECT_EQ(Stanje(), prije);
  ProvjeriZadano();
}

// Runs under LANG=hr_HR.UTF-8, as a Croatian user starts the program; the
// translation is loaded whatever the language.
TEST(PrijevodQtTest, StandardButtonsAndFileDialogsSpeakCroatian) {
  const QString qm =
      QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_hr.qm");
  ASSERT_TRUE(QFileInfo::exists(qm))
      << qm.toStdString() << " is missing: Debian package qt6-translations-l10n";
  ASSERT_TRUE(UcitajPrijevodQt(*QCoreApplication::instance()));

  QDialogButtonBox gumbi(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No | QDialogButtonBox::Save);
  EXPECT_EQ(gumbi.button(QDialogButtonBox::Ok)->text(), "U redu");
  EXPECT_EQ(gumbi.button(QDialogButtonBox::Cancel)->text(), "Odustani");
  EXPECT_EQ(gumbi.button(QDialogButtonBox::Yes)->text(), "&Da");
  EXPECT_EQ(gumbi.button(QDialogButtonBox::No)->text(), "&Ne");
  EXPECT_EQ(gumbi.button(QDialogButtonBox::Save)->text(), "Spremi");
  QMessageBox pitanje(QMessageBox::Question, "x", "y", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(pitanje.button(QMessageBox::Yes)->text(), "&Da");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Pogledaj u:");
}

// The report dialogs' start folder, with scratch folders for the program's
// folder, the last input file's folder and the documents folder.
TEST_F(DatotekeTest, ReportDialogsStartInAWritableFolder) {
  KAO_KORISNIK();  // a folder without write permission must bite
  ASSERT_TRUE(QDir().mkpath(Put("program")));
  ASSERT_TRUE(QDir().mkpath(Put("zasticen")));
  ASSERT_TRUE(QDir().mkpath(Put("ulaz")));
  ASSERT_TRUE(QDir().mkpath(Put("dokumenti")));
  // The Word report looks for its template in the program's folder.
  ASSERT_TRUE(
      QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("Lemvara_predlozak.docx"),
                  Put("zasticen/Lemvara_predlozak.docx")));
  ASSERT_TRUE(QFile::setPermissions(
      Put("zasticen"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  struct Red {
    const char* program;
    const char* ulaz;       // the last input file; "" none
    const char* dokumenti;  // "" none
    QString ocekivano;
  };
  const QString home = QDir::homePath();
  // clang-format off
  const Red redovi[] = {
      {"program",  "ulaz/krov.lmv", "dokumenti", Put("program")},
      {"program",  "",              "",          Put("program")},
      {"zasticen", "ulaz/krov.lmv", "dokumenti", Put("ulaz")},
      {"nema",     "ulaz/krov.lmv", "dokumenti", Put("ulaz")},
      {"zasticen", "nema/krov.lmv", "dokumenti", Put("dokumenti")},
      {"zasticen", "",              "dokumenti", Put("dokumenti")},
      {"zasticen", "",              "nema",      home},
      {"zasticen", "",              "",          home},
      {"",         "ulaz/krov.lmv", "dokumenti", Put("ulaz")},
  };
  // clang-format on
  const auto put = [this](const char* ime) {
    return *ime ? Put(QString::fromUtf8(ime)) : QString();
  };
  for (const Red& r : redovi) {
    EXPECT_EQ(MapaZaIzvjestaj(put(r.program), put(r.ulaz), put(r.dokumenti)), r.ocekivano)
        << r.program << " | " << r.ulaz << " | " << r.dokumenti;
  }

  // The window asks with its own folder and the input file last opened or
  // saved, which New does not forget.
  prozor->PostaviMapuPrograma(Put("zasticen"));
  dijalozi.odgovori = {Put("ulaz/krov.lmv")};
  Pokreni("Close2");
  prozor->NoviClick();
  Pokreni("mnWord");
  Pokreni("mnPdf");
  ASSERT_EQ(dijalozi.dijalozi.size(), 3u);
  EXPECT_EQ(dijalozi.dijalozi[1].mapa, Put("ulaz"));
  EXPECT_EQ(dijalozi.dijalozi[2].mapa, Put("ulaz"));
  EXPECT_TRUE(dijalozi.poruke.empty()) << dijalozi.poruke[0].tekst.toStdString();
}

}  // namespace

// The main window driven as a user drives it: typing, keys, menu commands.
// Message boxes are answered by a recording double.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ProzorTest.h"
#include "Udrvo.h"
#include "uKontrole.h"
#include "uVrijednosti.h"

namespace {

using namespace prozor_test;

TEST_F(ProzorTest, StartShowsDefaultsAndAnEmptyResult) {
  ProvjeriZadano();
  EXPECT_EQ(Izvjestaj(), QString::fromUtf8("Pritisnite \"Proračun\"."));
  EXPECT_EQ(Paneli(), (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(Prednja(), "Lemvara");
  EXPECT_FALSE(prozor->JeRezultatAktualan());
  EXPECT_FALSE(K<TGrafikonIskoristivosti>("grIskoristivosti")->ImaRezultat());
  EXPECT_EQ(prozor->windowTitle(), QString::fromUtf8("Lemvara - proračun prema HRN EN 1995-1-1"));
  EXPECT_TRUE(dijalozi.poruke.empty());
  EXPECT_TRUE(K<TSlika>("Image1")->Ispravna());
  EXPECT_FALSE(prozor->windowIcon().isNull());
  EXPECT_TRUE(QFontInfo(K<QPlainTextEdit>("MemoIzvjestaj")->font()).fixedPitch());

  QTabWidget* stranice = K<QTabWidget>("PageControl1");
  ASSERT_EQ(stranice->count(), 3);
  EXPECT_EQ(stranice->tabText(0), "Lemvara");
  EXPECT_EQ(stranice->tabText(1), "Tablice");
  EXPECT_EQ(stranice->tabText(2), "Rezultati");
}

TEST_F(ProzorTest, MenusAndToolTipsAreThoseOfTheDesign) {
  struct Red {
    const char* akcija;
    const char* natpis;
    const char* kratica;
  };
  // clang-format off
  const Red redovi[] = {
      {"Open1",      "Novi",             ""},
      {"Close1",     "Otvori...",        ""},
      {"Close2",     "Spremi...",        ""},
      {"Exit2",      "Izlaz",            ""},
      {"mnProracun", "Proračun",         "F9"},
      {"mnWord",     "Rezultati u Word", "F10"},
      {"About3",     "O programu...",    ""},
      {"Help1",      "Upute...",         ""},
  };
  // clang-format on
  for (const Red& r : redovi) {
    QAction* a = K<QAction>(r.akcija);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(r.natpis)) << r.akcija;
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(r.kratica)) << r.akcija;
    EXPECT_TRUE(a->isEnabled()) << r.akcija;
  }

  struct Savjet {
    const char* polje;
    const char* tekst;
  };
  // clang-format off
  const Savjet savjeti[] = {
      {"Edit2",  "Širina presjeka b"},
      {"Edit3",  "Visina presjeka h"},
      {"Edit5",  "Nagib krova u stupnjevima"},
      {"Edit4",  "Stalno opterećenje po m2 kose površine krova"},
      {"Edit6",  "Snijeg po m2 tlocrtne projekcije"},
      {"Edit7",  "Vjetar - pritisak okomito na krov"},
      {"Edit8",  "Vjetar - odizanje okomito na krov (negativno)"},
      {"Edit9",  "Raspon lemvare"},
      {"Edit10", "Razmak lemvara"},
  };
  // clang-format on
  for (const Savjet& s : savjeti) {
    EXPECT_EQ(K<QLineEdit>(s.polje)->toolTip(), QString::fromUtf8(s.tekst)) << s.polje;
  }
}

TEST_F(ProzorTest, MaterialGridShowsTheTableInTheLocaleFormat) {
  QTableWidget* g = K<QTableWidget>("sgMaterijali");
  ASSERT_EQ(g->rowCount(), 16);
  ASSERT_EQ(g->columnCount(), 11);
  EXPECT_EQ(g->item(0, 0)->text(), "Klasa");
  EXPECT_EQ(g->item(0, 10)->text(), "rho mean");
  // C24: fm,k 24 with one decimal; E0,mean 11000 without grouping.
  EXPECT_EQ(g->item(6, 0)->text(), "C24");
  EXPECT_EQ(g->item(6, 1)->text(), "24,0");
  EXPECT_EQ(g->item(6, 6)->text(), "11000");
  EXPECT_EQ(g->item(15, 0)->text(), "GL28c");
  EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ProzorTest, F9WithTheDefaultsShowsReportAndStatus) {
  Tipka(Qt::Key_F9);
  EXPECT_TRUE(dijalozi.poruke.empty());
  EXPECT_EQ(Prednja(), "tsIzvjestaj");
  EXPECT_TRUE(prozor->JeRezultatAktualan());
  const QStringList redovi = Izvjestaj().split('\n');
  ASSERT_EQ(redovi.size(), 27);
  EXPECT_EQ(redovi[1], "Presjek 120/140 mm, C24, klasa uporabljivosti 2, L = 3.200 mm");
  EXPECT_EQ(redovi[26], QString::fromUtf8("ZAKLJUČAK: presjek NE ZADOVOLJAVA (max. 119 %)."));
  EXPECT_EQ(Paneli(), (std::vector<QString>{"Max. iskoristivost: 119 %", "NE ZADOVOLJAVA",
                                            "Sidrenje na odizanje: 4,86 kN po osloncu"}));

  // The chart shows the same seven checks; w_net,fin fails.
  auto* graf = K<TGrafikonIskoristivosti>("grIskoristivosti");
  const TRezultat& r = prozor->TrenutniRezultat();
  const double eta[] = {r.etaM, r.etaV, r.etaLTB, r.etaC90, r.etaI, r.etaN, r.etaF};
  ASSERT_TRUE(graf->ImaRezultat());
  for (int i = 0; i < TGrafikonIskoristivosti::BrojProvjera; ++i) {
    EXPECT_EQ(graf->Iskoristivost(i), eta[i]) << i;
    EXPECT_EQ(graf->Zadovoljava(i), i != 5) << i;
  }

  // Again without changes: the same texts.
  const QString prvi = Izvjestaj();
  Tipka(Qt::Key_F9);
  EXPECT_EQ(Izvjestaj(), prvi);
  EXPECT_EQ(Paneli()[0], "Max. iskoristivost: 119 %");
}

TEST_F(ProzorTest, ChartPaintsFailingChecksRedAndOthersGreen) {
  // Counts the pixels of the two bar colours in the painted chart.
  const auto boje = [this] {
    const QImage slika = K<QWidget>("grIskoristivosti")->grab().toImage();
    int crvenih = 0, zelenih = 0;
    for (int y = 0; y < slika.height(); ++y) {
      for (int x = 0; x < slika.width(); ++x) {
        const QRgb c = slika.pixel(x, y);
        crvenih += c == qRgb(0xd0, 0x38, 0x2c);
        zelenih += c == qRgb(0x3c, 0xa0, 0x46);
      }
    }
    return std::pair{crvenih, zelenih};
  };
  EXPECT_EQ(boje(), (std::pair{0, 0}));  // no bars before a calculation

  Tipka(Qt::Key_F9);  // the defaults fail w_net,fin only
  auto [crvenih, zelenih] = boje();
  EXPECT_GT(crvenih, 0);
  EXPECT_GT(zelenih, 0);

  Stranica("Lemvara");
  Upisi("Edit2", "30");
  Upisi("Edit3", "30");
  Upisi("Edit8", "-0,2");
  Tipka(Qt::Key_F9);
  ASSERT_TRUE(prozor->TrenutniRezultat().Zadovoljava);
  std::tie(crvenih, zelenih) = boje();
  EXPECT_EQ(crvenih, 0);
  EXPECT_GT(zelenih, 0);
}

TEST_F(ProzorTest, TypedValuesGiveTheReportOfThatInput) {
  Upisi("Edit1", QString::fromUtf8("Krov čžš"));
  Upisi("Edit2", "15");
  Upisi("Edit9", "4.2e2");
  // F9 from a settings box on the other page works the same.
  Stranica("Rezultati");
  Upisi("edGranFin", "200");
  Tipka(Qt::Key_F9);
  ASSERT_TRUE(dijalozi.poruke.empty());

  TUlaz u;
  ZadaniUlaz(u);
  u.Naslov = "Krov čžš";
  u.b = 15;
  u.L = 420;
  u.GranFin = 200;
  const TRezultat r = Izracunaj(u);
  EXPECT_EQ(Izvjestaj(), Crlf(IzvjestajTekst(u, r, HrSimboli())));
  EXPECT_EQ(Paneli()[0], QString::fromStdString("Max. iskoristivost: " + PostotakTekst(r.etaMax)));
  EXPECT_EQ(Paneli()[1], r.Zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA");
  EXPECT_EQ(Paneli()[2],
            QString::fromStdString("Sidrenje na odizanje: " +
                                   FormatirajBroj(2, r.Fodiz, HrSimboli()) + " kN po osloncu"));
  EXPECT_EQ(Prednja(), "tsIzvjestaj");
}

TEST_F(ProzorTest, NoUpliftShowsItsOwnStatusText) {
  Upisi("Edit8", "0");
  Upisi("Edit4", "2");
  Tipka(Qt::Key_F9);
  ASSERT_TRUE(dijalozi.poruke.empty());
  ASSERT_EQ(prozor->TrenutniRezultat().Fodiz, 0);
  EXPECT_EQ(Paneli()[2], "Nema odizanja");
}

TEST_F(ProzorTest, BadNumberShowsItsPageMessageAndFocus) {
  struct Red {
    const char* polje;
    const char* tekst;
    const char* stranica;  // page in front when the message shows
    const char* poruka;
  };
  // clang-format off
  const Red redovi[] = {
      {"Edit2",   "12a",      "Lemvara",   "Neispravan broj: b = \"12a\""},
      {"Edit18",  "",         "Lemvara",   "Neispravan broj: gamaM = \"\""},
      {"Edit8",   "1.250,5",  "Lemvara",   "Neispravan broj: w- = \"1.250,5\""},
      {"edKc90",  " 1 0 ",    "Rezultati", "Neispravan broj: kc,90 = \" 1 0 \""},
      {"edDuljinaLezaja", "x", "Rezultati", "Neispravan broj: duljina ležaja = \"x\""},
  };
  // clang-format on
  for (const Red& r : redovi) {
    SCOPED_TRACE(r.polje);
    prozor->NoviClick();
    dijalozi.poruke.clear();
    Upisi(r.polje, QString::fromUtf8(r.tekst));
    Stranica("tsIzvjestaj");  // start from another page
    Tipka(Qt::Key_F9);
    ASSERT_EQ(dijalozi.poruke.size(), 1u);
    EXPECT_EQ(dijalozi.poruke[0].vrsta, TVrstaPoruke::Greska);
    EXPECT_EQ(dijalozi.poruke[0].tekst, QString::fromUtf8(r.poruka));
    EXPECT_EQ(dijalozi.poruke[0].stranica, r.stranica);
    EXPECT_EQ(prozor->focusWidget(), K<QLineEdit>(r.polje));
    EXPECT_FALSE(prozor->JeRezultatAktualan());
    EXPECT_EQ(Izvjestaj(), QString::fromUtf8("Pritisnite \"Proračun\"."));
  }
}

TEST_F(ProzorTest, OnlyTheFirstBadBoxIsReported) {
  Upisi("edKc90", "?");
  Upisi("Edit3", "1,2,3");
  Tipka(Qt::Key_F9);
  ASSERT_EQ(dijalozi.poruke.size(), 1u);
  EXPECT_EQ(dijalozi.poruke[0].tekst, "Neispravan broj: h = \"1,2,3\"");
  EXPECT_EQ(Prednja(), "Lemvara");
}

TEST_F(ProzorTest, PositiveWindSuctionIsNegatedWithAWarning) {
  struct Red {
    const char* upisano;
    bool upozorenje;
    const char* poslije;  // Edit8 afterwards
    double wMinus;
  };
  // clang-format off
  const Red redovi[] = {
      {"1.39",  true,  "-1,39", -1.39},
      {"0",     false, "0",      0.0},
      {"-0,5",  false, "-0,5",  -0.5},
  };
  // clang-format on
  for (const Red& r : redovi) {
    SCOPED_TRACE(r.upisano);
    dijalozi.poruke.clear();
    Upisi("Edit8", r.upisano);
    Tipka(Qt::Key_F9);
    if (r.upozorenje) {
      ASSERT_EQ(dijalozi.poruke.size(), 1u);
      EXPECT_EQ(dijalozi.poruke[0].vrsta, TVrstaPoruke::Upozorenje);
      EXPECT_EQ(dijalozi.poruke[0].tekst,
                "Vjetar w- (odizanje) treba upisati kao negativnu vrijednost.\r\n"
                "Uzima se w- = -1,39");
    } else {
      EXPECT_TRUE(dijalozi.poruke.empty());
    }
    EXPECT_EQ(K<QLineEdit>("Edit8")->text(), r.poslije);
    EXPECT_EQ(prozor->TrenutniUlaz().wMinus, r.wMinus);
    // The calculation went ahead with the negated value.
    EXPECT_TRUE(prozor->JeRezultatAktualan());
    EXPECT_EQ(Prednja(), "tsIzvjestaj");
    Stranica("Lemvara");
  }
}

TEST_F(ProzorTest, ChoosingAClassWritesItsGammaM) {
  QComboBox* klasa = K<QComboBox>("ComboBox1");
  Upisi("Edit18", "1,4");
  klasa->setFocus();
  QTest::keyClicks(klasa, "GL24h");
  ASSERT_EQ(klasa->currentText(), "GL24h");
  EXPECT_EQ(K<QLineEdit>("Edit18")->text(), "1,25");

  QTest::keyClick(klasa, Qt::Key_Up);  // C40, solid timber again
  ASSERT_EQ(klasa->currentText(), "C40");
  EXPECT_EQ(K<QLineEdit>("Edit18")->text(), "1,3");

  // Showing an input selects its class without touching its γM.
  TUlaz u;
  ZadaniUlaz(u);
  u.Klasa = IndeksKlase("GL24h");
  u.GamaM = 1.4;
  prozor->PrikaziUlaz(u);
  EXPECT_EQ(klasa->currentText(), "GL24h");
  EXPECT_EQ(K<QLineEdit>("Edit18")->text(), "1,4");
}

TEST_F(ProzorTest, FirstEditAfterAResultMarksItOutOfDate) {
  struct Red {
    const char* opis;
    const char* stranica;  // the page the user edits on
    std::function<void(ProzorTest&)> izmjena;
  };
  const Red redovi[] = {
      {"title", "Lemvara", [](ProzorTest& t) { QTest::keyClicks(t.K<QLineEdit>("Edit1"), "x"); }},
      {"span", "Lemvara", [](ProzorTest& t) { t.Upisi("Edit9", "330"); }},
      {"service class", "Lemvara",
       [](ProzorTest& t) { QTest::keyClick(t.K<QComboBox>("ComboBox2"), Qt::Key_Down); }},
      {"wind duration", "Rezultati",
       [](ProzorTest& t) { QTest::keyClick(t.K<QComboBox>("cbTrajVjetar"), Qt::Key_Up); }},
      {"restraint", "Rezultati",
       [](ProzorTest& t) {
         QTest::mouseClick(t.K<QCheckBox>("chkGornjiRubPridrzan"), Qt::LeftButton);
       }},
      {"limit", "Rezultati", [](ProzorTest& t) { t.Upisi("edGranFin", "200"); }},
  };
  // Without a result an edit leaves the status bar alone.
  QTest::keyClicks(K<QLineEdit>("Edit1"), "x");
  EXPECT_EQ(Paneli(), (std::vector<QString>{"", "", ""}));

  for (const Red& r : redovi) {
    SCOPED_TRACE(r.opis);
    prozor->NoviClick();
    Tipka(Qt::Key_F9);
    ASSERT_TRUE(prozor->JeRezultatAktualan());
    const QString izvjestaj = Izvjestaj();
    Stranica(r.stranica);

    r.izmjena(*this);
    EXPECT_FALSE(prozor->JeRezultatAktualan());
    EXPECT_EQ(Paneli(), (std::vector<QString>{"Podaci promijenjeni", "", ""}));
    EXPECT_EQ(Izvjestaj(), izvjestaj);  // the old report stays

    // A second edit changes nothing more.
    QTest::keyClicks(K<QLineEdit>("Edit1"), "y");
    EXPECT_EQ(Paneli(), (std::vector<QString>{"Podaci promijenjeni", "", ""}));
  }
}

TEST_F(ProzorTest, RejectedInputShowsTheCalculationsMessageAndChangesNothing) {
  Tipka(Qt::Key_F9);
  const QString izvjestaj = Izvjestaj();
  Stranica("Lemvara");
  Upisi("Edit2", "0");
  const std::vector<QString> paneli = Paneli();
  Tipka(Qt::Key_F9);
  ASSERT_EQ(dijalozi.poruke.size(), 1u);
  EXPECT_EQ(dijalozi.poruke[0].vrsta, TVrstaPoruke::Greska);
  EXPECT_EQ(dijalozi.poruke[0].tekst,
            QString::fromUtf8("Dimenzije b, h, L i e moraju biti veće od nule."));
  EXPECT_EQ(Izvjestaj(), izvjestaj);
  EXPECT_EQ(Paneli(), paneli);
  EXPECT_EQ(Prednja(), "Lemvara");
  EXPECT_FALSE(prozor->JeRezultatAktualan());
  EXPECT_TRUE(K<TGrafikonIskoristivosti>("grIskoristivosti")->ImaRezultat());
}

TEST_F(ProzorTest, NewResetsEverything) {
  Upisi("Edit1", "Drugi");
  Upisi("Edit3", "20");
  Upisi("edKc90", "1,5");
  QTest::keyClick(K<QComboBox>("cbTrajSnijeg"), Qt::Key_Up);
  K<QCheckBox>("chkVlastitaTezina")->click();
  Tipka(Qt::Key_F9);
  ASSERT_TRUE(prozor->JeRezultatAktualan());

  Pokreni("Open1");
  ProvjeriZadano();
  EXPECT_EQ(Izvjestaj(), QString::fromUtf8("Pritisnite \"Proračun\"."));
  EXPECT_EQ(Paneli(), (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(Prednja(), "Lemvara");
  EXPECT_FALSE(prozor->JeRezultatAktualan());
  EXPECT_FALSE(K<TGrafikonIskoristivosti>("grIskoristivosti")->ImaRezultat());
  TUlaz zadano;
  ZadaniUlaz(zadano);
  EXPECT_EQ(prozor->TrenutniUlaz().h, zadano.h);
  EXPECT_EQ(prozor->TrenutniUlaz().Naslov, zadano.Naslov);

  // And the next calculation is that of the defaults.
  Tipka(Qt::Key_F9);
  EXPECT_EQ(Izvjestaj(), Crlf(IzvjestajTekst(zadano, Izracunaj(zadano), HrSimboli())));
}

TEST_F(ProzorTest, HelpBoxesShowTheirTextsAndChangeNothing) {
  Pokreni("About3");
  Pokreni("Help1");
  ASSERT_EQ(dijalozi.poruke.size(), 2u);
  EXPECT_EQ(dijalozi.poruke[0].vrsta, TVrstaPoruke::Informacija);
  EXPECT_EQ(
      dijalozi.poruke[0].tekst,
      QString::fromUtf8("LEMVARA\r\nProračun drvene lemvare (prosta greda, koso savijanje)\r\n"
                        "prema HRN EN 1995-1-1 i HRN EN 1990.\r\n\r\n"
                        "GSN: dvoosno savijanje, posmik, bočno torzijsko izvijanje,\r\n"
                        "         tlak okomito na vlakanca, odizanje.\r\n"
                        "GSU: trenutni i konačni progib."));
  EXPECT_EQ(dijalozi.poruke[1].vrsta, TVrstaPoruke::Informacija);
  EXPECT_EQ(dijalozi.poruke[1].tekst,
            QString::fromUtf8("Upute:\r\n- b, h, L, e upisuju se u cm; kut krova u stupnjevima.\r\n"
                              "- g djeluje po kosoj površini, s po tlocrtnoj projekciji,\r\n"
                              "  w okomito na krov (w+ pritisak, w- odizanje - negativno).\r\n"
                              "- e je razmak lemvara mjeren po kosini krova.\r\n"
                              "- Dodatne postavke (trajanje djelovanja, ležaj, granice progiba)\r\n"
                              "  nalaze se na kartici \"Tablice\".\r\n"
                              "- Za ispis u Word predložak \"Lemvara_predlozak.docx\"\r\n"
                              "  mora biti u mapi programa."));
  EXPECT_EQ(dijalozi.poruke[0].tekst.split("\r\n").size(), 7);
  EXPECT_EQ(dijalozi.poruke[1].tekst.split("\r\n").size(), 9);
  ProvjeriZadano();
  EXPECT_EQ(Paneli(), (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(Izvjestaj(), QString::fromUtf8("Pritisnite \"Proračun\"."));
}

TEST_F(ProzorTest, WhatEscapesACommandIsShownAndTheWindowStaysUsable) {
  dijalozi.bacajPrvih = 1;
  Pokreni("About3");
  ASSERT_EQ(dijalozi.poruke.size(), 1u);
  EXPECT_EQ(dijalozi.poruke[0].vrsta, TVrstaPoruke::Greska);
  EXPECT_EQ(dijalozi.poruke[0].tekst, "kvar u dijalogu");
  Tipka(Qt::Key_F9);
  EXPECT_TRUE(prozor->JeRezultatAktualan());
}

TEST_F(ProzorTest, ResizingMovesTheStatusBarAndGrowsTheReport) {
  QWidget* ulaz = K<QWidget>("Lemvara");
  QStatusBar* status = K<QStatusBar>("StatusBar1");
  const QRect edit2 = K<QLineEdit>("Edit2")->geometry();
  EXPECT_EQ(edit2, QRect(46, 164, 43, 24));
  prozor->resize(prozor->width() + 200, prozor->height() + 150);
  QApplication::processEvents();
  EXPECT_EQ(status->geometry().bottom(), ulaz->height() - 1);
  EXPECT_EQ(status->width(), ulaz->width());
  EXPECT_EQ(K<QLineEdit>("Edit2")->geometry(), edit2);

  Stranica("tsIzvjestaj");
  QApplication::processEvents();
  QWidget* izvjestaj = K<QWidget>("tsIzvjestaj");
  auto* memo = K<QPlainTextEdit>("MemoIzvjestaj");
  EXPECT_EQ(memo->mapTo(izvjestaj, memo->rect().bottomRight()), izvjestaj->rect().bottomRight());
}

// The platform's boxes: caption, icon, one OK button, lines broken at CR LF.
TEST(QtDijaloziTest, MessageBoxesHaveTheirCaptionIconAndOneOkButton) {
  struct Red {
    TVrstaPoruke vrsta;
    const char* naslov;
    QMessageBox::Icon ikona;
  };
  // clang-format off
  const Red redovi[] = {
      {TVrstaPoruke::Greska,      "Error",       QMessageBox::Critical},
      {TVrstaPoruke::Upozorenje,  "Warning",     QMessageBox::Warning},
      {TVrstaPoruke::Informacija, "Information", QMessageBox::Information},
  };
  // clang-format on
  const std::unique_ptr<TDijalozi> dijalozi = NoviQtDijalozi();
  QWidget vlasnik;
  for (const Red& r : redovi) {
    SCOPED_TRACE(r.naslov);
    QString naslov, tekst;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons gumbi;
    bool modalna = false;
    // Read the box while it is up, then close it as a user would.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      naslov = box->windowTitle();
      tekst = box->text();
      ikona = box->icon();
      gumbi = box->standardButtons();
      modalna = box->isModal();
      box->button(QMessageBox::Ok)->click();
    });
    dijalozi->Poruka(&vlasnik, r.vrsta, QString::fromUtf8("Prvi redak\r\nDrugi ščćžđ"));
    EXPECT_EQ(naslov, r.naslov);
    EXPECT_EQ(ikona, r.ikona);
    EXPECT_EQ(gumbi, QMessageBox::Ok);
    EXPECT_TRUE(modalna);
    EXPECT_EQ(tekst, QString::fromUtf8("Prvi redak\nDrugi ščćžđ"));
  }
}

}  // namespace

#include "uOdabirDijalog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

#include "uBrojevi.h"
#include "uMaterijali.h"

namespace lemvara {

namespace {

QString U8(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Catalogue lines listed below the table; the rest are counted.
constexpr int kNajviseGresaka = 5;

enum Stupac { kPresjek, kKlasa, kPovrsina, kIskoristivost, kMjerodavno, kStupaca };

}  // namespace

TOdabirDijalog::TOdabirDijalog(const TUlaz& u, TKatalog katalog, const TSimboli& simboli,
                               QWidget* parent)
    : QDialog(parent), ulaz_(u), katalog_(std::move(katalog)), simboli_(simboli) {
  setObjectName(QStringLiteral("dlgOdabir"));
  setWindowTitle(QStringLiteral("Odabir presjeka"));
  setModal(true);
  setSizeGripEnabled(true);

  auto* opis = new QLabel(
      U8("Presjeci iz kataloga koji zadovoljavaju sve provjere uz ostale ulazne podatke "
         "(raspon, razmak, opterećenja, postavke) kakvi su upisani; poredani po površini."),
      this);
  opis->setWordWrap(true);

  const bool lijepljeno =
      u.Klasa >= 0 && u.Klasa < BrojKlasa && TablicaMaterijala[u.Klasa].Lijepljeno;
  chkSveKlase_ = new QCheckBox(
      lijepljeno ? U8("Sve klase lijepljenog lameliranog drva") : U8("Sve klase punog drva"), this);
  chkSveKlase_->setObjectName(QStringLiteral("chkSveKlase"));
  chkSveKlase_->setToolTip(U8("Isključeno: samo klasa odabrana na ulaznoj stranici"));

  lblNajmanji_ = new QLabel(this);
  lblNajmanji_->setObjectName(QStringLiteral("lblNajmanji"));
  lblNajmanji_->setWordWrap(true);
  QFont podebljano = lblNajmanji_->font();
  podebljano.setBold(true);
  lblNajmanji_->setFont(podebljano);

  tblPresjeci_ = new QTableWidget(0, kStupaca, this);
  tblPresjeci_->setObjectName(QStringLiteral("tblPresjeci"));
  tblPresjeci_->setHorizontalHeaderLabels({U8("Presjek b/h (cm)"), U8("Klasa"), U8("A (cm²)"),
                                           U8("Najveća iskoristivost (%)"),
                                           U8("Mjerodavna provjera")});
  tblPresjeci_->verticalHeader()->hide();
  tblPresjeci_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblPresjeci_->setSelectionMode(QAbstractItemView::SingleSelection);
  tblPresjeci_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblPresjeci_->setWordWrap(false);
  tblPresjeci_->horizontalHeader()->setStretchLastSection(true);
  tblPresjeci_->verticalHeader()->setDefaultSectionSize(tblPresjeci_->fontMetrics().height() + 6);
  tblPresjeci_->setMinimumSize(640, 300);

  auto* greske = new QLabel(this);
  greske->setObjectName(QStringLiteral("lblGreskeKataloga"));
  greske->setWordWrap(true);
  greske->setTextFormat(Qt::PlainText);
  if (!katalog_.Greske.empty()) {
    QString t = QStringLiteral("Preskočeni retci kataloga (%1):").arg(katalog_.Greske.size());
    const int n = static_cast<int>(katalog_.Greske.size());
    for (int i = 0; i < n && i < kNajviseGresaka; ++i) {
      t += QLatin1Char('\n') + QString::fromStdString(katalog_.Greske[static_cast<std::size_t>(i)]);
    }
    if (n > kNajviseGresaka) t += QStringLiteral("\n… i još %1").arg(n - kNajviseGresaka);
    greske->setText(t);
  }
  greske->setVisible(!katalog_.Greske.empty());

  // The captions set here, so they are Croatian whatever translation Qt has.
  auto* gumbi = new QDialogButtonBox(this);
  btnPrimijeni_ = gumbi->addButton(QStringLiteral("Primijeni"), QDialogButtonBox::AcceptRole);
  btnPrimijeni_->setObjectName(QStringLiteral("btnPrimijeni"));
  btnPrimijeni_->setToolTip(U8("Upisuje b, h i klasu odabranog retka na ulaznu stranicu"));
  QPushButton* zatvori = gumbi->addButton(QStringLiteral("Zatvori"), QDialogButtonBox::RejectRole);
  zatvori->setObjectName(QStringLiteral("btnZatvori"));
  connect(btnPrimijeni_, &QPushButton::clicked, this, &TOdabirDijalog::Primijeni);
  connect(zatvori, &QPushButton::clicked, this, &QDialog::reject);
  connect(tblPresjeci_, &QTableWidget::cellDoubleClicked, this, &TOdabirDijalog::Primijeni);
  connect(tblPresjeci_, &QTableWidget::itemSelectionChanged, this, [this] {
    btnPrimijeni_->setEnabled(!tblPresjeci_->selectionModel()->selectedRows().isEmpty());
  });
  connect(chkSveKlase_, &QCheckBox::toggled, this, &TOdabirDijalog::Popuni);

  auto* raspored = new QVBoxLayout(this);
  raspored->addWidget(opis);
  raspored->addWidget(chkSveKlase_);
  raspored->addWidget(lblNajmanji_);
  raspored->addWidget(tblPresjeci_, 1);
  raspored->addWidget(greske);
  raspored->addWidget(gumbi);

  Popuni();
  resize(760, 560);
}

void TOdabirDijalog::Popuni() {
  presjeci_ = OdaberiPresjeke(ulaz_, katalog_, chkSveKlase_->isChecked());

  tblPresjeci_->clearSelection();
  tblPresjeci_->setRowCount(static_cast<int>(presjeci_.size()));
  const auto celija = [this](int red, int stupac, const QString& tekst, bool desno) {
    auto* c = new QTableWidgetItem(tekst);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (desno) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tblPresjeci_->setItem(red, stupac, c);
    return c;
  };
  for (int i = 0; i < static_cast<int>(presjeci_.size()); ++i) {
    const TOdabraniPresjek& p = presjeci_[static_cast<std::size_t>(i)];
    const QString klasa = p.Klasa >= 0 && p.Klasa < BrojKlasa
                              ? QString::fromStdString(TablicaMaterijala[p.Klasa].Naziv)
                              : QString();
    celija(i, kPresjek,
           QString::fromStdString(BrojUTekst(p.b, simboli_.decimalni) + "/" +
                                  BrojUTekst(p.h, simboli_.decimalni)),
           false);
    celija(i, kKlasa, klasa, false);
    celija(i, kPovrsina, QString::fromStdString(FormatirajBroj(0, p.A, simboli_)), true);
    celija(i, kIskoristivost, QString::fromStdString(FormatirajBroj(1, p.etaMax * 100, simboli_)),
           true);
    celija(i, kMjerodavno, U8(p.Mjerodavno), false);
  }

  if (presjeci_.empty()) {
    lblNajmanji_->setText(U8("Nijedan presjek iz kataloga ne zadovoljava sve provjere."));
  } else {
    // The smallest section that passes: marked, and the row that
    // "Primijeni" takes unless another is chosen.
    QFont podebljano = tblPresjeci_->font();
    podebljano.setBold(true);
    for (int k = 0; k < kStupaca; ++k) tblPresjeci_->item(0, k)->setFont(podebljano);
    lblNajmanji_->setText(U8("Najmanji presjek koji zadovoljava: ") +
                          tblPresjeci_->item(0, kPresjek)->text() + U8(" cm, ") +
                          tblPresjeci_->item(0, kKlasa)->text() + U8(" (najveća iskoristivost ") +
                          tblPresjeci_->item(0, kIskoristivost)->text() + U8("\u00A0%)"));
    tblPresjeci_->selectRow(0);
  }
  // The last column keeps the rest of the width.
  for (int k = 0; k < kMjerodavno; ++k) tblPresjeci_->resizeColumnToContents(k);
  tblPresjeci_->scrollToTop();
  btnPrimijeni_->setEnabled(!presjeci_.empty());
}

void TOdabirDijalog::Primijeni() {
  const QModelIndexList redovi = tblPresjeci_->selectionModel()->selectedRows();
  if (redovi.isEmpty()) return;
  const int red = redovi.front().row();
  if (red < 0 || red >= static_cast<int>(presjeci_.size())) return;
  odabrani_ = presjeci_[static_cast<std::size_t>(red)];
  accept();
}

}  // namespace lemvara

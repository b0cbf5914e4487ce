#include "graphics/BalkenGrafikFormular.h"

#include "common/Dialoge.h"
#include "tables/GitterAnsicht.h"
#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"
#include "output/Grafikfenster.h"
#include "tables/TabellenSeite.h"
#include "base/Fehler.h"
#include "output/BalkenGrafikFenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace simapp {

namespace {

constexpr int LinkeBreite = 260;   // the column of the mode group and the wizard on "Format"

// An edit of the wizard that keeps its text in the core window.
QLineEdit* AssistentFeld(const char* name, std::string& text, QWidget* eltern)
{
    auto* edit = new QLineEdit(QString::fromStdString(text), eltern);
    edit->setObjectName(name);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&text](const QString& neu) { text = neu.toStdString(); });
    return edit;
}

} // namespace

TBalkenGrafikFormular::TBalkenGrafikFormular(sim::TBalkenGrafikFenster& fenster, TFormulardienste& dienste, QWidget* eltern)
    : TGrafikFormular(fenster, dienste, eltern), balken_(&fenster)
{
    BalkenGrafikPC = new QTabWidget(this);
    BalkenGrafikPC->setObjectName("BalkenGrafikPC");
    FormatTS = new QWidget(BalkenGrafikPC);
    FormatTS->setObjectName("FormatTS");
    BalkenTS = new QWidget(BalkenGrafikPC);
    BalkenTS->setObjectName("BalkenTS");
    BalkenGrafikPC->addTab(FormatTS, "Format");
    BalkenGrafikPC->addTab(BalkenTS, "BalkenGrafik");

    // The picture moves onto its tab.
    QWidget* bild = Bildflaeche();
    Spalte()->removeWidget(bild);
    auto* bildLayout = new QVBoxLayout(BalkenTS);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(bild);
    Spalte()->addWidget(BalkenGrafikPC, 1);
    BalkenGrafikPC->setCurrentWidget(BalkenTS);

    BalkenRG = new QGroupBox("Balken zeigen", FormatTS);
    BalkenRG->setObjectName("BalkenRG");
    BalkenRGKnoepfe = new QButtonGroup(BalkenRG);
    auto* knoepfe = new QVBoxLayout(BalkenRG);
    const char* modi[] = {"Zeitwert", "absolute Häufigkeit", "relative Häufigkeit"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(modi[i]), BalkenRG);
        BalkenRGKnoepfe->addButton(knopf, i);
        knoepfe->addWidget(knopf);
    }
    connect(BalkenRGKnoepfe, &QButtonGroup::idClicked, this, [this](int modus) {
        if (!Gekoppelt()) return;
        Aendern<int>(modus, balken_->Modus, [](sim::TBalkenGrafikFenster& f, const int& m) { f.Modus = m; });
    });

    SkalaAutomatischCB = new QCheckBox("Skala automatisch", FormatTS);
    SkalaAutomatischCB->setObjectName("SkalaAutomatischCB");
    connect(SkalaAutomatischCB, &QCheckBox::clicked, this, [this](bool an) {
        if (!Gekoppelt()) return;
        Aendern<bool>(an, balken_->SkalaAutomatisch, [](sim::TBalkenGrafikFenster& f, const bool& a) { f.SkalaAutomatisch = a; });
    });

    TabellenMenuButton = new QPushButton("Tabelle ...", FormatTS);
    TabellenMenuButton->setObjectName("TabellenMenuButton");
    TabellenPopupMenu = new QMenu(this);
    TabellenPopupMenu->setObjectName("TabellenPopupMenu");
    TabellenPopupMenu->addAction("kopieren", this, [this] {
        if (Gekoppelt()) TabelleKopieren(balken_->Tabelle);
    });
    // Saving leaves the window caption as it is.
    TabellenPopupMenu->addAction("speichern ...", this, [this] {
        if (Gekoppelt()) TabelleSpeichern(this, balken_->Tabelle, QString::fromStdString(Dokument().Datei()));
    });
    TabellenPopupMenu->addAction("drucken ...", this, [this] {
        if (Gekoppelt()) TabelleDrucken(this, balken_->Tabelle);
    });
    connect(TabellenMenuButton, &QPushButton::clicked, this, [this] {
        TabellenPopupMenu->popup(TabellenMenuButton->mapToGlobal(QPoint(TabellenMenuButton->width() + 10, 0)));
    });

    AssistentGB = new QGroupBox(FormatTS);
    AssistentGB->setObjectName("AssistentGB");
    AssistentGB->installEventFilter(this);
    auto* assistentLayout = new QVBoxLayout(AssistentGB);
    assistentInhalt_ = new QWidget(AssistentGB);
    assistentLayout->addWidget(assistentInhalt_);
    kVonEdit = AssistentFeld("kVonEdit", fenster.kVonText, assistentInhalt_);
    kBisEdit = AssistentFeld("kBisEdit", fenster.kBisText, assistentInhalt_);
    BxEdit = AssistentFeld("BxEdit", fenster.BxText, assistentInhalt_);
    LEdit = AssistentFeld("LEdit", fenster.LText, assistentInhalt_);
    AssistentAnwendenButton = new QPushButton("anwenden", assistentInhalt_);
    AssistentAnwendenButton->setObjectName("AssistentAnwendenButton");
    connect(AssistentAnwendenButton, &QPushButton::clicked, this, &TBalkenGrafikFormular::AssistentAnwenden);
    auto* raster = new QGridLayout(assistentInhalt_);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(new QLabel("k von", assistentInhalt_), 0, 0);
    raster->addWidget(kVonEdit, 0, 1);
    raster->addWidget(new QLabel("bis", assistentInhalt_), 0, 2);
    raster->addWidget(kBisEdit, 0, 3);
    raster->addWidget(new QLabel("B(x)", assistentInhalt_), 1, 0);
    raster->addWidget(BxEdit, 1, 1, 1, 3);
    raster->addWidget(new QLabel("Legende", assistentInhalt_), 2, 0);
    raster->addWidget(LEdit, 2, 1, 1, 3);
    raster->addWidget(AssistentAnwendenButton, 3, 3);
    assistentInhalt_->hide();
    AssistentGB->setTitle("Assistent [+]");

    KlassenTabelle = new TGitterAnsicht(fenster.Tabelle, FormatTS);
    KlassenTabelle->setObjectName("KlassenTabelle");

    // The mode group and what is below it form a column of their own width; the table sits right of it.
    auto* linkeSpalte = new QWidget(FormatTS);
    linkeSpalte->setFixedWidth(LinkeBreite);
    auto* links = new QVBoxLayout(linkeSpalte);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(BalkenRG);
    links->addWidget(SkalaAutomatischCB);
    links->addWidget(TabellenMenuButton, 0, Qt::AlignLeft);
    links->addWidget(AssistentGB);
    links->addStretch();
    // In a scroll area: the expanded wizard must not raise the minimum height of the tab, which
    // would make the main window taller; without room the column scrolls.
    auto* linksRollen = new QScrollArea(FormatTS);
    linksRollen->setObjectName("LinkeSpalte");
    linksRollen->setFrameShape(QFrame::NoFrame);
    linksRollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linksRollen->setWidgetResizable(true);
    linksRollen->setFixedWidth(LinkeBreite + linksRollen->verticalScrollBar()->sizeHint().width());
    linksRollen->setWidget(linkeSpalte);
    // The column lies on the tab's own background, as it did without the scroll area.
    linksRollen->viewport()->setAutoFillBackground(false);
    linkeSpalte->setAutoFillBackground(false);
    auto* format = new QHBoxLayout(FormatTS);
    format->addWidget(linksRollen);
    format->addSpacing(20);
    format->addWidget(KlassenTabelle, 0, Qt::AlignLeft);
    format->addStretch();

    BalkenGrafikPC->installEventFilter(this);
    fenster.TabellenbreiteGeaendert = [this] { BreiteAnwenden(); };
    Aktualisieren();
    BreiteAnwenden();
}

TBalkenGrafikFormular::~TBalkenGrafikFormular() { Loesen(); }

void TBalkenGrafikFormular::Loesen()
{
    if (!balken_) return;
    balken_->TabellenbreiteGeaendert = nullptr;
    balken_ = nullptr;
}

void TBalkenGrafikFormular::Abkoppeln()
{
    // The class table's view reads the core grid until it is gone: it goes first, now.
    delete KlassenTabelle;
    KlassenTabelle = nullptr;
    Loesen();
    TGrafikFormular::Abkoppeln();
}

void TBalkenGrafikFormular::BildAnpassen()
{
    if (layout()) layout()->activate();
    // A page that is not shown is not laid out: the picture's page gets the page control's area
    // below its tabs (the frame's few pixels are set right when it is shown).
    if (!BalkenTS->isVisible()) {
        const QSize flaeche(BalkenGrafikPC->width() - 4, BalkenGrafikPC->height() - BalkenGrafikPC->tabBar()->sizeHint().height() - 4);
        if (flaeche.width() > 0 && flaeche.height() > 0) {
            BalkenTS->resize(flaeche);
            BalkenTS->layout()->setGeometry(BalkenTS->rect());
        }
    }
    TGrafikFormular::BildAnpassen();
}

void TBalkenGrafikFormular::Aktualisieren()
{
    if (!balken_) return;
    TGrafikFormular::Aktualisieren();
    if (QAbstractButton* knopf = BalkenRGKnoepfe->button(balken_->Modus)) knopf->setChecked(true);
    SkalaAutomatischCB->setChecked(balken_->SkalaAutomatisch);
    kVonEdit->setText(QString::fromStdString(balken_->kVonText));
    kBisEdit->setText(QString::fromStdString(balken_->kBisText));
    BxEdit->setText(QString::fromStdString(balken_->BxText));
    LEdit->setText(QString::fromStdString(balken_->LText));
}

void TBalkenGrafikFormular::TabelleVorbereiten()
{
    if (!balken_) return;
    try {
        balken_->TabelleVorbereiten(Schaltung(), true);
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
    }
}

bool TBalkenGrafikFormular::AssistentOffen() const { return assistentInhalt_->isVisibleTo(AssistentGB); }

void TBalkenGrafikFormular::AssistentUmschalten()
{
    const bool offen = !AssistentOffen();
    assistentInhalt_->setVisible(offen);
    AssistentGB->setTitle(offen ? "Assistent [-]" : "Assistent [+]");
}

void TBalkenGrafikFormular::AssistentAnwenden()
{
    if (!balken_) return;
    const std::string vorher = balken_->Tabelle.CellsToStr();
    try {
        balken_->AssistentAnwenden();
    } catch (const sim::EFehler& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return;
    }
    // The classes it wrote, as one edit that takes them back.
    const std::string nachher = balken_->Tabelle.CellsToStr();
    if (nachher != vorher)
        Aendern<std::string>(nachher, vorher, [](sim::TBalkenGrafikFenster& f, const std::string& zellen) {
            if (f.Tabelle.CellsToStr() != zellen) f.Tabelle.StrToCells(zellen);
        });
}

bool TBalkenGrafikFormular::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A click on the group (its title) opens or closes it; clicks on its fields go to them.
    if (objekt == AssistentGB && ereignis->type() == QEvent::MouseButtonPress) {
        AssistentUmschalten();
        return true;
    }
    if (objekt == BalkenGrafikPC && ereignis->type() == QEvent::Resize) BreiteAnwenden();
    return TGrafikFormular::eventFilter(objekt, ereignis);
}

void TBalkenGrafikFormular::BreiteAnwenden()
{
    if (!balken_ || !KlassenTabelle) return;
    // The room the "Format" page leaves the table beside the mode group. Taken from the page
    // control, which is laid out also while another tab is shown.
    balken_->TabellenPlatz = std::max(BalkenGrafikPC->width() - LinkeBreite - 40, 100);
    KlassenTabelle->setFixedWidth(std::min(balken_->TabellenBreite, balken_->TabellenPlatz));
}

template <class T> void TBalkenGrafikFormular::Aendern(T neu, T alt, void (*setzen)(sim::TBalkenGrafikFenster&, const T&))
{
    const std::string caption = balken_->Caption;
    const auto mit = [caption, setzen](T wert) {
        return [caption, setzen, wert](sim::TDokument& d) {
            if (auto* f = dynamic_cast<sim::TBalkenGrafikFenster*>(sim::Fensterliste(d.Schaltung()).Suchen(caption))) setzen(*f, wert);
        };
    };
    if (!Dokument().Ausfuehren(std::make_unique<sim::TAenderung>("Balken-Grafik " + caption, mit(neu), mit(alt))))
        Aktualisieren(); // refused during a run: the controls show the window's settings again
}

} // namespace simapp

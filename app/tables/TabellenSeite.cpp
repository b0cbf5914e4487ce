#include "tables/TabellenSeite.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "tables/GitterAnsicht.h"
#include "tables/Tabellendialoge.h"
#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"
#include "output/Haupttabelle.h"
#include "output/Zwischenablage.h"
#include "tables/Tabellenspeichern.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>

namespace simapp {

namespace {

using TFeldZeiger = sim::TTabellenfeld sim::THaupttabelle::*;

// An edit that shows and edits a filter field of the document's main table; typing into it is an
// edit of the document.
QLineEdit* Feld(sim::TDokument& dokument, TFeldZeiger zeiger, QWidget* eltern)
{
    sim::TTabellenfeld& feld = sim::Haupttabelle(dokument.Schaltung()).*zeiger;
    auto* edit = new QLineEdit(QString::fromStdString(feld.Text()), eltern);
    edit->setObjectName(QString::fromStdString(feld.Name()));
    edit->setMaximumWidth(60);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&dokument, zeiger, &feld](const QString& text) {
        const std::string neu = text.toStdString(), alt = feld.Text();
        if (neu == alt) return; // the field shows what the table holds (an undo, a model read)
        const auto setzen = [zeiger](const std::string& t) {
            return [zeiger, t](sim::TDokument& d) { (sim::Haupttabelle(d.Schaltung()).*zeiger).SetzeText(t); };
        };
        if (!dokument.Ausfuehren(std::make_unique<sim::TAenderung>("Tabellenfilter", setzen(neu), setzen(alt), feld.Name())))
            feld.Geaendert(alt); // refused during a run: the edit shows the table's text again
    });
    feld.Geaendert = [edit](const std::string& text) {
        const QString neu = QString::fromStdString(text);
        if (edit->text() != neu) edit->setText(neu);
    };
    feld.Fokus = [edit] {
        if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
    };
    return edit;
}

// The table save dialog's folder: the model file's, or the program's while no model file is set.
// The folder of the last table saved, else the model's folder.
QString Tabellenordner(const QString& modelldatei)
{
    if (QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")).contains(QStringLiteral("Ordner/Tabellen")) ||
        modelldatei.isEmpty())
        return LetzterOrdner(QStringLiteral("Tabellen"));
    return QFileInfo(modelldatei).absolutePath();
}

} // namespace

TTabellenSeite::TTabellenSeite(TFormulardienste& dienste, QWidget* seite)
    : QWidget(seite), dienste_(dienste), dokument_(dienste.Dokument())
{
    setObjectName("TabellenSeite");
    sim::TDokument& dokument = dokument_;
    sim::THaupttabelle& h = Haupttabelle();

    FilterGB = new QGroupBox("Filter", this);
    FilterGB->setObjectName("FilterGB");
    TriggerEdit = Feld(dokument, &sim::THaupttabelle::TriggerEdit, FilterGB);
    TabelleTMinEdit = Feld(dokument, &sim::THaupttabelle::TabelleTMinEdit, FilterGB);
    TabelleTMaxEdit = Feld(dokument, &sim::THaupttabelle::TabelleTMaxEdit, FilterGB);
    TabellenTAutomatischCB = new QCheckBox("autom.", FilterGB);
    TabellenTAutomatischCB->setObjectName("TabellenTAutomatischCB");
    TabellenTAutomatischCB->setChecked(h.Automatisch);
    auto* zeile = new QHBoxLayout(FilterGB);
    zeile->addWidget(new QLabel("Tabelliert wird jeder ", FilterGB));
    zeile->addWidget(TriggerEdit);
    zeile->addWidget(new QLabel("-te Schritt", FilterGB));
    zeile->addSpacing(12);
    zeile->addWidget(new QLabel("tMin = ", FilterGB));
    zeile->addWidget(TabelleTMinEdit);
    zeile->addWidget(new QLabel("tMax = ", FilterGB));
    zeile->addWidget(TabelleTMaxEdit);
    zeile->addWidget(TabellenTAutomatischCB);

    TabellenMenuButton = new QPushButton("Tabelle ...", this);
    TabellenMenuButton->setObjectName("TabellenMenuButton");
    TabellenPopupMenu = new QMenu(this);
    TabellenPopupMenu->setObjectName("TabellenPopupMenu");
    TabellenPopupMenu->addAction("kopieren", this, &TTabellenSeite::Kopieren)->setObjectName("TabelleKopierenMI");
    TabellenPopupMenu->addAction("speichern ...", this, &TTabellenSeite::Speichern)->setObjectName("TabelleSpeichernMI");
    TabellenPopupMenu->addAction("drucken ...", this, &TTabellenSeite::Drucken)->setObjectName("TabelleDruckenMI");
    connect(TabellenMenuButton, &QPushButton::clicked, this, [this] {
        TabellenPopupMenu->popup(TabellenMenuButton->mapToGlobal(QPoint(TabellenMenuButton->width() + 10, 0)));
    });

    Tabelle = new TGitterAnsicht(h.Gitter, this);
    Tabelle->setObjectName("Tabelle");
    // The step numbers of a long run and their header fit their column.
    Tabelle->Mindestbreite(0, {QStringLiteral("SchrittNr"), QStringLiteral("0000000")});

    // "autom.": tMin and tMax follow the run's time range and cannot be edited.
    auto automatisch = [this] {
        const bool an = Haupttabelle().Automatisch;
        TabelleTMinEdit->setEnabled(!an);
        TabelleTMaxEdit->setEnabled(!an);
        if (TabellenTAutomatischCB->isChecked() != an) TabellenTAutomatischCB->setChecked(an);
    };
    h.AutomatischGeaendert = automatisch;
    automatisch();
    connect(TabellenTAutomatischCB, &QCheckBox::clicked, this, [this](bool an) {
        // The switch and the two fields it may fill, as one edit.
        struct TStand {
            bool an;
            std::string tMin, tMax;
        };
        const sim::THaupttabelle& t = Haupttabelle();
        const TStand alt{t.Automatisch, t.TabelleTMinEdit.Text(), t.TabelleTMaxEdit.Text()};
        const auto zurueck = [alt](sim::TDokument& d) {
            sim::THaupttabelle& h = sim::Haupttabelle(d.Schaltung());
            h.TabelleTMinEdit.SetzeText(alt.tMin);
            h.TabelleTMaxEdit.SetzeText(alt.tMax);
            h.SetzeAutomatisch(alt.an, alt.tMin, alt.tMax);
        };
        const auto vor = [an](sim::TDokument& d) {
            const sim::TLaufEinstellungen& e = d.Laufeinstellungen();
            sim::Haupttabelle(d.Schaltung()).SetzeAutomatisch(an, e.tAnfang, e.tEnde);
        };
        if (!dokument_.Ausfuehren(std::make_unique<sim::TAenderung>("Tabellenfilter", vor, zurueck)))
            TabellenTAutomatischCB->setChecked(Haupttabelle().Automatisch);
    });
    h.BreiteGeaendert = [this] { Anordnen(); };

    auto* fuellen = new QVBoxLayout(seite);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(this);
    Anordnen();
}

sim::THaupttabelle& TTabellenSeite::Haupttabelle() const { return sim::Haupttabelle(dokument_.Schaltung()); }

void TTabellenSeite::ZeitbereichFolgen()
{
    const sim::TLaufEinstellungen& e = dokument_.Laufeinstellungen();
    Haupttabelle().ZeitbereichFolgen(e.tAnfang, e.tEnde);
}

TTabellenSeite::~TTabellenSeite()
{
    sim::THaupttabelle& h = Haupttabelle();
    for (sim::TTabellenfeld* feld : {&h.TriggerEdit, &h.TabelleTMinEdit, &h.TabelleTMaxEdit}) {
        feld->Geaendert = nullptr;
        feld->Fokus = nullptr;
    }
    h.AutomatischGeaendert = nullptr;
    h.BreiteGeaendert = nullptr;
}

void TTabellenSeite::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Haupttabelle().TabBreite = width();
    Anordnen();
}

void TTabellenSeite::Anordnen()
{
    // The table sits at (8, 72), as wide as the core reckons and anchored to the tab's bottom.
    sim::THaupttabelle& h = Haupttabelle();
    FilterGB->setGeometry(8, 4, std::max(FilterGB->sizeHint().width(), 420), 60);
    TabellenMenuButton->setGeometry(FilterGB->geometry().right() + 12, 24, 90, 26);
    const int hoehe = std::max(height() - 72 - 8, 50);
    Tabelle->setGeometry(8, 72, h.Breite, hoehe);
    h.Hoehe = hoehe;
}

void TTabellenSeite::Vorbereiten()
{
    try {
        Haupttabelle().Vorbereiten(dokument_.Schaltung());
    } catch (const std::exception& fehler) {
        Meldung(this, fehler);
    }
}

void TTabellenSeite::Kopieren() { TabelleKopieren(Haupttabelle().Gitter); }

void TTabellenSeite::Speichern()
{
    // The caption keeps naming the model: "speichern" saves the model, not this table.
    TabelleSpeichern(this, Haupttabelle().Gitter, QString::fromStdString(dokument_.Datei()));
}

bool TTabellenSeite::SpeichernUnter(const QString& datei, int filter)
{
    return !TabelleSpeichernUnter(this, Haupttabelle().Gitter, datei, filter).isEmpty();
}

void TTabellenSeite::Drucken() { TabelleDrucken(this, Haupttabelle().Gitter); }

void TabelleKopieren(sim::TStringGridExt& gitter)
{
    gitter.Copy({0, 0, gitter.ColCount() - 1, gitter.RowCount() - 1});
    gitter.TempGridToClipBoard();
}

QString TabelleSpeichern(QWidget* eltern, sim::TStringGridExt& gitter, const QString& modelldatei)
{
    int filter = 1;
    const QString datei =
        Tabellendialoge().Speichern(eltern, Tabellenordner(modelldatei),
                                    {"EXCEL-Tabelle (*.xls)", "CSV-Datei (*.csv)", "EXCEL-Arbeitsmappe (*.xlsx)"}, filter);
    if (datei.isEmpty()) return QString();
    OrdnerMerken(QStringLiteral("Tabellen"), datei);
    return TabelleSpeichernUnter(eltern, gitter, datei, filter);
}

QString TabelleSpeichernUnter(QWidget* eltern, sim::TStringGridExt& gitter, const QString& datei, int filter)
{
    const std::string name = sim::TabellenDateiname(datei.toStdString(), filter);
    const QString ergebnis = QString::fromStdString(name);
    try {
        sim::TabellenEndungPruefen(name);
        if (!UeberschreibenErlaubt(eltern, ergebnis)) return {};
        sim::TabelleSpeichern(gitter, name);
    } catch (const std::exception& fehler) {
        Meldung(eltern, fehler);
        return {};
    }
    return ergebnis;
}

void TabelleDrucken(QWidget* eltern, const sim::TStringGridExt& gitter)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (Tabellendialoge().Drucker(eltern, drucker)) GitterDrucken(gitter, drucker);
}

} // namespace simapp

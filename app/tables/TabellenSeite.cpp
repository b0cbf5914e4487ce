#include "tables/TabellenSeite.h"

#include "common/Dialoge.h"
#include "tables/GitterAnsicht.h"
#include "main/HauptFormular.h"
#include "tables/Tabellendialoge.h"
#include "base/Globale.h"
#include "output/Haupttabelle.h"
#include "output/Zwischenablage.h"
#include "tables/Tabellenspeichern.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace simapp {

namespace {

// An edit that shows and edits a filter field of the core table.
QLineEdit* Feld(sim::TTabellenfeld& feld, QWidget* eltern)
{
    auto* edit = new QLineEdit(QString::fromStdString(feld.Text()), eltern);
    edit->setObjectName(QString::fromStdString(feld.Name()));
    edit->setMaximumWidth(60);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&feld](const QString& text) {
        feld.SetzeText(text.toStdString());
        sim::Global().Geaendert = true;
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
QString Tabellenordner(const QString& modelldatei)
{
    return modelldatei.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(modelldatei).absolutePath();
}

} // namespace

TTabellenSeite::TTabellenSeite(THauptFormular& formular, sim::TSchaltung& schaltung)
    : QWidget(formular.TabelleTS), formular_(formular), schaltung_(schaltung)
{
    setObjectName("TabellenSeite");
    sim::THaupttabelle& h = sim::Haupttabelle();

    FilterGB = new QGroupBox("Filter", this);
    FilterGB->setObjectName("FilterGB");
    TriggerEdit = Feld(h.TriggerEdit, FilterGB);
    TabelleTMinEdit = Feld(h.TabelleTMinEdit, FilterGB);
    TabelleTMaxEdit = Feld(h.TabelleTMaxEdit, FilterGB);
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

    // "autom.": tMin and tMax follow the run's time range and cannot be edited.
    auto automatisch = [this] {
        const bool an = sim::Haupttabelle().Automatisch;
        TabelleTMinEdit->setEnabled(!an);
        TabelleTMaxEdit->setEnabled(!an);
        if (TabellenTAutomatischCB->isChecked() != an) TabellenTAutomatischCB->setChecked(an);
    };
    h.AutomatischGeaendert = automatisch;
    automatisch();
    connect(TabellenTAutomatischCB, &QCheckBox::clicked, this, [this](bool an) {
        sim::Haupttabelle().SetzeAutomatisch(an, formular_.TAnfangEdit->text().toStdString(), formular_.TEndeEdit->text().toStdString());
        sim::Global().Geaendert = true;
    });
    for (QLineEdit* zeit : {formular.TAnfangEdit, formular.TEndeEdit})
        connect(zeit, &QLineEdit::textChanged, this, [this] {
            sim::Haupttabelle().ZeitbereichFolgen(formular_.TAnfangEdit->text().toStdString(), formular_.TEndeEdit->text().toStdString());
        });
    h.BreiteGeaendert = [this] { Anordnen(); };

    auto* fuellen = new QVBoxLayout(formular.TabelleTS);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(this);
    Anordnen();
}

TTabellenSeite::~TTabellenSeite()
{
    sim::THaupttabelle& h = sim::Haupttabelle();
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
    sim::Haupttabelle().TabBreite = width();
    Anordnen();
}

void TTabellenSeite::Anordnen()
{
    // The table sits at (8, 72), as wide as the core reckons and anchored to the tab's bottom.
    sim::THaupttabelle& h = sim::Haupttabelle();
    FilterGB->setGeometry(8, 4, std::max(FilterGB->sizeHint().width(), 420), 60);
    TabellenMenuButton->setGeometry(FilterGB->geometry().right() + 12, 24, 90, 26);
    const int hoehe = std::max(height() - 72 - 8, 50);
    Tabelle->setGeometry(8, 72, h.Breite, hoehe);
    h.Hoehe = hoehe;
}

void TTabellenSeite::Vorbereiten()
{
    try {
        sim::Haupttabelle().Vorbereiten(schaltung_);
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
    }
}

void TTabellenSeite::Kopieren() { TabelleKopieren(sim::Haupttabelle().Gitter); }

void TTabellenSeite::Speichern()
{
    const QString name = TabelleSpeichern(this, sim::Haupttabelle().Gitter, formular_.Modelldatei());
    if (!name.isEmpty()) formular_.setWindowTitle(name);
}

bool TTabellenSeite::SpeichernUnter(const QString& datei, int filter)
{
    const QString name = TabelleSpeichernUnter(this, sim::Haupttabelle().Gitter, datei, filter);
    if (!name.isEmpty()) formular_.setWindowTitle(name);
    return !name.isEmpty();
}

void TTabellenSeite::Drucken() { TabelleDrucken(this, sim::Haupttabelle().Gitter); }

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
    return datei.isEmpty() ? QString() : TabelleSpeichernUnter(eltern, gitter, datei, filter);
}

QString TabelleSpeichernUnter(QWidget* eltern, sim::TStringGridExt& gitter, const QString& datei, int filter)
{
    const std::string name = sim::TabellenDateiname(datei.toStdString(), filter);
    try {
        sim::TabelleSpeichern(gitter, name);
    } catch (const std::exception& fehler) {
        Meldung(eltern, QString::fromUtf8(fehler.what()));
        return {};
    }
    return QString::fromStdString(name);
}

void TabelleDrucken(QWidget* eltern, const sim::TStringGridExt& gitter)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (Tabellendialoge().Drucker(eltern, drucker)) GitterDrucken(gitter, drucker);
}

} // namespace simapp

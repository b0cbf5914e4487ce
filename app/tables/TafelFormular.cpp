#include "tables/TafelFormular.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "tables/GitterAnsicht.h"
#include "tables/Gitterdateien.h"
#include "tables/Tabellendialoge.h"
#include "blocks/Interpolation.h"
#include "model/Dokument.h"
#include "tables/Tafelgitter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <array>
#include <functional>

namespace simapp {

namespace {

// Tells the window of every cell the user typed, after the text went into the grid.
class TEingabeMelder : public QStyledItemDelegate {
public:
    TEingabeMelder(std::function<void(int spalte, int zeile)> gemeldet, QObject* eltern)
        : QStyledItemDelegate(eltern), gemeldet_(std::move(gemeldet))
    {
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, modell, index);
        gemeldet_(index.column(), index.row());
    }

private:
    std::function<void(int, int)> gemeldet_;
};

} // namespace

TTafelFormular::TTafelFormular(TFormulardienste& dienste, QWidget* eltern) : QWidget(eltern, Qt::Window), dokument_(dienste.Dokument())
{
    setObjectName("TafelFormular");
    setWindowTitle("Tafel editieren");
    resize(460, 420);

    Hauptmenue = new QMenuBar(this);
    DateiMenu = Hauptmenue->addMenu("Datei");
    TafelLadenMI = DateiMenu->addAction("öffnen...", this, &TTafelFormular::TafelLadenClick);
    TafelLadenMI->setObjectName("TafelLadenMI");
    TafelSpeichernMI = DateiMenu->addAction("speichern ...", this, &TTafelFormular::TafelSpeichernClick);
    TafelSpeichernMI->setObjectName("TafelSpeichernMI");

    IntervallLabel = new QLabel("Intervall", this);
    IntervallLabel->setObjectName("IntervallLabel");
    FunktionstermLabel = new QLabel("Funktionsterm", this);
    FunktionstermLabel->setObjectName("FunktionstermLabel");

    TafelStringGrid = new TGitterAnsicht(Gitter, this);
    TafelStringGrid->setObjectName("TafelStringGrid");
    TafelStringGrid->horizontalHeader()->hide();
    TafelStringGrid->verticalHeader()->hide();
    TafelStringGrid->setItemDelegate(new TEingabeMelder([this](int spalte, int zeile) { TafelStringGridSetEditText(spalte, zeile); }, this));
    // The bracket columns hold one character; the item view's margins need a little more than
    // the grid's 10 pixels.
    static constexpr std::array<int, 5> breiten = {18, 50, 50, 18, 250};
    for (int c = 0; c < 5; ++c) Gitter.SetColWidth(c, breiten[static_cast<std::size_t>(c)]);

    IntervalleLabel = new QLabel("Intervalle", this);
    IntervalleLabel->setObjectName("IntervalleLabel");
    RowCountEdit = new QLineEdit("2", this);
    RowCountEdit->setObjectName("RowCountEdit");
    RowCountEdit->setMaximumWidth(60);
    AendernButton = new QPushButton("Ändern", this);
    AendernButton->setObjectName("AendernButton");
    InterpolationsButton = new QPushButton("aus Interpolation...", this);
    InterpolationsButton->setObjectName("InterpolationsButton");
    TafelUebernehmenButton = new QPushButton("Tafel übernehmen", this);
    TafelUebernehmenButton->setObjectName("TafelUebernehmenButton");
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");
    connect(AendernButton, &QPushButton::clicked, this, &TTafelFormular::AendernButtonClick);
    connect(InterpolationsButton, &QPushButton::clicked, this, &TTafelFormular::InterpolationsButtonClick);
    connect(TafelUebernehmenButton, &QPushButton::clicked, this, &TTafelFormular::TafelUebernehmenButtonClick);
    connect(AbbrechenButton, &QPushButton::clicked, this, &TTafelFormular::AbbrechenButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->addSpacing(40);
    kopf->addWidget(IntervallLabel);
    kopf->addSpacing(60);
    kopf->addWidget(FunktionstermLabel);
    kopf->addStretch();
    auto* zahl = new QHBoxLayout;
    zahl->addWidget(IntervalleLabel);
    zahl->addWidget(RowCountEdit);
    zahl->addWidget(AendernButton);
    zahl->addStretch();
    zahl->addWidget(InterpolationsButton);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(TafelUebernehmenButton);
    knoepfe->addWidget(AbbrechenButton);
    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(Hauptmenue);
    spalte->addLayout(kopf);
    spalte->addWidget(TafelStringGrid, 1);
    spalte->addLayout(zahl);
    spalte->addLayout(knoepfe);

    sim::TafelBearbeitung(dokument_.Schaltung()).Fenster = this;
}

TTafelFormular::~TTafelFormular()
{
    sim::TTafelBearbeitung& bearbeitung = sim::TafelBearbeitung(dokument_.Schaltung());
    if (bearbeitung.Fenster == this) bearbeitung.Fenster = nullptr;
    delete TafelStringGrid; // the view goes before the grid it shows
}

void TTafelFormular::Bearbeiten(const sim::TTafel& block)
{
    ZeilenSetzen(block.Zeilen);
    setWindowTitle(QString::fromStdString(block.GetBezeichner()) + " editieren");
    show();
    raise();
    activateWindow();
    TafelStringGrid->setFocus();
}

void TTafelFormular::ZeilenSetzen(const sim::TTafelzeilen& zeilen)
{
    sim::TafelInsGitter(Gitter, zeilen);
    RowCountEdit->setText(QString::number(Gitter.RowCount()));
}

void TTafelFormular::TafelStringGridSetEditText(int spalte, int zeile) { sim::TafelZelleBearbeitet(Gitter, spalte, zeile); }

void TTafelFormular::AendernButtonClick()
{
    try {
        sim::TafelZeilenzahlAendern(Gitter, RowCountEdit->text().trimmed().toStdString());
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
    }
}

void TTafelFormular::TafelUebernehmenButtonClick()
{
    try {
        sim::TafelUebernehmen(dokument_, sim::TafelAusGitter(Gitter));
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return;
    }
    close();
}

void TTafelFormular::AbbrechenButtonClick() { close(); }

void TTafelFormular::InterpolationsButtonClick() { sim::InterpolationFuerTafel(dokument_.Schaltung()); }

void TTafelFormular::TafelLadenClick()
{
    const QString datei = Tabellendialoge().Oeffnen(this, GitterdateiOrdner(),
                                                    {"Tabelle (*.xls *.XLS)", "Datenbank-Datei (*.mdb *.MDB)", "CSV-Datei (*.csv *.CSV)"});
    // Cancelled: the rows being edited stay.
    if (!datei.isEmpty()) TafelLaden(datei);
}

bool TTafelFormular::TafelLaden(const QString& datei)
{
    try {
        if (!sim::GitterdateiLaden(Gitter, datei.toStdString(), sim::TafelSpalten, 1)) return false;
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    RowCountEdit->setText(QString::number(Gitter.RowCount()));
    return true;
}

void TTafelFormular::TafelSpeichernClick() { GitterSpeichernDialog(this, Gitter); }

bool TTafelFormular::TafelSpeichern(const QString& datei, int filter) { return GitterSpeichern(this, Gitter, datei, filter); }

} // namespace simapp

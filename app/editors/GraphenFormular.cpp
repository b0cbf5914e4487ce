#include "editors/GraphenFormular.h"

#include "common/Bilddruck.h"
#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "common/Zeichenflaechenbild.h"
#include "base/Dateipfade.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "output/FunktionsGraph.h"
#include "output/FunktionsGraphSetzen.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdint>
#include <functional>

namespace simapp {

namespace {

const QString DatenFilter = QStringLiteral("Daten-Datei (*.dat *.DAT)");
constexpr int LeereZeilen = 50; // the table's rows without data (51 with its title row)

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The picture of the curve: paints the editor's image and gives it the mouse.
class TGraphBild : public TZeichenflaechenBild {
public:
    explicit TGraphBild(TGraphenFormular& formular)
        : TZeichenflaechenBild(
              formular.flaeche_,
              [&formular](int breite, int hoehe) {
                  formular.flaeche_.Neu(breite, hoehe);
                  formular.Neuzeichnen();
              },
              &formular),
          formular_(formular)
    {
        setObjectName("GrafikImage");
        setMouseTracking(true);
        setMinimumSize(200, 150);
    }

protected:
    void mouseMoveEvent(QMouseEvent* ereignis) override
    {
        sim::TGrapheneditor& e = formular_.editor_;
        if (ziehen_) return;
        e.MausBewegt(ereignis->pos().x(), ereignis->pos().y());
        setCursor(e.Heiss.Index >= 0 ? Qt::SizeVerCursor : Qt::ArrowCursor);
    }
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        if (ereignis->button() != Qt::LeftButton) return;
        sim::TGrapheneditor& e = formular_.editor_;
        // The sample under the press, also when no move came before it.
        e.MausBewegt(ereignis->pos().x(), ereignis->pos().y());
        if (e.ZiehenMoeglich(ereignis->pos().x())) {
            ziehen_ = true;
            return;
        }
        e.Zoomen(ereignis->pos().x(), ereignis->pos().y(), formular_.Zoom());
        formular_.Neuzeichnen();
        formular_.TabelleRollen();
    }
    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        if (!ziehen_ || ereignis->button() != Qt::LeftButton) return;
        ziehen_ = false;
        const int index = formular_.editor_.Fallenlassen(ereignis->pos().y());
        formular_.Neuzeichnen();
        if (index >= 0) formular_.ZeileZeigen(index);
    }

private:
    TGraphenFormular& formular_;
    bool ziehen_ = false;
};

// The samples as a table: "Nr", "x", "y"; only y can be edited. Cells are formatted when shown,
// so a long file costs nothing until it is scrolled through.
class TGraphTabelle : public QAbstractTableModel {
public:
    TGraphTabelle(sim::TGrapheneditor& editor, QObject* eltern) : QAbstractTableModel(eltern), editor_(editor) {}

    // After the samples were replaced or emptied.
    void Neu()
    {
        beginResetModel();
        endResetModel();
    }
    void ZeileGeaendert(int zeile) { emit dataChanged(index(zeile, 2), index(zeile, 2)); }
    std::function<void()> NachEingabe;

    int rowCount(const QModelIndex& eltern = {}) const override
    {
        if (eltern.isValid()) return 0;
        return editor_.HatDaten() ? editor_.Daten.n() : LeereZeilen;
    }
    int columnCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : 3; }
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal) return {};
        static const char* const titel[] = {"Nr", "x", "y"};
        return abschnitt >= 0 && abschnitt < 3 ? QVariant(QString::fromLatin1(titel[abschnitt])) : QVariant();
    }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        if (!editor_.HatDaten() || !i.isValid()) return {};
        if (rolle == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
        const sim::TGraphdaten& d = editor_.Daten;
        switch (i.column()) {
        case 0: return i.row() + 1;
        case 1: return Text(sim::TGrapheneditor::Zelle(d.xMin + i.row() * d.deltaX));
        default: return Text(sim::TGrapheneditor::Zelle(d.Werte[static_cast<std::size_t>(i.row())]));
        }
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        if (!editor_.HatDaten() || i.column() != 2) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override
    {
        if (rolle != Qt::EditRole || !(flags(i) & Qt::ItemIsEditable)) return false;
        const QString text = wert.toString();
        if (text == data(i, Qt::EditRole).toString()) return false; // unchanged
        long double zahl = 0;
        if (!sim::TextAlsZahl(text.trimmed().toStdString(), zahl)) zahl = 0;
        editor_.WertSetzen(i.row(), zahl);
        emit dataChanged(i, i);
        if (NachEingabe) NachEingabe();
        return true;
    }

private:
    sim::TGrapheneditor& editor_;
};

TGraphenFormular::TGraphenFormular(TFormulardienste& dienste, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dokument_(dienste.Dokument())
{
    setObjectName("GraphenFormular");
    setWindowTitle("Graphen darstellen");
    resize(798, 593);
    editor_.Grafik.Image = &flaeche_;

    auto* spalte = new QVBoxLayout(this);
    Hauptmenue = new QMenuBar(this);
    spalte->setMenuBar(Hauptmenue);
    GraphenMenu = Hauptmenue->addMenu("Graphen");
    GraphenMenu->setObjectName("GraphenMenu");
    const auto eintrag = [this](const char* text, const char* name) {
        QAction* a = GraphenMenu->addAction(QString::fromUtf8(text));
        a->setObjectName(name);
        return a;
    };
    DateiOeffnenMI = eintrag("Datei öffnen...", "DateiOeffnenMI");
    DateiSpeichernMI = eintrag("Datei speichern", "DateiSpeichernMI");
    DateiSpeichernUnterMI = eintrag("Datei speichern unter ...", "DateiSpeichernUnterMI");
    GraphenMenu->addSeparator();
    BildSpeichernMI = eintrag("Bild speichern ...", "BildSpeichernMI");
    BildKopierenMI = eintrag("Bild kopieren", "BildKopierenMI");
    BildDruckenMI = eintrag("Bild drucken ...", "BildDruckenMI");
    connect(DateiOeffnenMI, &QAction::triggered, this, &TGraphenFormular::DateiOeffnen);
    connect(DateiSpeichernMI, &QAction::triggered, this, &TGraphenFormular::DateiSpeichern);
    connect(DateiSpeichernUnterMI, &QAction::triggered, this, &TGraphenFormular::DateiSpeichernUnter);
    connect(BildSpeichernMI, &QAction::triggered, this, [this] {
        QString datei = Dialoge().DateiSpeichern(this, "Bild speichern", QDir(Startordner()).filePath("Graph"),
                                                 "JPEG-Grafikdatei (*.jpg);;Bitmaps (*.bmp)");
        if (datei.isEmpty()) return;
        if (QFileInfo(datei).suffix().isEmpty()) datei += ".jpg";
        if (QFileInfo::exists(datei) &&
            Frage(this, "Simulation", "Datei existiert bereits. Überschreiben?", QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        if (!BildSpeichern(datei)) Meldung(this, "Die Datei " + datei + " konnte nicht geschrieben werden.");
    });
    connect(BildKopierenMI, &QAction::triggered, this, &TGraphenFormular::BildKopieren);
    connect(BildDruckenMI, &QAction::triggered, this, [this] {
        QPrinter drucker;
        QPrintDialog dialog(&drucker, this);
        if (dialog.exec() == QDialog::Accepted) BildDrucken(drucker);
    });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    spalte->addWidget(PageControl1, 1);

    // The graph view: the picture, and beside it the range, the shift width and the buttons.
    GraphTS = new QWidget;
    GraphTS->setObjectName("GraphTS");
    PageControl1->addTab(GraphTS, "Graphen-Ansicht");
    auto* graphZeile = new QHBoxLayout(GraphTS);
    GrafikImage = new TGraphBild(*this);
    graphZeile->addWidget(GrafikImage, 1);
    auto* seite = new QVBoxLayout;
    graphZeile->addLayout(seite);

    ValueListEditor1 = new QTableWidget(5, 2, GraphTS);
    ValueListEditor1->setObjectName("ValueListEditor1");
    ValueListEditor1->setHorizontalHeaderLabels({"Schlüssel", "Wert"});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setColumnWidth(0, 70);
    ValueListEditor1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditor1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditor1->setEnabled(false);
    ValueListEditor1->setFixedSize(190, 5 * 22 + ValueListEditor1->horizontalHeader()->sizeHint().height() + 2 * ValueListEditor1->frameWidth());
    const char* const schluessel[] = {"xMin", "xMax", "deltaX", "yMin", "yMax"};
    for (int i = 0; i < 5; ++i) {
        ValueListEditor1->setRowHeight(i, 22);
        ValueListEditor1->setItem(i, 0, new QTableWidgetItem(QString::fromLatin1(schluessel[i])));
        ValueListEditor1->setItem(i, 1, new QTableWidgetItem);
    }
    seite->addWidget(ValueListEditor1);

    auto* delta = new QHBoxLayout;
    // A capital delta, as the symbol font shows "D".
    delta->addWidget(new QLabel(QString::fromUtf8("\u0394 =")));
    DeltaEdit = new QLineEdit("50");
    DeltaEdit->setObjectName("DeltaEdit");
    DeltaEdit->setFixedWidth(50);
    delta->addWidget(DeltaEdit);
    delta->addWidget(new QLabel("Pixel"));
    delta->addStretch();
    seite->addLayout(delta);
    connect(DeltaEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::int32_t weite = 0;
        if (sim::TextAlsGanzzahl(text.toStdString(), weite)) editor_.Schiebeweite = weite;
    });

    const auto knopf = [](const QString& text, const char* name, const QString& hinweis) {
        auto* k = new QToolButton;
        k->setObjectName(name);
        k->setText(text);
        k->setToolTip(hinweis);
        k->setFixedSize(36, 28);
        return k;
    };
    auto* verschieben = new QGroupBox("Bereich verschieben");
    auto* kreuz = new QGridLayout(verschieben);
    VerschiebenObenSB = knopf(QString::fromUtf8("\u2191"), "VerschiebenObenSB", "nach oben");
    VerschiebenLinksSB = knopf(QString::fromUtf8("\u2190"), "VerschiebenLinksSB", "nach links");
    VerschiebenRechtsSB = knopf(QString::fromUtf8("\u2192"), "VerschiebenRechtsSB", "nach rechts");
    VerschiebenUntenSB = knopf(QString::fromUtf8("\u2193"), "VerschiebenUntenSB", "nach unten");
    kreuz->addWidget(VerschiebenObenSB, 0, 1);
    kreuz->addWidget(VerschiebenLinksSB, 1, 0);
    kreuz->addWidget(VerschiebenRechtsSB, 1, 2);
    kreuz->addWidget(VerschiebenUntenSB, 2, 1);
    seite->addWidget(verschieben);
    using R = sim::TGrapheneditor::TRichtung;
    const std::pair<QToolButton*, R> schieber[] = {
        {VerschiebenLinksSB, R::Links}, {VerschiebenRechtsSB, R::Rechts}, {VerschiebenObenSB, R::Oben}, {VerschiebenUntenSB, R::Unten}};
    for (const auto& [k, richtung] : schieber)
        connect(k, &QToolButton::clicked, this, [this, richtung = richtung] {
            editor_.Verschieben(richtung);
            Neuzeichnen();
            TabelleRollen();
        });

    auto* zoom = new QGroupBox(QString::fromUtf8("Zoom-Richtung wählen"));
    auto* zoomRaster = new QGridLayout(zoom);
    ExpandXSB = knopf(QString::fromUtf8("\u2194+"), "ExpandXSB", "x-Richtung dehnen");
    CompressXSB = knopf(QString::fromUtf8("\u2194\u2212"), "CompressXSB", "x-Richtung stauchen");
    ExpandYSB = knopf(QString::fromUtf8("\u2195+"), "ExpandYSB", "y-Richtung dehnen");
    CompressYSB = knopf(QString::fromUtf8("\u2195\u2212"), "CompressYSB", "y-Richtung stauchen");
    ZoomInSB = knopf("+", "ZoomInSB", "vergrößern");
    ZoomOutSB = knopf(QString::fromUtf8("\u2212"), "ZoomOutSB", "verkleinern");
    zoomKnoepfe_ = {ExpandXSB, CompressXSB, ExpandYSB, CompressYSB, ZoomInSB, ZoomOutSB};
    for (std::size_t i = 0; i < zoomKnoepfe_.size(); ++i) {
        QToolButton* k = zoomKnoepfe_[i];
        k->setCheckable(true);
        zoomRaster->addWidget(k, static_cast<int>(i / 2), static_cast<int>(i % 2));
        connect(k, &QToolButton::toggled, this, [this, k](bool gedrueckt) { ZoomKnopf(k, gedrueckt); });
    }
    seite->addWidget(zoom);

    DefaultSB = new QToolButton;
    DefaultSB->setObjectName("DefaultSB");
    DefaultSB->setText("default");
    connect(DefaultSB, &QToolButton::clicked, this, [this] {
        editor_.Standardbereich();
        Neuzeichnen();
        TabelleRollen();
    });
    seite->addWidget(DefaultSB);
    seite->addStretch();

    // The table view.
    TabelleTS = new QWidget;
    TabelleTS->setObjectName("TabelleTS");
    PageControl1->addTab(TabelleTS, "Tabellen-Ansicht");
    auto* tabelleSpalte = new QVBoxLayout(TabelleTS);
    GraphSG = new QTableView(TabelleTS);
    GraphSG->setObjectName("GraphSG");
    tabelle_ = new TGraphTabelle(editor_, this);
    tabelle_->NachEingabe = [this] { EigenschaftenZeigen(); };
    GraphSG->setModel(tabelle_);
    GraphSG->verticalHeader()->hide();
    GraphSG->verticalHeader()->setDefaultSectionSize(20);
    GraphSG->setSelectionMode(QAbstractItemView::SingleSelection);
    GraphSG->setColumnWidth(0, 64);
    GraphSG->setColumnWidth(1, 80);
    GraphSG->setColumnWidth(2, 102);
    tabelleSpalte->addWidget(GraphSG);
    // Typed samples show in the curve when the graph view is shown again.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == GraphTS) Neuzeichnen();
    });

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    UebernehmenButton = new QPushButton(QString::fromUtf8("Übernehmen"));
    UebernehmenButton->setObjectName("UebernehmenButton");
    UebernehmenButton->hide();
    connect(UebernehmenButton, &QPushButton::clicked, this, &TGraphenFormular::Uebernehmen);
    unten->addWidget(UebernehmenButton);
    spalte->addLayout(unten);

    EigenschaftenZeigen();
    Bearbeitung().Fenster = this;
}

TGraphenFormular::~TGraphenFormular()
{
    sim::TGraphenBearbeitung& b = Bearbeitung();
    if (b.Fenster == this) b.Fenster = nullptr;
}

sim::TGraphenBearbeitung& TGraphenFormular::Bearbeitung() { return sim::GraphenBearbeitung(dokument_.Schaltung()); }

QString TGraphenFormular::Startordner() const
{
    const std::string modell = dokument_.Datei();
    if (!modell.empty()) return Text(sim::OrdnerVon(modell));
    return QCoreApplication::applicationDirPath();
}

void TGraphenFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
}

bool TGraphenFormular::Laden(const QString& datei)
{
    try {
        editor_.Laden(datei.toStdString());
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    tabelle_->Neu();
    Neuzeichnen();
    TabelleRollen();
    return true;
}

bool TGraphenFormular::GraphenLaden(const QString& datei)
{
    if (!AenderungenGesichert() || !Laden(datei)) return false;
    setWindowTitle(datei + " (Rohdaten)");
    Bearbeitung().AktuellerGraph = nullptr;
    UebernehmenButton->hide();
    Zeigen();
    return true;
}

void TGraphenFormular::GraphBearbeiten(sim::TFunktionsGraph& block, const std::string& datei)
{
    if (!AenderungenGesichert()) return;
    if (!Laden(Text(datei))) return;
    setWindowTitle("Graph " + Text(block.TypLabel.Bezeichner) + " = " + Text(datei));
    Bearbeitung().AktuellerGraph = &block;
    UebernehmenButton->show();
    Zeigen();
}

bool TGraphenFormular::AenderungenGesichert()
{
    if (!editor_.Geaendert) return true;
    const auto antwort = Frage(this, "Erinnerung", "Graphen vor dem Schließen speichern?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (antwort == QMessageBox::Yes) return DateiSpeichern();
    return antwort == QMessageBox::No;
}

bool TGraphenFormular::DateiOeffnen()
{
    if (!AenderungenGesichert()) return false;
    const QString datei = Dialoge().DateiOeffnen(this, "Datei öffnen", Startordner(), DatenFilter);
    if (datei.isEmpty() || !Laden(datei)) return false;
    setWindowTitle(datei + " (Rohdaten)");
    return true;
}

bool TGraphenFormular::DateiSpeichern()
{
    if (editor_.Datei.empty()) return DateiSpeichernUnter();
    return SpeichernNach(Text(editor_.Datei));
}

bool TGraphenFormular::DateiSpeichernUnter()
{
    const QString vorschlag = editor_.Datei.empty() ? Startordner() : Text(editor_.Datei);
    QString datei = Dialoge().DateiSpeichern(this, "Datei speichern unter", vorschlag, DatenFilter);
    if (datei.isEmpty()) return false;
    if (QFileInfo(datei).suffix().isEmpty()) datei += ".dat";
    if (Text(editor_.Datei) != datei && QFileInfo::exists(datei) &&
        Frage(this, "Simulation", "Datei existiert bereits. Überschreiben?", QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    if (!SpeichernNach(datei)) return false;
    setWindowTitle(datei + " (Rohdaten)");
    return true;
}

bool TGraphenFormular::SpeichernNach(const QString& datei)
{
    if (!editor_.HatDaten()) return false;
    try {
        editor_.Speichern(datei.toStdString());
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    return true;
}

bool TGraphenFormular::BildSpeichern(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix();
    if (endung == "jpg" || endung == "JPG") return flaeche_.Bild().save(datei, "JPG", 90);
    return flaeche_.Bild().save(datei, "BMP");
}

void TGraphenFormular::BildKopieren() { QApplication::clipboard()->setImage(flaeche_.Bild()); }

void TGraphenFormular::BildDrucken(QPrinter& drucker)
{
    if (!simapp::BildDrucken(drucker, flaeche_.Bild().copy())) Meldung(this, "Grafik-Speicher-Problem!\n Bereich verkleinern!");
}

void TGraphenFormular::Uebernehmen()
{
    sim::TFunktionsGraph* block = Bearbeitung().AktuellerGraph;
    if (!block) {
        // The block was deleted meanwhile.
        UebernehmenButton->hide();
        return;
    }
    if (!editor_.HatDaten()) return;
    if (dokument_.Schaltung().LaufAktiv()) {
        Meldung(this, "Während der Simulation nicht möglich.");
        return;
    }
    dokument_.Ausfuehren(sim::GraphUebernehmen(*block, editor_.Daten, editor_.Datei));
    close(); // empties the editor, unless the user keeps it open to save first
}

void TGraphenFormular::closeEvent(QCloseEvent* ereignis)
{
    if (!AenderungenGesichert()) {
        ereignis->ignore();
        return;
    }
    editor_.Leeren();
    Bearbeitung().AktuellerGraph = nullptr;
    UebernehmenButton->hide();
    tabelle_->Neu();
    EigenschaftenZeigen();
    GrafikImage->update();
    ereignis->accept();
}

void TGraphenFormular::Neuzeichnen()
{
    editor_.Zeichnen();
    EigenschaftenZeigen();
    GrafikImage->update();
}

void TGraphenFormular::EigenschaftenZeigen()
{
    const sim::TGraphdaten& d = editor_.Daten;
    const long double werte[] = {d.xMin, d.xMax, d.deltaX, d.yMin, d.yMax};
    for (int i = 0; i < 5; ++i)
        ValueListEditor1->item(i, 1)->setText(editor_.HatDaten() ? Text(sim::ZahlAlsText(werte[i], 7)) : QString());
}

void TGraphenFormular::TabelleRollen()
{
    if (!editor_.HatDaten()) return;
    GraphSG->scrollTo(tabelle_->index(editor_.ObersteZeile(), 0), QAbstractItemView::PositionAtTop);
}

void TGraphenFormular::ZeileZeigen(int index)
{
    tabelle_->ZeileGeaendert(index);
    const QModelIndex zelle = tabelle_->index(index, 2);
    GraphSG->setCurrentIndex(zelle);
    GraphSG->scrollTo(zelle);
}

void TGraphenFormular::ZoomKnopf(QToolButton* knopf, bool gedrueckt)
{
    // At most one zoom direction is down; none may be.
    if (!gedrueckt) return;
    for (QToolButton* k : zoomKnoepfe_)
        if (k != knopf) k->setChecked(false);
}

sim::TGrapheneditor::TZoom TGraphenFormular::Zoom() const
{
    using Z = sim::TGrapheneditor::TZoom;
    const Z arten[] = {Z::ExpandX, Z::CompressX, Z::ExpandY, Z::CompressY, Z::ZoomIn, Z::ZoomOut};
    for (std::size_t i = 0; i < zoomKnoepfe_.size(); ++i)
        if (zoomKnoepfe_[i]->isChecked()) return arten[i];
    return Z::Keiner;
}

} // namespace simapp

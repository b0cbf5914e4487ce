#include "tables/GitterAnsicht.h"

#include <QStyle>

#include "common/Dialoge.h"
#include "output/GitterDruck.h"
#include "output/Zwischenablage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace simapp {

namespace {

class TQtZwischenablage : public sim::TZwischenablage {
public:
    bool HatText() const override
    {
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        return daten && daten->hasText();
    }
    std::string Text() const override { return QApplication::clipboard()->text().toStdString(); }
    void SetzeText(const std::string& text) override { QApplication::clipboard()->setText(QString::fromStdString(text)); }
};

} // namespace

void GitterUmgebungEinrichten()
{
    static TQtZwischenablage ablage;
    sim::ZwischenablageSetzen(&ablage);
    // Item views draw a text with a margin on either side, which the width must make room for.
    sim::ZellbreiteSetzen([](const std::string& text) {
        return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(text)) + 8;
    });
}

TGitterAnsicht::TGitterAnsicht(sim::TStringGridExt& gitter, QWidget* eltern)
    : QTableView(eltern), modell_(new TGitterModell(gitter, this))
{
    setModel(modell_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(modell_, &TGitterModell::Neu, this, &TGitterAnsicht::Uebernehmen);
    connect(modell_, &TGitterModell::Breiten, this, &TGitterAnsicht::BreitenUebernehmen);
    connect(modell_, &TGitterModell::Auswahl, this, &TGitterAnsicht::AuswahlUebernehmen);
    // A run moves the top row at every tabulated step: scroll once when the loop next lets the
    // window work, not at every step (each scroll moves the whole picture).
    connect(modell_, &TGitterModell::ObersteZeile, this, [this](int zeile) {
        const bool ausstehend = obersteZeile_ >= 0;
        obersteZeile_ = zeile;
        if (ausstehend) return;
        QTimer::singleShot(40, this, [this] {
            const int r = obersteZeile_ - Gitter().FixedRows;
            obersteZeile_ = -1;
            if (r >= 0 && r < modell_->rowCount()) scrollTo(modell_->index(r, 0), QAbstractItemView::PositionAtTop);
            else if (r < 0) scrollToTop();
        });
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int abschnitt, int, int breite) {
        if (uebernehmen_) return;
        uebernehmen_ = true;
        Gitter().SetColWidth(modell_->GitterSpalte(abschnitt), breite);
        uebernehmen_ = false;
    });
    // The grid always knows the marked cells: the windows read them (as a graph, as records).
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TGitterAnsicht::AuswahlMelden);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TGitterAnsicht::AuswahlMelden);
    MenueAufbauen();
    Uebernehmen();
}

void TGitterAnsicht::MenueAufbauen()
{
    using G = sim::TStringGridExt;
    Kontextmenue = new QMenu(this);
    Kontextmenue->setObjectName("GitterMenue");
    auto eintrag = [this](QMenu* menue, const QString& text, const char* name, void (G::*befehl)()) {
        QAction* a = menue->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, befehl] { Befehl(befehl); });
        return a;
    };
    eintrag(Kontextmenue, "kopieren", "KopierenMI", &G::KopierenClick);
    eintrag(Kontextmenue, "ausschneiden", "AusschneidenMI", &G::AusschneidenClick);
    QMenu* einfuegen = Kontextmenue->addMenu("einfügen");
    einfuegen->setObjectName("EinfuegenMI");
    eintrag(einfuegen, "oberhalb (neue Zeilen)", "EinfuegenOberhalbMI", &G::EinfuegenOberhalbClick);
    eintrag(einfuegen, "überschreiben", "UeberschreibenMI", &G::UeberschreibenClick);
    eintrag(einfuegen, "neue Zeile unterhalb einfügen", "ZeileUnterhalbEinfuegenMI", &G::ZeileUnterhalbEinfuegenClick);
    QMenu* loeschen = Kontextmenue->addMenu("löschen");
    loeschen->setObjectName("LoeschenMenueMI");
    eintrag(loeschen, "Auswahl", "LoeschenMI", &G::LoeschenClick);
    eintrag(loeschen, "alles", "AllesLoeschenMI", &G::AllesLoeschenClick);
    eintrag(loeschen, "markierte Zeilen, Rest hochschieben", "MarkierteZeilenEntfernenMI", &G::MarkierteZeilenEntfernenClick);
    QMenu* transformieren = Kontextmenue->addMenu("transformieren");
    transformieren->setObjectName("TransformierenMI");
    eintrag(transformieren, "vertikal spiegeln", "SpiegelnVertikalMI", &G::SpiegelnVertikalClick);
    eintrag(transformieren, "horizontal spiegeln", "SpiegelnHorizontalMI", &G::SpiegelnHorizontalClick);
    eintrag(transformieren, "transponieren", "TransponierenMI", &G::TransponierenClick);
    eintrag(Kontextmenue, "alles auswählen", "AllesAuswaehlenMI", &G::AllesAuswaehlenClick);
    eintrag(Kontextmenue, "rückgängig", "UndoMI", &G::UndoClick);
}

QAction* TGitterAnsicht::Aktion(const char* name) const { return Kontextmenue->findChild<QAction*>(name); }

void TGitterAnsicht::Befehl(void (sim::TStringGridExt::*befehl)())
{
    try {
        AuswahlMelden();
        (Gitter().*befehl)();
    } catch (const std::exception& fehler) {
        Meldung(this, fehler);
    }
}

void TGitterAnsicht::contextMenuEvent(QContextMenuEvent* ereignis) { Kontextmenue->popup(ereignis->globalPos()); }

void TGitterAnsicht::keyPressEvent(QKeyEvent* ereignis)
{
    using G = sim::TStringGridExt;
    if (state() != QAbstractItemView::EditingState) {
        const bool strg = ereignis->modifiers() & Qt::ControlModifier;
        void (G::*befehl)() = nullptr;
        switch (ereignis->key()) {
        case Qt::Key_C: if (strg) befehl = &G::KopierenClick; break;
        case Qt::Key_X: if (strg) befehl = &G::AusschneidenClick; break;
        case Qt::Key_V: if (strg) befehl = &G::UeberschreibenClick; break;
        case Qt::Key_A: if (strg) befehl = &G::AllesAuswaehlenClick; break;
        case Qt::Key_Z: if (strg) befehl = &G::UndoClick; break;
        case Qt::Key_Delete: befehl = &G::LoeschenClick; break;
        default: break;
        }
        if (befehl) {
            Befehl(befehl);
            ereignis->accept();
            return;
        }
    }
    QTableView::keyPressEvent(ereignis);
}

void TGitterAnsicht::Uebernehmen()
{
    const sim::TStringGridExt& g = Gitter();
    horizontalHeader()->setVisible(g.FixedRows > 0);
    verticalHeader()->setVisible(g.FixedCols > 0);
    verticalHeader()->setDefaultSectionSize(g.DefaultRowHeight);
    BreitenUebernehmen();
    AuswahlUebernehmen();
}

void TGitterAnsicht::BreitenUebernehmen()
{
    if (uebernehmen_) return;
    uebernehmen_ = true;
    const sim::TStringGridExt& g = Gitter();
    for (int c = 0; c < modell_->columnCount(); ++c) {
        const int spalte = modell_->GitterSpalte(c);
        const auto mindest = mindestbreiten_.find(spalte);
        setColumnWidth(c, std::max(g.ColWidth(spalte), mindest == mindestbreiten_.end() ? 0 : mindest->second));
    }
    if (g.FixedCols > 0) verticalHeader()->setFixedWidth(g.ColWidth(0));
    uebernehmen_ = false;
}

void TGitterAnsicht::Mindestbreite(int spalte, const QStringList& muster)
{
    int breite = 0;
    for (const QString& text : muster) breite = std::max(breite, fontMetrics().horizontalAdvance(text));
    // The cell's margins on both sides and its grid line.
    mindestbreiten_[spalte] = breite + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 10;
    BreitenUebernehmen();
}

void TGitterAnsicht::AuswahlUebernehmen()
{
    if (uebernehmen_) return;
    uebernehmen_ = true;
    const sim::TGitterRechteck& r = Gitter().Selection();
    const int fc = Gitter().FixedCols, fr = Gitter().FixedRows;
    const int links = std::max(r.Left - fc, 0), oben = std::max(r.Top - fr, 0);
    const int rechts = std::min(r.Right - fc, modell_->columnCount() - 1), unten = std::min(r.Bottom - fr, modell_->rowCount() - 1);
    if (rechts >= links && unten >= oben) {
        const QModelIndex a = modell_->index(oben, links), b = modell_->index(unten, rechts);
        selectionModel()->setCurrentIndex(a, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    }
    uebernehmen_ = false;
}

void TGitterAnsicht::AuswahlMelden()
{
    if (uebernehmen_) return;   // the view is showing the grid's own selection
    // The bounding rectangle of the selection (a contiguous range), else the current cell.
    int links = INT_MAX, oben = INT_MAX, rechts = -1, unten = -1;
    for (const QItemSelectionRange& b : selectionModel()->selection()) {
        links = std::min(links, b.left());
        oben = std::min(oben, b.top());
        rechts = std::max(rechts, b.right());
        unten = std::max(unten, b.bottom());
    }
    if (rechts < 0) {
        const QModelIndex i = currentIndex();
        if (!i.isValid()) return;
        links = rechts = i.column();
        oben = unten = i.row();
    }
    uebernehmen_ = true;
    Gitter().SetSelection({modell_->GitterSpalte(links), modell_->GitterZeile(oben), modell_->GitterSpalte(rechts),
                           modell_->GitterZeile(unten)});
    uebernehmen_ = false;
}

void GitterDrucken(const sim::TStringGridExt& gitter, QPrinter& drucker)
{
    sim::TDruckmasse masse;
    masse.dpi = drucker.resolution();
    masse.bildschirmDpi = QApplication::primaryScreen() ? static_cast<int>(QApplication::primaryScreen()->logicalDotsPerInch()) : 96;
    drucker.setPageOrientation(sim::DruckQuerformat(gitter, masse) ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setFullPage(true);
    const int hoehe = drucker.pageLayout().fullRectPixels(drucker.resolution()).height();
    const std::vector<sim::TDruckseite> seiten = sim::DruckSeiten(gitter, masse, hoehe);

    QPainter maler(&drucker);
    QPen stift(Qt::black);
    stift.setWidth(std::max(masse.Strichstaerke(), 1));
    maler.setPen(stift);
    QFont schrift = QApplication::font();
    schrift.setPointSize(10);
    maler.setFont(schrift);
    const int oberlaenge = QFontMetrics(schrift, &drucker).ascent();
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0) drucker.newPage();
        for (const sim::TDrucklinie& l : seiten[i].Linien) maler.drawLine(l.x1, l.y1, l.x2, l.y2);
        for (const sim::TDrucktext& t : seiten[i].Texte) maler.drawText(t.x, t.y + oberlaenge, QString::fromStdString(t.Text));
    }
}

} // namespace simapp

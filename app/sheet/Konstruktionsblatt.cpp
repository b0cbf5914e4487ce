#include "sheet/Konstruktionsblatt.h"

#include "common/Dialoge.h"
#include "common/Farben.h"
#include "sheet/Blattdienste.h"
#include "sheet/BlockWidgets.h"
#include "base/Fehler.h"
#include "model/Blockfabrik.h"
#include "model/Dokument.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anlegen.h"
#include "model/befehle/Geometrie.h"
#include "model/befehle/Loeschen.h"
#include "model/befehle/Sammlung.h"
#include "persistence/Fragment.h"
#include "persistence/Modelldatei.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <unordered_set>

namespace simapp {

namespace {

// The size arrows over the edges that resize; `verschieben` elsewhere.
void Zeiger(QWidget& block, sim::TDruckart art, Qt::CursorShape verschieben)
{
    switch (art) {
    case sim::TDruckart::BreiteAendern: block.setCursor(Qt::SizeHorCursor); break;
    case sim::TDruckart::HoeheAendern: block.setCursor(Qt::SizeVerCursor); break;
    case sim::TDruckart::Verschieben: block.setCursor(verschieben); break;
    }
}

// Block positions are in tab coordinates; the canvas starts below the tool bar.
QPoint AufFlaeche(const sim::TElementBasis& b) { return {b.Links, b.Oben - sim::WerkzeugleisteHoehe}; }
QRect FlaecheVon(const sim::TBauElement& b) { return {AufFlaeche(b), QSize(b.Breite, b.Hoehe)}; }

void AnschlussAbmessen(sim::TAnschluss& anschluss, int breite)
{
    // The label is as wide as its text ("o", "Sf(t)dt o"): a wire leaves an output at the right
    // end of its label, so the core learns the width before the wires are routed.
    anschluss.Breite = breite;
    // An output label placed for a narrower font would stick out of the block and lose its "o":
    // it keeps inside, 2 pixels from the right edge, as a new connector is placed.
    const int rechts = anschluss.Block().Breite - anschluss.Breite - 2;
    if (!anschluss.IstEingang() && anschluss.Links > rechts && anschluss.Links + anschluss.Breite > anschluss.Block().Breite)
        anschluss.Links = rechts;
}

// Whether the user is inside `w` now: typing in one of its controls, or holding the mouse on it.
bool InGebrauch(const TBlockWidget& w)
{
    const QWidget* fokus = QApplication::focusWidget();
    const QWidget* maus = QWidget::mouseGrabber();
    return (fokus && w.isAncestorOf(fokus)) || (maus && (maus == &w || w.isAncestorOf(maus)));
}

// A widget whose block left the sheet or the view; it may be inside its own event, so it goes later.
void Wegwerfen(TBlockWidget* w)
{
    w->Vergessen();
    w->hide();
    w->deleteLater();
}

} // namespace

// ---- title ----

TTitelWidget::TTitelWidget(TBlockWidget& block) : QLabel(&block), block_(block)
{
    setObjectName("TypLabel");
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(true);
    // Presses, moves and releases go on to the block: a press on the title moves its block.
    setMouseTracking(true);
}

void TTitelWidget::Anwenden()
{
    const sim::TBauElement* b = block_.Block();
    if (b == nullptr) return;
    const sim::TTypLabel& t = b->TypLabel;
    setText(QString::fromStdString(t.Beschriftung));
    QPalette p = palette();
    p.setColor(QPalette::Window, Farbe(t.Farbe));
    p.setColor(QPalette::WindowText, Farbe(t.Schriftfarbe));
    setPalette(p);
    setGeometry(1, 1, std::max(0, b->Breite - 2), t.Hoehe);
    // Centred while it fits; a longer title keeps its beginning (the type name) in view.
    const bool passt = fontMetrics().horizontalAdvance(text()) <= width();
    setAlignment((passt ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setVisible(t.Sichtbar);
}

void TTitelWidget::contextMenuEvent(QContextMenuEvent* ereignis)
{
    block_.Blatt().TitelmenueZeigen(block_, ereignis->globalPos());
    ereignis->accept();
}

// ---- connectors ----

TAnschlussWidget::TAnschlussWidget(TKonstruktionsblatt& blatt, sim::TAnschluss& anschluss, QWidget* eltern)
    : QLabel(eltern), blatt_(blatt), anschluss_(&anschluss)
{
    setObjectName(anschluss.IstEingang() ? "Eingang" : "Ausgang");
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    Anwenden();
}

void TAnschlussWidget::Anwenden()
{
    if (anschluss_ == nullptr) return;
    const QString text = QString::fromStdString(anschluss_->Beschriftung);
    setText(text);
    AnschlussAbmessen(*anschluss_, fontMetrics().horizontalAdvance(text));
    setGeometry(anschluss_->Links, anschluss_->Oben, anschluss_->Breite, anschluss_->Hoehe);
}

void TAnschlussWidget::mousePressEvent(QMouseEvent* ereignis)
{
    // Dragging starts at once: a click is a drop on the connector itself (disconnecting it).
    if (ereignis->button() != Qt::LeftButton || anschluss_ == nullptr) return QLabel::mousePressEvent(ereignis);
    ziehen_ = true;
    setCursor(Qt::DragLinkCursor);
    ereignis->accept();
}

void TAnschlussWidget::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (!ziehen_) {
        unsetCursor();
        return;
    }
    // Any connector accepts the drag; elsewhere nothing can be dropped.
    setCursor(blatt_.AnschlussBei(ereignis->globalPosition().toPoint()) ? Qt::DragLinkCursor : Qt::ForbiddenCursor);
}

void TAnschlussWidget::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (!ziehen_ || ereignis->button() != Qt::LeftButton) return;
    ziehen_ = false;
    unsetCursor();
    TAnschlussWidget* ziel = blatt_.AnschlussBei(ereignis->globalPosition().toPoint());
    if (ziel && ziel->Anschluss() && anschluss_) blatt_.AnschlussAbgelegt(*anschluss_, *ziel->Anschluss());
}

// ---- block ----

TBlockWidget::TBlockWidget(TKonstruktionsblatt& blatt, sim::TBauElement& block, QWidget* eltern)
    : QWidget(eltern), blatt_(blatt), block_(&block), titel_(new TTitelWidget(*this))
{
    setMouseTracking(true);
    inhalt_ = BlockInhaltErzeugen(block, this);
    if (inhalt_) {
        inhalt_->NachAenderung = [this] {
            Anwenden();
            blatt_.Neuzeichnen();
        };
        inhalt_->Bearbeitbar = [this] { return !blatt_.Dienste().LaufAktiv(); };
        inhalt_->Ausfuehren = [this](std::unique_ptr<sim::TBefehl> befehl) { return blatt_.Ausfuehren(std::move(befehl)); };
    }
    Anwenden();
}

TBlockWidget::~TBlockWidget() = default;

void TBlockWidget::Vergessen()
{
    inhalt_.reset();
    for (TAnschlussWidget* a : anschluesse_) a->Vergessen();
    block_ = nullptr;
}

TAnschlussWidget* TBlockWidget::AnschlussWidget(const sim::TAnschluss* anschluss) const
{
    for (TAnschlussWidget* a : anschluesse_)
        if (a->Anschluss() == anschluss) return a;
    return nullptr;
}

void TBlockWidget::AnschluesseAbgleichen()
{
    std::vector<sim::TAnschluss*> soll;
    if (block_) {
        for (int i = 1; i <= block_->AnzahlEingaenge; ++i) soll.push_back(block_->Eingaenge[static_cast<std::size_t>(i)].get());
        for (int i = 1; i <= block_->AnzahlAusgaenge; ++i) soll.push_back(block_->Ausgaenge[static_cast<std::size_t>(i)].get());
    }
    // A removed connector's widget may be inside its own event: it goes later.
    for (auto it = anschluesse_.begin(); it != anschluesse_.end();) {
        if (std::find(soll.begin(), soll.end(), (*it)->Anschluss()) == soll.end()) {
            (*it)->Vergessen();
            (*it)->hide();
            (*it)->deleteLater();
            it = anschluesse_.erase(it);
        } else {
            (*it)->Anwenden();
            ++it;
        }
    }
    for (sim::TAnschluss* a : soll)
        if (!AnschlussWidget(a)) {
            auto* w = new TAnschlussWidget(blatt_, *a, this);
            w->show();
            anschluesse_.push_back(w);
        }
}

void TBlockWidget::Anwenden()
{
    if (!block_) return;
    setGeometry(QRect(AufFlaeche(*block_), QSize(block_->Breite, block_->Hoehe)));
    TitelAnwenden();
    AnschluesseAbgleichen();
    if (inhalt_) inhalt_->Anwenden();
    update();
}

void TBlockWidget::TitelAnwenden()
{
    if (block_) setObjectName(QString::fromStdString(block_->TypLabel.Bezeichner)); // follows renames
    titel_->Anwenden();
}

void TBlockWidget::Auffrischen()
{
    if (inhalt_) inhalt_->Auffrischen();
}

void TBlockWidget::paintEvent(QPaintEvent*)
{
    if (!block_) return;
    QPainter maler(this);
    maler.fillRect(rect(), Farbe(block_->Farbe));
    if (sim::GueltigerTyp(block_->Typ) && !sim::Elementtyp(block_->Typ).Rahmen) return; // corners have no bevel
    // A raised panel: light on the top and left edges, dark on the bottom and right.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    maler.setPen(Qt::white);
    maler.drawLine(r.topLeft(), r.topRight());
    maler.drawLine(r.topLeft(), r.bottomLeft());
    maler.setPen(QColor(128, 128, 128));
    maler.drawLine(r.bottomLeft(), r.bottomRight());
    maler.drawLine(r.topRight(), r.bottomRight());
    if (blatt_.Ausgewaehlt(block_)) {
        maler.setPen(QPen(QColor(0, 0, 160), 2, Qt::DashLine));
        maler.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TBlockWidget::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton || !block_) return QWidget::mousePressEvent(ereignis);
    blatt_.BlockGedrueckt(*this, ereignis->position().toPoint(), ereignis->modifiers());
}

void TBlockWidget::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (block_) blatt_.BlockBewegt(*this, ereignis->position().toPoint(), (ereignis->buttons() & Qt::LeftButton) != 0);
}

void TBlockWidget::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && block_) blatt_.BlockLosgelassen(*this);
}

void TBlockWidget::contextMenuEvent(QContextMenuEvent* ereignis)
{
    if (block_) blatt_.BlockmenueZeigen(*this, ereignis->globalPos());
    ereignis->accept();
}

// ---- canvas ----

TBlattflaeche::TBlattflaeche(TKonstruktionsblatt& blatt, QWidget* eltern) : QWidget(eltern), blatt_(blatt)
{
    setObjectName("Image2");
    setMouseTracking(true);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
}

void TBlattflaeche::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    maler.fillRect(ereignis->rect(), Qt::white);
    maler.setPen(QPen(Qt::black, 1));
    const sim::TVerdrahtung& d = blatt_.Verdrahtung();
    for (const sim::TStrecke& s : d.Strecken) maler.drawLine(s.x1, s.y1, s.x2, s.y2);
    // A dot is the 3 x 3 pixels around the end of a segment.
    for (const sim::TPunkt& p : d.Punkte) maler.fillRect(p.x - 1, p.y - 1, 3, 3, Qt::black);
    if (!blatt_.Rahmen.isNull()) {
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(blatt_.Rahmen.adjusted(0, 0, -1, -1));
    }
    if (!blatt_.Band.isNull()) {
        maler.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(blatt_.Band.adjusted(0, 0, -1, -1));
    }
}

void TBlattflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) return QWidget::mousePressEvent(ereignis);
    setFocus(Qt::MouseFocusReason); // the selection's keys go to the sheet
    blatt_.FlaecheGedrueckt(ereignis->position().toPoint(), ereignis->modifiers());
}

void TBlattflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (blatt_.AusstehenderCode() == 0) unsetCursor();
    if (ereignis->buttons() & Qt::LeftButton) blatt_.FlaecheBewegt(ereignis->position().toPoint());
}

void TBlattflaeche::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton) blatt_.FlaecheLosgelassen(ereignis->position().toPoint());
}

// ---- the sheet ----

TKonstruktionsblatt::TKonstruktionsblatt(TBlattdienste& dienste, QWidget* eltern)
    : QScrollArea(eltern), dienste_(dienste), flaeche_(new TBlattflaeche(*this, this))
{
    setObjectName("Konstruktionsblatt");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setWidget(flaeche_);

    Blockmenue = new QMenu(this);
    Blockmenue->setObjectName("Blockmenue");
    EigenschaftenMI = Blockmenue->addAction("Eigenschaften");
    EigenschaftenMI->setObjectName("EigenschaftenMI");
    LoeschenMI = Blockmenue->addAction("löschen");
    LoeschenMI->setObjectName("LoeschenMI");
    HilfeMI = Blockmenue->addAction("Hilfe");
    HilfeMI->setObjectName("BlockHilfeMI");
    connect(EigenschaftenMI, &QAction::triggered, this, [this] {
        if (menueBlock_) dienste_.EigenschaftenZeigen(*menueBlock_);
    });
    connect(LoeschenMI, &QAction::triggered, this, [this] { BlockLoeschen(menueBlock_); });
    connect(HilfeMI, &QAction::triggered, this, [this] {
        if (menueBlock_) dienste_.HilfeZeigen(menueBlock_->Hilfekontext);
    });

    Titelmenue = new QMenu(this);
    Titelmenue->setObjectName("Titelmenue");
    BezeichnerWaehlenMI = Titelmenue->addAction("Bezeichner wählen");
    BezeichnerWaehlenMI->setObjectName("BezeichnerWaehlenMI");
    connect(BezeichnerWaehlenMI, &QAction::triggered, this, [this] {
        if (menueBlock_) dienste_.BezeichnerWaehlen(*menueBlock_);
    });
    Abmessen();
    // Scrolling brings blocks into view that may have no widget yet.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TKonstruktionsblatt::Gescrollt);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TKonstruktionsblatt::Gescrollt);

    // Displays and statistics change during a run without telling anyone; a look a few times a
    // second costs nothing when nothing changed.
    auffrischen_.setInterval(100);
    connect(&auffrischen_, &QTimer::timeout, this, [this] {
        for (TBlockWidget* w : bloecke_) w->Auffrischen();
    });
    auffrischen_.start();
}

TKonstruktionsblatt::~TKonstruktionsblatt() = default;

sim::TSchaltung& TKonstruktionsblatt::Schaltung() const { return dienste_.Dokument().Schaltung(); }

bool TKonstruktionsblatt::LaufAktiv() const { return dienste_.LaufAktiv(); }

bool TKonstruktionsblatt::Ausfuehren(std::unique_ptr<sim::TBefehl> befehl)
{
    try {
        return dienste_.Dokument().Ausfuehren(std::move(befehl));
    } catch (const std::exception& fehler) {
        Meldung(dienste_.Fenster(), fehler);
        Neuzeichnen(); // an edit kept in part shows what took effect
        return false;
    }
}

QToolBar* TKonstruktionsblatt::WerkzeugleisteErzeugen(QWidget* eltern)
{
    auto* leiste = new QToolBar(eltern);
    leiste->setObjectName("KonstruktionToolBar");
    leiste->setFixedHeight(sim::WerkzeugleisteHoehe);
    leiste->setMovable(false);
    for (const char* name : sim::Baumenues) {
        auto* menue = new QMenu(QString::fromUtf8(name), leiste);
        menue->setObjectName(QString::fromUtf8(name) + "Menu");
        for (const sim::TBaumenueEintrag& e : sim::Baumenue) {
            if (std::string_view(e.Menue) != name) continue;
            QAction* eintrag = menue->addAction(QString::fromUtf8(e.Eintrag));
            eintrag->setObjectName(QString::fromUtf8(e.Eintrag).remove('-') + "MI");
            eintrag->setData(e.Code);
            connect(eintrag, &QAction::triggered, this, [this, code = e.Code] { Vormerken(code); });
            eintraege_.push_back(eintrag);
        }
        // Block types arrive step by step: look again whenever the menu opens.
        connect(menue, &QMenu::aboutToShow, this, &TKonstruktionsblatt::MenueAktualisieren);
        auto* knopf = new QToolButton(leiste);
        knopf->setObjectName(QString::fromUtf8(name) + "Button");
        knopf->setText(QString::fromUtf8(name));
        knopf->setMenu(menue);
        knopf->setPopupMode(QToolButton::InstantPopup);
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        leiste->addWidget(knopf);
    }
    MenueAktualisieren();
    return leiste;
}

QAction* TKonstruktionsblatt::Menueeintrag(const QString& text) const
{
    for (QAction* e : eintraege_)
        if (e->text() == text) return e;
    return nullptr;
}

void TKonstruktionsblatt::MenueAktualisieren()
{
    for (QAction* e : eintraege_) e->setEnabled(sim::BlocktypBekannt(sim::TypVonCode(e->data().toInt())));
}

TBlockWidget* TKonstruktionsblatt::BlockWidget(const sim::TBauElement* block) const
{
    const auto it = widgetVon_.find(block);
    return it == widgetVon_.end() ? nullptr : it->second;
}

void TKonstruktionsblatt::Abgleichen()
{
    sim::TSchaltung& s = Schaltung();
    std::unordered_set<const sim::TBauElement*> imModell;
    for (const auto& e : s.Elemente()) imModell.insert(e.get());
    WidgetsWegwerfen([&](const TBlockWidget& w) { return imModell.count(w.Block()) == 0; });
    std::erase_if(texte_, [&](const auto& eintrag) { return imModell.count(eintrag.first) == 0; });
    Neuzeichnen();
}

void TKonstruktionsblatt::WidgetsWegwerfen(const std::function<bool(const TBlockWidget&)>& weg)
{
    // Out of the lists before they go: hiding a widget with the focus moves the focus, and the
    // scroll area scrolls to the new one, which comes back here.
    std::vector<TBlockWidget*> fort;
    std::erase_if(bloecke_, [&](TBlockWidget* w) {
        if (!weg(*w)) return false;
        widgetVon_.erase(w->Block());
        fort.push_back(w);
        return true;
    });
    for (TBlockWidget* w : fort) Wegwerfen(w);
}

bool TKonstruktionsblatt::SichtbareAbgleichen()
{
    // A widget going may scroll the view (see WidgetsWegwerfen), which calls here again: the
    // outer call looks at the view once more instead.
    if (abgleichen_) return false;
    abgleichen_ = true;
    bool veraendert = false;
    QPoint ort;
    int runden = 0;
    do {
        ort = flaeche_->pos();
        veraendert = SichtbareAbgleichen(QRect(-ort, viewport()->size())) || veraendert;
    } while (ort != flaeche_->pos() && ++runden < 3);
    abgleichen_ = false;
    return veraendert;
}

bool TKonstruktionsblatt::SichtbareAbgleichen(const QRect& sichtbar)
{
    const QRect nah = sichtbar.adjusted(-Vorlauf, -Vorlauf, Vorlauf, Vorlauf);
    const QRect fern = sichtbar.adjusted(-3 * Vorlauf, -3 * Vorlauf, 3 * Vorlauf, 3 * Vorlauf);
    // Far from the view a widget goes, unless the user is in it; between near and far it stays,
    // so that scrolling to and fro does not build the same widgets again and again.
    WidgetsWegwerfen([&](const TBlockWidget& w) {
        if (w.geometry().intersects(fern) || InGebrauch(w)) return false;
        if (const auto* e = dynamic_cast<const sim::TEditierbaresElement*>(w.Block())) texte_[e] = e->Memo.Text;
        return true;
    });
    // New widgets stack in the model's order, as if all had been built at once: a later block lies
    // above an earlier one.
    bool veraendert = false;
    TBlockWidget* darueber = nullptr;
    const auto& elemente = Schaltung().Elemente();
    for (auto it = elemente.rbegin(); it != elemente.rend(); ++it) {
        sim::TBauElement& b = **it;
        if (TBlockWidget* w = BlockWidget(&b)) {
            darueber = w;
            continue;
        }
        if (!FlaecheVon(b).intersects(nah)) continue;
        const sim::TBlockgeometrie vorher = sim::TBlockgeometrie::Von(b);
        MemoNachfuehren(b);
        texte_.erase(&b);
        auto* w = new TBlockWidget(*this, b, flaeche_);
        if (darueber) w->stackUnder(darueber);
        w->show();
        bloecke_.push_back(w);
        widgetVon_.emplace(&b, w);
        darueber = w;
        // A text changed while the block had no widget: the block grew to show all its lines.
        veraendert = veraendert || !(sim::TBlockgeometrie::Von(b) == vorher);
    }
    return veraendert;
}

void TKonstruktionsblatt::MemoNachfuehren(sim::TBauElement& block)
{
    auto* e = dynamic_cast<sim::TEditierbaresElement*>(&block);
    if (!e) return;
    // A text first seen is laid out as it is, as a new memo takes it.
    const auto [it, neu] = texte_.try_emplace(e, e->Memo.Text);
    if (neu || it->second == e->Memo.Text) return;
    it->second = e->Memo.Text;
    const QString text = QString::fromStdString(e->Memo.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (const int zeilen = MemoZeilen(e->Memo, text, flaeche_->font()); zeilen != e->Memo.AngezeigteZeilen) {
        e->Memo.AngezeigteZeilen = zeilen;
        e->TextGeaendert();
    }
}

void TKonstruktionsblatt::OhneWidgetNachfuehren()
{
    // Blocks without a widget: what their widget would do to them, their memo's lines and their
    // connector labels as wide as a widget would make them.
    const QFontMetrics schrift(flaeche_->font());
    std::unordered_map<std::string, int> breiten;
    for (const auto& e : Schaltung().Elemente()) {
        if (BlockWidget(e.get())) continue;
        MemoNachfuehren(*e);
        const auto abmessen = [&](sim::TAnschluss& a) {
            auto [it, neu] = breiten.try_emplace(a.Beschriftung, 0);
            if (neu) it->second = schrift.horizontalAdvance(QString::fromStdString(a.Beschriftung));
            AnschlussAbmessen(a, it->second);
        };
        for (int i = 1; i <= e->AnzahlEingaenge; ++i) abmessen(*e->Eingaenge[static_cast<std::size_t>(i)]);
        for (int i = 1; i <= e->AnzahlAusgaenge; ++i) abmessen(*e->Ausgaenge[static_cast<std::size_t>(i)]);
    }
}

void TKonstruktionsblatt::Neuzeichnen()
{
    SichtbareAbgleichen();
    // Widgets of parked connectors let go first: the drawing destroys those connectors.
    for (TBlockWidget* w : bloecke_) w->Anwenden();
    OhneWidgetNachfuehren();
    verdrahtung_ = sim::VerbindungenZeichnen(Schaltung(), sim::WerkzeugleisteHoehe);
    Abmessen();
    flaeche_->update();
}

void TKonstruktionsblatt::Gescrollt()
{
    // Only new widgets may have changed a block (see SichtbareAbgleichen); then the wires follow.
    if (SichtbareAbgleichen()) Neuzeichnen();
}

void TKonstruktionsblatt::TitelAnwenden()
{
    for (TBlockWidget* w : bloecke_) w->TitelAnwenden();
}

void TKonstruktionsblatt::ElementWirdEntfernt(sim::TBauElement& block)
{
    if (menueBlock_ == &block) menueBlock_ = nullptr;
    texte_.erase(&block);
    if (const auto it = std::find(auswahl_.begin(), auswahl_.end(), &block); it != auswahl_.end()) {
        auswahl_.erase(it);
        if (AuswahlGeaendert) AuswahlGeaendert();
    }
    mitVorher_.clear();
    TBlockWidget* w = BlockWidget(&block);
    if (!w) return;
    gedrueckt_ = false;
    Rahmen = QRect();
    bloecke_.erase(std::find(bloecke_.begin(), bloecke_.end(), w));
    widgetVon_.erase(&block);
    Wegwerfen(w); // it may be inside its own menu's event
}

void TKonstruktionsblatt::Abmessen()
{
    // Large enough for every block, at least the visible area: the sheet scrolls to blocks
    // beyond it.
    int breite = viewport()->width(), hoehe = viewport()->height();
    for (const auto& e : Schaltung().Elemente()) {
        const QRect r = FlaecheVon(*e);
        breite = std::max(breite, r.right() + 20);
        hoehe = std::max(hoehe, r.bottom() + 20);
    }
    if (flaeche_->size() != QSize(breite, hoehe)) flaeche_->resize(breite, hoehe);
}

void TKonstruktionsblatt::resizeEvent(QResizeEvent* ereignis)
{
    QScrollArea::resizeEvent(ereignis);
    Abmessen();
    Gescrollt();
}

void TKonstruktionsblatt::Vormerken(int code)
{
    ausstehend_ = code;
    flaeche_->setCursor(Qt::CrossCursor);
}

bool TKonstruktionsblatt::VormerkungVerwerfen()
{
    if (ausstehend_ == 0) return false;
    ausstehend_ = 0;
    flaeche_->unsetCursor();
    return true;
}

void TKonstruktionsblatt::FlaecheGedrueckt(QPoint punkt, Qt::KeyboardModifiers tasten)
{
    const int code = ausstehend_;
    ausstehend_ = 0;
    flaeche_->unsetCursor();
    if (code == 0) {
        band_ = true;
        bandAnfang_ = punkt;
        Band = QRect();
        if (!(tasten & Qt::ControlModifier)) AuswahlSetzen({});
        return;
    }
    const int typ = sim::TypVonCode(code);
    try {
        sim::BlockAnlegen(dienste_.Dokument(), typ, punkt.x(), punkt.y() + sim::WerkzeugleisteHoehe);
    } catch (const std::exception& fehler) {
        Meldung(dienste_.Fenster(), fehler);
        return;
    }
    Abgleichen();
}

void TKonstruktionsblatt::FlaecheBewegt(QPoint punkt)
{
    if (!band_) return;
    Band = QRect(bandAnfang_, punkt).normalized();
    flaeche_->update();
}

void TKonstruktionsblatt::FlaecheLosgelassen(QPoint punkt)
{
    if (!band_) return;
    band_ = false;
    const QRect band = QRect(bandAnfang_, punkt).normalized();
    Band = QRect();
    std::vector<sim::TBauElement*> neu = auswahl_;
    if (band.width() > 2 || band.height() > 2)
        for (const auto& e : Schaltung().Elemente())
            if (FlaecheVon(*e).intersects(band) && !Ausgewaehlt(e.get())) neu.push_back(e.get());
    AuswahlSetzen(std::move(neu));
}

bool TKonstruktionsblatt::Ausgewaehlt(const sim::TBauElement* block) const
{
    return std::find(auswahl_.begin(), auswahl_.end(), block) != auswahl_.end();
}

void TKonstruktionsblatt::AuswahlSetzen(std::vector<sim::TBauElement*> bloecke)
{
    if (bloecke == auswahl_) {
        flaeche_->update();
        return;
    }
    auswahl_ = std::move(bloecke);
    for (TBlockWidget* w : bloecke_) w->update();
    flaeche_->update();
    if (AuswahlGeaendert) AuswahlGeaendert();
}

void TKonstruktionsblatt::AllesAuswaehlen()
{
    std::vector<sim::TBauElement*> alle;
    for (const auto& e : Schaltung().Elemente()) alle.push_back(e.get());
    AuswahlSetzen(std::move(alle));
}

void TKonstruktionsblatt::BlockGedrueckt(TBlockWidget& block, QPoint punkt, Qt::KeyboardModifiers tasten)
{
    sim::TBauElement& b = *block.Block();
    flaeche_->setFocus(Qt::MouseFocusReason);
    if (tasten & Qt::ControlModifier) {
        std::vector<sim::TBauElement*> neu = auswahl_;
        if (const auto it = std::find(neu.begin(), neu.end(), &b); it != neu.end()) neu.erase(it);
        else neu.push_back(&b);
        AuswahlSetzen(std::move(neu));
        return;
    }
    if (!Ausgewaehlt(&b)) AuswahlSetzen({&b});
    gedrueckt_ = true;
    druck_ = punkt;
    vorher_ = sim::TBlockgeometrie::Von(b);
    druckart_ = sim::Druckart(b, punkt.x(), punkt.y());
    mitVorher_.clear();
    if (druckart_ == sim::TDruckart::Verschieben)
        for (sim::TBauElement* anderer : auswahl_)
            if (anderer != &b) mitVorher_.emplace_back(anderer, sim::TBlockgeometrie::Von(*anderer));
    Zeiger(block, druckart_, Qt::SizeAllCursor);
    if (druckart_ == sim::TDruckart::Verschieben) {
        Rahmen = block.geometry();
        flaeche_->update();
    }
}

void TKonstruktionsblatt::BlockBewegt(TBlockWidget& block, QPoint punkt, bool gedrueckt)
{
    sim::TBauElement& b = *block.Block();
    if (!gedrueckt || !gedrueckt_) {
        // Only a preview of what a press would do here.
        Zeiger(block, sim::Druckart(b, punkt.x(), punkt.y()), Qt::ArrowCursor);
        return;
    }
    // Live, for the user to see; the release makes it one edit of the document.
    sim::Ziehen(b, druckart_, punkt.x(), punkt.y(), druck_.x(), druck_.y());
    block.Anwenden();
    // The rest of the selection follows by the same offset, kept on the sheet as one block is.
    const int dx = b.Links - vorher_.Links, dy = b.Oben - vorher_.Oben;
    for (auto& [anderer, geometrie] : mitVorher_) {
        anderer->Links = std::max(geometrie.Links + dx, 0);
        anderer->Oben = std::max(geometrie.Oben + dy, sim::WerkzeugleisteHoehe);
        if (TBlockWidget* w = BlockWidget(anderer)) w->Anwenden();
    }
    // Selected blocks from beyond the view may come into it.
    if (!mitVorher_.empty()) SichtbareAbgleichen();
}

void TKonstruktionsblatt::BlockLosgelassen(TBlockWidget& block)
{
    if (!gedrueckt_) return;
    gedrueckt_ = false;
    block.unsetCursor();
    Rahmen = QRect();
    if (sim::TBauElement* b = block.Block(); b && sim::TBlockgeometrie::Von(*b) == vorher_) {
        // A click without a drag on one block of a selection chooses just that block.
        if (!mitVorher_.empty()) AuswahlSetzen({b});
    } else if (b) {
        std::unique_ptr<sim::TBefehl> befehl = std::make_unique<sim::TGeometrie>(*b, vorher_, sim::TBlockgeometrie::Von(*b));
        if (!mitVorher_.empty()) {
            auto verschieben = std::make_unique<sim::TSammlung>("Verschieben der Auswahl");
            verschieben->Hinzufuegen(std::move(befehl));
            for (auto& [anderer, geometrie] : mitVorher_)
                verschieben->Hinzufuegen(std::make_unique<sim::TGeometrie>(*anderer, geometrie, sim::TBlockgeometrie::Von(*anderer)));
            befehl = std::move(verschieben);
        }
        if (!Ausfuehren(std::move(befehl))) { // refused (a run holds the circuit): all back
            vorher_.Anwenden(*b);
            for (auto& [anderer, geometrie] : mitVorher_) geometrie.Anwenden(*anderer);
        }
    }
    mitVorher_.clear();
    Neuzeichnen();
}

void TKonstruktionsblatt::AnschlussAbgelegt(sim::TAnschluss& quelle, sim::TAnschluss& ziel)
{
    try {
        sim::AnschlussAblegen(dienste_.Dokument(), quelle, ziel);
    } catch (const std::exception& fehler) {
        Meldung(dienste_.Fenster(), fehler);
    }
    Neuzeichnen();
}

TAnschlussWidget* TKonstruktionsblatt::AnschlussBei(QPoint global) const
{
    return qobject_cast<TAnschlussWidget*>(flaeche_->childAt(flaeche_->mapFromGlobal(global)));
}

void TKonstruktionsblatt::BlockmenueZeigen(TBlockWidget& block, QPoint global)
{
    if (block.Block()) BlockmenueZeigen(*block.Block(), global);
}

void TKonstruktionsblatt::BlockmenueZeigen(sim::TBauElement& block, QPoint global)
{
    menueBlock_ = &block;
    Blockmenue->popup(global);
}

void TKonstruktionsblatt::TitelmenueZeigen(TBlockWidget& block, QPoint global)
{
    menueBlock_ = block.Block();
    Titelmenue->popup(global);
}

void TKonstruktionsblatt::BlockLoeschen(sim::TBauElement* block)
{
    if (block == nullptr || dienste_.LaufGesperrt()) return;
    Ausfuehren(std::make_unique<sim::TLoeschen>(*block));
    Abgleichen();
}

void TKonstruktionsblatt::AuswahlKopieren()
{
    if (auswahl_.empty()) return;
    const std::vector<const sim::TBauElement*> bloecke(auswahl_.begin(), auswahl_.end());
    const std::string text = sim::FragmentText(dienste_.Dokument(), bloecke);
    auto* daten = new QMimeData;
    daten->setData(QString::fromLatin1(ModellMimeTyp), QByteArray::fromStdString(text));
    // Plain text too: a fragment pasted into an editor is readable, and one copied from an editor
    // pastes back.
    daten->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    QGuiApplication::clipboard()->setMimeData(daten);
    einfuegungen_ = 0;
}

void TKonstruktionsblatt::AuswahlAusschneiden()
{
    if (auswahl_.empty() || dienste_.LaufGesperrt()) return;
    AuswahlKopieren();
    AuswahlLoeschen();
}

void TKonstruktionsblatt::AuswahlLoeschen()
{
    if (auswahl_.empty() || dienste_.LaufGesperrt()) return;
    auto loeschen = std::make_unique<sim::TSammlung>("Löschen der Auswahl");
    for (sim::TBauElement* b : auswahl_) loeschen->Hinzufuegen(std::make_unique<sim::TLoeschen>(*b));
    Ausfuehren(std::move(loeschen));
    Abgleichen();
}

void TKonstruktionsblatt::Einfuegen()
{
    const QPoint maus = flaeche_->mapFromGlobal(QCursor::pos());
    if (flaeche_->underMouse() && flaeche_->rect().contains(maus)) {
        Einfuegen(sim::TEinfuegeort{true, maus.x(), maus.y() + sim::WerkzeugleisteHoehe});
        return;
    }
    // Away from the sheet: each paste a step further from where the copied blocks were, so that
    // pastes in a row do not hide one another.
    ++einfuegungen_;
    Einfuegen(sim::TEinfuegeort{false, EinfuegeVersatz * einfuegungen_, EinfuegeVersatz * einfuegungen_});
}

void TKonstruktionsblatt::Einfuegen(const sim::TEinfuegeort& ort)
{
    if (dienste_.LaufGesperrt()) return;
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (!daten) return;
    std::string text;
    if (daten->hasFormat(QString::fromLatin1(ModellMimeTyp)))
        text = daten->data(QString::fromLatin1(ModellMimeTyp)).toStdString();
    else if (daten->hasText())
        text = daten->text().toLatin1().toStdString();
    if (text.empty()) return;
    std::vector<sim::TBauElement*> eingefuegt;
    try {
        if (!Ausfuehren(sim::FragmentEinfuegen(dienste_.Dokument(), text, ort, &eingefuegt))) return;
    } catch (const std::exception& fehler) {
        // The clipboard holds no model: the reader's message, and the model stays as it was.
        Meldung(dienste_.Fenster(), QString::fromUtf8(fehler.what()));
        return;
    }
    Abgleichen();
    AuswahlSetzen(std::move(eingefuegt));
}

} // namespace simapp

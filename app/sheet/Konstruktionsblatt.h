#pragma once
// The construction sheet on the tab "Konstruktion": a canvas in a scroll area, the block widgets
// as its children at the core's pixel positions, and the wires painted behind them from the
// router's segments. Every user action goes to the core first (a move changes the core block, a
// drop wires the core connectors); the widgets and the wires then follow the core.

#include "model/Konstruktion.h"
#include "model/Router.h"
#include "model/befehle/Blockgeometrie.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QMenu;
class QToolBar;

namespace sim {
class TAnschluss;
class TBauElement;
class TBefehl;
class TSchaltung;
struct TEinfuegeort;
} // namespace sim

namespace simapp {

class TBlattdienste;
class TBlockInhalt;
class TBlockWidget;
class TKonstruktionsblatt;

// The title bar: "Typname Bezeichner", white on blue (red with a value in the debug display).
class TTitelWidget : public QLabel {
    Q_OBJECT
public:
    explicit TTitelWidget(TBlockWidget& block);
    void Anwenden();

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    TBlockWidget& block_;
};

// A connector "o". Pressing it starts dragging a wire end; releasing over a connector drops it.
class TAnschlussWidget : public QLabel {
    Q_OBJECT
public:
    TAnschlussWidget(TKonstruktionsblatt& blatt, sim::TAnschluss& anschluss, QWidget* eltern);
    sim::TAnschluss* Anschluss() const { return anschluss_; }
    void Vergessen() { anschluss_ = nullptr; }
    void Anwenden();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    TKonstruktionsblatt& blatt_;
    sim::TAnschluss* anschluss_;
    bool ziehen_ = false;
};

// One block: its panel, title, connectors and inner controls.
class TBlockWidget : public QWidget {
    Q_OBJECT
public:
    TBlockWidget(TKonstruktionsblatt& blatt, sim::TBauElement& block, QWidget* eltern);
    ~TBlockWidget() override;

    sim::TBauElement* Block() const { return block_; }
    TKonstruktionsblatt& Blatt() const { return blatt_; }
    TTitelWidget* Titel() const { return titel_; }
    // The connector widget showing `anschluss`, or none.
    TAnschlussWidget* AnschlussWidget(const sim::TAnschluss* anschluss) const;
    // Geometry, title, connectors and inner controls from the core block.
    void Anwenden();
    void TitelAnwenden();
    // Values the inner controls show, when they changed (a run in progress).
    void Auffrischen();
    // The core block is about to be destroyed: drop every reference to it.
    void Vergessen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void AnschluesseAbgleichen();

    TKonstruktionsblatt& blatt_;
    sim::TBauElement* block_;
    TTitelWidget* titel_;
    std::vector<TAnschlussWidget*> anschluesse_;
    std::unique_ptr<TBlockInhalt> inhalt_;
};

// The canvas: white, with the wires and the frame of a block being moved.
class TBlattflaeche : public QWidget {
    Q_OBJECT
public:
    explicit TBlattflaeche(TKonstruktionsblatt& blatt, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    TKonstruktionsblatt& blatt_;
};

class TKonstruktionsblatt : public QScrollArea {
    Q_OBJECT
public:
    TKonstruktionsblatt(TBlattdienste& dienste, QWidget* eltern);
    ~TKonstruktionsblatt() override;

    // The tool bar with the construction menu; items of block types the core does not build are
    // disabled.
    QToolBar* WerkzeugleisteErzeugen(QWidget* eltern);
    // The menu item of a construction menu entry, by its text ("Konstante").
    QAction* Menueeintrag(const QString& text) const;
    // Items enabled exactly for the block types the factory knows.
    void MenueAktualisieren();

    TBlattflaeche* Flaeche() const { return flaeche_; }
    sim::TSchaltung& Schaltung() const;
    TBlattdienste& Dienste() const { return dienste_; }
    // An edit of the sheet or of a block's controls, through the document's history; false when
    // refused (a run holds the circuit, or the edit changed nothing). A raised message is shown.
    bool Ausfuehren(std::unique_ptr<sim::TBefehl> befehl);
    // The widget of `block`; none while the block is far from the view.
    TBlockWidget* BlockWidget(const sim::TBauElement* block) const;
    int AusstehenderCode() const { return ausstehend_; }
    const sim::TVerdrahtung& Verdrahtung() const { return verdrahtung_; }

    // No widget for a block that left the circuit; then as Neuzeichnen.
    void Abgleichen();
    // Blocks have widgets only in and near the visible part of the sheet (a model may have
    // thousands): this many pixels around the view they are built, three times as far they go.
    static constexpr int Vorlauf = 200;
    // Widgets for the blocks in view, every block widget from the core, then all wires rerouted
    // (parked connectors go) and repainted: after any change of the model, a rescale included.
    void Neuzeichnen();
    // Every block's title from the core (value display).
    void TitelAnwenden();
    // Before the core destroys `block`.
    void ElementWirdEntfernt(sim::TBauElement& block);

    // The user's actions, as the widgets forward them.
    void Vormerken(int code);
    // Escape after choosing a block in the menu: no block is placed. False when none was chosen.
    bool VormerkungVerwerfen();
    // A press on the empty sheet places a chosen block, or starts a frame that selects the blocks
    // it touches (with Ctrl, added to the selection).
    void FlaecheGedrueckt(QPoint punkt, Qt::KeyboardModifiers tasten = {});
    void FlaecheBewegt(QPoint punkt);
    void FlaecheLosgelassen(QPoint punkt);
    // A click selects the block (with Ctrl, toggles it in the selection); a press on a selected
    // block moves the whole selection.
    void BlockGedrueckt(TBlockWidget& block, QPoint punkt, Qt::KeyboardModifiers tasten = {});
    void BlockBewegt(TBlockWidget& block, QPoint punkt, bool gedrueckt);
    void BlockLosgelassen(TBlockWidget& block);
    void AnschlussAbgelegt(sim::TAnschluss& quelle, sim::TAnschluss& ziel);
    void BlockmenueZeigen(TBlockWidget& block, QPoint global);
    void BlockmenueZeigen(sim::TBauElement& block, QPoint global);
    void TitelmenueZeigen(TBlockWidget& block, QPoint global);
    // The connector widget under a point of the screen, or none.
    TAnschlussWidget* AnschlussBei(QPoint global) const;

    // The selection, in the order the blocks were chosen.
    const std::vector<sim::TBauElement*>& Auswahl() const { return auswahl_; }
    bool Ausgewaehlt(const sim::TBauElement* block) const;
    void AuswahlSetzen(std::vector<sim::TBauElement*> bloecke);
    void AllesAuswaehlen();
    // The selection's edits: each one edit of the document. Copying puts the blocks with the wires
    // among them on the clipboard as a model file; a paste comes at the mouse when it is over the
    // sheet, else a little below and right of where the blocks were, and becomes the selection.
    void AuswahlKopieren();
    void AuswahlAusschneiden();
    void Einfuegen();
    void Einfuegen(const sim::TEinfuegeort& ort);
    void AuswahlLoeschen();
    // The clipboard format of copied blocks (a model file fragment, Latin-1 as the file is).
    static constexpr const char* ModellMimeTyp = "application/x-simulation-modell";
    static constexpr int EinfuegeVersatz = 20;
    // Told when the selection changed (the menu "Bearbeiten" enables its items).
    std::function<void()> AuswahlGeaendert;
    // The frame being drawn to select blocks, or empty.
    QRect Band;

    // The block menu and the title menu, acting on the block they were opened for.
    QMenu* Blockmenue;
    QAction* EigenschaftenMI;
    QAction* LoeschenMI;
    QAction* HilfeMI;
    QMenu* Titelmenue;
    QAction* BezeichnerWaehlenMI;
    // The black frame drawn while a block is moved (its place at the press), or empty.
    QRect Rahmen;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Builds the widgets of blocks that came near the view and drops those far from it; true when
    // a new widget changed its block (a memo grew to show its lines).
    bool SichtbareAbgleichen();
    bool SichtbareAbgleichen(const QRect& sichtbar);
    // Drops the widgets `weg` chooses.
    void WidgetsWegwerfen(const std::function<bool(const TBlockWidget&)>& weg);
    void Gescrollt();
    // The blocks without a widget as their widget would keep them: the lines of a text that
    // changed meanwhile (an undo, a rename, the Pascal window), the connectors' widths, which the
    // wires need.
    void OhneWidgetNachfuehren();
    void MemoNachfuehren(sim::TBauElement& block);
    void Abmessen();
    void BlockLoeschen(sim::TBauElement* block);
    bool LaufAktiv() const;

    TBlattdienste& dienste_;
    TBlattflaeche* flaeche_;
    std::vector<TBlockWidget*> bloecke_;
    std::unordered_map<const sim::TBauElement*, TBlockWidget*> widgetVon_; // the same, by block
    // The texts of blocks without a widget as their lines were last counted.
    std::unordered_map<const sim::TBauElement*, std::string> texte_;
    std::vector<QAction*> eintraege_;
    sim::TVerdrahtung verdrahtung_;
    int ausstehend_ = 0;
    bool abgleichen_ = false; // inside SichtbareAbgleichen
    // The mouse protocol of one press on a block.
    bool gedrueckt_ = false;
    sim::TDruckart druckart_ = sim::TDruckart::Verschieben;
    QPoint druck_;
    sim::TBlockgeometrie vorher_;             // the block at the press: a drag ends in one edit
    // The other selected blocks at the press, moved with it.
    std::vector<std::pair<sim::TBauElement*, sim::TBlockgeometrie>> mitVorher_;
    std::vector<sim::TBauElement*> auswahl_;
    QPoint bandAnfang_;
    int einfuegungen_ = 0; // pastes away from the mouse since the last copy
    bool band_ = false;
    sim::TBauElement* menueBlock_ = nullptr;
    // Runs while the window is idle and inside a run's message processing alike.
    QTimer auffrischen_;
};

} // namespace simapp

#pragma once
// The row of slider track bars in the main window, above the tabs, so that a slider stays in
// view whatever tab is shown: one labelled track bar per slider block, placed side by side from
// the slider start position (ReglerAnordnen). Moving a track bar moves its slider (an edit of the
// model outside a run); the letter keys of the main window step the slider of their letter.

#include "model/Dokument.h"
#include "model/Schaltung.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <map>

class QKeyEvent;
class QLabel;
class QSlider;
class QTabWidget;

namespace sim {
class TSchiebeRegler;
}

namespace simapp {

// A horizontal track bar with its minimum, maximum and value labels below the groove.
class TLabeledTrackBar : public QWidget {
    Q_OBJECT
public:
    TLabeledTrackBar(sim::TSchiebeRegler& regler, QWidget* eltern);

    sim::TSchiebeRegler& Regler() const { return regler_; }
    // Range, steps, position and labels from the slider block.
    void Anwenden();

    QSlider* Leiste;
    QLabel* vminLabel;
    QLabel* vmaxLabel;
    QLabel* vLabel;
    // The user moved the track bar to a position.
    std::function<void(int)> Bewegt;
    // The block menu, opened on the track bar at a point of the screen.
    std::function<void(QPoint)> Menue;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Beschriften();

    sim::TSchiebeRegler& regler_;
    bool anwenden_ = false;
};

class TReglerleiste : public QObject, public sim::TSchaltungsbeobachter, public sim::TDokumentbeobachter {
    Q_OBJECT
public:
    // The track bars are children of `eltern` and stand 13 pixels above the top of `tabs`; the
    // caption of the tab `textSeite` decides where the first one starts.
    TReglerleiste(sim::TDokument& dokument, QTabWidget* tabs, QWidget* textSeite, QWidget* eltern);
    ~TReglerleiste() override;

    // The track bar of a slider block, or none.
    TLabeledTrackBar* TrackBar(const sim::TSchiebeRegler* regler) const;
    // ReglerAnordnen: the track bars side by side from the caption width of "*.txt" + 500
    // (`ohne`: a slider leaving the circuit).
    void Anordnen(const sim::TSchiebeRegler* ohne = nullptr);
    // Every track bar shows its slider as it is now.
    void Abgleichen();
    // A key pressed in the main window while `fokus` has the focus: a slider's letter steps it,
    // unless the user is typing into a text field, a memo, a list or a grid. True when consumed.
    bool Taste(const QKeyEvent& taste, QWidget* fokus);
    // The block menu of the sheet, for a slider's track bar.
    std::function<void(sim::TBauElement& block, QPoint global)> Blockmenue;

    // TSchaltungsbeobachter
    void ElementHinzugefuegt(sim::TBauElement& block) override;
    void ElementWirdEntfernt(sim::TBauElement& block) override;
    void AllesGeloescht() override;
    // TDokumentbeobachter
    void DokumentGeaendert() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Stellen(sim::TSchiebeRegler& regler, int position);

    sim::TDokument& dokument_;
    QTabWidget* tabs_;
    QWidget* textSeite_;
    QWidget* eltern_;
    std::map<const sim::TSchiebeRegler*, TLabeledTrackBar*> leisten_;
};

} // namespace simapp

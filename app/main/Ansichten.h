#pragma once
// The view tabs of the main window ("*.txt", "Konstruktion", "Tabelle", "Gleichungen", the three
// graphics tabs, "Pascal-Ausgabe") and the menu "Ansicht" that shows or hides the tabs following
// the block types. Their visibility is the circuit's tab data (TSchaltung::Tabs). The "*.txt" tab
// holds the documentation editor and shows its caption.

#include <QObject>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace sim {
struct TAnsichtTab;
class TSchaltung;
} // namespace sim

namespace simapp {

class TDokumentationseditor;

class TAnsichten : public QObject {
    Q_OBJECT
public:
    TAnsichten(sim::TSchaltung& schaltung, QWidget* eltern);

    // The items of the menu "Ansicht", entered into `menue`.
    void MenueAufbauen(QMenu* menue);
    // Shows or hides the tabs and checks their items as the circuit's tab data says.
    void Anwenden();
    // Whether the tab whose page is `tab` is shown.
    bool TabSichtbar(QWidget* tab) const;
    // The page of the built-in graphics window of kind `art` (8, 9, 20).
    QWidget* GrafikSeite(int art) const;

    QTabWidget* PageControl1;
    QWidget* TextTS;
    QWidget* KonstruktionTS;
    QWidget* TabelleTS;
    QWidget* GleichungenTS;
    QWidget* ZeitGrafikTS;
    QWidget* XYGrafikTS;
    QWidget* BalkenGrafikTS;
    QWidget* PascalTS;
    QPlainTextEdit* PascalMemo;
    TDokumentationseditor* Dokumentation;

    QAction* ZeitGrafikMI = nullptr;
    QAction* XYGrafikMI = nullptr;
    QAction* BalkenGrafikMI = nullptr;
    QAction* TabelleMI = nullptr;
    QAction* PascalMI = nullptr;

private:
    QAction* Eintrag(QMenu* menue, const QString& text, const char* name, QWidget* tab);
    void Umschalten(QAction* eintrag, QWidget* tab);
    void Zeigen(QWidget* tab, bool sichtbar);
    sim::TAnsichtTab* Daten(QWidget* tab);

    sim::TSchaltung& schaltung_;
};

} // namespace simapp

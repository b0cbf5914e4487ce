#pragma once
// The menu "Bearbeiten": undo and redo of the document's edits, naming the edit, and the
// construction sheet's selection (cut, copy, paste, delete, select all). The keys act while the
// construction page has the focus, so that a table or a text field keeps its own Ctrl+Z, Ctrl+C
// and Delete; the menu items act from anywhere.

#include <QObject>

class QWidget;

namespace sim {
class TDokument;
}

namespace simapp {

class TBlattdienste;
class TKonstruktionsblatt;
class TMenues;

class TBearbeitenbefehle : public QObject {
    Q_OBJECT
public:
    // `tastenbereich`: the widget within which the keys act.
    TBearbeitenbefehle(TMenues& menues, TKonstruktionsblatt& blatt, TBlattdienste& dienste, QWidget* tastenbereich);

    // The items' names and whether they can act, from the document and the selection.
    void Aktualisieren();

private:
    TMenues& menues_;
    TKonstruktionsblatt& blatt_;
    TBlattdienste& dienste_;
};

} // namespace simapp

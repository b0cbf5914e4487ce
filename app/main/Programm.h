#pragma once
// Program start: the application's settings and the windows in their creation order.

#include <QStringList>

#include <memory>

class QApplication;
class QTranslator;

namespace simapp {

class THauptFormular;

// Qt's own German texts (Ja, Nein, Abbrechen in message boxes); false when the translation is missing.
bool QtUebersetzungLaden(QApplication& anwendung, QTranslator& uebersetzer);

// True when Qt can show windows: a platform plugin is chosen explicitly, a Wayland display is named,
// or the X server that DISPLAY names answers.
bool AnzeigeVorhanden();

class TProgramm {
public:
    // Creates the windows in the program's start order; `argumente` are the command-line arguments
    // without the program name, the first one naming a model file to open.
    explicit TProgramm(const QStringList& argumente);
    ~TProgramm();

    THauptFormular& Hauptformular() { return *haupt_; }

private:
    std::unique_ptr<THauptFormular> haupt_;
};

} // namespace simapp

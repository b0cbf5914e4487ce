#pragma once
// The model file commands of the menu "Simulation": öffnen, speichern, speichern unter,
// alles schließen and the recent models; the save question before a model is replaced; the main
// window's caption, which names the model's file.

#include "main/ZuletztGeoeffnet.h"

#include <QObject>
#include <QString>

class QMenu;

namespace simapp {

class THauptFormular;

class TDateibefehle : public QObject {
    Q_OBJECT
public:
    TDateibefehle(THauptFormular& haupt, QMenu* zuletztMenue);

    // Reads `datei` in place of the current model (a failure is shown and leaves an empty model).
    void Oeffnen(const QString& datei);
    // The menu item: asks first whether to save a changed model, then shows its dialog.
    void OeffnenMIClick();
    // False when nothing was saved (cancelled, or failed with a message).
    bool Speichern();
    bool SpeichernUnter();
    void AllesSchliessen();
    // "Vor dem Schließen speichern?" when the model was changed: true when the command may go on.
    bool AenderungenGesichert();

    // The file of the current model; empty when it has none.
    QString Modelldatei() const;
    // The model was torn down: its file name is forgotten, the caption blank.
    void ModelldateiVergessen();
    const TZuletztGeoeffnet& Zuletzt() const { return zuletzt_; }

private:
    // Saves to `datei` (backup of an existing one); false after a message when it failed.
    bool SpeichernNach(const QString& datei);
    QString Startordner(const char* unterordner) const;
    void ZuletztAnzeigen();

    THauptFormular& haupt_;
    QMenu* zuletztMenue_;
    TZuletztGeoeffnet zuletzt_;
};

} // namespace simapp

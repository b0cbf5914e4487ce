#pragma once
// The model file commands of the menu "Simulation": öffnen, speichern, speichern unter,
// alles schließen and the recent models; the save question before a model is replaced; the main
// window's caption, which names the model's file. The documentation file travels with the model
// file: it is read after the model and written after it.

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
    // Whether the model or its documentation text differs from its file. The documentation is
    // not part of the model's history, so either counts.
    bool Geaendert() const;

    // The file of the current model; empty when it has none.
    QString Modelldatei() const;
    // The model was torn down: its file name is forgotten, the caption blank.
    void ModelldateiVergessen();
    const TZuletztGeoeffnet& Zuletzt() const { return zuletzt_; }

private:
    // Saves the model to `datei` (backup of an existing one); false after a message when it failed.
    bool SpeichernNach(const QString& datei);
    // The documentation file of the model just read or written; saving is false after a message
    // when it failed.
    void DokumentationLaden(const QString& modell);
    bool DokumentationSpeichern(const QString& modell);
    // Where a file dialog for a model starts when there is no model file: the last folder of
    // models, else `vorgabe` when it exists, else the documents folder.
    QString Startordner(const QString& vorgabe) const;
    // The example models that ship with the program ("öffnen" starts there at first); empty when
    // the program has none.
    QString Beispielordner() const;
    // The construction tab comes to the front (after a model was read, closed or failed to read).
    void BlattZeigen();
    void ZuletztAnzeigen();

    THauptFormular& haupt_;
    QMenu* zuletztMenue_;
    TZuletztGeoeffnet zuletzt_;
};

} // namespace simapp

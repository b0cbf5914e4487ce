#pragma once
// An edit of a model as one undoable step. Every change a user makes to a document (a block
// created, moved, wired, renamed, its properties or text edited, ...) is a command that the
// document executes and keeps in its history; undoing runs its inverse.

#include <string>

namespace sim {

class TDokument;

class TBefehl {
public:
    virtual ~TBefehl() = default;
    // Makes the change. False when it was refused (with a message where the user must learn
    // why) and left the model as it was: such a command is not kept.
    virtual bool Ausfuehren(TDokument& dokument) = 0;
    // Takes the change back; the model is then as it was before Ausfuehren.
    virtual void Zuruecknehmen(TDokument& dokument) = 0;
    // Makes the change again after Zuruecknehmen; by default as the first time.
    virtual void Wiederholen(TDokument& dokument) { Ausfuehren(dokument); }
    // What the edit was, for the menu ("Verschieben von K1").
    virtual std::string Name() const = 0;
    // Takes `naechster`, executed right after this one, into this command (the keystrokes of one
    // text field become one edit); false when they stay two.
    virtual bool Aufnehmen(const TBefehl& /*naechster*/) { return false; }
    // After Ausfuehren raised an error: whether it had changed the model before (then the
    // document keeps it, so that the change can be undone, and raises the error on).
    virtual bool NachFehlerBehalten() const { return false; }
    // Whether it may be made while a run holds the circuit: only edits that touch no block (the
    // run settings, which the run read at its start).
    virtual bool ImLauf() const { return false; }
};

} // namespace sim

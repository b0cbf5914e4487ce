#pragma once
// The documentation's styled text (sim::TFormattext, what the RTF codec reads and writes) in and
// out of a Qt rich-text document: one text block per paragraph, one character format per run.

#include "persistence/Formattext.h"

class QFont;
class QTextDocument;

namespace simapp {

// Replaces the content of `dokument` with `text`. A run without a font name or size takes the
// document's default font and size; the document counts as unmodified afterwards and has nothing
// to undo.
void FormattextEinsetzen(QTextDocument& dokument, const sim::TFormattext& text);

// The content of `dokument`: every run with its concrete font name and size (what a character
// shows, with the document's defaults filled in), so that the file keeps what the user sees.
sim::TFormattext FormattextLesen(const QTextDocument& dokument);

} // namespace simapp

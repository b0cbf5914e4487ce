#include "editors/Formattextdokument.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace simapp {

namespace {

QTextCharFormat Zeichenformat(const sim::TZeichenformat& f, const QFont& standard)
{
    QTextCharFormat format;
    format.setFontFamilies({f.Schrift.empty() ? standard.family() : QString::fromStdString(f.Schrift)});
    format.setFontPointSize(f.Groesse > 0 ? f.Groesse : standard.pointSizeF());
    format.setFontWeight(f.Fett ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.Kursiv);
    format.setFontUnderline(f.Unterstrichen);
    format.setVerticalAlignment(f.Stellung == sim::TStellung::Hoch   ? QTextCharFormat::AlignSuperScript
                                : f.Stellung == sim::TStellung::Tief ? QTextCharFormat::AlignSubScript
                                                                     : QTextCharFormat::AlignNormal);
    return format;
}

sim::TZeichenformat Zeichenformat(const QTextCharFormat& format, const QFont& standard)
{
    // The format holds only what was set on the text; the rest comes from the document's default.
    const QFont schrift = format.font().resolve(standard);
    sim::TZeichenformat f;
    f.Schrift = schrift.family().toStdString();
    const double punkte = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : standard.pointSizeF();
    f.Groesse = std::round(punkte * 2) / 2;
    f.Fett = schrift.bold();
    f.Kursiv = schrift.italic();
    f.Unterstrichen = schrift.underline();
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript: f.Stellung = sim::TStellung::Hoch; break;
    case QTextCharFormat::AlignSubScript: f.Stellung = sim::TStellung::Tief; break;
    default: f.Stellung = sim::TStellung::Normal; break;
    }
    return f;
}

} // namespace

void FormattextEinsetzen(QTextDocument& dokument, const sim::TFormattext& text)
{
    // Filling the document is no edit of the user's: nothing to undo, not modified.
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    const QFont standard = dokument.defaultFont();
    QTextCursor cursor(&dokument);
    for (std::size_t a = 0; a < text.Absaetze.size(); ++a) {
        if (a > 0) cursor.insertBlock();
        for (const sim::TTextlauf& lauf : text.Absaetze[a].Laeufe)
            cursor.insertText(QString::fromStdString(lauf.Text), Zeichenformat(lauf.Format, standard));
    }
    dokument.setUndoRedoEnabled(true);
    dokument.setModified(false);
}

sim::TFormattext FormattextLesen(const QTextDocument& dokument)
{
    const QFont standard = dokument.defaultFont();
    sim::TFormattext text;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        text.NeuerAbsatz();
        for (auto teil = block.begin(); !teil.atEnd(); ++teil) {
            const QTextFragment fragment = teil.fragment();
            if (!fragment.isValid()) continue;
            // Pictures pasted into the editor stand for one object character; the file has no place for them.
            QString zeichen = fragment.text();
            zeichen.remove(QChar::ObjectReplacementCharacter);
            text.Anhaengen(zeichen.toStdString(), Zeichenformat(fragment.charFormat(), standard));
        }
    }
    return text;
}

} // namespace simapp

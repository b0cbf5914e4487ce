#pragma once
// The documentation editor of the "*.txt" tab: a rich-text field below the format tool bar
// (underline, bold, italic, super- and subscript, size, font, print). Its text is kept in a file
// beside the model, not in the model file, so it has a modified state of its own, which the
// model's history does not see: every edit counts, a change of format alone included.

#include <QWidget>

#include <functional>
#include <string>

class QFontComboBox;
class QPrinter;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace sim {
struct TFormattext;
}

namespace simapp {

class TDokumentationseditor : public QWidget {
    Q_OBJECT
public:
    explicit TDokumentationseditor(QWidget* eltern = nullptr);

    // Reads the documentation file `datei` (raises EFehler); the caption becomes its name.
    void Laden(const std::string& datei);
    // Writes the text as RTF to `datei`, an existing one becoming `sicherung` (raises EFehler);
    // the caption becomes its name and the text counts as saved.
    void Speichern(const std::string& datei, const std::string& sicherung);
    // No text, caption "*.txt", unmodified.
    void Leeren();

    void TextSetzen(const sim::TFormattext& text);   // counts as unmodified
    sim::TFormattext Text() const;
    // Whether the text was edited since it was loaded, saved or emptied.
    bool Geaendert() const;
    // Whether the text belongs to a file or was edited: an editor left empty, or one whose file
    // could not be read, has nothing to write over a file.
    bool Speichernswert() const { return Geaendert() || titel_ != OhneDatei(); }
    static QString OhneDatei() { return QStringLiteral("*.txt"); }

    // The caption of the tab ("*.txt" until a file is loaded or saved); also the printed job's title.
    const QString& Titel() const { return titel_; }

    // Prints the text on `drucker`, the job titled with the caption.
    void Drucken(QPrinter& drucker);
    // The printer setup before printing; false when cancelled. Tests replace it.
    std::function<bool(QWidget* eltern, QPrinter& drucker)> Druckereinrichtung;

    QToolBar* ToolBar2;
    QToolButton* UnderlineTB;
    QToolButton* BoldTB;
    QToolButton* ItalicTB;
    QToolButton* SuperTB;
    QToolButton* SubTB;
    QSpinBox* SizeSE;
    QFontComboBox* FontNameCB;
    QToolButton* DruckenTB;
    QTextEdit* RichEdit;

signals:
    void TitelGeaendert(const QString& titel);

private:
    void TitelSetzen(const QString& titel);
    void FormatAnwenden(const QTextCharFormat& format);
    // The tool bar shows the format of the selection (or of the text at the cursor).
    void LeisteAbgleichen(const QTextCharFormat& format);
    void StellungSetzen(bool hoch, bool an);
    void DruckenTBClick();

    QString titel_;
};

} // namespace simapp

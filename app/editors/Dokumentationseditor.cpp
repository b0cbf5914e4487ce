#include "editors/Dokumentationseditor.h"

#include "editors/Formattextdokument.h"
#include "base/Dateipfade.h"
#include "persistence/Dokumentationstext.h"

#include <QFontComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

constexpr int Standardgroesse = 10;

// A tool button of the format bar: 32 x 26 pixels with a small picture.
QToolButton* Knopf(QToolBar* leiste, const char* name, const QString& tipp, const QPixmap& bild, bool umschalten)
{
    auto* knopf = new QToolButton(leiste);
    knopf->setObjectName(name);
    knopf->setToolTip(tipp);
    knopf->setIcon(QIcon(bild));
    knopf->setIconSize(bild.size() / bild.devicePixelRatio());
    knopf->setFixedSize(32, 26);
    knopf->setCheckable(umschalten);
    knopf->setFocusPolicy(Qt::NoFocus);   // the selection stays in the text
    leiste->addWidget(knopf);
    return knopf;
}

QPixmap Leerbild()
{
    QPixmap bild(22, 18);
    bild.fill(Qt::transparent);
    return bild;
}

// A letter in the style it switches ("U" underlined, "B" bold, "I" italic).
QPixmap Buchstabe(const QString& text, bool fett, bool kursiv, bool unterstrichen)
{
    QPixmap bild = Leerbild();
    QPainter maler(&bild);
    QFont schrift(QStringLiteral("Liberation Serif"));
    schrift.setPixelSize(16);
    schrift.setBold(fett);
    schrift.setItalic(kursiv);
    schrift.setUnderline(unterstrichen);
    maler.setFont(schrift);
    maler.drawText(bild.rect(), Qt::AlignCenter, text);
    return bild;
}

// "x" with a small "2" raised or lowered.
QPixmap Index(bool hoch)
{
    QPixmap bild = Leerbild();
    QPainter maler(&bild);
    QFont schrift(QStringLiteral("Liberation Serif"));
    schrift.setPixelSize(15);
    maler.setFont(schrift);
    maler.drawText(QRect(2, 1, 12, 16), Qt::AlignCenter, QStringLiteral("x"));
    schrift.setPixelSize(9);
    maler.setFont(schrift);
    maler.drawText(QRect(12, hoch ? 0 : 8, 8, 10), Qt::AlignCenter, QStringLiteral("2"));
    return bild;
}

QPixmap Druckerbild()
{
    QPixmap bild = Leerbild();
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(6.5, 1.5, 9, 6));     // paper going in
    maler.setBrush(QColor(160, 160, 160));
    maler.drawRoundedRect(QRectF(2.5, 6.5, 17, 7), 1.5, 1.5);
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(5.5, 11.5, 11, 5));   // the printed sheet
    return bild;
}

} // namespace

TDokumentationseditor::TDokumentationseditor(QWidget* eltern) : QWidget(eltern), titel_(OhneDatei())
{
    setObjectName("Dokumentationseditor");
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName("ToolBar2");
    UnderlineTB = Knopf(ToolBar2, "UnderlineTB", QStringLiteral("unterstrichen"), Buchstabe("U", false, false, true), true);
    BoldTB = Knopf(ToolBar2, "BoldTB", QStringLiteral("fett"), Buchstabe("B", true, false, false), true);
    ItalicTB = Knopf(ToolBar2, "ItalicTB", QStringLiteral("kursiv"), Buchstabe("I", false, true, false), true);
    ToolBar2->addSeparator();
    SuperTB = Knopf(ToolBar2, "SuperTB", QStringLiteral("hochgestellt"), Index(true), true);
    SubTB = Knopf(ToolBar2, "SubTB", QStringLiteral("tiefgestellt"), Index(false), true);
    ToolBar2->addSeparator();
    SizeSE = new QSpinBox(ToolBar2);
    SizeSE->setObjectName("SizeSE");
    SizeSE->setToolTip(QStringLiteral("Schriftgröße"));
    SizeSE->setRange(4, 32);
    SizeSE->setValue(Standardgroesse);
    ToolBar2->addWidget(SizeSE);
    FontNameCB = new QFontComboBox(ToolBar2);
    FontNameCB->setObjectName("FontNameCB");
    FontNameCB->setToolTip(QStringLiteral("Schriftart"));
    ToolBar2->addWidget(FontNameCB);
    ToolBar2->addSeparator();
    DruckenTB = Knopf(ToolBar2, "DruckenTB", QStringLiteral("drucken"), Druckerbild(), false);

    RichEdit = new QTextEdit(this);
    RichEdit->setObjectName("RichEdit");
    RichEdit->setAcceptRichText(true);
    QFont standard = RichEdit->font();
    standard.setPointSize(Standardgroesse);
    RichEdit->document()->setDefaultFont(standard);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(ToolBar2);
    spalte->addWidget(RichEdit, 1);

    const auto schalter = [this](QToolButton* knopf, void (QTextCharFormat::*setzen)(bool)) {
        connect(knopf, &QToolButton::clicked, this, [this, setzen](bool an) {
            QTextCharFormat f;
            (f.*setzen)(an);
            FormatAnwenden(f);
        });
    };
    schalter(UnderlineTB, &QTextCharFormat::setFontUnderline);
    schalter(ItalicTB, &QTextCharFormat::setFontItalic);
    connect(BoldTB, &QToolButton::clicked, this, [this](bool an) {
        QTextCharFormat f;
        f.setFontWeight(an ? QFont::Bold : QFont::Normal);
        FormatAnwenden(f);
    });
    connect(SuperTB, &QToolButton::clicked, this, [this](bool an) { StellungSetzen(true, an); });
    connect(SubTB, &QToolButton::clicked, this, [this](bool an) { StellungSetzen(false, an); });
    connect(SizeSE, &QSpinBox::valueChanged, this, [this](int groesse) {
        QTextCharFormat f;
        f.setFontPointSize(groesse);
        FormatAnwenden(f);
    });
    connect(FontNameCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& schrift) {
        QTextCharFormat f;
        f.setFontFamilies({schrift.family()});
        FormatAnwenden(f);
    });
    connect(DruckenTB, &QToolButton::clicked, this, &TDokumentationseditor::DruckenTBClick);
    connect(RichEdit, &QTextEdit::currentCharFormatChanged, this, &TDokumentationseditor::LeisteAbgleichen);

    Druckereinrichtung = [](QWidget* eltern, QPrinter& drucker) {
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    LeisteAbgleichen(RichEdit->currentCharFormat());
}

void TDokumentationseditor::FormatAnwenden(const QTextCharFormat& format)
{
    RichEdit->mergeCurrentCharFormat(format);
    LeisteAbgleichen(RichEdit->currentCharFormat());
}

void TDokumentationseditor::StellungSetzen(bool hoch, bool an)
{
    // Each button switches its own position on and off; switching one on switches the other off.
    QTextCharFormat f;
    f.setVerticalAlignment(!an   ? QTextCharFormat::AlignNormal
                           : hoch ? QTextCharFormat::AlignSuperScript
                                  : QTextCharFormat::AlignSubScript);
    FormatAnwenden(f);
}

void TDokumentationseditor::LeisteAbgleichen(const QTextCharFormat& format)
{
    const QFont schrift = format.font().resolve(RichEdit->document()->defaultFont());
    UnderlineTB->setChecked(schrift.underline());
    BoldTB->setChecked(schrift.bold());
    ItalicTB->setChecked(schrift.italic());
    SuperTB->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    SubTB->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    // Showing the values must not apply them to the text.
    const QSignalBlocker g(SizeSE), s(FontNameCB);
    SizeSE->setValue(qRound(schrift.pointSizeF()));
    FontNameCB->setCurrentFont(schrift);
}

void TDokumentationseditor::TitelSetzen(const QString& titel)
{
    if (titel == titel_) return;
    titel_ = titel;
    emit TitelGeaendert(titel_);
}

void TDokumentationseditor::TextSetzen(const sim::TFormattext& text)
{
    FormattextEinsetzen(*RichEdit->document(), text);
    RichEdit->moveCursor(QTextCursor::Start);
    LeisteAbgleichen(RichEdit->currentCharFormat());
}

sim::TFormattext TDokumentationseditor::Text() const { return FormattextLesen(*RichEdit->document()); }

bool TDokumentationseditor::Geaendert() const { return RichEdit->document()->isModified(); }

void TDokumentationseditor::Laden(const std::string& datei)
{
    TextSetzen(sim::DokumentationLaden(datei));
    TitelSetzen(QString::fromStdString(sim::DateinameVon(datei)));
}

void TDokumentationseditor::Speichern(const std::string& datei, const std::string& sicherung)
{
    sim::DokumentationSpeichern(datei, Text(), sicherung);
    RichEdit->document()->setModified(false);
    TitelSetzen(QString::fromStdString(sim::DateinameVon(datei)));
}

void TDokumentationseditor::Leeren()
{
    TextSetzen({});
    // What is typed next starts in the default format, not in the last one of the old text.
    RichEdit->setCurrentCharFormat(QTextCharFormat());
    LeisteAbgleichen(RichEdit->currentCharFormat());
    TitelSetzen(OhneDatei());
}

void TDokumentationseditor::Drucken(QPrinter& drucker)
{
    drucker.setDocName(titel_);
    RichEdit->document()->print(&drucker);
}

void TDokumentationseditor::DruckenTBClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (Druckereinrichtung(this, drucker)) Drucken(drucker);
}

} // namespace simapp

#include "BlockWidgets.h"

#include "model/Element.h"
#include "model/Elementtypen.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <array>

namespace simapp {

namespace {

std::array<TInhaltErzeuger, sim::AnzahlTypen>& Erzeuger()
{
    static std::array<TInhaltErzeuger, sim::AnzahlTypen> tabelle;
    return tabelle;
}

// The word-wrapping text field of a block with a text (constant values, operator sign, formula,
// Pascal source), edited in place.
class TMemoInhalt : public TBlockInhalt {
public:
    TMemoInhalt(sim::TEditierbaresElement& block, QWidget* eltern) : block_(block), memo_(new QPlainTextEdit(eltern))
    {
        memo_->setObjectName("Memo");
        memo_->setFrameStyle(QFrame::Box | QFrame::Plain);
        memo_->setLineWidth(1);
        memo_->document()->setDocumentMargin(1);
        memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo_->setTabChangesFocus(true);
        memo_->setPlainText(QString::fromStdString(block_.Memo.Text));
        verbindung_ = QObject::connect(memo_, &QPlainTextEdit::textChanged, memo_, [this] { TextGeaendert(); });
        memo_->show();
    }
    // The memo belongs to the block widget and may outlive these controls by a moment.
    ~TMemoInhalt() override { QObject::disconnect(verbindung_); }

    void Anwenden() override
    {
        const sim::TMemo& m = block_.Memo;
        const QString text = QString::fromStdString(m.Text);
        if (memo_->toPlainText() != text) {
            laden_ = true;
            memo_->setPlainText(text);
            laden_ = false;
        }
        memo_->setGeometry(m.Links, m.Oben, m.Breite, m.Hoehe);
    }

private:
    void TextGeaendert()
    {
        if (laden_) return;
        if (Bearbeitbar && !Bearbeitbar()) {
            // Not while a run is active: the text goes back to the block's.
            laden_ = true;
            memo_->setPlainText(QString::fromStdString(block_.Memo.Text));
            laden_ = false;
            return;
        }
        block_.Memo.Text = memo_->toPlainText().toStdString();
        block_.Memo.AngezeigteZeilen = Zeilen();
        block_.TextGeaendert();
        if (NachAenderung) NachAenderung();
    }

    // The lines the text takes after word wrap at the memo's width (the block grows to show
    // them all).
    int Zeilen() const
    {
        const qreal breite = block_.Memo.Breite - 2 * memo_->frameWidth() - 2 * memo_->document()->documentMargin();
        int zeilen = 0;
        for (const QString& absatz : memo_->toPlainText().split(QLatin1Char('\n'))) {
            QTextLayout layout(absatz, memo_->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            int n = 0;
            for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
                zeile.setLineWidth(std::max<qreal>(breite, 1));
                ++n;
            }
            layout.endLayout();
            zeilen += std::max(1, n);
        }
        return zeilen;
    }

    sim::TEditierbaresElement& block_;
    QPlainTextEdit* memo_;
    QMetaObject::Connection verbindung_;
    bool laden_ = false;
};

} // namespace

void BlockInhaltEintragen(int typ, TInhaltErzeuger erzeuger)
{
    if (sim::GueltigerTyp(typ)) Erzeuger()[static_cast<std::size_t>(typ)] = std::move(erzeuger);
}

std::unique_ptr<TBlockInhalt> BlockInhaltErzeugen(sim::TBauElement& block, QWidget* eltern)
{
    if (sim::GueltigerTyp(block.Typ))
        if (const TInhaltErzeuger& erzeuger = Erzeuger()[static_cast<std::size_t>(block.Typ)]) return erzeuger(block, eltern);
    if (auto* editierbar = dynamic_cast<sim::TEditierbaresElement*>(&block))
        return std::make_unique<TMemoInhalt>(*editierbar, eltern);
    return nullptr;
}

void AlleBlockInhalteEintragen() {}

} // namespace simapp

#include "BlockWidgets.h"

#include "Dialoge.h"
#include "QtZeichenflaeche.h"
#include "base/Globale.h"
#include "blocks/Funktion.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "output/Anzeige.h"
#include "output/Kennwerte.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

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

// A label that reports a click.
class TKlickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> Klick;

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        if (ereignis->button() == Qt::LeftButton && Klick) Klick();
        QLabel::mouseReleaseEvent(ereignis);
    }
};

sim::TFarbe AlsTFarbe(const QColor& farbe) { return sim::Farbwert(farbe.red(), farbe.green(), farbe.blue()); }

void Faerben(QLabel& label, sim::TFarbe hintergrund, sim::TFarbe schrift)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, AlsQColor(hintergrund));
    palette.setColor(QPalette::WindowText, AlsQColor(schrift));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

// Controls whose texts follow values the run changes: they look again at every tick of a timer,
// which runs while messages are processed (every 100 steps of a run, and when idle), so a step
// itself does nothing for them.
class TLaufendeAnzeige : public TBlockInhalt {
public:
    explicit TLaufendeAnzeige(QWidget* eltern) : uhr_(new QTimer(eltern))
    {
        uhr_->setInterval(40);
        verbindung_ = QObject::connect(uhr_, &QTimer::timeout, uhr_, [this] { Auffrischen(); });
        uhr_->start();
    }
    ~TLaufendeAnzeige() override
    {
        QObject::disconnect(verbindung_);
        uhr_->stop();
    }
    virtual void Auffrischen() = 0;

private:
    QTimer* uhr_;
    QMetaObject::Connection verbindung_;
};

// The display's value field: the input's value with Stellen decimals; a click picks its colour.
class TAnzeigeInhalt : public TLaufendeAnzeige {
public:
    TAnzeigeInhalt(sim::TAnzeige& block, QWidget* eltern) : TLaufendeAnzeige(eltern), block_(block), feld_(new TKlickLabel(eltern))
    {
        feld_->setObjectName("WertLabel");
        feld_->setToolTip(QString::fromStdString(block_.WertLabel.Hinweis));
        feld_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        feld_->Klick = [this] { FarbeWaehlen(); };
        feld_->show();
    }
    ~TAnzeigeInhalt() override { feld_->Klick = nullptr; }

    void Anwenden() override
    {
        const sim::TLage& l = block_.WertLabel.Lage;
        feld_->setGeometry(l.Links, l.Oben, l.Breite, std::max(l.Hoehe, feld_->fontMetrics().height()));
        Zeigen();
    }
    void Auffrischen() override
    {
        if (stand_ != block_.WertLabel.Stand) Zeigen();
    }

private:
    void Zeigen()
    {
        stand_ = block_.WertLabel.Stand;
        feld_->setText(QString::fromStdString(block_.WertText()));
        Faerben(*feld_, block_.WertLabel.Hintergrund, block_.WertLabel.Schriftfarbe);
    }
    void FarbeWaehlen()
    {
        const std::optional<QColor> farbe = Dialoge().Farbe(feld_, AlsQColor(block_.WertLabel.Hintergrund));
        if (!farbe) return;
        block_.HintergrundWaehlen(AlsTFarbe(*farbe));
        sim::Global().Geaendert = true;
        Zeigen();
    }

    sim::TAnzeige& block_;
    TKlickLabel* feld_;
    std::uint64_t stand_ = 0;
};

// The statistics block's caption and value labels, shown for the statistics chosen.
class TKennwerteInhalt : public TLaufendeAnzeige {
public:
    TKennwerteInhalt(sim::TKennwerte& block, QWidget* eltern) : TLaufendeAnzeige(eltern), block_(block)
    {
        for (std::size_t i = 0; i < titel_.size(); ++i) {
            titel_[i] = new QLabel(QString::fromStdString(block_.TitelLabels[i].Text), eltern);
            titel_[i]->setObjectName(QStringLiteral("TitelLabel%1").arg(i));
            werte_[i] = new QLabel(eltern);
            werte_[i]->setObjectName(QStringLiteral("WertLabel%1").arg(i));
            werte_[i]->setToolTip(QString::fromStdString(block_.WertLabels[i].Hinweis));
            Faerben(*werte_[i], block_.WertLabels[i].Hintergrund, 0);
        }
    }

    void Anwenden() override
    {
        for (std::size_t i = 0; i < titel_.size(); ++i) {
            const sim::TKennwertLabel &t = block_.TitelLabels[i], &w = block_.WertLabels[i];
            // The caption as wide as its text in this font, within the block.
            const int breite = std::clamp(titel_[i]->sizeHint().width(), t.Lage.Breite, std::max(t.Lage.Breite, block_.Breite - t.Lage.Links));
            titel_[i]->setGeometry(t.Lage.Links, t.Lage.Oben, breite, t.Lage.Hoehe);
            werte_[i]->setGeometry(w.Lage.Links, w.Lage.Oben, w.Lage.Breite, w.Lage.Hoehe);
            titel_[i]->setVisible(t.Sichtbar);
            werte_[i]->setVisible(w.Sichtbar);
        }
        Auffrischen();
    }
    void Auffrischen() override
    {
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            const QString text = QString::fromStdString(block_.WertLabels[i].Text);
            if (werte_[i]->text() != text) werte_[i]->setText(text);
        }
    }

private:
    sim::TKennwerte& block_;
    std::array<QLabel*, sim::TKennwerte::AnzahlKennwerte> titel_{}, werte_{};
};

// The function block: the memo, the "+" that adds an input, and the ".." button (the
// interpolation window it opens arrives with the function tables).
class TFunktionInhalt : public TMemoInhalt {
public:
    TFunktionInhalt(sim::TFunktion& block, QWidget* eltern)
        : TMemoInhalt(block, eltern), block_(block), plus_(new TKlickLabel(QStringLiteral("+"), eltern)), knopf_(new QPushButton(QStringLiteral(".."), eltern))
    {
        plus_->setObjectName("PlusLabel");
        plus_->setCursor(Qt::PointingHandCursor);
        plus_->Klick = [this] {
            if (Bearbeitbar && !Bearbeitbar()) return;
            block_.PlusLabelClick();
            sim::Global().Geaendert = true;
            if (NachAenderung) NachAenderung();
        };
        plus_->show();
        knopf_->setObjectName("AssistentButton");
        knopf_->setEnabled(false);
        knopf_->show();
    }
    ~TFunktionInhalt() override { plus_->Klick = nullptr; }

    void Anwenden() override
    {
        TMemoInhalt::Anwenden();
        const sim::TLage &p = block_.PlusLabel, &k = block_.AssistentButton;
        plus_->setGeometry(p.Links, p.Oben, std::max(p.Breite, plus_->sizeHint().width()), std::max(p.Hoehe, plus_->sizeHint().height()));
        knopf_->setGeometry(k.Links, k.Oben, k.Breite, k.Hoehe);
    }

private:
    sim::TFunktion& block_;
    TKlickLabel* plus_;
    QPushButton* knopf_;
};

template <class Block, class Inhalt> TInhaltErzeuger InhaltFuer()
{
    return [](sim::TBauElement& block, QWidget* eltern) -> std::unique_ptr<TBlockInhalt> {
        auto* b = dynamic_cast<Block*>(&block);
        if (b == nullptr) return nullptr; // a stand-in of another class (tests)
        return std::make_unique<Inhalt>(*b, eltern);
    };
}

} // namespace

void BlockInhaltEintragen(int typ, TInhaltErzeuger erzeuger)
{
    if (sim::GueltigerTyp(typ)) Erzeuger()[static_cast<std::size_t>(typ)] = std::move(erzeuger);
}

std::unique_ptr<TBlockInhalt> BlockInhaltErzeugen(sim::TBauElement& block, QWidget* eltern)
{
    if (sim::GueltigerTyp(block.Typ))
        if (const TInhaltErzeuger& erzeuger = Erzeuger()[static_cast<std::size_t>(block.Typ)])
            if (auto inhalt = erzeuger(block, eltern)) return inhalt;
    if (auto* editierbar = dynamic_cast<sim::TEditierbaresElement*>(&block))
        return std::make_unique<TMemoInhalt>(*editierbar, eltern);
    return nullptr;
}

void AlleBlockInhalteEintragen()
{
    BlockInhaltEintragen(sim::TypFunktion, InhaltFuer<sim::TFunktion, TFunktionInhalt>());
    BlockInhaltEintragen(sim::TypAnzeige, InhaltFuer<sim::TAnzeige, TAnzeigeInhalt>());
    BlockInhaltEintragen(sim::TypKennwerte, InhaltFuer<sim::TKennwerte, TKennwerteInhalt>());
}

} // namespace simapp

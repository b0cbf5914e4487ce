#include "sheet/BlockWidgets.h"

#include "common/Farben.h"
#include "blocks/Funktion.h"
#include "blocks/Interpolation.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anschluesse.h"
#include "model/befehle/Blockwerte.h"
#include "output/Anzeige.h"
#include "output/Display.h"
#include "output/GrafikVerknuepfen.h"
#include "output/Grafikfenster.h"
#include "output/Kennwerte.h"

#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <array>

namespace simapp {

namespace {

std::array<TInhaltErzeuger, sim::AnzahlTypen>& Tabelle()
{
    static std::array<TInhaltErzeuger, sim::AnzahlTypen> tabelle;
    return tabelle;
}

void Einfaerben(QLabel* label, sim::TFarbe hintergrund, sim::TFarbe schrift)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Farbe(hintergrund));
    p.setColor(QPalette::WindowText, Farbe(schrift));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

// A label that answers a click (the function's "+", the display's value field).
class TKlickLabel : public QLabel {
public:
    TKlickLabel(const QString& text, QWidget* eltern, std::function<void()> klick)
        : QLabel(text, eltern), klick_(std::move(klick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override
    {
        if (ereignis->button() != Qt::LeftButton) return QLabel::mousePressEvent(ereignis);
        ereignis->accept();
        klick_();
    }

private:
    std::function<void()> klick_;
};

// The word-wrapping text field of a block with a text (constant values, operator sign, formula,
// Pascal source), edited in place.
class TMemoInhalt : public TBlockInhalt {
public:
    TMemoInhalt(sim::TEditierbaresElement& block, QWidget* eltern) : block_(block), memo_(new QPlainTextEdit(eltern))
    {
        memo_->setObjectName("Memo");
        memo_->setFrameStyle(QFrame::Box | QFrame::Plain);
        memo_->setLineWidth(MemoRahmen);
        memo_->document()->setDocumentMargin(MemoRand);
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
        // The memo keeps line feeds only; a text read from a model file has CR LF.
        if (memo_->toPlainText() != QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) {
            laden_ = true;
            memo_->setPlainText(text);
            laden_ = false;
            // A text that came from elsewhere (the Pascal window, an undo): the block takes the
            // lines it wraps to, as after typing, and shows all of them.
            if (const int zeilen = Zeilen(); zeilen != m.AngezeigteZeilen) {
                block_.Memo.AngezeigteZeilen = zeilen;
                block_.TextGeaendert();
                if (QWidget* blockWidget = memo_->parentWidget()) blockWidget->resize(block_.Breite, block_.Hoehe);
            }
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
        // Every keystroke is an edit; the history joins those of one block into one.
        Bearbeiten(std::make_unique<sim::TTextSetzen>(block_, memo_->toPlainText().toStdString(), Zeilen()));
    }

    int Zeilen() const { return MemoZeilen(block_.Memo, memo_->toPlainText(), memo_->font()); }

    sim::TEditierbaresElement& block_;
    QPlainTextEdit* memo_;
    QMetaObject::Connection verbindung_;
    bool laden_ = false;
};

// The function block: its formula memo, the "+" that adds an input and the ".." button of the
// interpolation window.
class TFunktionInhalt : public TMemoInhalt {
public:
    TFunktionInhalt(sim::TFunktion& block, QWidget* eltern) : TMemoInhalt(block, eltern), block_(block)
    {
        plus_ = new TKlickLabel("+", eltern, [this] {
            if (Bearbeitbar && !Bearbeitbar()) return;
            Bearbeiten(std::make_unique<sim::TEingangHinzufuegen>(block_));
        });
        plus_->setObjectName("PlusLabel");
        plus_->show();
        assistent_ = new QToolButton(eltern);
        assistent_->setObjectName("AssistentButton");
        assistent_->setText("..");
        klick_ = QObject::connect(assistent_, &QToolButton::clicked, assistent_, [this] { sim::InterpolationFuerFunktion(block_); });
        assistent_->show();
    }
    // The button belongs to the block widget and may outlive these controls by a moment.
    ~TFunktionInhalt() override { QObject::disconnect(klick_); }
    void Anwenden() override
    {
        TMemoInhalt::Anwenden();
        Platzieren(plus_, block_.PlusLabel);
        plus_->raise(); // over the memo's frame where they meet
        plus_->setVisible(block_.AnzahlEingaenge < sim::TBauElement::MaxEingaenge);
        Platzieren(assistent_, block_.AssistentButton);
    }

private:
    sim::TFunktion& block_;
    QLabel* plus_;
    QToolButton* assistent_;
    QMetaObject::Connection klick_;
};

// The display's value field: the input's value with Stellen decimals; a click picks its colour.
class TAnzeigeInhalt : public TBlockInhalt {
public:
    TAnzeigeInhalt(sim::TAnzeige& block, QWidget* eltern) : block_(block)
    {
        feld_ = new TKlickLabel(QString(), eltern, [this] {
            const QColor farbe = QColorDialog::getColor(Farbe(block_.WertLabel.Hintergrund), feld_);
            if (!farbe.isValid()) return;
            Bearbeiten(std::make_unique<sim::TFarbeSetzen>(block_, Farbwert(farbe)));
            Auffrischen();
        });
        feld_->setObjectName("WertLabel");
        feld_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        feld_->setToolTip(QString::fromStdString(block_.WertLabel.Hinweis));
        feld_->show();
    }
    void Anwenden() override
    {
        Platzieren(feld_, block_.WertLabel.Lage);
        stand_ = block_.WertLabel.Stand - 1;
        Auffrischen();
    }
    void Auffrischen() override
    {
        if (stand_ == block_.WertLabel.Stand) return;
        stand_ = block_.WertLabel.Stand;
        feld_->setText(QString::fromStdString(block_.WertText()));
        Einfaerben(feld_, block_.WertLabel.Hintergrund, block_.WertLabel.Schriftfarbe);
    }

private:
    sim::TAnzeige& block_;
    QLabel* feld_;
    std::uint64_t stand_ = 0;
};

// The statistics block: a caption and a value label for every statistic shown.
class TKennwerteInhalt : public TBlockInhalt {
public:
    TKennwerteInhalt(sim::TKennwerte& block, QWidget* eltern) : block_(block)
    {
        for (std::size_t i = 0; i < titel_.size(); ++i) {
            titel_[i] = new QLabel(eltern);
            titel_[i]->setObjectName(QStringLiteral("TitelLabel%1").arg(i));
            werte_[i] = new QLabel(eltern);
            werte_[i]->setObjectName(QStringLiteral("WertLabel%1").arg(i));
            werte_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    void Anwenden() override
    {
        for (std::size_t i = 0; i < titel_.size(); ++i) {
            Zeigen(titel_[i], block_.TitelLabels[i]);
            Zeigen(werte_[i], block_.WertLabels[i]);
        }
    }
    void Auffrischen() override
    {
        for (std::size_t i = 0; i < werte_.size(); ++i)
            if (const QString text = QString::fromStdString(block_.WertLabels[i].Text); werte_[i]->text() != text)
                werte_[i]->setText(text);
    }

private:
    static void Zeigen(QLabel* label, const sim::TKennwertLabel& daten)
    {
        Platzieren(label, daten.Lage);
        label->setText(QString::fromStdString(daten.Text));
        label->setToolTip(QString::fromStdString(daten.Hinweis));
        Einfaerben(label, daten.Hintergrund, 0);
        label->setVisible(daten.Sichtbar);
    }

    sim::TKennwerte& block_;
    std::array<QLabel*, sim::TKennwerte::AnzahlKennwerte> titel_{}, werte_{};
};

// A graph block: the colour of its graph and the caption of the window it draws into; a click on
// either chooses another.
class TGraphInhalt : public TBlockInhalt {
public:
    TGraphInhalt(sim::TDisplay& block, QWidget* eltern) : block_(block)
    {
        farbe_ = new TKlickLabel(QString(), eltern, [this] { FarbeWaehlen(); });
        farbe_->setObjectName("FarbLabel");
        farbe_->setToolTip("Farbe, in der der Graph gezeichnet wird. (Click)");
        farbe_->show();
        grafik_ = new TKlickLabel(QString(), eltern, [this] { GrafikWaehlen(); });
        grafik_->setObjectName("GrafikLabel");
        grafik_->setToolTip("Grafik, in der der Graph angezeigt wird. (Click)");
        grafik_->show();
    }
    void Anwenden() override
    {
        const auto f = block_.FarbLabel(), g = block_.GrafikLabel();
        farbe_->setGeometry(f.Links, f.Oben, f.Breite, f.Hoehe);
        grafik_->setGeometry(g.Links, g.Oben, g.Breite, g.Hoehe);
        Auffrischen();
    }
    void Auffrischen() override
    {
        Einfaerben(farbe_, block_.GraphFarbe, block_.GraphFarbe);
        Einfaerben(grafik_, sim::FarbeWeiss, 0);
        if (const QString text = QString::fromStdString(block_.GrafikName); grafik_->text() != text) grafik_->setText(text);
    }

private:
    bool Frei() const { return !Bearbeitbar || Bearbeitbar(); }
    void FarbeWaehlen()
    {
        if (!Frei()) return;
        const QColor farbe = QColorDialog::getColor(Farbe(block_.GraphFarbe), farbe_);
        if (!farbe.isValid()) return;
        Bearbeiten(std::make_unique<sim::TFarbeSetzen>(block_, Farbwert(farbe)));
        Auffrischen();
    }
    void GrafikWaehlen()
    {
        if (!Frei()) return;
        QMenu menue(grafik_);
        menue.setObjectName("GrafikWahlPopUpMenu");
        if (!block_.Schaltung) return;
        for (const auto& fenster : sim::Fensterliste(*block_.Schaltung).Fenster()) {
            if (fenster->FensterArt != block_.Typ) continue;
            menue.addAction(QString::fromStdString(fenster->Caption), [this, caption = fenster->Caption] {
                Bearbeiten(std::make_unique<sim::TGrafikVerknuepfen>(block_, caption));
                Auffrischen();
            });
        }
        menue.exec(grafik_->mapToGlobal(QPoint(0, grafik_->height())));
    }

    sim::TDisplay& block_;
    QLabel* farbe_;
    QLabel* grafik_;
};

} // namespace

int MemoZeilen(const sim::TMemo& memo, const QString& text, const QFont& schrift)
{
    const qreal breite = memo.Breite - 2 * MemoRahmen - 2 * MemoRand;
    int zeilen = 0;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, schrift);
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

void Platzieren(QWidget* w, const sim::TLage& lage) { w->setGeometry(lage.Links, lage.Oben, lage.Breite, lage.Hoehe); }

bool TBlockInhalt::Bearbeiten(std::unique_ptr<sim::TBefehl> befehl)
{
    if (!Ausfuehren || !Ausfuehren(std::move(befehl))) return false;
    if (NachAenderung) NachAenderung();
    return true;
}

void BlockInhaltEintragen(int typ, TInhaltErzeuger erzeuger)
{
    if (sim::GueltigerTyp(typ)) Tabelle()[static_cast<std::size_t>(typ)] = std::move(erzeuger);
}

std::unique_ptr<TBlockInhalt> BlockInhaltErzeugen(sim::TBauElement& block, QWidget* eltern)
{
    if (sim::GueltigerTyp(block.Typ))
        if (const TInhaltErzeuger& erzeuger = Tabelle()[static_cast<std::size_t>(block.Typ)])
            if (auto inhalt = erzeuger(block, eltern)) return inhalt;
    if (auto* editierbar = dynamic_cast<sim::TEditierbaresElement*>(&block))
        return MemoInhaltErzeugen(*editierbar, eltern);
    return nullptr;
}

std::unique_ptr<TBlockInhalt> MemoInhaltErzeugen(sim::TEditierbaresElement& block, QWidget* eltern)
{
    return std::make_unique<TMemoInhalt>(block, eltern);
}

void GrundinhalteEintragen()
{
    BlockInhaltEintragen(sim::TypFunktion, Erzeuger<sim::TFunktion, TFunktionInhalt>());
    BlockInhaltEintragen(sim::TypAnzeige, Erzeuger<sim::TAnzeige, TAnzeigeInhalt>());
    BlockInhaltEintragen(sim::TypKennwerte, Erzeuger<sim::TKennwerte, TKennwerteInhalt>());
    BlockInhaltEintragen(sim::TypZeitGraph, Erzeuger<sim::TDisplay, TGraphInhalt>());
    BlockInhaltEintragen(sim::TypXYGraph, Erzeuger<sim::TDisplay, TGraphInhalt>());
    BlockInhaltEintragen(sim::TypBalkenGraph, Erzeuger<sim::TDisplay, TGraphInhalt>());
}

} // namespace simapp

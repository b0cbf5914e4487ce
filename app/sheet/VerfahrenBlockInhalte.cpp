#include "sheet/VerfahrenBlockInhalte.h"

#include "sheet/BlockWidgets.h"
#include "base/Massstab.h"
#include "blocks/Aggregierer.h"
#include "blocks/Tafel.h"
#include "blocks/Verfahrensbefehle.h"
#include "model/Elementtypen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include <array>
#include <vector>

namespace simapp {

namespace {

void Platzieren(QWidget* w, const sim::TLage& lage) { w->setGeometry(lage.Links, lage.Oben, lage.Breite, lage.Hoehe); }

// Widgets belong to the block widget and may outlive these controls by a moment: their signals
// are cut when the controls go.
class TVerbindungen {
public:
    ~TVerbindungen()
    {
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }
    void operator+=(QMetaObject::Connection v) { verbindungen_.push_back(std::move(v)); }

private:
    std::vector<QMetaObject::Connection> verbindungen_;
};

// The function table: its rows edited in place, cell by cell; ".." opens the table editor.
class TTafelInhalt : public TBlockInhalt {
public:
    TTafelInhalt(sim::TTafel& block, QWidget* eltern) : block_(block), gitter_(new QTableWidget(eltern)), knopf_(new QToolButton(eltern))
    {
        gitter_->setObjectName("TafelGitter");
        gitter_->setColumnCount(5);
        gitter_->horizontalHeader()->hide();
        gitter_->verticalHeader()->hide();
        gitter_->verticalHeader()->setMinimumSectionSize(1);
        gitter_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        verbindungen_ += QObject::connect(gitter_, &QTableWidget::itemChanged, gitter_, [this](QTableWidgetItem*) { Bearbeitet(); });
        gitter_->show();
        knopf_->setObjectName("EllipseButton");
        knopf_->setText("..");
        verbindungen_ += QObject::connect(knopf_, &QToolButton::clicked, knopf_, [this] { block_.EditorButtonClick(); });
        knopf_->show();
    }

    void Anwenden() override
    {
        Platzieren(gitter_, block_.TafelGitter);
        Platzieren(knopf_, block_.EllipseButton);
        knopf_->raise();
        static constexpr std::array<int, 5> breiten = {10, 30, 30, 10, 50};
        for (int c = 0; c < 5; ++c) gitter_->setColumnWidth(c, sim::Skaliere(breiten[static_cast<std::size_t>(c)]));
        gitter_->verticalHeader()->setDefaultSectionSize(sim::Skaliere(18));
        if (Gezeigt() != block_.Zeilen) Zeigen();
    }

private:
    sim::TTafelzeilen Gezeigt() const
    {
        sim::TTafelzeilen zeilen(static_cast<std::size_t>(gitter_->rowCount()));
        for (int r = 0; r < gitter_->rowCount(); ++r)
            for (int c = 0; c < 5; ++c)
                if (const QTableWidgetItem* zelle = gitter_->item(r, c))
                    zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = zelle->text().toStdString();
        return zeilen;
    }
    void Zeigen()
    {
        laden_ = true;
        gitter_->setRowCount(static_cast<int>(block_.Zeilen.size()));
        for (int r = 0; r < gitter_->rowCount(); ++r)
            for (int c = 0; c < 5; ++c)
                gitter_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(block_.Zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
        laden_ = false;
    }
    void Bearbeitet()
    {
        if (laden_) return;
        // Not while a run is active: the grid shows the block's rows again.
        if ((Bearbeitbar && !Bearbeitbar()) || !Bearbeiten(std::make_unique<sim::TTafelSetzen>(block_, Gezeigt()))) Zeigen();
    }

    sim::TTafel& block_;
    QTableWidget* gitter_;
    QToolButton* knopf_;
    bool laden_ = false;
    TVerbindungen verbindungen_;
};

// The aggregator: the type list at its bottom, the range of each parameter beside its output,
// and the "+" below the last output while there is one parameter.
class TAggregiererInhalt : public TBlockInhalt {
public:
    TAggregiererInhalt(sim::TAggregierer& block, QWidget* eltern)
        : block_(block), typ_(new QComboBox(eltern)), x_(new QLabel(eltern)), y_(new QLabel(eltern)), plus_(new QToolButton(eltern))
    {
        typ_->setObjectName("AggregatTypCB");
        for (const char* art : sim::TAggregierer::AggregatTypen) typ_->addItem(QString::fromUtf8(art));
        verbindungen_ += QObject::connect(typ_, &QComboBox::activated, typ_, [this](int index) {
            if ((Bearbeitbar && !Bearbeitbar()) || !Bearbeiten(std::make_unique<sim::TAggregatTypSetzen>(block_, index)))
                typ_->setCurrentIndex(block_.AggregatTypItemIndex);
        });
        typ_->show();
        for (QLabel* l : {x_, y_}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        x_->setObjectName("XBereichLabel");
        y_->setObjectName("YBereichLabel");
        x_->show();
        plus_->setObjectName("ParameterPlusLabel");
        plus_->setText("+");
        plus_->setAutoRaise(true);
        verbindungen_ += QObject::connect(plus_, &QToolButton::clicked, plus_, [this] {
            if (Bearbeitbar && !Bearbeitbar()) return;
            Bearbeiten(std::make_unique<sim::TParameterHinzufuegen>(block_));
        });
    }

    void Anwenden() override
    {
        Platzieren(typ_, block_.AggregatTypCB);
        Platzieren(x_, block_.XBereichLabel);
        Platzieren(y_, block_.YBereichLabel);
        Platzieren(plus_, block_.ParameterPlusLabel);
        typ_->setCurrentIndex(block_.AggregatTypItemIndex);
        x_->setText(QString::fromStdString(block_.XBereichText()));
        y_->setText(QString::fromStdString(block_.YBereichText()));
        y_->setVisible(block_.Dimension() == 2);
        plus_->setVisible(block_.Dimension() == 1);
    }

private:
    sim::TAggregierer& block_;
    QComboBox* typ_;
    QLabel* x_;
    QLabel* y_;
    QToolButton* plus_;
    TVerbindungen verbindungen_;
};

} // namespace

void VerfahrenBlockInhalteEintragen()
{
    BlockInhaltEintragen(sim::TypFunktionsTafel, Erzeuger<sim::TTafel, TTafelInhalt>());
    BlockInhaltEintragen(sim::TypAggregierer, Erzeuger<sim::TAggregierer, TAggregiererInhalt>());
}

} // namespace simapp

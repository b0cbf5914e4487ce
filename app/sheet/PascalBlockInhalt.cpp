#include "sheet/PascalBlockInhalt.h"

#include "sheet/BlockWidgets.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anschluesse.h"
#include "pascal/PascalFunktion.h"

#include <QToolButton>

#include <array>

namespace simapp {

namespace {

class TPascalInhalt : public TBlockInhalt {
public:
    TPascalInhalt(sim::TPascalFunktion& block, QWidget* eltern)
        : block_(block), memo_(MemoInhaltErzeugen(block, eltern)), knopf_(new QToolButton(eltern)), plus_(new QToolButton(eltern))
    {
        knopf_->setObjectName("AssistentButton");
        knopf_->setText("..");
        verbindungen_[0] = QObject::connect(knopf_, &QToolButton::clicked, knopf_, [this] { block_.EditorButtonClick(); });
        knopf_->show();
        plus_->setObjectName("PlusLabel");
        plus_->setText("+");
        plus_->setAutoRaise(true);
        verbindungen_[1] = QObject::connect(plus_, &QToolButton::clicked, plus_, [this] {
            if (Bearbeitbar && !Bearbeitbar()) return;
            Bearbeiten(std::make_unique<sim::TEingangHinzufuegen>(block_));
        });
        plus_->show();
        // The memo's edits reach the block widget through these controls' hooks.
        memo_->NachAenderung = [this] {
            if (NachAenderung) NachAenderung();
        };
        memo_->Bearbeitbar = [this] { return !Bearbeitbar || Bearbeitbar(); };
        memo_->Ausfuehren = [this](std::unique_ptr<sim::TBefehl> befehl) { return Ausfuehren && Ausfuehren(std::move(befehl)); };
    }

    // The buttons belong to the block widget and may outlive these controls by a moment.
    ~TPascalInhalt() override
    {
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }

    void Anwenden() override
    {
        memo_->Anwenden();
        const sim::TLage& lage = block_.AssistentButton;
        knopf_->setGeometry(lage.Links, lage.Oben, lage.Breite, lage.Hoehe);
        const sim::TLage& plus = block_.PlusLabel;
        plus_->setGeometry(plus.Links, plus.Oben, plus.Breite, plus.Hoehe);
    }

private:
    sim::TPascalFunktion& block_;
    std::unique_ptr<TBlockInhalt> memo_;
    QToolButton* knopf_;
    QToolButton* plus_;
    std::array<QMetaObject::Connection, 2> verbindungen_;
};

} // namespace

void PascalBlockInhaltEintragen()
{
    BlockInhaltEintragen(sim::TypPascalFunktion, [](sim::TBauElement& block, QWidget* eltern) -> std::unique_ptr<TBlockInhalt> {
        auto* pascal = dynamic_cast<sim::TPascalFunktion*>(&block);
        if (!pascal) return nullptr;
        return std::make_unique<TPascalInhalt>(*pascal, eltern);
    });
}

} // namespace simapp

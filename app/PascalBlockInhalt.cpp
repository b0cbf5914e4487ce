#include "PascalBlockInhalt.h"

#include "BlockWidgets.h"
#include "model/Elementtypen.h"
#include "pascal/PascalFunktion.h"

#include <QToolButton>

namespace simapp {

namespace {

class TPascalInhalt : public TBlockInhalt {
public:
    TPascalInhalt(sim::TPascalFunktion& block, QWidget* eltern)
        : block_(block), memo_(MemoInhaltErzeugen(block, eltern)), knopf_(new QToolButton(eltern))
    {
        knopf_->setObjectName("AssistentButton");
        knopf_->setText("..");
        verbindung_ = QObject::connect(knopf_, &QToolButton::clicked, knopf_, [this] { block_.EditorButtonClick(); });
        knopf_->show();
        // The memo's edits reach the block widget through these controls' hooks.
        memo_->NachAenderung = [this] {
            if (NachAenderung) NachAenderung();
        };
        memo_->Bearbeitbar = [this] { return !Bearbeitbar || Bearbeitbar(); };
    }

    // The button belongs to the block widget and may outlive these controls by a moment.
    ~TPascalInhalt() override { QObject::disconnect(verbindung_); }

    void Anwenden() override
    {
        memo_->Anwenden();
        const sim::TLage& lage = block_.AssistentButton;
        knopf_->setGeometry(lage.Links, lage.Oben, lage.Breite, lage.Hoehe);
    }

private:
    sim::TPascalFunktion& block_;
    std::unique_ptr<TBlockInhalt> memo_;
    QToolButton* knopf_;
    QMetaObject::Connection verbindung_;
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

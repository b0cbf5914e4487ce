#include "sheet/ReglerBlockInhalt.h"

#include "sheet/BlockWidgets.h"
#include "blocks/Schieberegler.h"
#include "model/Elementtypen.h"

#include <QLabel>

namespace simapp {

namespace {

class TReglerInhalt : public TBlockInhalt {
public:
    TReglerInhalt(sim::TSchiebeRegler& block, QWidget* eltern) : block_(block), wert_(new QLabel(eltern))
    {
        wert_->setObjectName("V1Label");
        wert_->show();
    }
    void Anwenden() override
    {
        const sim::TLage& lage = block_.V1Lage;
        wert_->setGeometry(lage.Links, lage.Oben, lage.Breite, lage.Hoehe);
        stand_ = block_.Stand - 1;
        Auffrischen();
    }
    // The value moves with the track bar, also during a run.
    void Auffrischen() override
    {
        if (stand_ == block_.Stand) return;
        stand_ = block_.Stand;
        wert_->setText(QString::fromStdString(block_.V1Label));
    }

private:
    sim::TSchiebeRegler& block_;
    QLabel* wert_;
    std::uint64_t stand_ = 0;
};

} // namespace

void ReglerBlockInhaltEintragen() { BlockInhaltEintragen(sim::TypSchiebeRegler, Erzeuger<sim::TSchiebeRegler, TReglerInhalt>()); }

} // namespace simapp

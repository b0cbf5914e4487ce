#include "dialogs/BezeichnerWaehlenFormular.h"

#include "expressions/Quelltext.h"
#include "model/Dokument.h"
#include "model/Element.h"
#include "model/befehle/Umbenennen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace simapp {

TBezeichnerWaehlenFormular::TBezeichnerWaehlenFormular(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("BezeichnerWaehlenFormular");
    setWindowTitle("Bezeichner wählen");
    setFixedSize(242, 122);

    BezeichnerEdit = new QLineEdit(this);
    BezeichnerEdit->setObjectName("BezeichnerEdit");
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(CancelButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(BezeichnerEdit);
    haupt->addStretch();
    haupt->addLayout(knoepfe);

    connect(OKButton, &QPushButton::clicked, this, &TBezeichnerWaehlenFormular::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TBezeichnerWaehlenFormular::Oeffnen(sim::TDokument& dokument, sim::TBauElement& block, QPoint position)
{
    Oeffnen(
        block.TypLabel.Bezeichner,
        [&dokument, &block](const std::string& neu) {
            // An unchanged name is accepted as it is: no edit, but no refusal either.
            return neu == block.TypLabel.Bezeichner || dokument.Ausfuehren(std::make_unique<sim::TUmbenennen>(block, neu));
        },
        position);
    block_ = &block;
}

void TBezeichnerWaehlenFormular::Oeffnen(const std::string& aktuell, std::function<bool(const std::string&)> umbenennen,
                                         QPoint position)
{
    block_ = nullptr;
    umbenennen_ = std::move(umbenennen);
    BezeichnerEdit->setText(QString::fromStdString(aktuell));
    BezeichnerEdit->selectAll();
    move(position);
    show();
    raise();
    activateWindow();
    BezeichnerEdit->setFocus();
}

void TBezeichnerWaehlenFormular::ZielEntfernt(const sim::TBauElement& block)
{
    if (block_ != &block) return;
    block_ = nullptr;
    umbenennen_ = nullptr;
    hide();
}

void TBezeichnerWaehlenFormular::OKButtonClick()
{
    if (!umbenennen_) return hide();
    if (Gesperrt && Gesperrt()) return;
    if (!umbenennen_(sim::QuelltextBereinigen(BezeichnerEdit->text().toStdString()))) return; // stays open
    if (block_ && Angewendet) Angewendet(*block_);
    hide();
}

} // namespace simapp

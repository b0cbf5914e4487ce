#include "equations/GleichungsSeite.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "listing/Gleichungsausgabe.h"
#include "equations/QtLeinwand.h"
#include "model/Dokument.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <limits>

namespace simapp {

TGleichungsSeite::TGleichungsSeite(TFormulardienste& dienste, QWidget* seite)
    : QWidget(seite), dienste_(dienste), dokument_(dienste.Dokument())
{
    setObjectName("GleichungsSeite");
    GleichungenAnzeigenButton = new QPushButton("Gleichungen anzeigen", this);
    GleichungenAnzeigenButton->setObjectName("GleichungenAnzeigenButton");
    GleichungenDruckenButton = new QPushButton("Gleichungen drucken...", this);
    GleichungenDruckenButton->setObjectName("GleichungenDruckenButton");
    GleichungenKopierenButton = new QPushButton("Gleichungen kopieren", this);
    GleichungenKopierenButton->setObjectName("GleichungenKopierenButton");
    GleichungenBild = new QWidget(this);
    GleichungenBild->setObjectName("GleichungenBild");
    GleichungenBild->setAttribute(Qt::WA_OpaquePaintEvent);
    GleichungenBild->installEventFilter(this);
    GleichungenScrollBar = new QScrollBar(Qt::Vertical, this);
    GleichungenScrollBar->setObjectName("GleichungenScrollBar");
    GleichungenScrollBar->setRange(0, 0);
    leinwand_ = std::make_unique<TQtLeinwand>(*GleichungenBild);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(GleichungenAnzeigenButton);
    knoepfe->addWidget(GleichungenDruckenButton);
    knoepfe->addWidget(GleichungenKopierenButton);
    knoepfe->addStretch(1);
    auto* bild = new QHBoxLayout;
    bild->setSpacing(0);
    bild->addWidget(GleichungenBild, 1);
    bild->addWidget(GleichungenScrollBar);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(knoepfe);
    spalte->addLayout(bild, 1);
    auto* fuellen = new QVBoxLayout(seite);
    fuellen->setContentsMargins(0, 0, 0, 0);
    fuellen->addWidget(this);

    connect(GleichungenAnzeigenButton, &QPushButton::clicked, this, &TGleichungsSeite::Anzeigen);
    connect(GleichungenDruckenButton, &QPushButton::clicked, this, &TGleichungsSeite::DruckenDialog);
    connect(GleichungenKopierenButton, &QPushButton::clicked, this, &TGleichungsSeite::Kopieren);
    connect(GleichungenScrollBar, &QScrollBar::valueChanged, GleichungenBild, qOverload<>(&QWidget::update));
}

TGleichungsSeite::~TGleichungsSeite() = default;

bool TGleichungsSeite::Auflisten(sim::TGleichungsDokument& dok)
{
    try {
        sim::GleichungenAusgeben(dokument_.Schaltung(), dok, sim::GleichungsAngaben(dokument_));
        return true;
    } catch (const std::exception& fehler) {
        Meldung(dienste_.Hauptfenster(), QString::fromUtf8(fehler.what()));
        return false;
    }
}

bool TGleichungsSeite::Anzeigen()
{
    // The picture's client area less 2 pixels at the right.
    dok_.Vorbereiten(*leinwand_, GleichungenBild->width() - 2, GleichungenBild->height(), false);
    gezeigt_ = Auflisten(dok_);
    if (!gezeigt_) dok_.ZeilenLeeren(); // a listing that failed half-way shows nothing
    // The last position still shows the last line.
    GleichungenScrollBar->setRange(0, std::max(static_cast<int>(dok_.Zeilen().size()) - 1, 0));
    GleichungenScrollBar->setValue(0);
    GleichungenBild->update();
    return gezeigt_;
}

void TGleichungsSeite::Leeren()
{
    dok_.Vorbereiten(*leinwand_, GleichungenBild->width() - 2, GleichungenBild->height(), false);
    gezeigt_ = false;
    GleichungenScrollBar->setRange(0, 0);
    GleichungenBild->update();
}

void TGleichungsSeite::DruckenDialog()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (Dialoge().Drucker(dienste_.Hauptfenster(), drucker)) Drucken(drucker);
}

bool TGleichungsSeite::Drucken(QPrinter& drucker)
{
    // Listed before the job starts: a listing that fails leaves no job behind, not even the empty
    // page an aborted one may still give.
    TQtLeinwand leinwand(drucker, &drucker);
    sim::TGleichungsDokument druck;
    druck.Vorbereiten(leinwand, drucker.width(), drucker.height(), true);
    if (!Auflisten(druck)) return false;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        Meldung(dienste_.Hauptfenster(), QStringLiteral("Der Drucker ist nicht bereit."));
        return false;
    }
    leinwand.MalerSetzen(&maler);
    try {
        druck.Zeichnen(0);
    } catch (const std::exception& fehler) {
        drucker.abort();
        maler.end();
        Meldung(dienste_.Hauptfenster(), QString::fromUtf8(fehler.what()));
        return false;
    }
    maler.end();
    Anzeigen();
    return true;
}

void TGleichungsSeite::Kopieren()
{
    // The model's lines as they are, unbroken by the picture's width: the text's reader wraps.
    sim::TGleichungsDokument text;
    text.Vorbereiten(*leinwand_, std::numeric_limits<int>::max() / 2, GleichungenBild->height(), false);
    if (Auflisten(text)) QApplication::clipboard()->setText(QString::fromStdString(text.Klartext()));
}

void TGleichungsSeite::Zeichnen()
{
    QPainter maler(GleichungenBild);
    maler.fillRect(GleichungenBild->rect(), Qt::white);
    if (!gezeigt_) return;
    leinwand_->MalerSetzen(&maler);
    dok_.Zeichnen(GleichungenScrollBar->value());
    leinwand_->MalerSetzen(nullptr);
}

bool TGleichungsSeite::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel != GleichungenBild) return QWidget::eventFilter(ziel, ereignis);
    switch (ereignis->type()) {
    case QEvent::Paint:
        Zeichnen();
        return true;
    case QEvent::Resize:
        // Lines are wrapped for the picture's width, and drawing stops at its bottom.
        if (gezeigt_) {
            const int position = GleichungenScrollBar->value();
            if (Anzeigen()) GleichungenScrollBar->setValue(position);
        }
        return false;
    case QEvent::Wheel: {
        const int schritte = static_cast<QWheelEvent*>(ereignis)->angleDelta().y() / 120;
        GleichungenScrollBar->setValue(GleichungenScrollBar->value() - 3 * schritte);
        return true;
    }
    default: return false;
    }
}

} // namespace simapp

#include "graphics/Grafikverwaltung.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "graphics/BalkenGrafikFormular.h"
#include "graphics/GrafikFormular.h"
#include "graphics/HintergrundFormular.h"
#include "base/Fehler.h"
#include "model/Dokument.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace simapp {

TGrafikverwaltung::TGrafikverwaltung(TFormulardienste& dienste, QObject* eltern)
    : QObject(eltern), dienste_(dienste), dokument_(dienste.Dokument())
{
    sim::TFensterliste& liste = Liste();
    liste.Leeren();
    liste.FensterAngelegt = [this](sim::TGrafikFenster& f) { Angelegt(f); };
    liste.FensterEntfernt = [this](sim::TGrafikFenster& f) { Entfernt(f); };
    liste.EingebauteAnlegen();
    ZeitbereichUebernehmen();
}

TBackGroundFormular& TGrafikverwaltung::Hintergrunddialog()
{
    if (!hintergrund_) hintergrund_ = new TBackGroundFormular(dokument_, dienste_.Hauptfenster());
    return *hintergrund_;
}

sim::TFensterliste& TGrafikverwaltung::Liste() const { return sim::Fensterliste(dokument_.Schaltung()); }

TGrafikverwaltung::~TGrafikverwaltung()
{
    sim::TFensterliste& liste = Liste();
    liste.FensterAngelegt = nullptr;
    liste.FensterEntfernt = nullptr;
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->Abkoppeln();
    liste.Leeren();
}

void TGrafikverwaltung::Angelegt(sim::TGrafikFenster& fenster)
{
    const bool eingebaut = Liste().Fenster().size() <= 3;
    QWidget* tab = eingebaut ? dienste_.EingebauteSeite(fenster.FensterArt) : nullptr;
    QWidget* eltern = tab ? tab : dienste_.Hauptfenster();
    auto* balken = dynamic_cast<sim::TBalkenGrafikFenster*>(&fenster);
    TGrafikFormular* formular = balken ? new TBalkenGrafikFormular(*balken, dienste_, eltern)
                                       : new TGrafikFormular(fenster, dienste_, eltern);
    if (tab) {
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(formular);
    } else {
        formular->setWindowFlag(Qt::Window);
        formular->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    formulare_[&fenster] = formular;
    // Switching "autom." on takes the main window's time range over at once (the form has already
    // recorded the switch: it connected first).
    connect(formular->xautomatischCB, &QCheckBox::toggled, this, [this](bool an) {
        if (an) ZeitbereichUebernehmen();
    });
    connect(formular->HintergrundMI, &QAction::triggered, this, [this, formular] { Hintergrunddialog().ShowFor(*formular); });
    try {
        fenster.BereicheAnwenden(true);
        fenster.Grafik.Gitter(true);
    } catch (const sim::EFehler& fehler) {
        Meldung(dienste_.Hauptfenster(), QString::fromStdString(fehler.what()));
    }
}

void TGrafikverwaltung::Entfernt(sim::TGrafikFenster& fenster)
{
    auto it = formulare_.find(&fenster);
    if (it == formulare_.end()) return;
    TGrafikFormular* formular = it->second;
    formulare_.erase(it);
    if (!formular) return;
    formular->Abkoppeln();
    formular->hide();
    formular->deleteLater();
}

TGrafikFormular* TGrafikverwaltung::Formular(const sim::TGrafikFenster& fenster) const
{
    auto it = formulare_.find(&fenster);
    return it == formulare_.end() ? nullptr : it->second.data();
}

TGrafikFormular& TGrafikverwaltung::Eingebaut(int art) const { return *Formular(Liste().Eingebaut(art)); }

TGrafikFormular& TGrafikverwaltung::NeuesFenster(int art)
{
    const sim::TLaufEinstellungen& e = dokument_.Laufeinstellungen();
    sim::TGrafikFenster& fenster = Liste().Neu(art, e.tAnfang, e.tEnde);
    TGrafikFormular& formular = *Formular(fenster);
    formular.Aktualisieren();
    formular.show();
    return formular;
}

void TGrafikverwaltung::AlleNeuZeichnen()
{
    ZeitbereichUebernehmen();
    // A built-in window whose tab is not shown has never been laid out: give its page the size of
    // the page that is shown, so the run draws on a picture of the size it will be seen at.
    QWidget* sichtbar = dienste_.SichtbareSeite();
    for (const auto& [fenster, formular] : formulare_) {
        if (!formular) continue;
        QWidget* seite = formular->parentWidget();
        if (seite && sichtbar && seite != sichtbar && !formular->isWindow()) {
            seite->setGeometry(sichtbar->geometry());
            if (seite->layout()) seite->layout()->activate();
        }
        formular->BildAnpassen();
    }
    Liste().AlleNeuZeichnen();
}

void TGrafikverwaltung::SchnappschuesseNehmen()
{
    sim::TFensterliste& liste = Liste();
    if (liste.BereicheNachLaufAnpassen) {
        bool angepasst = false;
        for (const auto& [fenster, formular] : formulare_)
            if (formular && formular->BereichAnpassen(false)) angepasst = true;
        if (angepasst) liste.BereicheNachLaufAnpassen = false;
    }
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->SchnappschussNehmen();
}

void TGrafikverwaltung::BalkenTabelleVorbereiten()
{
    if (auto* balken = dynamic_cast<TBalkenGrafikFormular*>(&Eingebaut(sim::FensterBalken))) balken->TabelleVorbereiten();
}

void TGrafikverwaltung::AlleZuruecksetzen()
{
    Liste().AlleZuruecksetzen(dokument_.Schaltung());
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->SchnappschussVerwerfen();
}

void TGrafikverwaltung::AlleAktualisieren()
{
    const auto& liste = Liste().Fenster();
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (TGrafikFormular* formular = Formular(*liste[i])) {
            formular->Aktualisieren();
            if (i >= 3) formular->show();
        }
}

void TGrafikverwaltung::ZeitbereichUebernehmen()
{
    for (const auto& [fenster, formular] : formulare_) {
        if (!formular || fenster->FensterArt != sim::FensterZeit || !fenster->xAutomatisch) continue;
        sim::TGrafikFenster* f = &formular->Fenster();
        const sim::TLaufEinstellungen& e = dokument_.Laufeinstellungen();
        if (f->xMinText == e.tAnfang && f->xMaxText == e.tEnde) continue;
        f->xMinText = e.tAnfang;
        f->xMaxText = e.tEnde;
        f->BereichsTextGeaendert();
        formular->Aktualisieren();
    }
}

} // namespace simapp

#include "graphics/Grafikverwaltung.h"

#include "graphics/BalkenGrafikFormular.h"
#include "common/Dialoge.h"
#include "graphics/GrafikFormular.h"
#include "main/HauptFormular.h"
#include "base/Fehler.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace simapp {

TGrafikverwaltung::TGrafikverwaltung(THauptFormular& haupt) : QObject(&haupt), haupt_(haupt)
{
    sim::TFensterliste& liste = sim::Fensterliste();
    liste.Leeren();
    liste.FensterAngelegt = [this](sim::TGrafikFenster& f) { Angelegt(f); };
    liste.FensterEntfernt = [this](sim::TGrafikFenster& f) { Entfernt(f); };
    liste.EingebauteAnlegen();

    const struct {
        const char* name;
        int art;
    } eintraege[] = {{"NeuesZeitGrafikFensterMI", sim::FensterZeit},
                     {"NeuesXYGrafikFensterMI", sim::FensterXY},
                     {"NeuesBalkenGrafikFensterMI", sim::FensterBalken}};
    for (const auto& e : eintraege)
        if (auto* aktion = haupt_.findChild<QAction*>(e.name)) {
            aktion->setEnabled(true);
            connect(aktion, &QAction::triggered, this, [this, art = e.art] { NeuesFenster(art); });
        }
    for (QLineEdit* feld : {haupt_.TAnfangEdit, haupt_.TEndeEdit})
        connect(feld, &QLineEdit::textChanged, this, &TGrafikverwaltung::ZeitbereichUebernehmen);
    ZeitbereichUebernehmen();
}

TGrafikverwaltung::~TGrafikverwaltung()
{
    sim::TFensterliste& liste = sim::Fensterliste();
    liste.FensterAngelegt = nullptr;
    liste.FensterEntfernt = nullptr;
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->Abkoppeln();
    liste.Leeren();
}

void TGrafikverwaltung::Angelegt(sim::TGrafikFenster& fenster)
{
    const bool eingebaut = sim::Fensterliste().Fenster().size() <= 3;
    QWidget* tab = nullptr;
    if (eingebaut)
        tab = fenster.FensterArt == sim::FensterZeit ? haupt_.ZeitGrafikTS
              : fenster.FensterArt == sim::FensterXY ? haupt_.XYGrafikTS
                                                      : haupt_.BalkenGrafikTS;
    QWidget* eltern = tab ? tab : &haupt_;
    auto* balken = dynamic_cast<sim::TBalkenGrafikFenster*>(&fenster);
    TGrafikFormular* formular = balken ? new TBalkenGrafikFormular(*balken, haupt_.Schaltung(), eltern)
                                       : new TGrafikFormular(fenster, haupt_.Schaltung(), eltern);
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
    try {
        fenster.BereicheAnwenden(true);
        fenster.Grafik.Gitter(true);
    } catch (const sim::EFehler& fehler) {
        Meldung(&haupt_, QString::fromStdString(fehler.what()));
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

TGrafikFormular& TGrafikverwaltung::Eingebaut(int art) const { return *Formular(sim::Fensterliste().Eingebaut(art)); }

TGrafikFormular& TGrafikverwaltung::NeuesFenster(int art)
{
    sim::TGrafikFenster& fenster =
        sim::Fensterliste().Neu(art, haupt_.TAnfangEdit->text().toStdString(), haupt_.TEndeEdit->text().toStdString());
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
    QWidget* sichtbar = haupt_.PageControl1->currentWidget();
    for (const auto& [fenster, formular] : formulare_) {
        if (!formular) continue;
        QWidget* seite = formular->parentWidget();
        if (seite && sichtbar && seite != sichtbar && !formular->isWindow()) {
            seite->setGeometry(sichtbar->geometry());
            if (seite->layout()) seite->layout()->activate();
        }
        formular->BildAnpassen();
    }
    sim::Fensterliste().AlleNeuZeichnen();
}

void TGrafikverwaltung::SchnappschuesseNehmen()
{
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->SchnappschussNehmen();
}

void TGrafikverwaltung::BalkenTabelleVorbereiten()
{
    if (auto* balken = dynamic_cast<TBalkenGrafikFormular*>(&Eingebaut(sim::FensterBalken))) balken->TabelleVorbereiten();
}

void TGrafikverwaltung::AlleZuruecksetzen()
{
    sim::Fensterliste().AlleZuruecksetzen(haupt_.Schaltung());
    for (const auto& [fenster, formular] : formulare_)
        if (formular) formular->SchnappschussVerwerfen();
}

void TGrafikverwaltung::AlleAktualisieren()
{
    const auto& liste = sim::Fensterliste().Fenster();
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
        f->xMinText = haupt_.TAnfangEdit->text().toStdString();
        f->xMaxText = haupt_.TEndeEdit->text().toStdString();
        f->BereichsTextGeaendert();
        formular->Aktualisieren();
    }
}

} // namespace simapp

#include "model/Schaltung.h"

#include "base/Zahltext.h"
#include "model/Elementtypen.h"
#include "model/ErsterFehler.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "model/Dokument.h"

#include <algorithm>
#include <exception>

namespace sim {

namespace {

template <class T> bool Ist(const TBauElement& block) { return dynamic_cast<const T*>(&block) != nullptr; }

bool Zeittakt(const TBauElement& block) { return GueltigerTyp(block.Typ) && Elementtyp(block.Typ).Zeittakt; }

bool EntferneErstes(std::vector<std::string>& liste, const std::string& name)
{
    const auto pos = std::find(liste.begin(), liste.end(), name);
    if (pos == liste.end()) return false;
    liste.erase(pos);
    return true;
}

void KonstanteEintragen(TKonstantentabelle& tabelle, const std::string& name) { tabelle.Eintragen(name); }

void KonstanteAustragen(TKonstantentabelle& tabelle, const std::string& name) { tabelle.Austragen(tabelle.IndexVon(name)); }

} // namespace

template <class F> void TSchaltung::FuerJeden(std::size_t n, F&& aktion)
{
    // By index: a block may process window messages inside its computation, and a block the user
    // adds then is appended, which would invalidate iterators. Entfernen and AllesLoeschen wait
    // while a run is active, so the first n blocks stay where they are.
    for (std::size_t i = 0; i < n && i < elemente_.size(); ++i) aktion(*elemente_[i]);
}

std::size_t TSchaltung::Vorbereitete() const
{
    // During a run only the blocks that its fresh initialisation prepared take part; one added
    // since then joins with the next start.
    return laufAktiv_ ? std::min(initialisiert_, elemente_.size()) : elemente_.size();
}

TSchaltung::TSchaltung()
{
    for (const TAnsichtTyp& a : Ansichten()) Tabs.push_back({a.Name, a.Typ});
}

TSchaltung::~TSchaltung()
{
    // Blocks may refer to each other through wires; the outputs' destructors open the inputs
    // they fed, so the order of destruction does not matter. The parts outlive them.
    elemente_.clear();
}

template <class F> void TSchaltung::Benachrichtigen(F&& hinweis)
{
    // A copy: an observer may stop observing while it is told.
    const auto beobachter = beobachter_;
    for (TSchaltungsbeobachter* b : beobachter) hinweis(*b);
}

void TSchaltung::Beobachten(TSchaltungsbeobachter* beobachter)
{
    if (beobachter && std::find(beobachter_.begin(), beobachter_.end(), beobachter) == beobachter_.end())
        beobachter_.push_back(beobachter);
}

void TSchaltung::NichtMehrBeobachten(TSchaltungsbeobachter* beobachter)
{
    beobachter_.erase(std::remove(beobachter_.begin(), beobachter_.end(), beobachter), beobachter_.end());
}

void TSchaltung::Melden(const std::string& text) const
{
    if (meldungen_) meldungen_->Meldung(text);
}

void TSchaltung::FeldFokussieren(TLauffeld feld)
{
    Benachrichtigen([feld](TSchaltungsbeobachter& b) { b.FeldFokussieren(feld); });
}

int TSchaltung::IndexVon(const TBauElement* block) const
{
    for (std::size_t i = 0; i < elemente_.size(); ++i)
        if (elemente_[i].get() == block) return static_cast<int>(i);
    return -1;
}

TBauElement* TSchaltung::Suchen(const std::string& bezeichner) const
{
    for (const auto& e : elemente_)
        if (e->TypLabel.Bezeichner == bezeichner) return e.get();
    return nullptr;
}

TAnsichtTab* TSchaltung::Tab(const std::string& name)
{
    for (auto& tab : Tabs)
        if (name == tab.Name) return &tab;
    return nullptr;
}

bool TSchaltung::IstKonstanteOderRegler(const TBauElement& block) const
{
    return GueltigerTyp(block.Typ) && Elementtyp(block.Typ).Konstantenname;
}

void TSchaltung::NamenEintragen(TBauElement& block)
{
    Namen.push_back(block.TypLabel.Bezeichner);
    if (IstKonstanteOderRegler(block)) KonstanteEintragen(Konstantentabelle, block.TypLabel.Bezeichner);
    if (GueltigerTyp(block.Typ) && Elementtyp(block.Typ).Wertreihe) {
        // In circuit order: a block put back by an undo takes its old place in the odometer; one
        // appended (created, read) comes last.
        if (!elemente_.empty() && elemente_.back().get() == &block) {
            Konstanten.push_back(&block);
        } else {
            const int index = IndexVon(&block);
            auto vor = std::find_if(Konstanten.begin(), Konstanten.end(), [&](const TBauElement* k) { return IndexVon(k) > index; });
            Konstanten.insert(vor, &block);
        }
    }
    for (const auto& name : block.ZusaetzlicheNamen()) ZusatznameEintragen(name);
}

void TSchaltung::NamenAustragen(TBauElement& block)
{
    EntferneErstes(Namen, block.TypLabel.Bezeichner);
    if (IstKonstanteOderRegler(block)) KonstanteAustragen(Konstantentabelle, block.TypLabel.Bezeichner);
    Konstanten.erase(std::remove(Konstanten.begin(), Konstanten.end(), &block), Konstanten.end());
    for (const auto& name : block.ZusaetzlicheNamen()) ZusatznameAustragen(name);
}

void TSchaltung::ZusatznameEintragen(const std::string& name)
{
    Namen.push_back(name);
    KonstanteEintragen(Konstantentabelle, name);
}

void TSchaltung::ZusatznameAustragen(const std::string& name)
{
    EntferneErstes(Namen, name);
    KonstanteAustragen(Konstantentabelle, name);
}

void TSchaltung::Nummernkreis(const TBauElement& block, int richtung)
{
    if (GueltigerTyp(block.Typ) && Elementtyp(block.Typ).Nummer == TNummernkreis::Tabellenspalte)
        anzahlTabellen_ += richtung;
}

TBauElement& TSchaltung::Hinzufuegen(std::unique_ptr<TBauElement> block) { return Einfuegen(std::move(block), Anzahl()); }

TBauElement& TSchaltung::Einfuegen(std::unique_ptr<TBauElement> block, int index)
{
    TBauElement& neu = *block;
    neu.Schaltung = this;
    index = std::clamp(index, 0, Anzahl());
    elemente_.insert(elemente_.begin() + index, std::move(block));
    ++aufbau_;
    Nummernkreis(neu, +1);
    NamenEintragen(neu);
    neu.Eingefuegt();
    Benachrichtigen([&neu](TSchaltungsbeobachter& b) { b.ElementHinzugefuegt(neu); });
    TabsFolgen();
    return neu;
}

void TSchaltung::TabsFolgen()
{
    if (sammeln_ > 0)
        tabsAusstehend_ = true;
    else
        TabsAktualisieren();
}

TSchaltung::TSammeln::~TSammeln()
{
    if (--schaltung_.sammeln_ > 0 || !schaltung_.tabsAusstehend_) return;
    schaltung_.tabsAusstehend_ = false;
    // Also when a failure unwinds the reading: the tabs must show what the circuit holds.
    try {
        schaltung_.TabsAktualisieren();
    } catch (...) {
    }
}

void TSchaltung::Verdrahten(const std::vector<TVerbindung>& verbindungen)
{
    const bool geprueft = !SchleifeOhneZustandMoeglich(*this, verbindungen);
    struct TZuruecksetzen {
        bool& flag;
        ~TZuruecksetzen() { flag = false; }
    } zuruecksetzen{verdrahtungGeprueft_};
    verdrahtungGeprueft_ = geprueft;
    for (const TVerbindung& v : verbindungen) v.nach->Verbinden(v.eingang, v.von);
}

std::unique_ptr<TBauElement> TSchaltung::Herausnehmen(TBauElement* block)
{
    const int index = IndexVon(block);
    if (index < 0) return nullptr;
    Benachrichtigen([block](TSchaltungsbeobachter& b) { b.ElementWirdEntfernt(*block); });
    block->Entnommen();
    NamenAustragen(*block);
    std::unique_ptr<TBauElement> weg = std::move(elemente_[static_cast<std::size_t>(index)]);
    elemente_.erase(elemente_.begin() + index);
    ++aufbau_;
    Nummernkreis(*weg, -1);
    for (const auto& e : elemente_)
        for (int i = 1; i <= e->AnzahlEingaenge; ++i)
            if (e->Quellblock(i) == block) e->Trennen(i);
    for (int i = 1; i <= weg->AnzahlEingaenge; ++i)
        if (!weg->Eingaenge[static_cast<std::size_t>(i)]->Offen()) weg->Trennen(i);
    weg->Schaltung = nullptr;
    TabsFolgen();
    return weg;
}

void TSchaltung::Entfernen(TBauElement* block)
{
    if (laufAktiv_) {
        // A tear-down that runs first (opening a model) destroys the block; the new model's
        // blocks may then sit at its address, so the request is void after it.
        nachLauf_.push_back([this, block, stand = abbauten_] {
            if (stand == abbauten_) Entfernen(block);
        });
        return;
    }
    std::unique_ptr<TBauElement> weg = Herausnehmen(block);
    // Edits in the history may name the block: they can no longer be undone.
    if (weg && dokument_) dokument_->VerlaufVerwerfen();
}

void TSchaltung::AllesLoeschen()
{
    if (laufAktiv_) {
        nachLauf_.push_back([this] { AllesLoeschen(); });
        return;
    }
    for (const auto& e : elemente_) Benachrichtigen([&e](TSchaltungsbeobachter& b) { b.ElementWirdEntfernt(*e); });
    for (const auto& e : elemente_) e->Entnommen();
    const bool hatteBloecke = !elemente_.empty();
    elemente_.clear();
    // Edits in the history named the blocks: they can no longer be undone.
    if (dokument_ && hatteBloecke) dokument_->VerlaufVerwerfen();
    ++aufbau_;
    ++abbauten_;
    anzahlTabellen_ = 0;
    Namen.clear();
    Konstanten.clear();
    Konstantentabelle = TKonstantentabelle{};
    // Tabs the user showed by hand belonged to the old model: they follow the blocks again.
    for (auto& tab : Tabs) tab.Sichtbar = tab.AnsichtGeprueft = false;
    Benachrichtigen([](TSchaltungsbeobachter& b) {
        b.AllesGeloescht();
        b.TabsAktualisiert();
    });
}

std::string TSchaltung::NeuerBezeichner(int typ) const
{
    const char buchstabe = Kennbuchstabe(typ);
    for (long long n = 1;; ++n) {
        std::string kandidat = buchstabe + std::to_string(n);
        if (std::find(Namen.begin(), Namen.end(), kandidat) == Namen.end()) return kandidat;
    }
}

void TSchaltung::Initialisieren()
{
    TLaufzustand& g = Lauf;
    ++Vorausstand; // the blocks' settings may have changed since the last run
    const bool grafikNeu = dokument_ && dokument_->Laufeinstellungen().GrafikNeu;
    if (g.StartInit && dokument_) {
        const TLaufEinstellungen& e = dokument_->Laufeinstellungen();
        const auto fokus = [this](TLauffeld feld) { FeldFokussieren(feld); };
        g.deltaT = FeldLesen(e, TLauffeld::deltaT, fokus);
        g.tAnfang = FeldLesen(e, TLauffeld::tAnfang, fokus);
        g.tEnde = FeldLesen(e, TLauffeld::tEnde, fokus);
        if (grafikNeu) Benachrichtigen([](TSchaltungsbeobachter& b) { b.GrafikenLoeschen(); });
        Benachrichtigen([](TSchaltungsbeobachter& b) { b.SeriellePortsOeffnen(); });
    }
    g.SchrittNr = 0;
    Konstantentabelle.KonstantenWerte.assign(Konstantentabelle.KonstantenNamen().size(), 0.0L);

    // Constants first, because terms read KonstantenWerte; outputs last, because they read
    // everything else. Within a group, circuit order.
    // The next run of a series continues with the blocks of the first; a block added during the
    // run has never had a fresh start and joins with the next one.
    const bool fortsetzung = laufAktiv_ && !g.StartInit;
    const std::size_t n = fortsetzung ? Vorbereitete() : elemente_.size();
    if (!fortsetzung) {
        initialisiert_ = n;
        initialisierteKonstanten_ = Konstanten.size();
        PhasenVorbereiten(n);
    }
    merkVerdrahtung_ = 0; // a block's kind of answer may have changed with its properties
    VerdrahtungAuswerten();
    // Every Init may change what later blocks read.
    auto jeder = [&](auto&& aktion) {
        FuerJeden(n, [&](TBauElement& e) {
            WerteGeaendert();
            aktion(e);
        });
    };
    // The groups by type; state and output blocks are known by their class, so that a block of
    // any type that is one takes part in the step as one.
    const auto gruppe = [](const TBauElement& e) {
        return GueltigerTyp(e.Typ) ? Elementtyp(e.Typ).Init : TInitGruppe::Rechnend;
    };
    jeder([&](TBauElement& e) {
        if (gruppe(e) == TInitGruppe::Record) e.Init();
    });
    jeder([&](TBauElement& e) {
        if (gruppe(e) == TInitGruppe::Wert) e.Init();
    });
    if (g.StartInit && grafikNeu) Benachrichtigen([](TSchaltungsbeobachter& b) { b.FelderZeichnen(); });
    jeder([&](TBauElement& e) {
        const TInitGruppe art = gruppe(e);
        if (art != TInitGruppe::Wert && art != TInitGruppe::Record && art != TInitGruppe::Gleichung &&
            !Ist<TSynchronElement>(e) && !Ist<TAusgabeElement>(e))
            e.Init();
    });
    jeder([&g](TBauElement& e) {
        if (Ist<TSynchronElement>(e)) e.Init();
        g.Zeitverbrauch += e.Zeitbedarf();
    });
    jeder([&](TBauElement& e) {
        if (gruppe(e) == TInitGruppe::Gleichung) e.Init();
    });
    jeder([](TBauElement& e) {
        if (Ist<TAusgabeElement>(e)) e.Init();
    });
    WerteGeaendert(); // the last Init may have changed what its readers computed
}

void TSchaltung::LaufartSetzen(TLaufart art)
{
    laufart_ = art;
    merkVerdrahtung_ = 0;
    VerdrahtungAuswerten();
}

void TSchaltung::PhasenVorbereiten(std::size_t n)
{
    plan_.Leeren();
    FuerJeden(n, [this](TBauElement& e) {
        if (auto* zustand = dynamic_cast<TSynchronElement*>(&e)) {
            plan_.Zustaende.push_back(zustand);
            (Zeittakt(e) ? plan_.Zeitbloecke : plan_.AndereZustaende).push_back(zustand);
        }
        if (auto* ausgabe = dynamic_cast<TAusgabeElement*>(&e)) plan_.Ausgaben.push_back(ausgabe);
    });
    phasenAufbau_ = aufbau_;
}

void TSchaltung::VerdrahtungAuswerten()
{
    if (merkVerdrahtung_ == Verdrahtungsstand) return;
    merkVerdrahtung_ = Verdrahtungsstand;
    // A value remembered before counts no more: the block may no longer be allowed to remember.
    WerteGeaendert();
    for (const auto& e : elemente_) {
        e->WertMerkbar = laufart_ == TLaufart::Schnell;
        e->Bedarfsleser.clear();
        e->LiestBerechnetes = false;
        if (auto* zustand = dynamic_cast<TSynchronElement*>(e.get())) {
            const TAusgang* quelle = zustand->AnzahlEingaenge >= 1 ? zustand->Eingaenge[1]->Quelle() : nullptr;
            zustand->EulerQuelle = quelle && zustand->EulerSchritt ? TQuelle(*quelle) : TQuelle();
        }
    }
    if (laufart_ != TLaufart::Schnell) return;
    // Who must forget when a block's outputs change: the readers that compute on demand. And
    // who reads such a block.
    for (const auto& e : elemente_) {
        auto& liste = e->Bedarfsleser;
        const bool rechnet = e->RechnetAufAnfrage();
        for (int a = 1; a <= e->AnzahlAusgaenge; ++a)
            for (const TEingang* ziel : e->Ausgaenge[static_cast<std::size_t>(a)]->Ziele()) {
                TBauElement& leser = ziel->Block();
                if (rechnet) leser.LiestBerechnetes = true;
                if (leser.RechnetAufAnfrage()) liste.push_back(&leser);
            }
        std::sort(liste.begin(), liste.end());
        liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    }
    // A block that gives something new on every request, and every block that computes from it
    // on demand, must compute anew. The new values spread along the wires and stop at the state
    // blocks, which answer with their stored value.
    std::vector<TBauElement*> offen;
    for (const auto& e : elemente_)
        if (e->NeuBeiJederAnfrage()) {
            e->WertMerkbar = false;
            offen.push_back(e.get());
        }
    if (offen.empty()) return;
    while (!offen.empty()) {
        TBauElement* quelle = offen.back();
        offen.pop_back();
        for (int a = 1; a <= quelle->AnzahlAusgaenge; ++a)
            for (const TEingang* ziel : quelle->Ausgaenge[static_cast<std::size_t>(a)]->Ziele()) {
                TBauElement& leser = ziel->Block();
                if (!leser.WertMerkbar || Ist<TSynchronElement>(leser)) continue;
                leser.WertMerkbar = false;
                offen.push_back(&leser);
            }
    }
    // Such a reader has nothing to forget, nor has anything that reads it on demand (which
    // computes from it too): a change need not look at it (an equation's search, say, then
    // costs its step no walk).
    for (const auto& e : elemente_) std::erase_if(e->Bedarfsleser, [](const TBauElement* leser) { return !leser->WertMerkbar; });
}

// The outputs of `block` have changed: what they reach on demand is forgotten before the next
// operation that may ask for it.
inline void TSchaltung::Geaendert(TBauElement& block)
{
    if (!block.Bedarfsleser.empty()) geaendert_.push_back(&block);
}

void TSchaltung::AusgaengeGeaendert(TBauElement& block)
{
    if (merkVerdrahtung_ != Verdrahtungsstand) {
        // The lists of readers are those of an older wiring.
        WerteGeaendert();
        return;
    }
    TBauElement* geaendert[] = {&block};
    if (!block.Bedarfsleser.empty()) AbhaengigeVergessen(geaendert);
}

inline void TSchaltung::Vergessen()
{
    if (geaendert_.empty()) return;
    // Wires changed within the step (messages processed by a long computation): the lists of
    // readers are those of the old wiring, so nothing remembered counts.
    if (merkVerdrahtung_ == Verdrahtungsstand)
        AbhaengigeVergessen(geaendert_);
    else
        WerteGeaendert();
    geaendert_.clear();
}

void TSchaltung::Takt()
{
    ++Lauf.SchrittNr;
    if (laufart_ == TLaufart::Nachfrage) {
        TaktNachfrage();
        return;
    }
    // During a run the lists hold the blocks its fresh initialisation prepared; outside one (a
    // single step from a test or the listing) every block, as the circuit is now.
    if (!laufAktiv_ && phasenAufbau_ != aufbau_) PhasenVorbereiten(elemente_.size());
    if (merkVerdrahtung_ != Verdrahtungsstand) VerdrahtungAuswerten();
    // Between two steps values may have changed that the circuit does not follow (an
    // initialisation, a moved slider, the step number a look-ahead reads).
    WerteGeaendert();
    const long double deltaT = Lauf.deltaT;
    // All state blocks latch at the old time, then time advances, then the other states follow,
    // then the outputs see the new state (TLaufplan). Latching changes no output: a chain read
    // by several state blocks is computed once. A changed output makes what it reaches forget
    // its remembered values, before the next operation that may ask for them.
    for (TSynchronElement* e : plan_.Zustaende) {
        if (e->EulerQuelle && merkVerdrahtung_ == Verdrahtungsstand)
            e->Eingangswerte[1] = e->EulerQuelle.Wert();
        else
            e->up();
    }
    for (TSynchronElement* e : plan_.Zeitbloecke) {
        if (!e->DownOhneAnfragen && e->LiestBerechnetes) Vergessen();
        e->down();
        Geaendert(*e);
    }
    for (TSynchronElement* e : plan_.AndereZustaende) {
        if (e->EulerSchritt) {
            e->A[1] = e->A[1] + deltaT * e->Eingangswerte[1];
        } else {
            if (!e->DownOhneAnfragen && e->LiestBerechnetes) Vergessen();
            e->down();
        }
        Geaendert(*e);
    }
    for (TAusgabeElement* e : plan_.Ausgaben) {
        if (e->LiestBerechnetes) Vergessen();
        e->Clock();
        Geaendert(*e);
    }
    // Nothing asks within the step any more: what is read after it is computed afresh.
    if (!geaendert_.empty()) {
        geaendert_.clear();
        WerteGeaendert();
    }
}

void TSchaltung::TaktNachfrage()
{
    const std::size_t n = Vorbereitete();
    // All state blocks latch at the old time, then time advances, then the other states follow,
    // then the outputs see the new state.
    FuerJeden(n, [](TBauElement& e) {
        if (Ist<TSynchronElement>(e)) e.up();
    });
    FuerJeden(n, [](TBauElement& e) {
        if (Zeittakt(e) && Ist<TSynchronElement>(e)) e.down();
    });
    FuerJeden(n, [](TBauElement& e) {
        if (!Zeittakt(e) && Ist<TSynchronElement>(e)) e.down();
    });
    FuerJeden(n, [](TBauElement& e) {
        if (auto* ausgabe = dynamic_cast<TAusgabeElement*>(&e)) ausgabe->Clock();
    });
}

bool TSchaltung::NaechsterLauf(bool beschriften)
{
    // Only the constants the run's fresh initialisation prepared; Konstanten may grow meanwhile.
    const std::size_t k = laufAktiv_ ? std::min(initialisierteKonstanten_, Konstanten.size()) : Konstanten.size();
    if (beschriften) {
        std::vector<std::string> beschriftungen;
        for (std::size_t i = 0; i < k; ++i)
            if (auto* reihe = dynamic_cast<TWertreihe*>(Konstanten[i]); reihe && reihe->AnzahlWerte() > 1)
                beschriftungen.push_back(reihe->Beschriftung());
        FuerJeden(Vorbereitete(), [&](TBauElement& e) {
            if (auto* graph = dynamic_cast<TKurvenbeschriftung*>(&e)) graph->KurveBeschriften(beschriftungen);
        });
    }
    // An odometer: the first constant turns fastest; a wrap carries to the next one.
    for (std::size_t i = 0; i < k && i < Konstanten.size(); ++i)
        if (auto* reihe = dynamic_cast<TWertreihe*>(Konstanten[i]); reihe && reihe->NaechsterWert()) return true;
    return false;
}

void TSchaltung::Abschliessen()
{
    // Every block gets its Beenden (files, ports, streams) even when an earlier one fails.
    std::exception_ptr fehler;
    Versuche(fehler, [this] { Benachrichtigen([](TSchaltungsbeobachter& b) { b.SeriellePortsSchliessen(); }); });
    FuerJeden(elemente_.size(), [&fehler](TBauElement& e) { Versuche(fehler, [&e] { e.Beenden(); }); });
    if (fehler) std::rethrow_exception(fehler);
}

void TSchaltung::DebugAnzeige() { DebugAnzeige(dokument_ != nullptr && dokument_->Laufeinstellungen().Debug); }

void TSchaltung::DebugAnzeige(bool an)
{
    // A block whose output feeds nothing may have open inputs and is never asked for its value by
    // the run; showing values must not fail on it: it keeps its plain title. Any other failure is
    // raised once every title is consistent and the widgets have them. A block added during a
    // run has not been initialised: it has no value to show yet.
    std::exception_ptr fehler;
    WerteGeaendert(); // a slider may have moved since the last step
    const std::size_t vorbereitet = Vorbereitete();
    std::size_t index = 0;
    FuerJeden(elemente_.size(), [&](TBauElement& e) {
        const bool initialisiert = index++ < vorbereitet;
        e.TypLabel.Normal();
        if (!an || e.AnzahlAusgaenge < 1 || !initialisiert) return;
        try {
            const std::string wert = ZahlFest(e.GetA(), 4);
            e.TypLabel.Farbe = FarbeRot;
            e.TypLabel.Beschriftung = e.TypLabel.Bezeichner + "=" + wert;
        } catch (const EFehler&) {
            const bool benutzt = std::any_of(e.AusgangBenutzt.begin() + 1, e.AusgangBenutzt.end(), [](bool b) { return b; });
            if (benutzt && !fehler) fehler = std::current_exception();
        }
    });
    Benachrichtigen([](TSchaltungsbeobachter& b) { b.TitelAktualisiert(); });
    if (fehler) std::rethrow_exception(fehler);
}

void TSchaltung::Neuskalieren()
{
    FuerJeden(elemente_.size(), [](TBauElement& e) {
        const int breite = Skaliere(e.GrundBreite);
        if (e.Breite == e.MinBreite || e.Breite < breite) e.Breite = breite;
        const int hoehe = Skaliere(e.GrundHoehe);
        if (e.Hoehe == e.MinHoehe || e.Hoehe < hoehe) e.Hoehe = hoehe;
        e.MinBreite = breite;
        e.MinHoehe = hoehe;
        // The resize notification: connectors, title and inner controls follow the new scale
        // (also when the size stayed, since their offsets are scaled too); a text block then
        // keeps the minimum height its lines need, as after any other relayout.
        e.Resizing();
    });
}

void TSchaltung::Nummerieren()
{
    int spalte = 2, zeitGraph = 1, xyGraph = 1;
    for (const auto& e : elemente_) {
        if (!GueltigerTyp(e->Typ)) continue;
        switch (Elementtyp(e->Typ).Nummer) {
        case TNummernkreis::Tabellenspalte: e->Anzeigenummer = spalte++; break;
        case TNummernkreis::ZeitGraph: e->Anzeigenummer = zeitGraph++; break;
        case TNummernkreis::XYGraph: e->Anzeigenummer = xyGraph++; break;
        case TNummernkreis::Keiner: break;
        }
    }
    Benachrichtigen([this](TSchaltungsbeobachter& b) { b.Nummeriert(anzahlTabellen_ + 2); });
}

void TSchaltung::TabsAktualisieren()
{
    std::array<bool, AnzahlTypen> vorhanden{};
    for (const auto& e : elemente_)
        if (GueltigerTyp(e->Typ)) vorhanden[static_cast<std::size_t>(e->Typ)] = true;
    for (auto& tab : Tabs)
        if (!tab.AnsichtGeprueft) tab.Sichtbar = vorhanden[static_cast<std::size_t>(tab.Typ)];
    Benachrichtigen([](TSchaltungsbeobachter& b) { b.TabsAktualisiert(); });
}

bool TSchaltung::Umbenennen(TBauElement& block, const std::string& neu)
{
    const std::string alt = block.TypLabel.Bezeichner;
    auto ablehnen = [&](const std::string& meldung) {
        Melden(meldung);
        return false;
    };
    if (neu.empty()) {
        const bool darf = GueltigerTyp(block.Typ) && Elementtyp(block.Typ).DarfUnbenannt;
        if (!darf) return ablehnen("leere Bezeichner nur in Operatoren und Funktionen erlaubt.");
        // An unnamed block is written inline into the formula of its consumer, which functions
        // and output blocks cannot do: they refer to their sources by name.
        for (const auto& e : elemente_) {
            const bool verbraucher = (GueltigerTyp(e->Typ) && Elementtyp(e->Typ).NenntQuellen) || Ist<TAusgabeElement>(*e);
            if (!verbraucher) continue;
            for (int i = 1; i <= e->AnzahlEingaenge; ++i)
                if (e->Quellblock(i) == &block)
                    return ablehnen("Bezeichner \"" + alt + " wird von " + e->TypLabel.Bezeichner + " benötigt.");
        }
    }
    if (!BezeichnerPruefen(alt, neu)) return false;
    if (neu == alt) return true;

    block.TypLabel.Bezeichner = neu;
    block.TypLabel.Normal();
    if (IstKonstanteOderRegler(block)) {
        // The value moves with the name: renamed during a run (properties window, slider), the
        // block must not read 0 until the next initialisation.
        auto& tabelle = Konstantentabelle;
        const long double wert = tabelle.Wert(tabelle.IndexVon(alt));
        KonstanteAustragen(tabelle, alt);
        KonstanteEintragen(tabelle, neu);
        tabelle.KonstantenWerte.back() = wert;
    }
    block.Umbenannt(alt);
    return true;
}

bool TSchaltung::BezeichnerPruefen(const std::string& alt, const std::string& neu)
{
    if (neu == alt) return true;
    if (!neu.empty() && std::find(Namen.begin(), Namen.end(), neu) != Namen.end()) {
        Melden("Bezeichner \"" + neu + " bereits vergeben.");
        return false;
    }
    EntferneErstes(Namen, alt);
    Namen.push_back(neu);
    return true;
}

void TSchaltung::LaufBeginnt() { laufAktiv_ = true; }

void TSchaltung::LaufEndet()
{
    laufAktiv_ = false;
    // Requests queued during the run, in order; one may queue further ones. A failing request
    // does not cancel the later ones (closing the window must still happen).
    std::exception_ptr fehler;
    while (!nachLauf_.empty()) {
        auto aktionen = std::move(nachLauf_);
        nachLauf_.clear();
        for (auto& aktion : aktionen) Versuche(fehler, aktion);
    }
    if (fehler) std::rethrow_exception(fehler);
}

void TSchaltung::NachLauf(std::function<void()> aktion)
{
    if (laufAktiv_) nachLauf_.push_back(std::move(aktion));
    else aktion();
}

} // namespace sim

#include "native/Programmbau.h"

#include "blocks/Ecke.h"
#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Operator.h"
#include "blocks/Speicher.h"
#include "blocks/Tafel.h"
#include "blocks/Zeit.h"
#include "model/Schaltung.h"
#include "native/Aufrufe.h"
#include "native/Termbau.h"
#include "output/Anzeige.h"

#include <typeinfo>
#include <unordered_map>

namespace sim::nativ {

bool TAnnahmen::Gelten(const TSchaltung& schaltung) const
{
    if (Verdrahtungsstand != verdrahtung_ || schaltung.Laufart() != TLaufart::Schnell) return false;
    // Outside a run the interpreter's next step takes in every block there is now.
    if (!laufAktiv_ && !schaltung.LaufAktiv() && static_cast<std::size_t>(schaltung.Anzahl()) != bloecke_) return false;
    for (const TFormel& f : formeln_)
        if (f.Block->T.get() != f.Term || f.Block->AnzahlEingaenge != f.Eingaenge) return false;
    for (const auto& [block, op] : operatoren_)
        if (block->Op != op) return false;
    return true;
}

namespace {

bool IstZustand(const TBauElement& b) { return dynamic_cast<const TSynchronElement*>(&b) != nullptr; }
bool IstAusgabe(const TBauElement& b) { return dynamic_cast<const TAusgabeElement*>(&b) != nullptr; }
bool Rechnend(const TBauElement& b) { return !IstZustand(b) && !IstAusgabe(b); }
// Output `a` is read where it is kept, without a call: outputs 2 and 3, and output 1 of a block
// whose GetA is A[1].
bool Gehalten(const TAusgang& a) { return a.Nummer != 1 || a.Besitzer().GetAIstA1; }

template <class T>
bool Genau(const TBauElement& b)
{
    return typeid(b) == typeid(T);
}

} // namespace

class TProgrammbau {
public:
    TProgrammbau(TSchaltung& schaltung, TLaufdaten& daten) : s_(schaltung), daten_(daten), schreiber_(ergebnis_.Programm) {}

    std::optional<TBauergebnis> Bauen();

private:
    struct TInfo {
        bool bewertet = false, inArbeit = false;
        bool nativ = false;               // a computing block the native code computes
        bool gleichbleibend = true;       // gives the same value to every request
        bool liestAufrufe = false;        // computing it natively would call a block's interface
        bool merkt = false;               // the interpreter remembers its value within a phase
        std::int32_t zustand = -1;        // the state slot of a natively stepped state block
        std::int32_t wert = -1;           // its value in this step's first phase
    };

    void ZustaendeWaehlen();
    void Bewerten(TBauElement& wurzel);
    bool Bekannt(const TBauElement& b) const;
    std::int32_t Lesen(const TAusgang& quelle);
    std::int32_t Berechnen(TBauElement& wurzel);
    std::int32_t Rechnen(TBauElement& b, const TSlots& x);
    // Before a call of a block's interface: what the native code changed goes back to the blocks.
    void VorAufruf();
    void Aufruf(TBauElement& b, TAufrufart art, bool liest);
    // What the blocks changed so far reach forgets its values, before an operation that may read them.
    void VergessenVorLesen();
    // A display clocked by the native code itself; false when it must be called.
    bool Anzeigen(TAusgabeElement& a);
    // The interpreter's step notes a changed block that has readers computing on demand.
    void Geaendert(TBauElement& b);

    TSchaltung& s_;
    TLaufdaten& daten_;
    TBauergebnis ergebnis_;
    TSchreiber schreiber_;
    std::unordered_map<const TBauElement*, TInfo> info_;
    std::vector<bool> schmutzig_;          // state slots changed since they were written back
    std::vector<TBauElement*> geaendert_;  // changed since what they reach was last forgotten
};

void TProgrammbau::ZustaendeWaehlen()
{
    TProgramm& p = ergebnis_.Programm;
    for (TSynchronElement* z : s_.Laufplan().Zustaende) {
        TZustandsort ort{.Wert = &z->A[1], .Riegel = &z->Eingangswerte[1]};
        bool nativ = false;
        if (Genau<TIntegrierer>(*z)) nativ = z->EulerSchritt && z->EulerQuelle && z->Eingaenge[1]->Quelle();
        else if (auto* speicher = dynamic_cast<TSpeicher*>(z); speicher && Genau<TSpeicher>(*z)) {
            nativ = z->Eingaenge[1]->Quelle() != nullptr;
            ort.Zustand = &speicher->Zustand;
        } else
            nativ = Genau<TZeit>(*z);
        if (!nativ) continue;
        info_[z].zustand = static_cast<std::int32_t>(p.Zustaende.size());
        p.Zustaende.push_back(ort);
        ++ergebnis_.NativeBloecke;
    }
    schmutzig_.assign(p.Zustaende.size(), false);
}

bool TProgrammbau::Bekannt(const TBauElement& b) const
{
    for (int i = 1; i <= b.AnzahlEingaenge; ++i)
        if (b.Eingaenge[static_cast<std::size_t>(i)]->Offen()) return false; // the interpreter raises there
    if (Genau<TEcke>(b) || Genau<TOperator>(b) || Genau<TTafel>(b)) return true;
    if (!Genau<TFunktion>(b)) return false;
    const auto& f = static_cast<const TFunktion&>(b);
    return f.T && TermBekannt(*f.T, s_.Konstantentabelle);
}

void TProgrammbau::Bewerten(TBauElement& wurzel)
{
    // After its computing sources, walked with a list of its own: chains may be long.
    std::vector<std::pair<TBauElement*, int>> offen{{&wurzel, 1}};
    info_[&wurzel].inArbeit = true;
    while (!offen.empty()) {
        auto& [b, i] = offen.back();
        if (i <= b->AnzahlEingaenge) {
            const TAusgang* q = b->Eingaenge[static_cast<std::size_t>(i++)]->Quelle();
            if (!q) continue;
            TBauElement& quelle = q->Besitzer();
            TInfo& qi = info_[&quelle];
            if (Rechnend(quelle) && !qi.bewertet && !qi.inArbeit) {
                qi.inArbeit = true;
                offen.emplace_back(&quelle, 1);
            }
            continue;
        }
        TInfo& bi = info_[b];
        bi.gleichbleibend = !b->NeuBeiJederAnfrage();
        for (int e = 1; e <= b->AnzahlEingaenge; ++e) {
            const TAusgang* q = b->Eingaenge[static_cast<std::size_t>(e)]->Quelle();
            if (!q) continue;
            const TBauElement& quelle = q->Besitzer();
            const TInfo& qi = info_[&quelle];
            const bool rechnend = Rechnend(quelle);
            // A loop without a state block cannot be wired; should one come through, it stays interpreted.
            if (rechnend && !qi.bewertet) bi.gleichbleibend = false;
            if (quelle.NeuBeiJederAnfrage() || (rechnend && !qi.gleichbleibend)) bi.gleichbleibend = false;
            if (!Gehalten(*q) && qi.zustand < 0 && (!qi.nativ || (!qi.merkt && qi.liestAufrufe))) bi.liestAufrufe = true;
        }
        bi.merkt = (Genau<TFunktion>(*b) || Genau<TOperator>(*b) || Genau<TTafel>(*b)) && b->WertMerkbar;
        bi.nativ = bi.gleichbleibend && Bekannt(*b) && (bi.merkt || !bi.liestAufrufe);
        bi.bewertet = true;
        bi.inArbeit = false;
        offen.pop_back();
    }
}

std::int32_t TProgrammbau::Lesen(const TAusgang& quelle)
{
    TBauElement& b = quelle.Besitzer();
    TInfo& i = info_[&b];
    if (i.zustand >= 0 && quelle.Nummer == 1) {
        if (i.wert < 0) i.wert = schreiber_.Wert({.Art = TArt::Zustand, .A = i.zustand});
        return i.wert;
    }
    if (Gehalten(quelle)) return schreiber_.Wert({.Art = TArt::Lesen, .Adresse = &b.A[static_cast<std::size_t>(quelle.Nummer)]});
    if (i.nativ) return Berechnen(b);
    // Asked anew at every request, as the interpreter asks it (a block that remembers answers
    // from its memory then).
    VorAufruf();
    ergebnis_.Programm.Aufrufe = true;
    return schreiber_.Wert({.Art = TArt::GetA, .Adresse = static_cast<TBauElement*>(&b)});
}

std::int32_t TProgrammbau::Berechnen(TBauElement& wurzel)
{
    if (info_[&wurzel].wert >= 0) return info_[&wurzel].wert;
    // Each block's inputs in input order, a computing source at its first request, as the
    // interpreter's requests run; walked with a list of its own, chains may be long.
    struct TOffen {
        TBauElement* Block;
        int Eingang;
        TSlots X;
    };
    std::vector<TOffen> offen;
    offen.push_back({&wurzel, 1, {}});
    offen.back().X.fill(-1);
    while (!offen.empty()) {
        TOffen& o = offen.back();
        if (o.Eingang <= o.Block->AnzahlEingaenge) {
            const TAusgang& q = *o.Block->Eingaenge[static_cast<std::size_t>(o.Eingang)]->Quelle();
            TBauElement& quelle = q.Besitzer();
            const TInfo& qi = info_[&quelle];
            if (!Gehalten(q) && qi.nativ && qi.wert < 0) {
                TOffen neu{&quelle, 1, {}};
                neu.X.fill(-1);
                offen.push_back(neu); // o is void from here
                continue;
            }
            o.X[static_cast<std::size_t>(o.Eingang)] = Lesen(q);
            ++o.Eingang;
            continue;
        }
        const std::int32_t wert = Rechnen(*o.Block, o.X);
        info_[o.Block].wert = wert;
        offen.pop_back();
    }
    return info_[&wurzel].wert;
}

std::int32_t TProgrammbau::Rechnen(TBauElement& b, const TSlots& x)
{
    ++ergebnis_.NativeBloecke;
    if (Genau<TEcke>(b)) return x[1];
    // The interval search and the row's formula as the table computes them, from the input's
    // value computed here.
    if (Genau<TTafel>(b)) return schreiber_.Wert({.Art = TArt::Tafel, .A = x[1], .Adresse = &b});
    if (Genau<TOperator>(b)) {
        auto& o = static_cast<TOperator&>(b);
        ergebnis_.Annahmen.operatoren_.emplace_back(&o, o.Op);
        TBefehl befehl{.A = x[1], .B = x[2], .Code = static_cast<std::uint32_t>(o.Op)};
        if (o.Op == U'/') {
            befehl.Art = TArt::Geteilt; // 0 for a divisor 0
        } else if (!GemeinsameArt(o.Op, befehl.Art)) { // div and mod on a 64-bit dividend
            befehl.Art = TArt::RufBlockOp;
            befehl.Adresse = reinterpret_cast<const void*>(&TOperator::Anwenden);
        }
        return schreiber_.Wert(befehl);
    }
    auto& f = static_cast<TFunktion&>(b);
    ergebnis_.Annahmen.formeln_.push_back({&f, f.T.get(), f.AnzahlEingaenge});
    // The value where it is defined, else 0 (TTerm::Auswerten).
    const std::int32_t ok = schreiber_.NeuesOk();
    schreiber_.Befehl({.Art = TArt::OkStart, .Ok = ok});
    const std::int32_t wert = TermBauen(schreiber_, *f.T, x, ok);
    return schreiber_.Wert({.Art = TArt::Ergebnis, .A = wert, .Ok = ok});
}

bool TProgrammbau::Anzeigen(TAusgabeElement& a)
{
    if (!Genau<TAnzeige>(a)) return false;
    const TAusgang* quelle = a.Eingaenge[1]->Quelle();
    if (!quelle) return false; // its Clock raises
    // What its Clock reads now, after the states have stepped: the value a state slot or a
    // block holds (a computing source would have to be computed anew: the display is called).
    TBauElement& b = quelle->Besitzer();
    const TInfo& i = info_[&b];
    std::int32_t wert = -1;
    if (i.zustand >= 0 && quelle->Nummer == 1) wert = schreiber_.Wert({.Art = TArt::Zustand, .A = i.zustand});
    else if (Gehalten(*quelle)) wert = schreiber_.Wert({.Art = TArt::Lesen, .Adresse = &b.A[static_cast<std::size_t>(quelle->Nummer)]});
    else return false;
    auto& anzeige = static_cast<TAnzeige&>(a);
    TProgramm& p = ergebnis_.Programm;
    if (a.LiestBerechnetes) VergessenVorLesen();
    schreiber_.Befehl({.Art = TArt::Anzeigen, .A = wert, .Code = static_cast<std::uint32_t>(p.Anzeigen.size())});
    p.Anzeigen.push_back({.Wert = &anzeige.WertLabel.Wert, .HatWert = &anzeige.WertLabel.HatWert, .Stand = &anzeige.WertLabel.Stand});
    ++ergebnis_.NativeBloecke;
    return true;
}

void TProgrammbau::VergessenVorLesen()
{
    if (geaendert_.empty()) return;
    TProgramm& p = ergebnis_.Programm;
    schreiber_.Befehl({.Art = TArt::Vergessen, .Code = static_cast<std::uint32_t>(p.Vergessenslisten.size())});
    p.Vergessenslisten.push_back(std::move(geaendert_));
    geaendert_.clear();
}

void TProgrammbau::VorAufruf()
{
    for (std::size_t z = 0; z < schmutzig_.size(); ++z)
        if (schmutzig_[z]) {
            schreiber_.Befehl({.Art = TArt::Zurueckschreiben, .A = static_cast<std::int32_t>(z)});
            schmutzig_[z] = false;
        }
}

void TProgrammbau::Aufruf(TBauElement& b, TAufrufart art, bool liest)
{
    // What the changed outputs reach is forgotten before an operation that may ask for it, as
    // the interpreter's step forgets it: exactly that, so that a block computes as often as there.
    if (liest) VergessenVorLesen();
    VorAufruf();
    ergebnis_.Programm.Aufrufe = true;
    schreiber_.Befehl({.Art = TArt::Aufruf, .Code = art, .Adresse = &b});
    if (art != AufrufUp) Geaendert(b);
}

void TProgrammbau::Geaendert(TBauElement& b)
{
    if (!b.Bedarfsleser.empty()) geaendert_.push_back(&b);
}

std::optional<TBauergebnis> TProgrammbau::Bauen()
{
    if (s_.Laufart() != TLaufart::Schnell) return std::nullopt;
    TProgramm& p = ergebnis_.Programm;
    ZustaendeWaehlen();
    for (const auto& e : s_.Elemente())
        if (Rechnend(*e) && !info_[e.get()].bewertet) Bewerten(*e);

    // The four phases of TLaufplan. Values the first one computes count only there: afterwards
    // the native code computes nothing but state steps.
    const TLaufplan& plan = s_.Laufplan();
    std::vector<TBefehl> schritt;
    schreiber_.Befehl({.Art = TArt::Wertstand}); // dropped below when nothing is called
    for (TSynchronElement* z : plan.Zustaende) {
        const TInfo& i = info_[z];
        if (i.zustand < 0) {
            Aufruf(*z, AufrufUp, false);
        } else if (!Genau<TZeit>(*z)) {
            const std::int32_t wert = Lesen(*z->Eingaenge[1]->Quelle());
            schreiber_.Befehl({.Art = TArt::Riegeln, .A = i.zustand, .B = wert});
        }
    }
    const auto abwaerts = [&](TSynchronElement* z) {
        const TInfo& i = info_[z];
        if (i.zustand < 0) {
            Aufruf(*z, AufrufDown, !z->DownOhneAnfragen && z->LiestBerechnetes);
            return;
        }
        const TArt art = Genau<TZeit>(*z) ? TArt::Zeit : Genau<TIntegrierer>(*z) ? TArt::Euler : TArt::Halten;
        schreiber_.Befehl({.Art = art, .A = i.zustand});
        schmutzig_[static_cast<std::size_t>(i.zustand)] = true;
        Geaendert(*z);
    };
    for (TSynchronElement* z : plan.Zeitbloecke) abwaerts(z);
    for (TSynchronElement* z : plan.AndereZustaende) abwaerts(z);
    for (TAusgabeElement* a : plan.Ausgaben)
        if (!Anzeigen(*a)) Aufruf(*a, AufrufClock, a->LiestBerechnetes);
    if (p.Aufrufe) {
        // Nothing asks within the step any more: what is read after it is computed afresh. The
        // next step's calls read the blocks.
        if (!geaendert_.empty()) schreiber_.Befehl({.Art = TArt::Wertstand});
        VorAufruf();
    } else {
        // Nothing but the native code computes in the step, and it remembers nothing: the
        // steps' Wertstand is raised once after the batch, and nothing need be forgotten.
        std::erase_if(p.Schritt, [](const TBefehl& b) { return b.Art == TArt::Wertstand || b.Art == TArt::Vergessen; });
        p.Vergessenslisten.clear();
    }

    if (ergebnis_.NativeBloecke == 0) return std::nullopt;
    for (const TBefehl& b : p.Schritt)
        if (b.Art == TArt::Konstante) p.Konstantenplaetze = std::max(p.Konstantenplaetze, b.Code + 1);
    TLaufzustand& lauf = s_.Lauf;
    p.Lauf = {.deltaT = &lauf.deltaT,
              .tAnfang = &lauf.tAnfang,
              .SchrittNr = &lauf.SchrittNr,
              .Abbruch = &lauf.Abbruch,
              .Anhalten = &daten_.Anhalten,
              .Wertstand = &Wertstand,
              .Konstanten = &daten_.Konstanten,
              .Fehler = &daten_.Fehler,
              .GetA = reinterpret_cast<const void*>(&NativGetA),
              .Aufruf = reinterpret_cast<const void*>(&NativAufruf),
              .Vergessen = reinterpret_cast<const void*>(&NativVergessen),
              .Tafelwert = reinterpret_cast<const void*>(&NativTafelwert),
              .Daten = &daten_};
    TAnnahmen& a = ergebnis_.Annahmen;
    a.verdrahtung_ = Verdrahtungsstand;
    a.laufAktiv_ = s_.LaufAktiv();
    a.bloecke_ = static_cast<std::size_t>(s_.Anzahl());
    return std::move(ergebnis_);
}

std::optional<TBauergebnis> ProgrammBauen(TSchaltung& schaltung, TLaufdaten& daten)
{
    return TProgrammbau(schaltung, daten).Bauen();
}

} // namespace sim::nativ

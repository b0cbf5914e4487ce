#include "model/Simulationslauf.h"

#include "model/ErsterFehler.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Meldungstexte.h"
#include "base/Stapel.h"
#include "base/Umwandlung.h"
#include "model/Dokument.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

namespace sim {

TSimulationslauf::TSimulationslauf(TSchaltung& schaltung, TLaufUmgebung& umgebung)
    : schaltung_(schaltung), umgebung_(umgebung), vorher_(schaltung.Laufumgebung())
{
    schaltung_.LaufumgebungSetzen(&umgebung_);
}

TSimulationslauf::~TSimulationslauf()
{
    if (schaltung_.Laufumgebung() == &umgebung_) schaltung_.LaufumgebungSetzen(vorher_);
}

const TLaufEinstellungen& TSimulationslauf::Einstellungen() const
{
    static const TLaufEinstellungen vorgabe;
    return schaltung_.Dokument() ? schaltung_.Dokument()->Laufeinstellungen() : vorgabe;
}

int TSimulationslauf::Schrittzahl(long double tAnfang, long double tEnde, long double deltaT)
{
    // Truncated quotient in extended precision: 0, 10, 0.001 give 10000.
    const long double q = (tEnde - tAnfang) / deltaT;
    if (std::isnan(q) || q < 1) return 0;
    if (q >= static_cast<long double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::trunc(q));
}

TTaktung TSimulationslauf::Taktung(long double deltaT, int zeitverbrauch)
{
    // Real time per step in ms. Its magnitude: a run backwards in time (negative deltaT) is paced
    // like the same run forwards, and the step factor k can never become 0.
    const long double h = std::fabs(deltaT) * 1000;
    TTaktung t;
    if (h >= 40) {
        const long long pause = Runde(h) - zeitverbrauch;
        t.Pause = static_cast<int>(pause < 0 ? 0 : (pause > INT_MAX ? INT_MAX : pause));
        t.k = 1;
    } else {
        t.Pause = 40;
        t.k = Runde(40 / h);
        if (t.k < 1) t.k = 1;
    }
    return t;
}

void TSimulationslauf::Abbrechen()
{
    schaltung_.Lauf.Abbruch = true;
    umgebung_.FortschrittSetzen(0);
}

bool TSimulationslauf::SchliessenAnfordern(std::function<void()> schliessen)
{
    schaltung_.Lauf.Abbruch = true;
    if (!aktiv_) return true;
    schaltung_.NachLauf(std::move(schliessen));
    return false;
}

void TSimulationslauf::SchrittTaste() { schaltung_.Lauf.Schritt = true; }

void TSimulationslauf::DebugGeklickt()
{
    // Initialising and showing values walk the model's chains: on a large stack.
    MitGrossemStapel([this] { DebugAnzeigen(); });
}

void TSimulationslauf::DebugAnzeigen()
{
    // While a run is active only the titles change: initialising here would reset the model in
    // the middle of the loop (its step number and states) while the loop goes on counting.
    if (aktiv_) {
        schaltung_.DebugAnzeige();
        return;
    }
    // Blocks may process window messages while they initialise or compute (long Pascal programs,
    // sensor readings): meanwhile the circuit is held as in a run, so Start is ignored and
    // deletions wait until the loops over the blocks are done.
    aktiv_ = true;
    schaltung_.LaufBeginnt();
    std::exception_ptr fehler;
    Versuche(fehler, [this] {
        schaltung_.Initialisieren();
        schaltung_.DebugAnzeige();
    });
    // Unchecking restores the plain titles, which needs no initialisation: a bad run field must
    // not leave values shown beside the unchecked box. The first error is the one reported.
    if (fehler && !Einstellungen().Debug) {
        try {
            schaltung_.DebugAnzeige(false);
        } catch (...) {
        }
    }
    aktiv_ = false;
    Versuche(fehler, [this] { schaltung_.LaufEndet(); });
    if (fehler) std::rethrow_exception(fehler);
}

void TSimulationslauf::Starten()
{
    if (aktiv_) return; // Start pressed while messages are processed during a run
    // The run walks the model's chains (values asked on demand, future values): on a large stack.
    MitGrossemStapel([this] { Durchlaufen(); });
}

void TSimulationslauf::Durchlaufen()
{
    aktiv_ = true;
    schaltung_.LaufBeginnt();

    std::exception_ptr fehler;
    Versuche(fehler, [this] { Lauf(); });

    // The end, reached in every case.
    Versuche(fehler, [this] { schaltung_.Abschliessen(); });
    TLaufzustand& g = schaltung_.Lauf;
    g.Geraetelauf = false;
    g.Zeitverbrauch = 0;
    g.StartInit = true;
    Versuche(fehler, [this] { umgebung_.GrafikBilderSpeichern(); });
    Versuche(fehler, [this] { umgebung_.FortschrittSetzen(0); });

    // Reached whatever failed above: a run left marked active would refuse every later Start and
    // hold back closing the window for good.
    aktiv_ = false;
    Versuche(fehler, [this] { schaltung_.LaufEndet(); }); // deferred deletions and tear-down

    if (fehler) {
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            throw EFehler(Meldungstext(e));
        }
    }
}

void TSimulationslauf::Lauf()
{
    TLaufzustand& g = schaltung_.Lauf;
    umgebung_.DezimalpunktSetzen();
    g.Abbruch = false;
    g.Schritt = false;
    g.Zeitverbrauch = 0;
    g.StartInit = true;
    g.Geraetelauf = true;
    umgebung_.FortschrittSetzen(0);
    umgebung_.PascalAusgabeLoeschen();

    schaltung_.Initialisieren();
    if (g.deltaT == 0) return;
    g.AnzahlSchritte = Schrittzahl(g.tAnfang, g.tEnde, g.deltaT);
    const TTaktung taktung = Taktung(g.deltaT, g.Zeitverbrauch);

    g.StartInit = false;
    // The compiled steps live no longer than the run they were made for.
    struct TVerwerfen {
        std::unique_ptr<TUebersetzterLauf>& lauf;
        ~TVerwerfen() { lauf.reset(); }
    } verwerfen{uebersetzt_};
    for (;;) {
        uebersetzt_ = uebersetzer_ ? uebersetzer_->Uebersetzen(schaltung_, g.AnzahlSchritte) : nullptr;
        if (Schritte(taktung) == Ausgang::Ende) return;
        umgebung_.LaufFertig();
        if (!schaltung_.NaechsterLauf(true)) break;
        schaltung_.Initialisieren();
    }
    umgebung_.TabelleKopfzeilenAnwenden();
}

TSimulationslauf::Ausgang TSimulationslauf::Schritte(const TTaktung& taktung)
{
    TLaufzustand& g = schaltung_.Lauf;
    const long long n = g.AnzahlSchritte;
    // The progress bar shows round(i * 100 / n) with ties to even after step i. It is set at the
    // steps where that changes, each found when the one before is reached: no arithmetic per step.
    const auto prozent = [n](long long i) {
        const long long q = i * 100 / n, r = i * 100 % n;
        return q + ((2 * r > n || (2 * r == n && q % 2 != 0)) ? 1 : 0);
    };
    // The first step after which the bar shows more than p: 200 i > (2p + 1) n, or equal for odd p.
    const auto nachProzent = [n](long long p) {
        const long long m = (2 * p + 1) * n;
        return m / 200 + ((p % 2 != 0 && m % 200 == 0) ? 0 : 1);
    };
    long long naechsteAnzeige = 1;
    // The switches change only while messages are processed: read again after each time; the
    // single-step time is parsed at its first use after that, not at every step.
    const TLaufEinstellungen& e = Einstellungen();
    bool sekunden = false, debug = false, abGelesen = false;
    long double ab = 0;
    auto schalter = [&] {
        sekunden = e.Sekunden;
        debug = e.Debug;
        abGelesen = false;
    };
    schalter();
    auto nachrichten = [&] {
        umgebung_.NachrichtenVerarbeiten();
        schalter();
    };
    // Compiled steps run in batches up to the next step after which the loop has something to
    // do: messages, the progress bar, a pause, NachTakt, a single step.
    const bool jederTakt = umgebung_.NachJedemTakt();
    const auto stapelEnde = [&](long long i) {
        if (jederTakt || debug) return i;
        const auto vielfaches = [i](long long k) { return (i + k - 1) / k * k; }; // the first at or after i
        long long ende = std::min({n, vielfaches(100), std::max(i, naechsteAnzeige)});
        if (sekunden) ende = std::min(ende, vielfaches(taktung.k));
        return ende;
    };
    // A wider counter: with n = INT_MAX the increment after the last step must not overflow.
    for (long long i = 1; i <= n; ++i) {
        if (g.Abbruch) {
            umgebung_.FortschrittSetzen(0);
            return Ausgang::Ende;
        }
        if (uebersetzt_ && uebersetzt_->Gilt()) {
            // The loop below sees the batch's last step, the only one of it that matters to it.
            const long long gelaufen = uebersetzt_->Schritte(stapelEnde(i) - i + 1);
            i += gelaufen - 1;
        } else {
            schaltung_.Takt();
        }
        umgebung_.NachTakt();
        if (i == naechsteAnzeige) {
            const long long p = prozent(i);
            umgebung_.FortschrittSetzen(static_cast<int>(p));
            naechsteAnzeige = std::max(i + 1, nachProzent(p));
        }
        if (i % 100 == 0) nachrichten();
        if (sekunden && (taktung.k == 1 || i % taktung.k == 0)) {
            umgebung_.Schlafen(taktung.Pause);
            nachrichten();
        }
        if (debug) {
            if (!abGelesen) {
                ab = StrAlsZahl(e.DebugAb);
                abGelesen = true;
            }
            if (ab <= (static_cast<long double>(i) + 1) * g.deltaT + g.tAnfang) {
                schaltung_.DebugAnzeige();
                for (;;) {
                    umgebung_.NachrichtenAbwarten();
                    if (g.Abbruch) return Ausgang::Ende;
                    if (g.Schritt) {
                        schaltung_.DebugAnzeige();
                        g.Schritt = false;
                        break;
                    }
                }
                schalter();
            }
        }
    }
    return Ausgang::Weiter;
}

} // namespace sim

// Long chains of blocks: the walks along them (wiring checks, the dependency order, values and
// future values asked on demand) work whatever stack the calling thread has, and recursion that
// cannot be avoided ends in a message instead of a stack overflow.

#include "Blockhilfen.h"

#include "base/Adresspruefung.h"
#include "blocks/Differenzierer.h"
#include "blocks/Funktion.h"
#include "output/Anzeige.h"

#include <exception>
#include <pthread.h>

using namespace blocktest;

namespace {

// Runs `aufgabe` on a thread of its own with a stack of 128 KB (a few thousand levels of recursion
// at most); what it raises is raised here.
void AufKleinemStapel(const std::function<void()>& aufgabe)
{
    struct TAuftrag {
        const std::function<void()>* aufgabe;
        std::exception_ptr fehler;
    } auftrag{&aufgabe, nullptr};
    pthread_attr_t attribute;
    pthread_attr_init(&attribute);
    pthread_attr_setstacksize(&attribute, 128 * 1024);
    pthread_t faden;
    const auto start = [](void* p) -> void* {
        auto& a = *static_cast<TAuftrag*>(p);
        try {
            (*a.aufgabe)();
        } catch (...) {
            a.fehler = std::current_exception();
        }
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&faden, &attribute, start, &auftrag), 0);
    pthread_join(faden, nullptr);
    pthread_attr_destroy(&attribute);
    if (auftrag.fehler) std::rethrow_exception(auftrag.fehler);
}

// Z1 -> F1 -> ... -> Fn (each x1+1) -> a two-sided differentiator D1 and a display A1. Far too
// deep for the small stack (frames are larger under AddressSanitizer, which makes a run slower).
class Ketten : public MitBloecken {
protected:
#ifdef SIM_ADRESSPRUEFUNG
    static constexpr int N = 1500;
#else
    static constexpr int N = 5000;
#endif

    Ketten()
    {
        zeit = &Erzeuge<TBauElement>(TypZeit, "Z1");
        for (int i = 1; i <= N; ++i) {
            auto& f = Erzeuge<TFunktion>(TypFunktion, "F" + std::to_string(i));
            f.Memo.Text = "x1+1";
            kette.push_back(&f);
        }
        // Wired from the end: each wiring check then has no chain to walk yet.
        for (int i = N - 1; i >= 1; --i) Verbinde(*kette[static_cast<std::size_t>(i) - 1], 1, *kette[static_cast<std::size_t>(i)], 1);
        Verbinde(*zeit, 1, *kette.front(), 1);
        diff = &Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
        Verbinde(*kette.back(), 1, *diff, 1);
        anzeige = &Erzeuge<TBauElement>(TypAnzeige, "A1");
        Verbinde(*kette.back(), 1, *anzeige, 1);
        Lauffelder("0", "0.3", "0.1");
    }

    TBauElement* zeit = nullptr;
    std::vector<TFunktion*> kette;
    TDifferenzierer* diff = nullptr;
    TBauElement* anzeige = nullptr;
};

TEST_F(Ketten, RunOnAThreadWithASmallStack)
{
    // Values, future values (the differentiator looks ahead along the chain) and the checks of
    // the initialisation.
    AufKleinemStapel([&] { lauf.Starten(); });
    EXPECT_EQ(lauf_.SchrittNr, 3);
    long double ende = 0;
    AufKleinemStapel([&] { MitGrossemStapel([&] { ende = kette.back()->Ausgaenge[1]->Wert(); }); });
    EXPECT_EQ(ende, 0.3L + N);
    EXPECT_TRUE(diff->Vorausberechenbar);
    EXPECT_NEAR(static_cast<double>(diff->A[1]), 1.0, 1e-9);
}

TEST_F(Ketten, WiringChecksAndTheDependencyOrderNeedNoStack)
{
    AufKleinemStapel([&] {
        // The end of the chain presupposes its start: closing the loop is refused.
        EXPECT_EQ(FehlerVon([&] { Verbinde(*kette.back(), 1, *kette.front(), 1); }), "Element F1 setzt sich selbst voraus");
        // Every block follows the blocks it reads.
        std::vector<TBauElement*> ordnung;
        kette.back()->Einordnen(ordnung);
        ASSERT_EQ(ordnung.size(), static_cast<std::size_t>(N + 1));
        EXPECT_EQ(ordnung.front(), zeit);
        for (int i = 0; i < N; ++i) EXPECT_EQ(ordnung[static_cast<std::size_t>(i) + 1], kette[static_cast<std::size_t>(i)]);
    });
}

TEST_F(Ketten, ValuesAskedWithoutALargeStackEndInAMessage)
{
    lauf.Starten();
    WerteGeaendert(); // what the run remembered counts no more: the chain is computed anew
    // Asked directly on the small stack, the chain is too deep: a message, no crash.
    AufKleinemStapel([&] {
        EXPECT_EQ(FehlerVon([&] { (void)kette.back()->Ausgaenge[1]->Wert(); }), "Modell zu tief verschachtelt");
        EXPECT_EQ(FehlerVon([&] { (void)kette.back()->GetfutA(1); }), "Modell zu tief verschachtelt");
    });
}

} // namespace

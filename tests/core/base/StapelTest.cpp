// The stack guard and the large stack of deep walks.

#include "base/Fehler.h"
#include "base/Stapel.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace {

// Recurses until the guard refuses, counting the levels.
[[gnu::noinline]] int Tiefe(int n, int& tiefste)
{
    volatile char platz[64] = {};
    tiefste = n;
    sim::StapelPruefen();
    return n < 100000000 ? Tiefe(n + 1, tiefste) + platz[0] : n;
}

int ErreichteTiefe()
{
    int tiefste = 0;
    try {
        Tiefe(0, tiefste);
        ADD_FAILURE() << "no refusal";
    } catch (const sim::EFehler& e) {
        EXPECT_STREQ(e.what(), "Modell zu tief verschachtelt");
    }
    return tiefste;
}

TEST(Stapel, TheGuardEndsRecursionWithAMessageOnEveryStack)
{
    // The main thread and a thread with a small stack each refuse at their own depth; neither
    // overflows.
    const int haupt = ErreichteTiefe();
    int faden = 0;
    pthread_attr_t attribute;
    pthread_attr_init(&attribute);
    pthread_attr_setstacksize(&attribute, 128 * 1024);
    pthread_t t;
    ASSERT_EQ(pthread_create(&t, &attribute, [](void* p) -> void* {
        *static_cast<int*>(p) = ErreichteTiefe();
        return nullptr;
    }, &faden), 0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attribute);
    EXPECT_GT(faden, 100);
    EXPECT_GT(haupt, 10 * faden);
    // The same depth again: the guard's limit belongs to the thread.
    EXPECT_EQ(ErreichteTiefe(), haupt);
}

TEST(Stapel, TheLargeStackLeavesRoomFarBeyondAThreadsStack)
{
    const std::size_t hier = sim::StapelRest();
    EXPECT_GT(hier, 0u);
    EXPECT_FALSE(sim::AufGrossemStapel());
    std::size_t dort = 0;
    sim::MitGrossemStapel([&] {
        EXPECT_TRUE(sim::AufGrossemStapel());
        dort = sim::StapelRest();
    });
    EXPECT_FALSE(sim::AufGrossemStapel());
    EXPECT_GT(dort, sim::GrosserStapel - 2 * sim::Stapelreserve);
    EXPECT_EQ(sim::StapelRest(), hier);
}

TEST(Stapel, ExceptionsOfTheTaskReachTheCallerAndNestedCallsRunInPlace)
{
    EXPECT_THROW(sim::MitGrossemStapel([] { throw sim::EFehler("innen"); }), sim::EFehler);
    int innen = 0;
    sim::MitGrossemStapel([&] {
        const void* aussen = __builtin_frame_address(0);
        sim::MitGrossemStapel([&] {
            // The same stack: the frame is just below the outer one.
            const auto abstand = static_cast<const char*>(aussen) - static_cast<const char*>(__builtin_frame_address(0));
            EXPECT_LT(abstand, 64 * 1024);
            ++innen;
        });
    });
    EXPECT_EQ(innen, 1);
}

} // namespace

#pragma once
// Recursion that follows the user's model (a value asked along a chain of blocks, a term built from
// a chain for the equations view) is as deep as the model. It must end in a message, never in a
// stack overflow, and a long chain should not fail merely because the thread's stack is small.
//
// StapelPruefen compares the current frame with a limit a reserve above the end of the thread's
// stack (found once per thread): every recursion through the model calls it once per level, and
// each level stays well within the reserve. MitGrossemStapel runs the run loop and the listing on a
// large stack of their own. It switches stacks on the same thread, not to another thread: the run
// loop processes the window's events between steps, and those belong to the thread that owns the
// windows.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace sim {

inline constexpr const char* ZuTiefVerschachtelt = "Modell zu tief verschachtelt";

namespace stapel_detail {
// The lowest frame address allowed on this thread; 0 until the thread first checks.
inline thread_local std::uintptr_t grenze = 0;
[[gnu::noinline]] void Nachpruefen(std::uintptr_t hier, const char* meldung);
} // namespace stapel_detail

// Raises EFehler(meldung) when less than the reserve is left on the stack.
[[gnu::always_inline]] inline void StapelPruefen(const char* meldung = ZuTiefVerschachtelt)
{
    const auto hier = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (hier < stapel_detail::grenze || stapel_detail::grenze == 0) stapel_detail::Nachpruefen(hier, meldung);
}

// The bytes left on this thread's stack before StapelPruefen refuses.
std::size_t StapelRest();

// The size of the stack MitGrossemStapel gives; the reserve StapelPruefen keeps on any stack.
inline constexpr std::size_t GrosserStapel = std::size_t{256} << 20;
inline constexpr std::size_t Stapelreserve = std::size_t{1} << 20;

// Runs `aufgabe` on a stack of GrosserStapel bytes (on this thread), or directly when it already
// runs on one or the memory for it cannot be had. Exceptions of `aufgabe` reach the caller.
void MitGrossemStapel(const std::function<void()>& aufgabe);

// True while this thread runs on a stack of MitGrossemStapel.
bool AufGrossemStapel();

} // namespace sim

#pragma once
// The small services the core asks of the program around it; the app implements them with Qt,
// the headless runner and the tests with plain code.

#include <cstdint>
#include <string>

namespace sim {

// Tells the user something (a refused rename, a failed command).
class TMeldungen {
public:
    virtual ~TMeldungen() = default;
    virtual void Meldung(const std::string& text) = 0;
};

// Event processing and the clock, for loops that run long (a run, a series of measurements).
class TEreignisse {
public:
    virtual ~TEreignisse() = default;
    // Process pending window messages (lets the user press Abbrechen or F7, repaints).
    virtual void NachrichtenVerarbeiten() = 0;
    // The single-step wait: process messages, and may block until one arrives (saves the CPU).
    virtual void NachrichtenAbwarten() { NachrichtenVerarbeiten(); }
    virtual void Schlafen(int millisekunden) = 0;
    // A monotonic clock in milliseconds (seeds, reports of the headless runner).
    virtual std::int64_t Uhr() = 0;
};

} // namespace sim

#pragma once
// What a measurement needs of the world around it: the clock, a sleep and the message pump of the
// user interface (so that the stop button works during a series), the memo of the measuring
// window that shows each value as it comes, and a message box for failures that end an action
// without an exception. The app implements it with Qt, the run loop's sensor
// blocks through their run, the tests with a fake clock.

#include <cstdint>
#include <string>

namespace sim {

class TMessUmgebung {
public:
    virtual ~TMessUmgebung() = default;
    // Process pending window messages (the measuring window's stop button sets MessAbbruch).
    virtual void NachrichtenVerarbeiten() {}
    // Real sleep unless overridden.
    virtual void Schlafen(int millisekunden);
    // A monotonic clock in milliseconds (the system tick count).
    virtual std::int64_t Uhr();
    // One line appended to "Memo1" of the measuring window.
    virtual void MemoZeile(const std::string& /*zeile*/) {}
    // A message shown to the user; without a window it goes to stderr.
    virtual void Meldung(const std::string& text);
};

// Real clock and sleep, no messages, no memo: for sensors nobody gave an environment.
TMessUmgebung& StandardMessUmgebung();

// The series abort flag, process-wide; set by the measuring window's stop button.
extern bool MessAbbruch;

// The pause between the readings of a series: slices of 200 ms with the messages processed after
// each, while their sum stays within `millisekunden` and MessAbbruch is false; then the remainder.
// Zero or negative: no pause. A series with an abort flag of its own passes that flag.
void Warten(TMessUmgebung& umgebung, int millisekunden, const bool& abbruch = MessAbbruch);

} // namespace sim

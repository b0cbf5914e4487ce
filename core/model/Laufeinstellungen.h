#pragma once
// The run settings of a model as the user types them beside the Start button: the time range and
// step width as texts (read when a run starts, with messages naming the field), real-time pacing,
// and the window's run switches. The first four are stored in the model file.

#include <functional>
#include <string>
#include <string_view>

namespace sim {

struct TLaufEinstellungen {
    std::string tAnfang = "0";             // "Zeitintervall:  Von"
    std::string tEnde = "10";              // "bis"
    std::string deltaT = "0.001";          // "Schrittweite deltaT ="
    bool Sekunden = false;                 // "Einheit=Sekunden"
    // Not stored with the model.
    bool GrafikNeu = true;                 // "Grafik immer neu"
    bool Debug = false;                    // "Debug ab (Step:F7)"
    std::string DebugAb = "0";             // the time from which the single-step mode begins

    bool operator==(const TLaufEinstellungen&) const = default;
};

// The three time fields of the settings, by the names of their edits.
enum class TLauffeld { deltaT, tAnfang, tEnde };
std::string_view FeldName(TLauffeld feld);               // "deltaTEdit", "TAnfangEdit", "TEndeEdit"
const std::string& FeldText(const TLaufEinstellungen& e, TLauffeld feld);
std::string& FeldText(TLaufEinstellungen& e, TLauffeld feld);

// The value of a time field. A text that is no number raises the message of LiesZahl naming the
// field; `fokus` is told the field first, so the window can put the cursor into it.
long double FeldLesen(const TLaufEinstellungen& e, TLauffeld feld,
                      const std::function<void(TLauffeld)>& fokus = {});

} // namespace sim

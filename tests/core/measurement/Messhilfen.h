#pragma once
// The measurement tests' fakes: an environment with a clock that only moves when the code sleeps or
// pumps messages (and that lets a simulated instrument act at those moments), a port clock that
// only moves while a port waits, model file children from a plain list, and the message of a
// failure.

#include "Testhilfen.h"

#include "measurement/CommPort.h"
#include "measurement/Messumgebung.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace messhilfen {

using namespace sim;

struct TFalscheUmgebung : TMessUmgebung {
    std::int64_t Zeit = 1000;
    int MsProPumpe = 0;                     // what a message pump costs on the clock
    std::vector<int> Schlaefe;
    std::vector<std::pair<std::int64_t, std::string>> Memo; // clock time and line
    std::vector<std::string> Meldungen;     // the message boxes shown
    int Pumpen = 0;
    std::function<void()> BeimSchlafen;     // the instrument's move while the code sleeps
    std::function<void()> BeimPumpen;       // a user action between readings

    void NachrichtenVerarbeiten() override
    {
        ++Pumpen;
        Zeit += MsProPumpe;
        if (BeimPumpen) BeimPumpen();
    }
    void Schlafen(int ms) override
    {
        Schlaefe.push_back(ms);
        Zeit += ms;
        if (BeimSchlafen) BeimSchlafen();
    }
    std::int64_t Uhr() override { return Zeit; }
    void MemoZeile(const std::string& zeile) override { Memo.emplace_back(Zeit, zeile); }
    void Meldung(const std::string& text) override { Meldungen.push_back(text); }
};

// A port's clock that moves only while the port waits: a wait with nothing to read jumps to its end,
// or to the next scheduled move of the instrument if that comes first. A move is expected to send
// bytes; those are waited for in real time (bounded), as the pseudo-terminal hands them on
// asynchronously.
struct TFalschePortZeit : TPortZeit {
    std::int64_t Zeit = 0;
    std::multimap<std::int64_t, std::function<void()>> Zuege; // clock time -> what the instrument does
    std::vector<int> Wartezeiten;                              // every wait the port asked for

    std::int64_t Jetzt() override { return Zeit; }
    int Warten(pollfd& p, int ms) override
    {
        Wartezeiten.push_back(ms);
        const std::int64_t ende = Zeit + std::max(ms, 0);
        for (;;) {
            bool gezogen = false;
            while (!Zuege.empty() && Zuege.begin()->first <= Zeit) {
                const auto zug = Zuege.begin()->second;
                Zuege.erase(Zuege.begin());
                zug();
                gezogen = true;
            }
            const int bereit = ::poll(&p, 1, gezogen ? 2000 : 0);
            if (bereit != 0) return bereit;
            if (Zuege.empty() || Zuege.begin()->first > ende) {
                Zeit = ende;
                return 0;
            }
            Zeit = Zuege.begin()->first;
        }
    }
};

using testhilfen::FehlerVon;
using testhilfen::TKinderliste;

// The children KindZeile wrote, back as (name, text) pairs ("    <name>text</name>").
inline std::vector<std::pair<std::string, std::string>> Kinder(const std::vector<std::string>& zeilen)
{
    std::vector<std::pair<std::string, std::string>> kinder;
    for (const std::string& z : zeilen) {
        const auto auf = z.find('<'), zu = z.find('>');
        const auto ende = z.rfind("</");
        kinder.emplace_back(z.substr(auf + 1, zu - auf - 1), z.substr(zu + 1, ende - zu - 1));
    }
    return kinder;
}

// Every test leaves the port table empty and the abort flag clear.
class MessTest : public ::testing::Test {
protected:
    void SetUp() override { MessAbbruch = false; }
    void TearDown() override
    {
        EXPECT_TRUE(PortTabelle().empty()) << "a test left a port in the table";
        MessAbbruch = false;
    }
};

} // namespace messhilfen

#include "measurement/Messumgebung.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace sim {

bool MessAbbruch = false;

void TMessUmgebung::Schlafen(int millisekunden)
{
    if (millisekunden > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
}

std::int64_t TMessUmgebung::Uhr()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TMessUmgebung::Meldung(const std::string& text) { std::cerr << text << '\n'; }

TMessUmgebung& StandardMessUmgebung()
{
    static TMessUmgebung umgebung;
    return umgebung;
}

void Warten(TMessUmgebung& umgebung, int millisekunden, const bool& abbruch)
{
    if (millisekunden <= 0) return;
    constexpr int Scheibe = 200;
    for (int summe = Scheibe; summe <= millisekunden && !abbruch; summe += Scheibe) {
        umgebung.Schlafen(Scheibe);
        umgebung.NachrichtenVerarbeiten();
    }
    if (millisekunden % Scheibe > 0 && !abbruch) umgebung.Schlafen(millisekunden % Scheibe);
}

} // namespace sim

#include "model/Laufeinstellungen.h"

#include "base/LiesZahl.h"

namespace sim {

namespace {

// LiesZahl's rules for a field of the main window.
class TEinstellungsfeld : public TZahlenfeld {
public:
    TEinstellungsfeld(TLauffeld feld, const std::string& text, const std::function<void(TLauffeld)>& fokus)
        : feld_(feld), text_(text), fokus_(fokus)
    {
    }
    std::string Name() const override { return std::string(FeldName(feld_)); }
    std::string Text() const override { return text_; }
    std::string FensterTitel() const override { return {}; }
    void FokusSetzen() override
    {
        if (fokus_) fokus_(feld_);
    }

private:
    TLauffeld feld_;
    const std::string& text_;
    const std::function<void(TLauffeld)>& fokus_;
};

} // namespace

std::string_view FeldName(TLauffeld feld)
{
    switch (feld) {
    case TLauffeld::deltaT: return "deltaTEdit";
    case TLauffeld::tAnfang: return "TAnfangEdit";
    case TLauffeld::tEnde: return "TEndeEdit";
    }
    return {};
}

const std::string& FeldText(const TLaufEinstellungen& e, TLauffeld feld)
{
    return feld == TLauffeld::deltaT ? e.deltaT : feld == TLauffeld::tAnfang ? e.tAnfang : e.tEnde;
}

std::string& FeldText(TLaufEinstellungen& e, TLauffeld feld)
{
    return feld == TLauffeld::deltaT ? e.deltaT : feld == TLauffeld::tAnfang ? e.tAnfang : e.tEnde;
}

long double FeldLesen(const TLaufEinstellungen& e, TLauffeld feld, const std::function<void(TLauffeld)>& fokus)
{
    TEinstellungsfeld f(feld, FeldText(e, feld), fokus);
    return LiesZahl(f);
}

} // namespace sim

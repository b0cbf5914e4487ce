#pragma once
// Reading a number from an edit field of a window, with the German messages that name the field.

#include <string>
#include <string_view>

namespace sim {

// What LiesZahl needs of an edit field; the app implements it over a line edit, tests with a fake.
class TZahlenfeld {
public:
    virtual ~TZahlenfeld() = default;
    virtual std::string Name() const = 0;         // component name, for example "deltaTEdit"
    virtual std::string Text() const = 0;
    virtual std::string FensterTitel() const = 0; // caption of its window; empty on the main window
    virtual void FokusSetzen() = 0;               // give the field the input focus if it can take it
};

// The value of the field; raises EFehler with the field's name (the component name minus a
// trailing "Edit", plus " in " + caption off the main window) and focuses the field first.
long double LiesZahl(TZahlenfeld& feld);

// The message LiesZahl raises for `text`, or an empty text when it reads as a number.
std::string LiesZahlMeldung(std::string_view name, std::string_view text, std::string_view fensterTitel);

} // namespace sim

#pragma once
// The number-field interface of the core over a Qt line edit.

#include "base/LiesZahl.h"

#include <QPointer>

class QLineEdit;

namespace simapp {

// A widget with this property set to true counts as a form of its own even when embedded.
inline constexpr const char* FormularEigenschaft = "simFormular";
// The main window carries this property: its fields name no window in messages.
inline constexpr const char* HauptfensterEigenschaft = "simHauptfenster";

class TQtZahlenfeld : public sim::TZahlenfeld {
public:
    explicit TQtZahlenfeld(QLineEdit* edit);

    std::string Name() const override;         // the edit's objectName, e.g. "deltaTEdit"
    std::string Text() const override;         // UTF-8
    std::string FensterTitel() const override; // empty on the main window, else its window's caption
    void FokusSetzen() override;               // only when the edit is enabled and shown

private:
    QPointer<QLineEdit> edit_;
};

// LiesZahl on a line edit.
long double LiesZahl(QLineEdit* edit);

} // namespace simapp

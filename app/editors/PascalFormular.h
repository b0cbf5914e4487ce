#pragma once
// The Pascal window: a larger editor for the program of a Pascal function block. "Quelltext
// übernehmen" gives the edited block the window's text; "Abbrechen" only closes the window.

#include "pascal/PascalFunktion.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace sim {
class TDokument;
}

namespace simapp {

class TPascalFormular : public QWidget, public sim::TPascalFenster {
    Q_OBJECT
public:
    // A window of its own, owned by `eltern`; it is the Pascal window of `dokument` while it lives.
    explicit TPascalFormular(sim::TDokument& dokument, QWidget* eltern = nullptr);
    ~TPascalFormular() override;

    // sim::TPascalFenster
    bool Sichtbar() const override { return isVisible(); }
    void QuelltextSetzen(const std::string& text) override;
    void Zeigen() override;

    QPlainTextEdit* QuelltextMemo;
    QPushButton* UebernehmenButton;
    QPushButton* AbbrechenButton;

    void UebernehmenButtonClick();
    void AbbrechenButtonClick();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    sim::TDokument& dokument_;
};

} // namespace simapp

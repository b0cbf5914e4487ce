#pragma once
// The identifier dialog "Bezeichner wählen", opened from a block's title bar (or for a graphics
// window's caption). The typed text is cleaned as Pascal source is: line breaks become blanks,
// comments go, the ends are trimmed.

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace sim {
class TBauElement;
class TDokument;
} // namespace sim

namespace simapp {

class TBezeichnerWaehlenFormular : public QDialog {
    Q_OBJECT
public:
    explicit TBezeichnerWaehlenFormular(QWidget* eltern = nullptr);

    // For a block's title: OK renames it, an edit of `dokument`.
    void Oeffnen(sim::TDokument& dokument, sim::TBauElement& block, QPoint position);
    // For any other target (a graphics window's caption): `umbenennen` applies the cleaned text
    // and says whether it was accepted.
    void Oeffnen(const std::string& aktuell, std::function<bool(const std::string&)> umbenennen, QPoint position);
    sim::TBauElement* Block() const { return block_; }
    // The block is about to be destroyed: the dialog lets go of it and closes.
    void ZielEntfernt(const sim::TBauElement& block);

    std::function<bool()> Gesperrt;                   // as in the properties window
    std::function<void(sim::TBauElement&)> Angewendet;

    QLineEdit* BezeichnerEdit;
    QPushButton* OKButton;
    QPushButton* CancelButton;

private:
    void OKButtonClick();

    std::function<bool(const std::string&)> umbenennen_;
    sim::TBauElement* block_ = nullptr;
};

} // namespace simapp

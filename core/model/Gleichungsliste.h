#pragma once
// Where blocks write their lines of the equations listing. The listing writer implements it; a
// block's Ausgeben adds its line(s) in circuit order.

#include <string>

namespace sim {

class TGleichungsListe {
public:
    virtual ~TGleichungsListe() = default;
    // One line of plain text (the base form "K1 = 5" of blocks without a formula of their own).
    virtual void Textzeile(const std::string& zeile) = 0;
};

} // namespace sim

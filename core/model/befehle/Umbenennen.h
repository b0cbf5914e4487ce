#pragma once
// A block gets another identifier, with the circuit's checks (refused with their message), and
// the formulas and value lists that name it follow: one edit, taken back as one.

#include "model/Befehl.h"
#include "model/befehle/Blockgeometrie.h"

#include <string>
#include <vector>

namespace sim {

class TBauElement;
class TEditierbaresElement;
class TSchaltung;

// Refuses, with its message through the circuit, an identifier that no formula could name
// (blanks, commas, apostrophes, brackets, operator signs); true when `neu` may be typed.
bool BezeichnerEingabePruefen(TSchaltung& schaltung, const std::string& neu);

// The texts of the blocks that use a renamed block, rewritten from its old names to its new ones
// (the identifier as a whole word, "A1.2" for further outputs, further names such as record
// fields) and back. A block uses the renamed one when one of its inputs reads it, or when the
// renamed block's values are named values formulas read (constants, sliders, records).
class TVerweiseNachfuehren {
public:
    // Before the rename: the names the block has now.
    void Vorher(const TBauElement& block);
    // After the accepted rename: rewrites the texts that named the old names.
    void Nachher(TSchaltung& schaltung, const TBauElement& block);
    void Zuruecknehmen();
    void Wiederholen();

private:
    struct TText {
        TEditierbaresElement* block;
        std::string alt, neu;
        TBlockgeometrie geometrieVorher, geometrieNachher;
    };
    std::vector<std::string> vorher_;
    std::vector<TText> texte_;
};

class TUmbenennen : public TBefehl {
public:
    TUmbenennen(TBauElement& block, std::string neu);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    std::string alt_, neu_;
    TVerweiseNachfuehren verweise_;
};

} // namespace sim

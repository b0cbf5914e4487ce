#pragma once
// The choice of a sensor block as one undoable edit. A block's stand is the texts of its boxes
// and the model file children of its sensor; setting a stand makes the sensor anew from them, as
// reading the model file does, so that undo and redo never keep a sensor (and the port it holds)
// alive outside the block.

#include "model/Befehl.h"
#include "model/Gespeichert.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

class TBauElement;

struct TSensorstand {
    std::vector<std::string> Texte;   // the boxes' texts
    std::vector<std::string> Zeilen;  // the sensor's children as the model file has them
    bool operator==(const TSensorstand&) const = default;
};

// A block with a stand.
class TSensorwahl {
public:
    virtual ~TSensorwahl() = default;
    virtual TSensorstand Stand() const = 0;
    virtual void StandSetzen(const TSensorstand& stand) = 0;
};

// Children lines written by KindZeile, read back (the XML character references resolved).
class TKinderzeilen : public TGespeicherteKinder {
public:
    explicit TKinderzeilen(const std::vector<std::string>& zeilen);
    bool Hat(std::string_view name) const override;
    std::string Text(std::string_view name) const override;
    std::vector<std::string> Alle(std::string_view name) const override;

private:
    std::vector<std::pair<std::string, std::string>> kinder_;
};

// `waehlen` changes the block's choice; undo and redo set the stands before and after it. Not
// kept when the stand stayed the same.
class TSensorWechsel : public TBefehl {
public:
    TSensorWechsel(TBauElement& block, std::function<void()> waehlen);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TSensorwahl& Wahl() const;

    TBauElement* block_;
    std::function<void()> waehlen_;
    TSensorstand vorher_, nachher_;
};

} // namespace sim

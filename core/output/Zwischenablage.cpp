#include "output/Zwischenablage.h"

#include "base/Textteile.h"

#include <algorithm>

namespace sim {

namespace {

class TSpeicherablage : public TZwischenablage {
public:
    bool HatText() const override { return hat_; }
    std::string Text() const override { return text_; }
    void SetzeText(const std::string& text) override
    {
        text_ = text;
        hat_ = true;
    }

private:
    std::string text_;
    bool hat_ = false;
};

TSpeicherablage& Speicherablage()
{
    static TSpeicherablage ablage;
    return ablage;
}

TZwischenablage* installiert = nullptr;

} // namespace

TZwischenablage& Zwischenablage() { return installiert ? *installiert : Speicherablage(); }

void ZwischenablageSetzen(TZwischenablage* ablage) { installiert = ablage; }

std::string TeilgitterAlsText(const TSubGrid& zellen)
{
    std::string text;
    for (int r = 0; r < zellen.Zeilen(); ++r) {
        for (int c = 0; c < zellen.Spalten(); ++c) {
            if (c > 0) text += '\t';
            text += zellen(c, r);
        }
        text += "\r\n";
    }
    return text;
}

TSubGrid TextAlsTeilgitter(std::string_view eingabe)
{
    std::string text(eingabe);
    if (text.find('\t') == std::string::npos) std::replace(text.begin(), text.end(), ' ', '\t');

    std::vector<std::vector<std::string>> zeilen;
    for (std::string_view zeile : Zeilen(text)) zeilen.push_back(Teilen(zeile, '\t'));

    std::size_t breite = 0;
    for (const auto& z : zeilen) breite = std::max(breite, z.size());
    TSubGrid zellen(static_cast<int>(breite), static_cast<int>(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c) zellen(static_cast<int>(c), static_cast<int>(r)) = zeilen[r][c];
    return zellen;
}

} // namespace sim

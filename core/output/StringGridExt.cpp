#include "output/StringGridExt.h"

#include "base/Textteile.h"
#include "output/Zwischenablage.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

TZellbreite& Messer()
{
    static TZellbreite messen;
    return messen;
}

int Zeichenzahl(const std::string& text)   // UTF-8 code points
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const std::string leer;

} // namespace

void ZellbreiteSetzen(TZellbreite messen) { Messer() = std::move(messen); }

int Zellbreite(const std::string& text) { return Messer() ? Messer()(text) : 7 * Zeichenzahl(text); }

TStringGridExt::TSammeln::~TSammeln()
{
    if (--gitter_.sammeln_ == 0 && gitter_.neu_) {
        gitter_.neu_ = false;
        if (gitter_.beobachter_) gitter_.beobachter_->NeuAufgebaut();
    }
}

TStringGridExt::TStringGridExt(int spalten, int zeilen)
{
    SetColCount(spalten);
    SetRowCount(zeilen);
}

TStringGridExt::~TStringGridExt()
{
    if (Rueckgaengig().Gitter == this) Rueckgaengig().Vergessen();
}

void TStringGridExt::Neu()
{
    if (sammeln_ > 0)
        neu_ = true;
    else if (beobachter_)
        beobachter_->NeuAufgebaut();
}

void TStringGridExt::Teilweise(void (TGitterBeobachter::*meldung)())
{
    if (sammeln_ > 0)
        neu_ = true;
    else if (beobachter_)
        (beobachter_->*meldung)();
}

void TStringGridExt::SetColCount(int n)
{
    n = std::max(n, 1);
    zellen_.resize(static_cast<std::size_t>(n), std::vector<std::string>(static_cast<std::size_t>(zeilen_)));
    breiten_.resize(static_cast<std::size_t>(n), DefaultColWidth);
    auswahl_.Left = std::min(auswahl_.Left, n - 1);
    auswahl_.Right = std::min(auswahl_.Right, n - 1);
    Neu();
}

void TStringGridExt::SetRowCount(int n)
{
    n = std::max(n, 1);
    zeilen_ = n;
    for (auto& spalte : zellen_) spalte.resize(static_cast<std::size_t>(n));
    auswahl_.Top = std::min(auswahl_.Top, n - 1);
    auswahl_.Bottom = std::min(auswahl_.Bottom, n - 1);
    obersteZeile_ = std::min(obersteZeile_, n - 1);
    Neu();
}

void TStringGridExt::SetFixedRows(int n)
{
    FixedRows = std::clamp(n, 0, RowCount() - 1);
    Neu();
}

void TStringGridExt::SetDefaultColWidth(int breite)
{
    DefaultColWidth = breite;
    std::fill(breiten_.begin(), breiten_.end(), breite);
    Teilweise(&TGitterBeobachter::SpaltenbreitenGeaendert);
}

int TStringGridExt::ColWidth(int spalte) const { return breiten_.at(static_cast<std::size_t>(spalte)); }

void TStringGridExt::SetColWidth(int spalte, int breite)
{
    int& alt = breiten_.at(static_cast<std::size_t>(spalte));
    if (alt == breite) return;
    alt = breite;
    Teilweise(&TGitterBeobachter::SpaltenbreitenGeaendert);
}

const std::string& TStringGridExt::Cells(int spalte, int zeile) const
{
    if (spalte < 0 || spalte >= ColCount() || zeile < 0 || zeile >= RowCount()) return leer;
    return zellen_[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
}

void TStringGridExt::SetCells(int spalte, int zeile, const std::string& text)
{
    if (spalte < 0 || spalte >= ColCount() || zeile < 0 || zeile >= RowCount()) return;
    std::string& zelle = zellen_[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
    if (zelle == text) return;
    zelle = text;
    if (sammeln_ > 0)
        neu_ = true;
    else if (beobachter_)
        beobachter_->ZelleGeaendert(spalte, zeile);
}

void TStringGridExt::SetSelection(const TGitterRechteck& r)
{
    if (auswahl_ == r) return;
    auswahl_ = r;
    Teilweise(&TGitterBeobachter::AuswahlGeaendert);
}

void TStringGridExt::SetTopRow(int zeile)
{
    obersteZeile_ = std::clamp(zeile, std::min(FixedRows, RowCount() - 1), RowCount() - 1);
    if (beobachter_) beobachter_->ObersteZeileGeaendert(obersteZeile_);
}

// --- cell interface ---

void TStringGridExt::AutoSize()
{
    TSammeln sammeln(*this);
    for (int c = 0; c < ColCount(); ++c) {
        int breitest = 0;
        for (const std::string& text : zellen_[static_cast<std::size_t>(c)])
            if (!text.empty()) breitest = std::max(breitest, Zellbreite(text));
        SetColWidth(c, std::min(std::max(DefaultColWidth - 30, breitest), 120) + 5);
    }
}

void TStringGridExt::Select(int links, int oben, int rechts, int unten)
{
    SetSelection({Col(links), Row(oben), Col(rechts), Row(unten)});
}

TGitterRechteck TStringGridExt::SelectionExt() const { return auswahl_; }

std::string TStringGridExt::GetZelle(int spalte, int zeile) const { return Cells(Col(spalte), Row(zeile)); }

void TStringGridExt::SetZelle(int spalte, int zeile, const std::string& text) { SetCells(Col(spalte), Row(zeile), text); }

// --- operations ---

TStringGridExt::TAusdehnung TStringGridExt::MaxColRow() const
{
    TAusdehnung a;
    for (int c = 0; c < GetColCountExt(); ++c)
        for (int r = 0; r < GetRowCountExt(); ++r)
            if (!GetZelle(c, r).empty()) {
                a.Spalten = std::max(a.Spalten, c + 1);
                a.Zeilen = std::max(a.Zeilen, r + 1);
            }
    return a;
}

TGitterRechteck TStringGridExt::Benutzt() const
{
    const TAusdehnung a = MaxColRow();
    return {0, 0, a.Spalten - 1, a.Zeilen - 1};
}

void TStringGridExt::Clear()
{
    TSammeln sammeln(*this);
    for (auto& spalte : zellen_)
        for (auto& zelle : spalte) zelle.clear();
    Neu();
    Select(0, 0, 0, 0);
    Geaendert = false;
}

void TStringGridExt::ClearR(const TGitterRechteck& r)
{
    TSammeln sammeln(*this);
    for (int c = r.Left; c <= r.Right; ++c)
        for (int z = r.Top; z <= r.Bottom; ++z) SetZelle(c, z, "");
}

std::string TStringGridExt::CellsToStr() const
{
    const TAusdehnung a = MaxColRow();
    std::string text;
    for (int r = 0; r < a.Zeilen; ++r) {
        if (r > 0) text += '|';
        for (int c = 0; c < a.Spalten; ++c) {
            if (c > 0) text += ';';
            text += GetZelle(c, r);
        }
    }
    return text;
}

void TStringGridExt::StrToCells(const std::string& text)
{
    TSammeln sammeln(*this);
    Clear();
    std::vector<std::vector<std::string>> zeilen;
    std::size_t breite = 0;
    for (const std::string& zeile : Teilen(text, '|')) {
        zeilen.push_back(Teilen(zeile, ';'));
        breite = std::max(breite, zeilen.back().size());
    }
    if (static_cast<int>(breite) > GetColCountExt()) SetColCountExt(static_cast<int>(breite));
    if (static_cast<int>(zeilen.size()) > GetRowCountExt()) SetRowCountExt(static_cast<int>(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c) SetZelle(static_cast<int>(c), static_cast<int>(r), zeilen[r][c]);
    Geaendert = false;
    AutoSize();
}

TSubGrid TStringGridExt::Bereich(const TGitterRechteck& r) const
{
    TSubGrid zellen(r.Breite(), r.Hoehe());
    for (int c = 0; c < r.Breite(); ++c)
        for (int z = 0; z < r.Hoehe(); ++z) zellen(c, z) = GetZelle(r.Left + c, r.Top + z);
    return zellen;
}

void TStringGridExt::Copy(const TGitterRechteck& r)
{
    if (r.Valid()) Kopierpuffer() = Bereich(r);
}

void TStringGridExt::Merken(const std::string& art)
{
    TRueckgaengig& satz = Rueckgaengig();
    satz.Vergessen();
    satz.Art = art;
    satz.Gitter = this;
}

void TStringGridExt::Sichern(const TGitterRechteck& r)
{
    Merken("clear");
    Rueckgaengig().Zellen = Bereich(r);
}

void TStringGridExt::Einsetzen(const TSubGrid& zellen, int spalte, int zeile)
{
    TSammeln sammeln(*this);
    if (spalte + zellen.Spalten() > GetColCountExt()) SetColCountExt(spalte + zellen.Spalten());
    if (zeile + zellen.Zeilen() > GetRowCountExt()) SetRowCountExt(zeile + zellen.Zeilen());
    for (int c = 0; c < zellen.Spalten(); ++c)
        for (int z = 0; z < zellen.Zeilen(); ++z) SetZelle(spalte + c, zeile + z, zellen(c, z));
}

void TStringGridExt::Paste(int spalte, int zeile)
{
    const TSubGrid& puffer = Kopierpuffer();
    if (puffer.Leer()) return;
    TSammeln sammeln(*this);
    Sichern({spalte, zeile, spalte + puffer.Spalten() - 1, zeile + puffer.Zeilen() - 1});
    Einsetzen(puffer, spalte, zeile);
    Geaendert = true;
    AutoSize();
}

void TStringGridExt::TempGridToClipBoard() const { Zwischenablage().SetzeText(TeilgitterAlsText(Kopierpuffer())); }

void TStringGridExt::ClipBoardToTempGrid() const
{
    if (Zwischenablage().HatText()) Kopierpuffer() = TextAlsTeilgitter(Zwischenablage().Text());
}

void TStringGridExt::InsertRowsBefore(int zeile, int anzahl)
{
    if (anzahl <= 0) return;
    TSammeln sammeln(*this);
    const int alt = GetRowCountExt();
    zeile = std::clamp(zeile, 0, alt);
    SetRowCountExt(alt + anzahl);
    for (int c = 0; c < GetColCountExt(); ++c) {
        for (int r = alt + anzahl - 1; r >= zeile + anzahl; --r) SetZelle(c, r, GetZelle(c, r - anzahl));
        for (int r = zeile; r < zeile + anzahl; ++r) SetZelle(c, r, "");
    }
    Merken("insert");
    Rueckgaengig().Zeile = zeile;
    Rueckgaengig().Anzahl = anzahl;
}

void TStringGridExt::DeleteRows(int oben, int unten)
{
    const int alt = GetRowCountExt();
    oben = std::max(oben, 0);
    unten = std::min(unten, alt - 1);
    if (unten < oben) return;
    TSammeln sammeln(*this);
    const int anzahl = unten - oben + 1;
    for (int c = 0; c < GetColCountExt(); ++c)
        for (int r = oben; r < alt - anzahl; ++r) SetZelle(c, r, GetZelle(c, r + anzahl));
    ClearR({0, std::max(alt - anzahl, 0), GetColCountExt() - 1, alt - 1});   // what stays when the grid cannot shrink further
    SetRowCountExt(std::max(alt - anzahl, 1));
}

// --- commands ---

void TStringGridExt::KopierenClick()
{
    Copy(SelectionExt());
    TempGridToClipBoard();
}

void TStringGridExt::AusschneidenClick()
{
    TSammeln sammeln(*this);
    KopierenClick();
    const TGitterRechteck r = SelectionExt();
    Sichern(r);
    ClearR(r);
    Geaendert = true;
}

void TStringGridExt::EinfuegenOberhalbClick()
{
    if (!Zwischenablage().HatText()) return;
    ClipBoardToTempGrid();
    const int anzahl = Kopierpuffer().Zeilen();
    if (anzahl == 0) return;
    TSammeln sammeln(*this);
    const TGitterRechteck r = SelectionExt();
    InsertRowsBefore(r.Top, anzahl);
    Paste(r.Left, r.Top);
    Merken("insert");   // undo takes the new rows away again, pasted cells and all
    Rueckgaengig().Zeile = r.Top;
    Rueckgaengig().Anzahl = anzahl;
}

void TStringGridExt::UeberschreibenClick()
{
    if (!Zwischenablage().HatText()) return;
    ClipBoardToTempGrid();
    const TGitterRechteck r = SelectionExt();
    Paste(r.Left, r.Top);
}

void TStringGridExt::ZeileUnterhalbEinfuegenClick()
{
    InsertRowsBefore(SelectionExt().Top + 1, 1);
    Geaendert = true;
}

void TStringGridExt::LoeschenClick()
{
    TSammeln sammeln(*this);
    const TGitterRechteck r = SelectionExt();
    Sichern(r);
    ClearR(r);
    Geaendert = true;
}

void TStringGridExt::AllesLoeschenClick()
{
    TSammeln sammeln(*this);
    Sichern({0, 0, GetColCountExt() - 1, GetRowCountExt() - 1});
    Clear();
    Geaendert = true;
}

void TStringGridExt::MarkierteZeilenEntfernenClick()
{
    const TGitterRechteck r = SelectionExt();
    const int oben = std::max(r.Top, 0), unten = std::min(r.Bottom, GetRowCountExt() - 1);
    if (unten < oben) return;
    TSammeln sammeln(*this);
    Merken("delete");
    TRueckgaengig& satz = Rueckgaengig();
    satz.Zellen = Bereich({0, oben, GetColCountExt() - 1, unten});
    satz.Zeile = oben;
    const int vorher = GetRowCountExt();
    DeleteRows(oben, unten);
    // The grid keeps one row when every row goes: undo inserts only the rows that vanished, and
    // the saved cells cover the kept one.
    satz.Anzahl = vorher - GetRowCountExt();
    Geaendert = true;
}

void TStringGridExt::Spiegeln(const TGitterRechteck& r, bool vertikal)
{
    TSammeln sammeln(*this);
    const TSubGrid alt = Bereich(r);
    for (int c = 0; c < r.Breite(); ++c)
        for (int z = 0; z < r.Hoehe(); ++z)
            SetZelle(r.Left + c, r.Top + z, vertikal ? alt(c, r.Hoehe() - 1 - z) : alt(r.Breite() - 1 - c, z));
}

void TStringGridExt::Transponieren(const TGitterRechteck& r)
{
    TSammeln sammeln(*this);
    const TSubGrid alt = Bereich(r);
    ClearR(r);
    TSubGrid neu(alt.Zeilen(), alt.Spalten());
    for (int c = 0; c < alt.Spalten(); ++c)
        for (int z = 0; z < alt.Zeilen(); ++z) neu(z, c) = alt(c, z);
    Einsetzen(neu, r.Left, r.Top);
}

// The transformations remember the area they worked on: undo repeats them on that same area
// (the used area itself may have changed, for example when mirroring moved an empty row last).
void TStringGridExt::SpiegelnVertikalClick()
{
    const TGitterRechteck r = Benutzt();
    if (!r.Valid()) return;
    Spiegeln(r, true);
    Merken("spiegeln vertikal");
    Rueckgaengig().Bereich = r;
}

void TStringGridExt::SpiegelnHorizontalClick()
{
    const TGitterRechteck r = Benutzt();
    if (!r.Valid()) return;
    Spiegeln(r, false);
    Merken("spiegeln horizontal");
    Rueckgaengig().Bereich = r;
}

void TStringGridExt::TransponierenClick()
{
    const TGitterRechteck r = Benutzt();
    if (!r.Valid()) return;
    Transponieren(r);
    Merken("transponieren");
    Rueckgaengig().Bereich = {r.Left, r.Top, r.Left + r.Hoehe() - 1, r.Top + r.Breite() - 1};
}

void TStringGridExt::AllesAuswaehlenClick()
{
    Select(0, 0, GetColCountExt() - 1, GetRowCountExt() - 1);
    if (Rueckgaengig().Gitter == this) Rueckgaengig().Vergessen();
}

void TStringGridExt::UndoClick()
{
    TRueckgaengig satz = std::move(Rueckgaengig());
    Rueckgaengig().Vergessen();
    if (satz.Gitter != this || satz.Art.empty()) {
        Rueckgaengig() = std::move(satz);   // another grid's change stays undoable there
        return;
    }
    TSammeln sammeln(*this);
    if (satz.Art == "clear") {
        const TGitterRechteck r = SelectionExt();
        Einsetzen(satz.Zellen, r.Left, r.Top);
    } else if (satz.Art == "insert") {
        DeleteRows(satz.Zeile, satz.Zeile + satz.Anzahl - 1);
    } else if (satz.Art == "delete") {
        InsertRowsBefore(satz.Zeile, satz.Anzahl);
        Einsetzen(satz.Zellen, 0, satz.Zeile);
    } else if (satz.Art == "spiegeln vertikal") {
        Spiegeln(satz.Bereich, true);
    } else if (satz.Art == "spiegeln horizontal") {
        Spiegeln(satz.Bereich, false);
    } else if (satz.Art == "transponieren") {
        const TGitterRechteck& r = satz.Bereich;
        Transponieren(r);
    }
    Rueckgaengig().Vergessen();   // InsertRowsBefore made a record of its own
    Geaendert = true;
}

} // namespace sim

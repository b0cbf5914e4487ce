#include "model/Element.h"

#include "base/Dateiwerte.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"
#include "base/Umwandlung.h"
#include "base/Dateiwerte.h"
#include "expressions/Variable.h"
#include "model/Gespeichert.h"

#include <algorithm>

namespace sim {

// ---- connectors ----

TAnschluss::TAnschluss(TBauElement& block, int nummer)
    : Nummer(nummer), Breite(Skaliere(6)), Hoehe(Massstab().HoeheO), block_(&block)
{
    Oben = 15;
    Links = block.Breite - Breite - 2;
}

TEingang::TEingang(TBauElement& block, int nummer) : TAnschluss(block, nummer) { Platzieren(); }

// An input destroyed while still wired (a parked connector, a removed input) must not stay in its
// source's list of consumers, which is followed when the source is drawn or destroyed.
TEingang::~TEingang() { Loesen(); }

void TEingang::Loesen()
{
    if (quelle_ == nullptr) return;
    auto& ziele = quelle_->ziele_;
    ziele.erase(std::remove(ziele.begin(), ziele.end(), this), ziele.end());
    if (ziele.empty()) quelle_->Besitzer().AusgangBenutzt[static_cast<std::size_t>(quelle_->Nummer)] = false;
    quelle_ = nullptr;
    VerdrahtungGeaendert();
}

void TEingang::Platzieren()
{
    Links = 1;
    Oben = Skaliere(15 * Nummer);
}

TAusgang::TAusgang(TBauElement& block, int nummer) : TAnschluss(block, nummer) { Platzieren(); }

TAusgang::~TAusgang()
{
    // The consumers' wires end here; their inputs become open.
    for (TEingang* ziel : ziele_) ziel->quelle_ = nullptr;
    VerdrahtungGeaendert();
    // A removed output leaves no used-mark behind for the output that may later take its number;
    // a successor already in its place keeps the mark of its own wires.
    const auto nummer = static_cast<std::size_t>(Nummer);
    if (!ziele_.empty() && nummer < block_->Ausgaenge.size()) {
        const TAusgang* nachfolger = block_->Ausgaenge[nummer].get();
        block_->AusgangBenutzt[nummer] = nachfolger != nullptr && nachfolger != this && !nachfolger->ziele_.empty();
    }
}

void TAusgang::Platzieren()
{
    Links = block_->Breite - Skaliere(8);
    Oben = Skaliere(15 * Nummer);
}

std::string TAusgang::Ausgangsname() const { return block_->AusgangsnameVon(Nummer); }

// ---- TElementBasis, TElement ----

TElementBasis::TElementBasis(int typ, int x, int y, const std::string& bezeichner)
    : Typ(typ), MinBreite(Skaliere(75)), MinHoehe(Skaliere(50)), Links(x), Oben(y)
{
    Breite = MinBreite;
    Hoehe = MinHoehe;
    TypLabel.Typname = sim::Typname(typ);
    TypLabel.Bezeichner = bezeichner;
    TypLabel.SchriftGroesse = Massstab().SchriftGroesse;
    TypLabel.Hoehe = Massstab().HoeheO;
    TypLabel.Normal();
}

void TElementBasis::SetzeGrundgroesse(int w, int h)
{
    GrundBreite = w;
    GrundHoehe = h;
    MinBreite = Skaliere(w);
    MinHoehe = Skaliere(h);
    Breite = MinBreite;
    Hoehe = MinHoehe;
    Resizing();
}

std::string TElementBasis::GetBezeichner() const { return TypLabel.Bezeichner; }

TElement::TElement(int typ, int x, int y, const std::string& bezeichner) : TElementBasis(typ, x, y, bezeichner) {}

void TElement::Init()
{
    A[1] = 0;
    Eingeordnet = false;
}

void TElement::Beenden() {}

bool TElement::SetztVoraus(const TElementBasis* other) const { return other == this; }

bool TElement::CanRandomAccess(int) { return false; }

void TElement::Ausgeben(TGleichungsListe& liste) { liste.Textzeile(GetBezeichner() + " = " + ZahlAlsText(A[1])); }

TTermZeiger TElement::AusgangsTerm() const { return std::make_unique<TVariable>(GetBezeichner(), -1); }

long double TElement::GetA() { return A[1]; }

long double TElement::GetA2() { return A[2]; }

long double TElement::GetfutA(int) { return A[1]; }

// ---- TBauElement ----

TBauElement::TBauElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner)
    : TElement(typ, x, y, bezeichner)
{
    Hilfekontext = 1001;
    for (int i = 0; i < eingaenge; ++i) NeuerEingang();
    for (int i = 0; i < ausgaenge; ++i) NeuerAusgang();
}

TBauElement::~TBauElement()
{
    // Outputs first: their consumers (possibly our own inputs) become open; then our inputs leave
    // their sources, whose AusgangBenutzt follow.
    for (auto& a : Ausgaenge) a.reset();
    for (auto& e : Eingaenge)
        if (e) Trennen(e->Nummer);
}

void TBauElement::Init()
{
    bool benutzt = false;
    for (int i = 1; i <= AnzahlAusgaenge; ++i) benutzt = benutzt || AusgangBenutzt[static_cast<std::size_t>(i)];
    if (benutzt)
        for (int j = 1; j <= AnzahlEingaenge; ++j)
            if (Eingaenge[static_cast<std::size_t>(j)]->Offen()) EingangOffen(j);
    TElement::Init();
}

void TBauElement::AnschluesseLayout()
{
    for (int i = 1; i <= AnzahlAusgaenge; ++i) {
        TAusgang& a = *Ausgaenge[static_cast<std::size_t>(i)];
        a.Links = Breite - Skaliere(8);
        a.Oben = Skaliere(15 * i);
    }
    for (int j = 1; j <= AnzahlEingaenge; ++j) Eingaenge[static_cast<std::size_t>(j)]->Oben = Skaliere(15 * j);
    // The labels follow the font size: the connectors' "o" and the title are a text line high
    // (their widths are the app's, measured from the text).
    for (auto& e : Eingaenge)
        if (e) e->Hoehe = Massstab().HoeheO;
    for (auto& a : Ausgaenge)
        if (a) a->Hoehe = Massstab().HoeheO;
    TypLabel.SchriftGroesse = Massstab().SchriftGroesse;
    TypLabel.Hoehe = Massstab().HoeheO;
}

void TBauElement::Resizing() { AnschluesseLayout(); }

void TBauElement::Store(std::vector<std::string>& zeilen) const
{
    std::string zeile = "  <" + XmlName(Typ) + " Typ=\"" + std::to_string(Typ) + "\" Bezeichner=\"" + XmlAttributMaskiert(TypLabel.Bezeichner) +
                        "\" X=\"" + std::to_string(Links) + "\" Y=\"" + std::to_string(Oben) + "\"";
    if (Breite > MinBreite) zeile += " Width=\"" + std::to_string(Breite) + "\"";
    if (Hoehe > MinHoeheBeimLaden()) zeile += " Height=\"" + std::to_string(Hoehe) + "\"";
    zeilen.push_back(zeile + ">");
}

void TBauElement::Verbinden(int index, TAusgang* quelle)
{
    if (index < 1 || index > AnzahlEingaenge || quelle == nullptr) return;
    const bool geprueft = Schaltung != nullptr && Schaltung->VerdrahtungGeprueft();
    if (!geprueft && quelle->Besitzer().SetztVoraus(this)) SelbstVoraussetzung();
    VerbindenOhnePruefung(index, quelle);
}

void TBauElement::VerbindenOhnePruefung(int index, TAusgang* quelle)
{
    if (index < 1 || index > AnzahlEingaenge || quelle == nullptr) return;
    TEingang& eingang = *Eingaenge[static_cast<std::size_t>(index)];
    if (eingang.quelle_ == quelle) return;
    Trennen(index); // a new connection replaces the old one
    eingang.quelle_ = quelle;
    quelle->ziele_.push_back(&eingang);
    quelle->Besitzer().AusgangBenutzt[static_cast<std::size_t>(quelle->Nummer)] = true;
    VerdrahtungGeaendert();
}

void TBauElement::Trennen(int index)
{
    if (index < 1 || index > MaxEingaenge) return;
    if (TEingang* eingang = Eingaenge[static_cast<std::size_t>(index)].get()) eingang->Loesen();
}

namespace {

// A dependency ordering in progress: the blocks whose sources it is following, each with the next
// input to follow.
struct TEinordnung {
    std::vector<std::pair<TBauElement*, int>> stapel;
};
thread_local TEinordnung* einordnung = nullptr;

} // namespace

void TBauElement::Einordnen(std::vector<TBauElement*>& liste)
{
    if (Eingeordnet) return;
    // Marked before its sources: a loop through a block that holds its value without being a
    // state block (a statistics block feeding back) is accepted by Verbinden and must end here.
    Eingeordnet = true;
    // Reached from the walk below (through a source's Einordnen): the walk takes it on.
    if (einordnung) {
        einordnung->stapel.emplace_back(this, 1);
        return;
    }
    TEinordnung walk;
    walk.stapel.emplace_back(this, 1);
    einordnung = &walk;
    struct TEnde {
        ~TEnde() { einordnung = nullptr; }
    } ende;
    // The recursion "every source first, then the block itself", with the stack as a list.
    while (!walk.stapel.empty()) {
        auto [block, eingang] = walk.stapel.back();
        if (eingang <= block->AnzahlEingaenge) {
            ++walk.stapel.back().second;
            if (TBauElement* q = block->Quellblock(eingang)) q->Einordnen(liste);
            continue;
        }
        walk.stapel.pop_back();
        // Directly after the last of the blocks it reads, so it follows all of them.
        std::size_t einfuegen = 0;
        for (int i = 1; i <= block->AnzahlEingaenge; ++i)
            if (TBauElement* q = block->Quellblock(i)) {
                const auto pos = std::find(liste.begin(), liste.end(), q);
                if (pos != liste.end()) einfuegen = std::max(einfuegen, static_cast<std::size_t>(pos - liste.begin()) + 1);
            }
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(einfuegen), block);
    }
}

void TBauElement::GetEigenschaften(TEigenschaften& editor) const { editor.Schreiben("Name", TypLabel.Bezeichner); }

bool TBauElement::SetEigenschaften(const TEigenschaften& editor)
{
    const std::string neu = editor.Lesen("Name");
    if (Schaltung != nullptr) return Schaltung->Umbenennen(*this, neu);
    const std::string alt = TypLabel.Bezeichner;
    if (neu == alt) return true;
    TypLabel.Bezeichner = neu;
    TypLabel.Normal();
    Umbenannt(alt);
    return true;
}

void TBauElement::up() {}

void TBauElement::down() {}

std::string TBauElement::AusgangsnameVon(int nummer) const
{
    std::string name = GetBezeichner();
    if (AnzahlAusgaenge > 1) name += "." + std::to_string(nummer);
    return name;
}

void TBauElement::NeuerEingang()
{
    if (AnzahlEingaenge >= MaxEingaenge) return;
    const bool funktion = GueltigerTyp(Typ) && Elementtyp(Typ).EingaengeWachsen;
    if (AnzahlEingaenge > 1 || (AnzahlEingaenge == 1 && funktion)) {
        MinHoehe += Skaliere(15);
        Hoehe += Skaliere(15);
    }
    ++AnzahlEingaenge;
    Eingaenge[static_cast<std::size_t>(AnzahlEingaenge)] = std::make_unique<TEingang>(*this, AnzahlEingaenge);
}

void TBauElement::NeuerAusgang()
{
    if (AnzahlAusgaenge >= MaxAusgaenge) return;
    ++AnzahlAusgaenge;
    Ausgaenge[static_cast<std::size_t>(AnzahlAusgaenge)] = std::make_unique<TAusgang>(*this, AnzahlAusgaenge);
}

void TBauElement::EingangEntfernen(int nummer)
{
    if (nummer < 1 || nummer > AnzahlEingaenge) return;
    AbgehaengterAnschluss = std::move(Eingaenge[static_cast<std::size_t>(nummer)]);
    static_cast<TEingang&>(*AbgehaengterAnschluss).Loesen();
    for (int j = nummer; j < AnzahlEingaenge; ++j) {
        auto& platz = Eingaenge[static_cast<std::size_t>(j)];
        platz = std::move(Eingaenge[static_cast<std::size_t>(j + 1)]);
        platz->Nummer = j;
        platz->Platzieren();
    }
    --AnzahlEingaenge;
    MinHoehe -= Skaliere(15);
    Hoehe -= Skaliere(15);
    Resizing();
}

void TBauElement::AusgangEntfernen(int nummer)
{
    if (nummer < 1 || nummer > AnzahlAusgaenge) return;
    AbgehaengterAnschluss = std::move(Ausgaenge[static_cast<std::size_t>(nummer)]);
    for (int j = nummer; j < AnzahlAusgaenge; ++j) {
        auto& platz = Ausgaenge[static_cast<std::size_t>(j)];
        platz = std::move(Ausgaenge[static_cast<std::size_t>(j + 1)]);
        platz->Nummer = j;
        platz->Platzieren();
        AusgangBenutzt[static_cast<std::size_t>(j)] = !platz->Ziele().empty();
    }
    AusgangBenutzt[static_cast<std::size_t>(AnzahlAusgaenge)] = false;
    --AnzahlAusgaenge;
    MinHoehe -= Skaliere(15);
    Hoehe -= Skaliere(15);
    Resizing();
}

void TBauElement::EingangEinfuegen(int nummer)
{
    if (nummer < 1 || nummer > AnzahlEingaenge + 1 || AnzahlEingaenge >= MaxEingaenge) return;
    for (int j = AnzahlEingaenge; j >= nummer; --j) {
        auto& platz = Eingaenge[static_cast<std::size_t>(j + 1)];
        platz = std::move(Eingaenge[static_cast<std::size_t>(j)]);
        platz->Nummer = j + 1;
        platz->Platzieren();
    }
    ++AnzahlEingaenge;
    Eingaenge[static_cast<std::size_t>(nummer)] = std::make_unique<TEingang>(*this, nummer);
    MinHoehe += Skaliere(15);
    Hoehe += Skaliere(15);
    Resizing();
}

void TBauElement::AusgangEinfuegen(int nummer)
{
    if (nummer < 1 || nummer > AnzahlAusgaenge + 1 || AnzahlAusgaenge >= MaxAusgaenge) return;
    for (int j = AnzahlAusgaenge; j >= nummer; --j) {
        auto& platz = Ausgaenge[static_cast<std::size_t>(j + 1)];
        platz = std::move(Ausgaenge[static_cast<std::size_t>(j)]);
        platz->Nummer = j + 1;
        platz->Platzieren();
        AusgangBenutzt[static_cast<std::size_t>(j + 1)] = !platz->Ziele().empty();
    }
    ++AnzahlAusgaenge;
    Ausgaenge[static_cast<std::size_t>(nummer)] = std::make_unique<TAusgang>(*this, nummer);
    AusgangBenutzt[static_cast<std::size_t>(nummer)] = false;
    MinHoehe += Skaliere(15);
    Hoehe += Skaliere(15);
    Resizing();
}

const TKonstantentabelle& TBauElement::Konstanten() const
{
    return Schaltung ? Schaltung->Konstantentabelle : KeineKonstanten();
}

const TLaufzustand& TBauElement::Laufzustand() const
{
    static const TLaufzustand ruhend;
    return Schaltung ? Schaltung->Lauf : ruhend;
}

void TBauElement::EingangOffen(int i) const
{
    throw EFehler("Eingang " + std::to_string(i) + " von " + TypLabel.Typname + " " + TypLabel.Bezeichner + " offen");
}

void TBauElement::SelbstVoraussetzung() const
{
    throw EFehler("Element " + TypLabel.Bezeichner + " setzt sich selbst voraus");
}

TTermZeiger TBauElement::EingangsTermVon(int i) const
{
    // The equations view builds a block's term from its sources' terms: one level per block.
    StapelPruefen();
    const TAusgang* quelle = (i >= 1 && i <= AnzahlEingaenge) ? Eingaenge[static_cast<std::size_t>(i)]->Quelle() : nullptr;
    if (quelle == nullptr) return nullptr;
    if (quelle->Nummer == 1) return quelle->Besitzer().AusgangsTerm();
    return std::make_unique<TVariable>(quelle->Ausgangsname(), -1);
}

TBauElement* TBauElement::Quellblock(int i) const
{
    if (i < 1 || i > AnzahlEingaenge) return nullptr;
    TAusgang* quelle = Eingaenge[static_cast<std::size_t>(i)]->Quelle();
    return quelle ? &quelle->Besitzer() : nullptr;
}

namespace {

// One self-dependency check: the outermost QuellenSetzenVoraus and everything it asks. Each check
// has a number of its own, so the marks of an earlier check are stale without clearing; the blocks
// whose sources are still to be asked wait in a list instead of on the stack.
struct TPruefung {
    unsigned nummer = 0;
    bool laeuft = false;
    std::vector<const TBauElement*> offen;
};
thread_local TPruefung pruefung;

} // namespace

bool TBauElement::QuellenSetzenVoraus(const TElementBasis* other) const
{
    // Asked by a source's SetztVoraus during the check: its sources join the list. The check's
    // answer is the same: `other` is presupposed when any block reached through blocks that
    // compute on demand is `other` itself.
    if (pruefung.laeuft) {
        pruefung.offen.push_back(this);
        return false;
    }
    // A ladder of blocks that each read the one before twice would otherwise be asked 2^n times.
    if (++pruefung.nummer == 0) ++pruefung.nummer;
    pruefung.laeuft = true;
    pruefung.offen.assign(1, this);
    struct TEnde {
        ~TEnde()
        {
            pruefung.laeuft = false;
            pruefung.offen.clear();
        }
    } ende;
    while (!pruefung.offen.empty()) {
        const TBauElement* block = pruefung.offen.back();
        pruefung.offen.pop_back();
        for (int i = 1; i <= block->AnzahlEingaenge; ++i) {
            TBauElement* q = block->Quellblock(i);
            // Marked before asking: a loop without a state block (from a model file) ends here.
            if (q == nullptr || q->pruefung_ == pruefung.nummer) continue;
            q->pruefung_ = pruefung.nummer;
            if (q->SetztVoraus(other)) return true;
        }
    }
    return false;
}

void AbhaengigeVergessen(std::span<TBauElement* const> geaendert)
{
    // Mostly the readers of a state block are a few functions whose own readers hold their
    // values: those need no stack. The stack lives on, so a step does not allocate.
    thread_local std::vector<TBauElement*> offen;
    thread_local unsigned suche = 0;
    if (++suche == 0) ++suche;
    const auto ansehen = [](TBauElement& leser) {
        // A block reached along two paths is looked at once.
        if (leser.vergessenMarke_ == suche) return;
        leser.vergessenMarke_ = suche;
        if (leser.WerteVergessen() && !leser.Bedarfsleser.empty()) offen.push_back(&leser);
    };
    for (const TBauElement* block : geaendert)
        for (TBauElement* leser : block->Bedarfsleser) ansehen(*leser);
    while (!offen.empty()) {
        TBauElement& block = *offen.back();
        offen.pop_back();
        for (TBauElement* leser : block.Bedarfsleser) ansehen(*leser);
    }
}

// ---- TEditierbaresElement ----

int TMemo::Zeilenzahl() const
{
    if (AngezeigteZeilen > 0) return AngezeigteZeilen;
    // As the memo's line list counts: a final line break starts no line; an empty text has none.
    if (Text.empty()) return 0;
    const int umbrueche = static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    return Text.back() == '\n' ? umbrueche : umbrueche + 1;
}

TEditierbaresElement::TEditierbaresElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner)
    : TBauElement(typ, eingaenge, ausgaenge, x, y, bezeichner)
{
    Memo.Links = Skaliere(9);
    Memo.Hoehe = Skaliere(21);
    Memo.Breite = Breite - Skaliere(17);
    Memo.Oben = TypLabel.Hoehe + (Hoehe - TypLabel.Hoehe - Memo.Hoehe) / 2;
}

void TEditierbaresElement::Resizing()
{
    TBauElement::Resizing();
    const bool einzeilig = GueltigerTyp(Typ) && Elementtyp(Typ).EinzeiligerText;
    const int zeilen = einzeilig ? 1 : std::max(1, Memo.Zeilenzahl());
    MinHoehe = Skaliere(37) + zeilen * Massstab().HoeheO;
    if (Hoehe < MinHoehe) Hoehe = MinHoehe;
    Memo.Hoehe = Hoehe - Skaliere(29);
    Memo.Breite = Breite - Skaliere(17);
    Memo.Links = Skaliere(9);
    Memo.Oben = TypLabel.Hoehe + (Hoehe - TypLabel.Hoehe - Memo.Hoehe) / 2;
}

int TEditierbaresElement::MinHoeheBeimLaden() const
{
    if (GueltigerTyp(Typ) && Elementtyp(Typ).EinzeiligerText) return MinHoehe;
    TMemo gelesen = Memo;
    gelesen.AngezeigteZeilen = 0;
    const int mehr = std::max(1, Memo.Zeilenzahl()) - std::max(1, gelesen.Zeilenzahl());
    return MinHoehe - std::max(0, mehr) * Massstab().HoeheO;
}

namespace {

// Line breaks as the model file keeps them: CR LF, whatever the text had.
std::string MitCrLf(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            ergebnis += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

} // namespace

void TEditierbaresElement::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("Text", VergleichszeichenAlsWorte(MitCrLf(Memo.Text))));
}

void TEditierbaresElement::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    if (!kinder.Hat("Text")) return;
    const std::string text = kinder.Text("Text");
    if (text.size() > MaxTextlaenge)
        throw EFehler("Text mit " + std::to_string(text.size()) + " Zeichen, höchstens " + std::to_string(MaxTextlaenge) + " sind möglich");
    Memo.Text = MitCrLf(WorteAlsVergleichszeichen(text));
}

void TEditierbaresElement::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    editor.Schreiben("Text", Memo.Text);
}

bool TEditierbaresElement::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TBauElement::SetEigenschaften(editor);
    if (ok) Memo.Text = editor.Lesen("Text");
    return ok;
}

void TEditierbaresElement::TextGeaendert()
{
    Memo.Modified = true;
    Resizing();
}

// ---- TSynchronElement ----

TSynchronElement::TSynchronElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner)
    : TBauElement(typ, eingaenge, ausgaenge, x, y, bezeichner)
{
    Farbe = FarbeHellgruen;
}

void TSynchronElement::Init() { Eingeordnet = false; }

void TSynchronElement::Verbinden(int index, TAusgang* quelle)
{
    // A state block's output depends only on the previous step: a loop through it is no
    // algebraic loop, so there is nothing to check.
    VerbindenOhnePruefung(index, quelle);
}

void TSynchronElement::Einordnen(std::vector<TBauElement*>& liste)
{
    if (Eingeordnet) return;
    liste.push_back(this);
    Eingeordnet = true;
}

void TSynchronElement::up()
{
    for (int i = 1; i <= AnzahlEingaenge; ++i) Eingangswerte[static_cast<std::size_t>(i)] = Eingangswert(i);
}

// ---- TAusgabeElement ----

TAusgabeElement::TAusgabeElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner)
    : TBauElement(typ, eingaenge, ausgaenge, x, y, bezeichner)
{
    Farbe = FarbeHellgruen;
}

void TAusgabeElement::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("Stellen", std::to_string(Stellen)));
}

void TAusgabeElement::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    if (kinder.Hat("Stellen")) Stellen = StrAlsGanzzahl(kinder.Text("Stellen"));
}

void TAusgabeElement::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    editor.Schreiben("Stellen", std::to_string(Stellen));
}

bool TAusgabeElement::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TBauElement::SetEigenschaften(editor);
    Stellen = StrAlsGanzzahl(editor.Lesen("Stellen"));
    return ok;
}

} // namespace sim

#include "expressions/Formelparser.h"

#include "expressions/Formeltext.h"
#include "expressions/KonstantenTerme.h"
#include "expressions/OperatorTerm.h"
#include "expressions/Potenz.h"
#include "expressions/StandardFunktion.h"
#include "expressions/Variable.h"
#include "expressions/Wurzel.h"
#include "base/Zahltext.h"
#include "base/Fehler.h"
#include "expressions/Konstantentabelle.h"
#include "base/Meldungstexte.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace sim {

namespace {

constexpr std::size_t Keine = std::string_view::npos;

// The split operator found in a text: its byte position, its length (2 for "§" and "°") and code.
struct Trennstelle {
    std::size_t pos = Keine;
    std::size_t laenge = 1;
    char32_t op = 0;
    bool gefunden() const { return pos != Keine; }
};

// The reason of an unknown leaf, which the message follows with the leaf's text.
const std::string UnbekannterBezeichner = "unbekannter Bezeichner:";

bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int hexWert(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// The degree of a root: an integer literal as the language's integer reader takes it, decimal or
// after a hexadecimal prefix ("$", "0x", "0X"; after blank removal only "0X3" can get this far).
bool liesGrad(std::string_view s, std::int32_t& grad)
{
    if (TextAlsGanzzahl(s, grad)) return true;
    const bool negativ = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (s.starts_with('$')) s.remove_prefix(1);
    else if (s.starts_with("0x") || s.starts_with("0X")) s.remove_prefix(2);
    else return false;
    std::uint32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert, 16);
    if (s.empty() || fehler != std::errc{} || ende != s.data() + s.size()) return false;
    if (wert > (negativ ? 0x80000000u : 0x7FFFFFFFu)) return false;
    grad = static_cast<std::int32_t>(negativ ? -static_cast<std::int64_t>(wert) : static_cast<std::int64_t>(wert));
    return true;
}

// Whether the preprocessing of LiesTerm would change t: operator words, a missing "*", blanks.
bool Vorzuverarbeiten(std::string_view t)
{
    return t.find(' ') != std::string_view::npos || KommtVor("not", t, true) || OperatorWorteVorhanden(t) || MalFehlt(t);
}

std::string Vorverarbeitet(std::string_view text)
{
    std::string t = ErsetzeAlle("not", "1-", text, true);
    t = MalEinfuegen(ErsetzeOperatorWorte(t));
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// The sub-texts are cut from the preprocessed text of the whole formula, and preprocessing them
// again leaves them as they are, so a sub-text's place in it is its parent's place plus its own
// offset: failures name places of the whole formula's preprocessed text, which the caller maps
// back to the text it was given.
class TFormelparser {
public:
    TFormelparser(const TKonstantentabelle& konstanten, std::string ganzerText)
        : konstanten_(konstanten), ganz_(std::move(ganzerText))
    {
    }

    // formula := preprocessing, then a split at the weakest operator, else a leaf. `ort`: where
    // `text` begins in the whole preprocessed formula.
    TTermZeiger Lies(std::string_view text, int tiefe, std::size_t ort)
    {
        // Every level preprocesses its text, which is a formula of its own. Below the first level
        // that text is a piece of the one above and nearly always left as it is: it is then read
        // in place, so that the memory of a parse stays in proportion to the formula.
        std::string eigen;
        std::string_view t = text;
        if (Vorzuverarbeiten(text)) {
            eigen = Vorverarbeitet(text);
            t = eigen;
        }
        const Ort o{ort, t.size()};
        if (t.empty()) throw Fehler(o, "Term-Angabe fehlt.", false, 0);
        if (tiefe > MaxTermTiefe)
            throw Fehler(o, "Verschachtelung zu tief (mehr als " + std::to_string(MaxTermTiefe) + " Ebenen)", true, 0);

        const Trennstelle k = SucheTrennstelle(t, o);
        if (!k.gefunden()) return Blatt(t, tiefe, o);
        if (k.op == U'^' || k.op == OpWurzel) return Potenz(t, k, tiefe, o);
        return Operator(t, k, tiefe, o);
    }

private:
    // A sub-text's place in the whole preprocessed formula and its length.
    struct Ort {
        std::size_t von, laenge;
    };

    // A fault of the sub-text at `o`; the reading stopped `stelle` bytes into it.
    EFormelfehler Fehler(const Ort& o, const std::string& grund, bool mitTeil, std::size_t stelle) const
    {
        const std::size_t von = std::min(o.von, ganz_.size());
        const std::size_t bis = std::min(o.von + o.laenge, ganz_.size());
        return EFormelfehler(ganz_, grund, mitTeil, von, bis, std::min(o.von + stelle, ganz_.size()));
    }

    // The last operator of each class at bracket depth 0; the weakest class present wins.
    Trennstelle SucheTrennstelle(std::string_view t, const Ort& o) const
    {
        Trennstelle vergleich, additiv, multiplikativ, potenz;
        int tiefe = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const auto c = static_cast<unsigned char>(t[i]);
            if (c == '(') {
                ++tiefe;
            } else if (c == ')') {
                if (--tiefe < 0) throw Fehler(o, "Klammerung ungültig ", true, i);
            } else if (c == 0xC2 && i + 1 < t.size() &&
                       (static_cast<unsigned char>(t[i + 1]) == 0xA7 || static_cast<unsigned char>(t[i + 1]) == 0xB0)) {
                if (tiefe == 0) {
                    const bool kleinerGleich = static_cast<unsigned char>(t[i + 1]) == 0xA7;
                    (kleinerGleich ? vergleich : potenz) = {i, 2, kleinerGleich ? OpKleinerGleich : OpWurzel};
                }
                ++i;
            } else if (tiefe == 0) {
                switch (c) {
                case '!': case '#': case '$': case '&': case '<': case '=': case '>': case '|':
                    vergleich = {i, 1, c};
                    break;
                case '+': case '-':
                    // 1E-5 and x^-2 stay whole.
                    if (i == 0 || (t[i - 1] != '^' && t[i - 1] != 'E')) additiv = {i, 1, c};
                    break;
                case '%': case '*': case '/': case ':':
                    multiplikativ = {i, 1, c};
                    break;
                case '^':
                    potenz = {i, 1, c};
                    break;
                default: break;
                }
            }
        }
        if (tiefe > 0) throw Fehler(o, "Klammerung ungültig ", true, t.size());
        return vergleich.gefunden() ? vergleich : additiv.gefunden() ? additiv : multiplikativ.gefunden() ? multiplikativ : potenz;
    }

    // operation := left op right, right read first; a leading "-" is -1/1 * right.
    TTermZeiger Operator(std::string_view t, const Trennstelle& k, int tiefe, const Ort& o)
    {
        TTermZeiger rechts = Lies(t.substr(k.pos + k.laenge), tiefe + 1, o.von + k.pos + k.laenge);
        if (k.pos == 0 && t[0] == '-')
            return TOperatorTerm::Neu(std::make_unique<TRationaleKonstante>(-1, 1), U'*', std::move(rechts));
        TTermZeiger links = Lies(t.substr(0, k.pos), tiefe + 1, o.von);
        return TOperatorTerm::Neu(std::move(links), k.op, std::move(rechts));
    }

    // power := "e" ^ x (exp) | base ^ exponent | radicand ° integer literal.
    TTermZeiger Potenz(std::string_view t, const Trennstelle& k, int tiefe, const Ort& o)
    {
        const std::string_view links = t.substr(0, k.pos);
        const std::string_view rechts = t.substr(k.pos + k.laenge);
        const std::size_t rechtsOrt = o.von + k.pos + k.laenge;
        if (k.op == U'^' && links == "e" && konstanten_.IndexVon("e") < 0)
            return TStandardFunktion::Neu("exp", Lies(rechts, tiefe + 1, rechtsOrt));
        TTermZeiger basis = Lies(links, tiefe + 1, o.von);
        if (k.op == OpWurzel) {
            std::int32_t grad = 0;
            if (!liesGrad(rechts, grad)) throw Fehler(o, "Grad einer Wurzel muss ganzzahlig sein.", true, k.pos + k.laenge);
            return std::make_unique<TWurzel>(std::move(basis), grad);
        }
        return TPotenz::Neu(std::move(basis), Lies(rechts, tiefe + 1, rechtsOrt));
    }

    // leaf := (formula) | letter | x hexdigit | function(args) | pi | number | constant name.
    TTermZeiger Blatt(std::string_view t, int tiefe, const Ort& o)
    {
        if (t.front() == '(' && t.back() == ')') return Lies(t.substr(1, t.size() - 2), tiefe + 1, o.von + 1);
        if (t.size() == 1 && istBuchstabe(t[0])) {
            const int slot = konstanten_.IndexVon(t);
            if (slot < 0 && t != "e" && t != "g") throw Fehler(o, UnbekannterBezeichner, true, 0);
            return std::make_unique<TBenannteKonstante>(std::string(t), slot, konstanten_);
        }
        if (t.size() == 2 && t[0] == 'x' && ZeichenKlasse(static_cast<unsigned char>(t[1])) == 1) {
            if (const int slot = konstanten_.IndexVon(t); slot >= 0) return std::make_unique<TBenannteKonstante>(std::string(t), slot, konstanten_);
            return std::make_unique<TVariable>(std::string(t), hexWert(t[1]));
        }
        if (t.back() == ')' && t.find('(') != std::string_view::npos) return Funktion(t, tiefe, o);
        if (t == "pi") return std::make_unique<TBenannteKonstante>("pi", -1);

        if (t.find(',') == std::string_view::npos && t.find('E') == std::string_view::npos) {
            std::int32_t n = 0;
            if (TextAlsGanzzahl(t, n)) return std::make_unique<TRationaleKonstante>(n, 1);
        }
        long double zahl = 0;
        if (TextAlsZahl(t, zahl)) return std::make_unique<TReelleKonstante>(zahl);
        const int slot = konstanten_.IndexVon(t);
        if (slot < 0) throw Fehler(o, UnbekannterBezeichner, true, 0);
        return std::make_unique<TBenannteKonstante>(std::string(t), slot, konstanten_);
    }

    // call := name ( formula ) | name ( formula , formula ), the comma at bracket depth 0.
    TTermZeiger Funktion(std::string_view t, int tiefe, const Ort& o)
    {
        const std::size_t auf = t.find('(');
        const std::string name(t.substr(0, auf));
        const std::string_view argumente = t.substr(auf + 1, t.size() - auf - 2);
        const int stellen = StelligkeitVon(name);
        if (stellen == 0) throw Fehler(o, "Unbekannter Funktionsbezeichner: " + Zitat(name), true, 0);

        std::size_t komma = Keine;
        int klammern = 0;
        for (std::size_t i = 0; i < argumente.size() && komma == Keine; ++i) {
            if (argumente[i] == '(') ++klammern;
            else if (argumente[i] == ')') --klammern;
            else if (argumente[i] == ',' && klammern == 0) komma = i;
        }
        // The arguments are read first, so that a fault inside them is reported as such.
        const std::size_t argumentOrt = o.von + auf + 1;
        TTermZeiger erstes = Lies(komma == Keine ? argumente : argumente.substr(0, komma), tiefe + 1, argumentOrt);
        TTermZeiger zweites = komma == Keine ? nullptr : Lies(argumente.substr(komma + 1), tiefe + 1, argumentOrt + komma + 1);
        if ((komma == Keine) != (stellen == 1)) throw Fehler(o, "Falsche Anzahl von Argumenten für " + Zitat(name), true, 0);
        if (komma == Keine) return TStandardFunktion::Neu(name, std::move(erstes));
        return std::make_unique<TStandardFunktion2>(name, std::move(erstes), std::move(zweites));
    }

    const TKonstantentabelle& konstanten_;
    const std::string ganz_;
};

// The place of a byte position in characters, counted from 1.
std::size_t Zeichennummer(std::string_view text, std::size_t stelle)
{
    std::size_t n = 1;
    for (std::size_t i = 0; i < stelle && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// Moves a byte position back to the start of its UTF-8 character.
std::size_t Zeichenanfang(std::string_view text, std::size_t stelle)
{
    stelle = std::min(stelle, text.size());
    while (stelle > 0 && stelle < text.size() && (static_cast<unsigned char>(text[stelle]) & 0xC0) == 0x80) --stelle;
    return stelle;
}

bool NurLeerraum(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}

} // namespace

EFormelfehler::EFormelfehler(std::string text, std::string grund, bool mitTeil, std::size_t von, std::size_t bis,
                             std::size_t stelle)
    : EFehler(Meldung(text, grund, mitTeil, von, bis, stelle)), text_(std::move(text)), grund_(std::move(grund)),
      mitTeil_(mitTeil), von_(von), bis_(bis), stelle_(stelle)
{
}

std::string EFormelfehler::Meldung(const std::string& text, const std::string& grund, bool mitTeil, std::size_t von,
                                   std::size_t bis, std::size_t stelle)
{
    std::string meldung;
    if (mitTeil) {
        std::string_view teil = std::string_view(text).substr(std::min(von, text.size()));
        teil = teil.substr(0, bis > von ? bis - von : 0);
        while (!teil.empty() && (teil.back() == ' ' || teil.back() == '\r' || teil.back() == '\n')) teil.remove_suffix(1);
        // A long text is quoted by its beginning.
        meldung = "Term: " + Zitat(teil) + " syntaktisch nicht OK\n\r";
        meldung += grund;
        if (grund == UnbekannterBezeichner) meldung += Zitat(teil);
    } else {
        meldung += grund;
    }
    if (!NurLeerraum(text)) {
        // The place with at most ZitatZeichen / 2 bytes of the text on either side of it.
        const std::size_t s = Zeichenanfang(text, stelle);
        const std::size_t umfeld = ZitatZeichen / 2;
        const std::size_t von = s > umfeld ? Zeichenanfang(text, s - umfeld) : 0;
        const std::size_t bis = text.size() - s > umfeld ? Zeichenanfang(text, s + umfeld) : text.size();
        meldung += "\n\rbei Zeichen " + std::to_string(Zeichennummer(text, s)) + ": " + (von > 0 ? "…" : "") +
                   text.substr(von, s - von) + "\u25B8" + text.substr(s, bis - s) + (bis < text.size() ? "…" : "");
    }
    return meldung;
}

EFormelfehler EFormelfehler::ImText(std::string_view original, const std::array<std::string, 16>* namen) const
{
    const std::vector<std::size_t> herkunft = Herkunft(original, text_, namen);
    auto ort = [&](std::size_t i) { return herkunft[std::min(i, herkunft.size() - 1)]; };
    return EFormelfehler(std::string(original), grund_, mitTeil_, ort(von_), ort(bis_), ort(stelle_));
}

TTermZeiger LiesTerm(std::string_view text, const TKonstantentabelle& konstanten)
{
    if (text.size() > MaxFormellaenge)
        throw EFehler("Formel zu lang: " + std::to_string(text.size()) + " Zeichen, höchstens " + std::to_string(MaxFormellaenge) +
                      " (" + Zitat(text, 40) + ")");
    TFormelparser parser(konstanten, Vorverarbeitet(text));
    try {
        return parser.Lies(text, 1, 0);
    } catch (const EFormelfehler& fehler) {
        throw fehler.ImText(text);
    }
}

} // namespace sim

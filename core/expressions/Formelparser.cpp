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

// The message of a syntax fault in the (preprocessed) text t: line feed, then carriage return.
EFehler syntaxFehler(const std::string& t, const std::string& grund)
{
    return EFehler("Term: " + t + " syntaktisch nicht OK\n\r" + grund);
}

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

class TFormelparser {
public:
    explicit TFormelparser(const TKonstantentabelle& konstanten) : konstanten_(konstanten) {}

    // formula := preprocessing, then a split at the weakest operator, else a leaf.
    TTermZeiger Lies(std::string_view text, int tiefe)
    {
        std::string t = ErsetzeAlle("not", "1-", text, true);
        t = MalEinfuegen(ErsetzeOperatorWorte(t));
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        if (t.empty()) throw EFehler("Term-Angabe fehlt.");
        if (tiefe > MaxTermTiefe)
            throw syntaxFehler(t, "Verschachtelung zu tief (mehr als " + std::to_string(MaxTermTiefe) + " Ebenen)");

        const Trennstelle k = SucheTrennstelle(t);
        if (!k.gefunden()) return Blatt(t, tiefe);
        if (k.op == U'^' || k.op == OpWurzel) return Potenz(t, k, tiefe);
        return Operator(t, k, tiefe);
    }

private:
    // The last operator of each class at bracket depth 0; the weakest class present wins.
    static Trennstelle SucheTrennstelle(const std::string& t)
    {
        Trennstelle vergleich, additiv, multiplikativ, potenz;
        int tiefe = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const auto c = static_cast<unsigned char>(t[i]);
            if (c == '(') {
                ++tiefe;
            } else if (c == ')') {
                if (--tiefe < 0) throw syntaxFehler(t, "Klammerung ungültig ");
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
        if (tiefe > 0) throw syntaxFehler(t, "Klammerung ungültig ");
        return vergleich.gefunden() ? vergleich : additiv.gefunden() ? additiv : multiplikativ.gefunden() ? multiplikativ : potenz;
    }

    // operation := left op right, right read first; a leading "-" is -1/1 * right.
    TTermZeiger Operator(const std::string& t, const Trennstelle& k, int tiefe)
    {
        TTermZeiger rechts = Lies(std::string_view(t).substr(k.pos + k.laenge), tiefe + 1);
        if (k.pos == 0 && t[0] == '-')
            return TOperatorTerm::Neu(std::make_unique<TRationaleKonstante>(-1, 1), U'*', std::move(rechts));
        TTermZeiger links = Lies(std::string_view(t).substr(0, k.pos), tiefe + 1);
        return TOperatorTerm::Neu(std::move(links), k.op, std::move(rechts));
    }

    // power := "e" ^ x (exp) | base ^ exponent | radicand ° integer literal.
    TTermZeiger Potenz(const std::string& t, const Trennstelle& k, int tiefe)
    {
        const std::string_view links = std::string_view(t).substr(0, k.pos);
        const std::string_view rechts = std::string_view(t).substr(k.pos + k.laenge);
        if (k.op == U'^' && links == "e" && konstanten_.IndexVon("e") < 0)
            return TStandardFunktion::Neu("exp", Lies(rechts, tiefe + 1));
        TTermZeiger basis = Lies(links, tiefe + 1);
        if (k.op == OpWurzel) {
            std::int32_t grad = 0;
            if (!liesGrad(rechts, grad)) throw syntaxFehler(t, "Grad einer Wurzel muss ganzzahlig sein.");
            return std::make_unique<TWurzel>(std::move(basis), grad);
        }
        return TPotenz::Neu(std::move(basis), Lies(rechts, tiefe + 1));
    }

    // leaf := (formula) | letter | x hexdigit | function(args) | pi | number | constant name.
    TTermZeiger Blatt(const std::string& t, int tiefe)
    {
        if (t.front() == '(' && t.back() == ')') return Lies(std::string_view(t).substr(1, t.size() - 2), tiefe + 1);
        if (t.size() == 1 && istBuchstabe(t[0])) {
            const int slot = konstanten_.IndexVon(t);
            if (slot < 0 && t != "e" && t != "g") throw syntaxFehler(t, "unbekannter Bezeichner:" + t);
            return std::make_unique<TBenannteKonstante>(t, slot, konstanten_);
        }
        if (t.size() == 2 && t[0] == 'x' && ZeichenKlasse(static_cast<unsigned char>(t[1])) == 1) {
            if (const int slot = konstanten_.IndexVon(t); slot >= 0) return std::make_unique<TBenannteKonstante>(t, slot, konstanten_);
            return std::make_unique<TVariable>(t, hexWert(t[1]));
        }
        if (t.back() == ')' && t.find('(') != std::string::npos) return Funktion(t, tiefe);
        if (t == "pi") return std::make_unique<TBenannteKonstante>("pi", -1);

        if (t.find(',') == std::string::npos && t.find('E') == std::string::npos) {
            std::int32_t n = 0;
            if (TextAlsGanzzahl(t, n)) return std::make_unique<TRationaleKonstante>(n, 1);
        }
        long double zahl = 0;
        if (TextAlsZahl(t, zahl)) return std::make_unique<TReelleKonstante>(zahl);
        const int slot = konstanten_.IndexVon(t);
        if (slot < 0) throw syntaxFehler(t, "unbekannter Bezeichner:" + t);
        return std::make_unique<TBenannteKonstante>(t, slot, konstanten_);
    }

    // call := name ( formula ) | name ( formula , formula ), the comma at bracket depth 0.
    TTermZeiger Funktion(const std::string& t, int tiefe)
    {
        const std::size_t auf = t.find('(');
        const std::string name = t.substr(0, auf);
        const std::string_view argumente = std::string_view(t).substr(auf + 1, t.size() - auf - 2);
        const int stellen = StelligkeitVon(name);
        if (stellen == 0) throw syntaxFehler(t, "Unbekannter Funktionsbezeichner: " + name);

        std::size_t komma = Keine;
        int klammern = 0;
        for (std::size_t i = 0; i < argumente.size() && komma == Keine; ++i) {
            if (argumente[i] == '(') ++klammern;
            else if (argumente[i] == ')') --klammern;
            else if (argumente[i] == ',' && klammern == 0) komma = i;
        }
        // The arguments are read first, so that a fault inside them is reported as such.
        TTermZeiger erstes = Lies(komma == Keine ? argumente : argumente.substr(0, komma), tiefe + 1);
        TTermZeiger zweites = komma == Keine ? nullptr : Lies(argumente.substr(komma + 1), tiefe + 1);
        if ((komma == Keine) != (stellen == 1)) throw syntaxFehler(t, "Falsche Anzahl von Argumenten für " + name);
        if (komma == Keine) return TStandardFunktion::Neu(name, std::move(erstes));
        return std::make_unique<TStandardFunktion2>(name, std::move(erstes), std::move(zweites));
    }

    const TKonstantentabelle& konstanten_;
};

} // namespace

TTermZeiger LiesTerm(std::string_view text, const TKonstantentabelle& konstanten)
{
    TFormelparser parser(konstanten);
    return parser.Lies(text, 1);
}

} // namespace sim

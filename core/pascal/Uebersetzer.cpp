#include "pascal/Uebersetzer.h"

#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "expressions/Quelltext.h"
#include "base/Fehler.h"
#include "base/Meldungstexte.h"

namespace sim {

namespace {

constexpr std::size_t Keine = std::string_view::npos;

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

// `wort` (lower case) at position p of s, ignoring case: the splitter's test at every word start.
inline bool wortAb(std::string_view s, std::size_t p, std::string_view wort)
{
    if (s.size() - p < wort.size()) return false;
    for (std::size_t i = 0; i < wort.size(); ++i)
        if (klein(s[p + i]) != wort[i]) return false;
    return true;
}

// The first occurrence of `wort` in s from `ab` on, ignoring case, also inside longer words.
std::size_t findeOhneFall(std::string_view s, std::string_view wort, std::size_t ab = 0)
{
    if (wort.empty() || s.size() < wort.size()) return Keine;
    for (std::size_t i = ab; i + wort.size() <= s.size(); ++i)
        if (gleichOhneFall(s.substr(i, wort.size()), wort)) return i;
    return Keine;
}

// What may stand before and after a keyword.
bool istTrenner(char c) { return c == ' ' || c == '\r' || c == '\n' || c == ';'; }
bool amWortanfang(std::string_view s, std::size_t p) { return p == 0 || istTrenner(s[p - 1]); }

std::string_view ohneRandleer(std::string_view s)
{
    const std::size_t a = s.find_first_not_of(' ');
    if (a == Keine) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// True when cleaning `s` would only trim it: no line breaks, no braces, no "//" outside quotes.
// A piece cut from such a text at a point outside quotes is such a text again, which keeps the
// compile of long statement sequences linear.
bool istRein(std::string_view s)
{
    bool zitat = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        switch (s[i]) {
        case '\r': case '\n': case '{': case '}': return false;
        case '\'': zitat = !zitat; break;
        case '/':
            if (!zitat && i + 1 < s.size() && s[i + 1] == '/') return false;
            break;
        default: break;
        }
    }
    return true;
}

// No comment or line-break characters anywhere, not even inside quotes: then every piece cut from
// the text, at any point, is such a text again, and cleaning a piece is trimming it.
bool ohneKommentarzeichen(std::string_view s)
{
    return s.find_first_of("{}\r\n") == Keine && s.find("//") == Keine;
}

// Sets a flag for the duration of a call.
class TSolange {
public:
    TSolange(bool& flag, bool wert) : flag_(flag), vorher_(flag) { flag_ = wert; }
    ~TSolange() { flag_ = vorher_; }
    TSolange(const TSolange&) = delete;
    TSolange& operator=(const TSolange&) = delete;

private:
    bool& flag_;
    bool vorher_;
};

int hexWert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "div" by ":" and "mod" by "%" (any case) after the text start, a blank, a line break, ")" or
// "=" and before a blank, a line break or "("; the search stops at the first occurrence that does
// not qualify. A replacement cannot form a new occurrence before it, so the search goes on after
// the replaced word, and the new text is built from the left.
std::string operatorWorteErsetzen(std::string_view s, std::string_view wort, char code)
{
    std::string neu;
    std::size_t kopiert = 0; // s[0, kopiert) is in neu
    for (;;) {
        const std::size_t p = findeOhneFall(s, wort, kopiert);
        if (p == Keine) break;
        const std::size_t e = p + wort.size();
        // Right after a replacement the character before is its code.
        const char vor = p == 0 ? ' ' : (p == kopiert && !neu.empty() ? neu.back() : s[p - 1]);
        const bool davorOk = vor == ' ' || vor == '\r' || vor == '\n' || vor == ')' || vor == '=';
        const bool danachOk = e < s.size() && (s[e] == ' ' || s[e] == '\r' || s[e] == '\n' || s[e] == '(');
        if (!davorOk || !danachOk) break;
        neu.append(s.substr(kopiert, p - kopiert));
        neu += code;
        kopiert = e;
    }
    neu.append(s.substr(kopiert));
    return neu;
}

// Counts the nesting of the statement being compiled.
class TEbene {
public:
    explicit TEbene(int& tiefe) : tiefe_(tiefe)
    {
        if (++tiefe_ > MaxAnweisungsTiefe) {
            --tiefe_;
            throw EFehler("Programm zu tief verschachtelt (mehr als " + std::to_string(MaxAnweisungsTiefe) + " Ebenen)");
        }
    }
    ~TEbene() { --tiefe_; }
    TEbene(const TEbene&) = delete;
    TEbene& operator=(const TEbene&) = delete;

private:
    int& tiefe_;
};

} // namespace

bool IstSchluesselwort(std::string_view s, std::size_t p, std::string_view wort)
{
    if (p > s.size() || s.size() - p < wort.size() || !amWortanfang(s, p)) return false;
    for (std::size_t i = 0; i < wort.size(); ++i)
        if (klein(s[p + i]) != klein(wort[i])) return false;
    const std::size_t e = p + wort.size();
    return e == s.size() || istTrenner(s[e]);
}

std::size_t AnweisungsEnde(std::string_view s)
{
    int d = 0, r = 0;
    std::size_t q = 0;
    for (std::size_t p = 0; p < s.size(); ++p) {
        const char c = s[p];
        if (amWortanfang(s, p)) {
            // Only the first letter's case matters; the character after the word is not looked at.
            if (c == 'b' && wortAb(s, p, "begin")) ++d;
            else if (c == 'c' && wortAb(s, p, "case")) ++d;
            else if (c == 'e' && wortAb(s, p, "end")) {
                if (--d < 0) break;
            } else if (c == 'r' && wortAb(s, p, "repeat")) ++r;
            else if (c == 'u' && wortAb(s, p, "until")) --r;
        }
        if (c == '\'') ++q;
        else if (c == ';' && d == 0 && r == 0 && q % 2 == 0) return p;
    }
    if (q % 2 != 0) throw EFehler(Zitat(s) + "Apostrophe zuviel oder zuwenig");
    if (d < 0) throw EFehler(Zitat(s) + " zuviele \"end\"");
    throw EFehler(Zitat(s) + " \"end\" fehlt");
}

std::size_t ElsePosition(std::string_view s)
{
    int d = 0, t = 0;
    for (std::size_t p = 0; p < s.size(); ++p) {
        if (!amWortanfang(s, p)) continue;
        const char c = s[p];
        if (c == 'b' && IstSchluesselwort(s, p, "begin")) ++d;
        else if (c == 'c' && IstSchluesselwort(s, p, "case")) ++d;
        else if (c == 'e' && IstSchluesselwort(s, p, "end")) --d;
        else if (c == 'e' && d == 0 && IstSchluesselwort(s, p, "else")) {
            if (t == 0) return p;
            --t;
        } else if (c == 't' && d == 0 && IstSchluesselwort(s, p, "then")) ++t;
    }
    return Keine;
}

int TPascalUebersetzer::VariablenIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < Variablenliste.size(); ++i) {
        const std::string_view eintrag = Variablenliste[i];
        if (gleichOhneFall(eintrag.substr(0, eintrag.find(':')), name)) return static_cast<int>(i);
    }
    return -1;
}

std::string_view TPascalUebersetzer::Typname(int index) const
{
    const std::string_view eintrag = Variablenliste.at(static_cast<std::size_t>(index));
    const std::size_t p = eintrag.find(':');
    return p == Keine ? std::string_view() : eintrag.substr(p + 1);
}

std::string_view TPascalUebersetzer::Bereinigt(std::string_view text)
{
    if (ohneKommentarzeichen_ || istRein(text)) return ohneRandleer(text);
    return texte_.emplace_back(QuelltextBereinigen(std::string(text)));
}

std::pair<std::string_view, std::string_view> TPascalUebersetzer::Teilen(std::string_view text, std::string_view wort)
{
    const std::size_t p = findeOhneFall(text, wort);
    if (p == Keine) throw EFehler("\"" + std::string(wort) + "\" fehlt");
    const std::string_view vorher = Bereinigt(text.substr(0, p));
    return {vorher, Bereinigt(text.substr(p + wort.size()))};
}

std::string TPascalUebersetzer::NamenZurueck(std::string_view text) const
{
    std::string t(text);
    const std::size_t n = std::min(Variablenliste.size(), Variablennamen.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (Variablennamen[k].empty()) continue;
        t = ErsetzeAlle(std::string{'x', HexZiffer(static_cast<int>(k))}, Variablennamen[k], t, true);
    }
    return t;
}

TTermZeiger TPascalUebersetzer::Formel(std::string_view text) const
{
    try {
        return LiesTerm(text, *konstanten_);
    } catch (const EFormelfehler& f) {
        throw f.ImText(NamenZurueck(text), &Variablennamen);
    }
}

bool TPascalUebersetzer::IstVariablencode(std::string_view code) const
{
    return code.size() == 2 && code[0] == 'x' && hexWert(code[1]) >= 0 && VariablenIndex(code) >= 0;
}

std::string TPascalUebersetzer::VariablenDeklarationLesen(std::string_view text)
{
    if (text.size() > MaxProgrammlaenge)
        throw EFehler("Programm zu lang: " + std::to_string(text.size()) + " Zeichen, höchstens " +
                      std::to_string(MaxProgrammlaenge));
    Variablenliste.clear();
    const std::string t = QuelltextBereinigen(std::string(text));
    const TSolange rein(ohneKommentarzeichen_, ohneKommentarzeichen(t));
    const std::size_t anfang = findeOhneFall(t, "begin");
    if (anfang == Keine) throw EFehler("\"begin\" fehlt");
    if (!IstSchluesselwort(t, 0, "var") || anfang < 3) return t;

    std::string_view deklaration = Bereinigt(std::string_view(t).substr(3, anfang - 3));
    while (!deklaration.empty()) {
        const auto [namen, rest] = Teilen(deklaration, ":");
        const std::size_t ende = AnweisungsEnde(rest);
        const std::string typ(Bereinigt(rest.substr(0, ende)));
        std::size_t von = 0;
        for (;;) {
            const std::size_t komma = namen.find(',', von);
            Variablenliste.push_back(std::string(ohneRandleer(namen.substr(von, komma - von))) + ":" + typ);
            if (komma == Keine) break;
            von = komma + 1;
        }
        deklaration = Bereinigt(rest.substr(ende + 1));
    }
    return std::string(Bereinigt(std::string_view(t).substr(anfang)));
}

void TPascalUebersetzer::VariablenzahlPruefen(std::size_t eingaenge, const std::string& bezeichner) const
{
    if (Variablenliste.size() + eingaenge > static_cast<std::size_t>(MaxPascalVariablen))
        throw EFehler("Zu viele Variablen in " + bezeichner);
}

std::string TPascalUebersetzer::NamenErsetzen(std::string_view text, const std::vector<std::string>& eingangsnamen,
                                              const std::string& bezeichner)
{
    VariablenzahlPruefen(eingangsnamen.size(), bezeichner);
    std::vector<std::string> liste{"Result:Extended"};
    for (const std::string& name : eingangsnamen) liste.push_back(name + ":Extended");
    liste.insert(liste.end(), Variablenliste.begin(), Variablenliste.end());
    Variablenliste = std::move(liste);

    Variablennamen = {};
    for (std::size_t k = 0; k < Variablenliste.size(); ++k)
        Variablennamen[k] = Variablenliste[k].substr(0, Variablenliste[k].find(':'));
    std::string ersetzt = NamenDurchVariablenErsetzen(text, Variablennamen, TNamensModus::Programm);
    for (std::size_t k = 0; k < Variablenliste.size(); ++k)
        Variablenliste[k] = std::string{'x', HexZiffer(static_cast<int>(k)), ':'} + std::string(Typname(static_cast<int>(k)));
    return ersetzt;
}

TAnweisungsZeiger TPascalUebersetzer::UebersetzeAnweisung(std::string_view text)
{
    // The whole program is looked at once; every nested call works on pieces of it.
    const TSolange rein(ohneKommentarzeichen_, tiefe_ == 0 ? ohneKommentarzeichen(text) : ohneKommentarzeichen_);
    const TEbene ebene(tiefe_);
    return Anweisung(text);
}

// statement := begin-block | if | for | while | repeat | writeln | assignment; "case" is refused.
TAnweisungsZeiger TPascalUebersetzer::Anweisung(std::string_view text)
{
    if (!text.empty() && text.back() == ';') text.remove_suffix(1);
    if (IstSchluesselwort(text, 0, "begin")) {
        // "begin" and the last four characters (normally " end") go: a ";" right before the final
        // "end" is lost with them.
        return Folge(Bereinigt(text.size() > 9 ? text.substr(5, text.size() - 9) : std::string_view()));
    }
    if (IstSchluesselwort(text, 0, "if")) return Bedingt(text);
    if (IstSchluesselwort(text, 0, "case"))
        throw EFehler("\"case\" wird nicht unterstützt: " + Zitat(NamenZurueck(text)));
    if (IstSchluesselwort(text, 0, "for")) return Zaehlschleife(text);
    if (IstSchluesselwort(text, 0, "while")) return WhileSchleife(text);
    if (IstSchluesselwort(text, 0, "repeat")) return RepeatSchleife(text);
    if (text.starts_with("writeln(") && text.ends_with(')')) return Writeln(text);
    return Zuweisung(text);
}

// sequence := statement ";" … ; one statement stands for itself, none is the empty statement.
TAnweisungsZeiger TPascalUebersetzer::Folge(std::string_view text)
{
    auto folge = std::make_unique<TAnweisungsFolge>();
    bool rein = ohneKommentarzeichen_ || istRein(text);
    while (!text.empty()) {
        const std::size_t ende = AnweisungsEnde(text);
        folge->Anweisungen.push_back(UebersetzeAnweisung(Bereinigt(text.substr(0, ende))));
        text = text.substr(ende + 1);
        if (rein) {
            text = ohneRandleer(text);
        } else {
            text = Bereinigt(text);
            rein = istRein(text);
        }
    }
    if (folge->Anweisungen.size() == 1) return std::move(folge->Anweisungen.front());
    return folge;
}

// if := "if" condition "then" statement [ "else" statement ]; an "else" belongs to the nearest "if".
TAnweisungsZeiger TPascalUebersetzer::Bedingt(std::string_view text)
{
    const auto [bedingung, rest] = Teilen(text.substr(2), "then");
    auto anweisung = std::make_unique<TBedingteAnweisung>();
    anweisung->Bedingung = Formel(bedingung);
    const std::size_t sonst = ElsePosition(rest);
    anweisung->Dann = UebersetzeAnweisung(Bereinigt(rest.substr(0, sonst)));
    if (sonst != Keine) anweisung->Sonst = UebersetzeAnweisung(Bereinigt(rest.substr(sonst + 4)));
    return anweisung;
}

// for := "for" variable ":=" formula "to" formula "do" statement.
TAnweisungsZeiger TPascalUebersetzer::Zaehlschleife(std::string_view text)
{
    const auto [variable, rest] = Teilen(text.substr(3), ":=");
    // The first "to" is searched anywhere, so "downto" would leave "5 down" as the start value.
    if (const std::size_t to = findeOhneFall(rest, "to"); to != Keine && to >= 4 && gleichOhneFall(rest.substr(to - 4, 4), "down"))
        throw EFehler("\"downto\" wird nicht unterstützt, nur aufwärts zählende Schleifen mit \"to\": " + Zitat(NamenZurueck(text)));
    const auto [anfang, rest2] = Teilen(rest, "to");
    const auto [ende, rumpf] = Teilen(rest2, "do");
    if (!IstVariablencode(variable)) throw EFehler("Unbekannte Laufvariable " + Zitat(NamenZurueck(variable)));
    auto schleife = std::make_unique<TZaehlschleife>();
    schleife->Laufvariable = hexWert(variable[1]);
    schleife->Anfangswert = Formel(anfang);
    schleife->Endwert = Formel(ende);
    schleife->Rumpf = UebersetzeAnweisung(rumpf);
    return schleife;
}

// while := "while" condition "do" statement.
TAnweisungsZeiger TPascalUebersetzer::WhileSchleife(std::string_view text)
{
    const auto [bedingung, rumpf] = Teilen(text.substr(5), "do");
    auto schleife = std::make_unique<TWhileSchleife>();
    schleife->Bedingung = Formel(bedingung);
    schleife->Rumpf = UebersetzeAnweisung(rumpf);
    return schleife;
}

// repeat := "repeat" statement ";" … "until" condition; the first "until" is taken, so a repeat
// loop cannot hold another one.
TAnweisungsZeiger TPascalUebersetzer::RepeatSchleife(std::string_view text)
{
    const auto [rumpf, bedingung] = Teilen(text.substr(6), "until");
    auto schleife = std::make_unique<TRepeatSchleife>();
    schleife->Rumpf = UebersetzeAnweisung(texte_.emplace_back("begin " + std::string(rumpf) + " end;"));
    schleife->Bedingung = Formel(bedingung);
    return schleife;
}

// writeln := "writeln(" item "," … ")"; items are cut at every comma, quoted or not. Blanks around
// an item are dropped (writeln('v = ', v) is how Pascal is usually written); a quoted text keeps
// the blanks between its apostrophes.
TAnweisungsZeiger TPascalUebersetzer::Writeln(std::string_view text)
{
    const std::string_view innen = text.substr(8, text.size() - 9);
    std::vector<std::string> posten;
    for (std::size_t von = 0; !innen.empty();) {
        const std::size_t komma = innen.find(',', von);
        std::string_view p = innen.substr(von, komma - von);
        while (!p.empty() && (p.front() == ' ' || p.front() == '\t')) p.remove_prefix(1);
        while (!p.empty() && (p.back() == ' ' || p.back() == '\t')) p.remove_suffix(1);
        if (p.size() >= 2 && p.front() == '\'' && p.back() == '\'') {
            posten.emplace_back(p);
        } else if (IstVariablencode(p)) {
            const std::string_view typ = Typname(VariablenIndex(p));
            posten.push_back(std::string(p) + "(" + std::string(typ.substr(0, 1)) + ")");
        } else {
            throw EFehler("Fehlerhafte Ausgabe: " + Zitat(NamenZurueck(text)) + ":\"" + Zitat(NamenZurueck(p)) +
                          "\" ist weder ein Text in Apostrophen noch eine Variable");
        }
        if (komma == Keine) break;
        von = komma + 1;
    }
    return std::make_unique<TWritelnAnweisung>(std::move(posten));
}

// assignment := variable ":=" formula; every failure names the statement with the user's names.
TAnweisungsZeiger TPascalUebersetzer::Zuweisung(std::string_view text)
{
    const std::string_view t = Bereinigt(text);
    try {
        return ZuweisungLesen(t);
    } catch (const EFehler& e) {
        throw EFehler("Fehlerhafte Zuweisung: " + Zitat(NamenZurueck(t)) + ":" + e.what());
    }
}

TAnweisungsZeiger TPascalUebersetzer::ZuweisungLesen(std::string_view text)
{
    if (text.empty()) throw EFehler("Zuweisung fehlt.");
    const std::string s = operatorWorteErsetzen(operatorWorteErsetzen(text, "div", ':'), "mod", '%');
    const auto [ziel, ausdruck] = Teilen(s, ":=");
    if (!IstVariablencode(ziel)) throw EFehler("Unbekannte Variable " + Zitat(ziel));
    auto zuweisung = std::make_unique<TWertZuweisung>();
    zuweisung->Zieltyp = TypVonName(Typname(VariablenIndex(ziel)));
    zuweisung->Zielslot = hexWert(ziel[1]);
    zuweisung->Ausdruck = Formel(ausdruck);
    return zuweisung;
}

TAnweisungsZeiger UebersetzeProgramm(std::string_view quelltext, const std::vector<std::string>& eingangsnamen,
                                     const std::string& bezeichner)
{
    TPascalUebersetzer uebersetzer;
    const std::string programm = uebersetzer.VariablenDeklarationLesen(quelltext);
    return uebersetzer.UebersetzeAnweisung(uebersetzer.NamenErsetzen(programm, eingangsnamen, bezeichner));
}

} // namespace sim

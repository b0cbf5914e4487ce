#include "native/Uebersetzer.h"

#include "native/Gccjit.h"

#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <unordered_map>

namespace sim::nativ {

namespace {

bool ImDouble(long double w) { return std::isfinite(w) && static_cast<long double>(static_cast<double>(w)) == w; }

// Builds the function of one program in one context.
class TSender {
public:
    TSender(const TGccjit& g, gcc_jit_context* c, const TProgramm& p, const std::vector<long double>& zahlen)
        : g_(g), c_(c), p_(p), zahlen_(zahlen)
    {
        ld_ = Typ(TypLongDouble);
        ldp_ = g_.type_get_pointer(ld_);
        ldpp_ = g_.type_get_pointer(ldp_);
        bool_ = Typ(TypBool);
        boolp_ = g_.type_get_pointer(bool_);
        int_ = Typ(TypInt);
        intp_ = g_.type_get_pointer(int_);
        uint_ = Typ(TypUnsignedInt);
        u64_ = Typ(TypUnsignedLongLong);
        u64p_ = g_.type_get_pointer(u64_);
        ll_ = Typ(TypLongLong);
        vp_ = Typ(TypVoidZeiger);
        f1_ = Zeigertyp(ld_, {ld_, boolp_});
        f2_ = Zeigertyp(ld_, {ld_, ld_, boolp_});
        fganz_ = Zeigertyp(ld_, {ld_, int_, boolp_});
        fop_ = Zeigertyp(ld_, {uint_, ld_, ld_, boolp_});
        fblockop_ = Zeigertyp(ld_, {uint_, ld_, ld_});
        fgeta_ = Zeigertyp(ld_, {vp_, vp_});
        faufruf_ = Zeigertyp(Typ(TypVoid), {vp_, vp_, uint_});
        fvergessen_ = Zeigertyp(Typ(TypVoid), {vp_, uint_});
        ftafel_ = Zeigertyp(ld_, {vp_, ld_});
    }

    // The step's instructions in parts of about this many, each a function of its own: the
    // compiler's time grows faster than the size of a function, and a part's values that a later
    // part reads are kept in memory (the whole step in one function when it is small).
    static constexpr std::size_t Teilgroesse = 400;

    // After Teilen.
    void Senden()
    {
        const bool geteilt = teile_.size() > 1;
        // With calls, or in parts, the states stay in the blocks: kept in locals they would have
        // to be written back before every call and at every exit, which costs more than it saves.
        imSpeicher_ = p_.Aufrufe || geteilt;
        std::vector<gcc_jit_function*> teilfunktionen;
        if (geteilt) {
            for (std::size_t t = 0; t < teile_.size(); ++t) {
                // int teil_t(): 1 when a call raised.
                const std::string name = "teil" + std::to_string(t);
                f_ = g_.context_new_function(c_, nullptr, FunktionExportiert, int_, name.c_str(), 0, nullptr, 0);
                teilfunktionen.push_back(f_);
                FunktionBeginnen();
                b_ = Block();
                ausgang_ = nullptr; // made by the first call that may raise: an unreachable block is an error
                for (std::size_t j = teile_[t].first; j < teile_[t].second; ++j) Befehl(p_.Schritt[j]);
                g_.block_end_with_return(b_, nullptr, g_.context_new_rvalue_from_int(c_, int_, 0));
            }
        }

        gcc_jit_param* n = g_.context_new_param(c_, nullptr, ll_, "n");
        f_ = g_.context_new_function(c_, nullptr, FunktionExportiert, ll_, "schritte", 1, &n, 0);
        FunktionBeginnen();
        for (std::size_t z = 0; z < p_.Zustaende.size(); ++z) {
            const TZustandsort& ort = p_.Zustaende[z];
            s_.push_back(imSpeicher_ ? Ort(ldp_, ort.Wert) : Lokal(ld_, 's', z));
            l_.push_back(imSpeicher_ ? Ort(ldp_, ort.Riegel) : Lokal(ld_, 'l', z));
        }
        gcc_jit_lvalue* i = g_.function_new_local(f_, nullptr, ll_, "i");
        k_ = g_.function_new_local(f_, nullptr, int_, "k");
        dt_ = g_.function_new_local(f_, nullptr, ld_, "dt");
        t0_ = g_.function_new_local(f_, nullptr, ld_, "t0");

        gcc_jit_block* eintritt = Block();
        gcc_jit_block* kopf = Block();
        gcc_jit_block* koerper = Block();
        ausgang_ = Block();

        // Entry: the blocks' values into the locals.
        b_ = eintritt;
        for (std::size_t z = 0; z < p_.Zustaende.size() && !imSpeicher_; ++z) {
            Setzen(s_[z], R(Ort(ldp_, p_.Zustaende[z].Wert)));
            Setzen(l_[z], R(Ort(ldp_, p_.Zustaende[z].Riegel)));
        }
        Setzen(dt_, R(Ort(ldp_, p_.Lauf.deltaT)));
        Setzen(t0_, R(Ort(ldp_, p_.Lauf.tAnfang)));
        Setzen(k_, R(Ort(intp_, p_.Lauf.SchrittNr)));
        Setzen(i, g_.context_new_rvalue_from_int(c_, ll_, 0));
        g_.block_end_with_jump(b_, nullptr, kopf);

        g_.block_end_with_conditional(kopf, nullptr,
                                      g_.context_new_comparison(c_, nullptr, VergleichKleiner, R(i), g_.param_as_rvalue(n)),
                                      koerper, ausgang_);

        // One step.
        b_ = koerper;
        Setzen(k_, g_.context_new_binary_op(c_, nullptr, BinaerPlus, int_, R(k_), g_.context_new_rvalue_from_int(c_, int_, 1)));
        // Calls and the parts read the step number where it is kept.
        if (imSpeicher_) Setzen(Ort(intp_, p_.Lauf.SchrittNr), R(k_));
        if (geteilt) {
            for (gcc_jit_function* teil : teilfunktionen) {
                gcc_jit_block* weiter = Block();
                g_.block_end_with_conditional(
                    b_, nullptr,
                    Vergleich(VergleichUngleich, g_.context_new_call(c_, nullptr, teil, 0, nullptr), g_.context_new_rvalue_from_int(c_, int_, 0)),
                    ausgang_, weiter);
                b_ = weiter;
            }
        } else {
            for (const TBefehl& b : p_.Schritt) Befehl(b);
        }
        Setzen(i, g_.context_new_binary_op(c_, nullptr, BinaerPlus, ll_, R(i), g_.context_new_rvalue_from_int(c_, ll_, 1)));
        if (p_.Aufrufe) {
            gcc_jit_rvalue* anhalten =
                Vergleich(VergleichUngleich, R(Ort(intp_, p_.Lauf.Anhalten)), g_.context_new_rvalue_from_int(c_, int_, 0));
            g_.block_end_with_conditional(b_, nullptr, Binaer(BinaerLogischOder, bool_, R(Ort(boolp_, p_.Lauf.Abbruch)), anhalten),
                                          ausgang_, kopf);
        }
        else
            g_.block_end_with_jump(b_, nullptr, kopf);

        // Exit, also after a call raised: the locals back into the blocks.
        b_ = ausgang_;
        for (std::size_t z = 0; z < p_.Zustaende.size() && !imSpeicher_; ++z) {
            Zurueck(static_cast<std::int32_t>(z));
            Setzen(Ort(ldp_, p_.Zustaende[z].Riegel), R(l_[z]));
        }
        Setzen(Ort(intp_, p_.Lauf.SchrittNr), R(k_));
        g_.block_end_with_return(b_, nullptr, R(i));
    }

    // How many registers are kept in memory (Teilen decides).
    std::size_t GeteilteRegister() const { return geteilteAnzahl_; }
    void GeteilteSetzen(long double* werte) { geteilteWerte_ = werte; }

    // Cuts the step into parts where no ok flag is open, and finds the registers read in a part
    // other than their own.
    void Teilen()
    {
        teile_.clear();
        std::size_t anfang = 0, offen = 0;
        std::vector<char> okOffen(static_cast<std::size_t>(p_.OkFlags), 0);
        std::vector<std::size_t> teilVon(static_cast<std::size_t>(p_.Register), 0);
        const std::size_t n = p_.Schritt.size();
        const bool klein = n <= Teilgroesse;
        for (std::size_t j = 0; j < n; ++j) {
            const TBefehl& b = p_.Schritt[j];
            if (b.Art == TArt::OkStart && !okOffen[static_cast<std::size_t>(b.Ok)]++) ++offen;
            if (b.Art == TArt::Ergebnis && okOffen[static_cast<std::size_t>(b.Ok)]) {
                okOffen[static_cast<std::size_t>(b.Ok)] = 0;
                --offen;
            }
            if (b.Ziel >= 0) teilVon[static_cast<std::size_t>(b.Ziel)] = teile_.size();
            const auto lesen = [&](std::int32_t r) {
                if (r >= 0 && teilVon[static_cast<std::size_t>(r)] != teile_.size()) geteiltesRegister_[r] = 0;
            };
            if (!AIstZustand(b.Art)) lesen(b.A);
            lesen(b.B); // always a register where set
            if (!klein && offen == 0 && j + 1 - anfang >= Teilgroesse) {
                teile_.emplace_back(anfang, j + 1);
                anfang = j + 1;
            }
        }
        if (anfang < n || teile_.empty()) teile_.emplace_back(anfang, n);
        geteilteAnzahl_ = 0;
        for (auto& [r, platz] : geteiltesRegister_) platz = geteilteAnzahl_++;
    }

private:
    // A new function: its own locals.
    void FunktionBeginnen()
    {
        r_.assign(static_cast<std::size_t>(p_.Register), nullptr);
        ok_.assign(static_cast<std::size_t>(p_.OkFlags), nullptr);
    }
    // Locals need names; the library copies them.
    gcc_jit_lvalue* Lokal(gcc_jit_type* typ, char art, std::size_t nummer)
    {
        const std::string name = art + std::to_string(nummer);
        return g_.function_new_local(f_, nullptr, typ, name.c_str());
    }
private:
    gcc_jit_type* Typ(int art) { return g_.context_get_type(c_, art); }
    gcc_jit_type* Zeigertyp(gcc_jit_type* ergebnis, std::vector<gcc_jit_type*> parameter)
    {
        return g_.context_new_function_ptr_type(c_, nullptr, ergebnis, static_cast<int>(parameter.size()), parameter.data(), 0);
    }
    gcc_jit_block* Block() { return g_.function_new_block(f_, nullptr); }
    gcc_jit_rvalue* R(gcc_jit_lvalue* l) { return g_.lvalue_as_rvalue(l); }
    gcc_jit_rvalue* Zeiger(gcc_jit_type* typ, const void* adresse)
    {
        return g_.context_new_rvalue_from_ptr(c_, typ, const_cast<void*>(adresse));
    }
    gcc_jit_lvalue* Ort(gcc_jit_type* zeigertyp, const void* adresse) { return g_.rvalue_dereference(Zeiger(zeigertyp, adresse), nullptr); }
    void Setzen(gcc_jit_lvalue* ziel, gcc_jit_rvalue* wert) { g_.block_add_assignment(b_, nullptr, ziel, wert); }
    gcc_jit_rvalue* Binaer(int op, gcc_jit_type* typ, gcc_jit_rvalue* a, gcc_jit_rvalue* b)
    {
        return g_.context_new_binary_op(c_, nullptr, op, typ, a, b);
    }
    gcc_jit_rvalue* Vergleich(int op, gcc_jit_rvalue* a, gcc_jit_rvalue* b) { return g_.context_new_comparison(c_, nullptr, op, a, b); }
    gcc_jit_rvalue* Null() { return g_.context_new_rvalue_from_int(c_, ld_, 0); }
    gcc_jit_rvalue* Eins() { return g_.context_new_rvalue_from_int(c_, ld_, 1); }
    // A truth as the operators give it: 1 or 0.
    gcc_jit_rvalue* AlsZahl(gcc_jit_rvalue* wahrheit)
    {
        return g_.context_new_cast(c_, nullptr, g_.context_new_cast(c_, nullptr, wahrheit, int_), ld_);
    }
    gcc_jit_rvalue* Aufruf(gcc_jit_type* typ, const void* funktion, std::vector<gcc_jit_rvalue*> argumente)
    {
        return g_.context_new_call_through_ptr(c_, nullptr, Zeiger(typ, funktion), static_cast<int>(argumente.size()),
                                               argumente.data());
    }
    gcc_jit_lvalue* Ok(std::int32_t ok)
    {
        gcc_jit_lvalue*& l = ok_[static_cast<std::size_t>(ok)];
        if (!l) l = Lokal(bool_, 'o', static_cast<std::size_t>(ok));
        return l;
    }
    gcc_jit_rvalue* OkAdresse(std::int32_t ok) { return g_.lvalue_get_address(Ok(ok), nullptr); }
    gcc_jit_rvalue* Code(const TBefehl& b) { return g_.context_new_rvalue_from_long(c_, uint_, static_cast<long>(b.Code)); }
    gcc_jit_lvalue* Reg(std::int32_t r)
    {
        gcc_jit_lvalue*& l = r_[static_cast<std::size_t>(r)];
        if (!l) {
            const auto geteilt = geteiltesRegister_.find(r);
            l = geteilt != geteiltesRegister_.end() ? Ort(ldp_, &geteilteWerte_[geteilt->second]) : Lokal(ld_, 'r', static_cast<std::size_t>(r));
        }
        return l;
    }
    gcc_jit_rvalue* A(const TBefehl& b) { return R(Reg(b.A)); }
    gcc_jit_rvalue* B(const TBefehl& b) { return R(Reg(b.B)); }

    // ziel := bedingung ? ja : nein, through two blocks (the interface has no conditional value).
    void Waehlen(gcc_jit_rvalue* bedingung, gcc_jit_lvalue* ziel, gcc_jit_rvalue* ja, gcc_jit_rvalue* nein)
    {
        gcc_jit_block* jaBlock = Block();
        gcc_jit_block* neinBlock = Block();
        gcc_jit_block* weiter = Block();
        g_.block_end_with_conditional(b_, nullptr, bedingung, jaBlock, neinBlock);
        g_.block_add_assignment(jaBlock, nullptr, ziel, ja);
        g_.block_end_with_jump(jaBlock, nullptr, weiter);
        g_.block_add_assignment(neinBlock, nullptr, ziel, nein);
        g_.block_end_with_jump(neinBlock, nullptr, weiter);
        b_ = weiter;
    }
    // After a call of a block's interface: stop when it raised.
    void FehlerPruefen()
    {
        if (!ausgang_) {
            ausgang_ = Block();
            g_.block_end_with_return(ausgang_, nullptr, g_.context_new_rvalue_from_int(c_, int_, 1));
        }
        gcc_jit_block* weiter = Block();
        g_.block_end_with_conditional(
            b_, nullptr, Vergleich(VergleichUngleich, R(Ort(intp_, p_.Lauf.Fehler)), g_.context_new_rvalue_from_int(c_, int_, 0)),
            ausgang_, weiter);
        b_ = weiter;
    }
    // State z's value and latch: locals of the loop, or where the block keeps them.
    gcc_jit_lvalue* S(std::int32_t z)
    {
        const TZustandsort& ort = p_.Zustaende[static_cast<std::size_t>(z)];
        return imSpeicher_ ? Ort(ldp_, ort.Wert) : s_[static_cast<std::size_t>(z)];
    }
    gcc_jit_lvalue* L(std::int32_t z)
    {
        const TZustandsort& ort = p_.Zustaende[static_cast<std::size_t>(z)];
        return imSpeicher_ ? Ort(ldp_, ort.Riegel) : l_[static_cast<std::size_t>(z)];
    }
    // The step number, deltaT and tAnfang: the loop's locals in one function, else where kept.
    bool ImSchritt() const { return teile_.size() <= 1; }
    gcc_jit_rvalue* K() { return ImSchritt() ? R(k_) : R(Ort(intp_, p_.Lauf.SchrittNr)); }
    gcc_jit_rvalue* Dt() { return ImSchritt() ? R(dt_) : R(Ort(ldp_, p_.Lauf.deltaT)); }
    gcc_jit_rvalue* T0() { return ImSchritt() ? R(t0_) : R(Ort(ldp_, p_.Lauf.tAnfang)); }
    // The block of state z gets its value (output and state).
    void Zurueck(std::int32_t z)
    {
        const TZustandsort& ort = p_.Zustaende[static_cast<std::size_t>(z)];
        if (!imSpeicher_) Setzen(Ort(ldp_, ort.Wert), R(S(z)));
        if (ort.Zustand) Setzen(Ort(ldp_, ort.Zustand), R(S(z)));
    }
    gcc_jit_rvalue* Zahl(long double w)
    {
        if (ImDouble(w)) return g_.context_new_rvalue_from_double(c_, ld_, static_cast<double>(w));
        return R(Ort(ldp_, &zahlen_[zahlenIndex_.at(w)]));
    }

    void Befehl(const TBefehl& b)
    {
        switch (b.Art) {
        case TArt::Zahl: Setzen(Reg(b.Ziel), Zahl(b.Zahl)); break;
        case TArt::Lesen: Setzen(Reg(b.Ziel), R(Ort(ldp_, b.Adresse))); break;
        case TArt::Zustand: Setzen(Reg(b.Ziel), R(S(b.A))); break;
        case TArt::Konstante:
            Setzen(Reg(b.Ziel), R(g_.context_new_array_access(c_, nullptr, R(Ort(ldpp_, p_.Lauf.Konstanten)),
                                                              g_.context_new_rvalue_from_long(c_, ll_, static_cast<long>(b.Code)))));
            break;
        case TArt::Rechnen: {
            const int op = b.Code == U'+' ? BinaerPlus : b.Code == U'-' ? BinaerMinus : b.Code == U'*' ? BinaerMal : BinaerGeteilt;
            Setzen(Reg(b.Ziel), Binaer(op, ld_, A(b), B(b)));
            break;
        }
        case TArt::Vergleich: {
            const int op = b.Code == U'<' ? VergleichKleiner
                         : b.Code == U'>' ? VergleichGroesser
                         : b.Code == U'=' ? VergleichGleich
                         : b.Code == U'$' ? VergleichGroesserGleich
                         : b.Code == U'!' ? VergleichUngleich
                                          : VergleichKleinerGleich;
            Setzen(Reg(b.Ziel), AlsZahl(Vergleich(op, A(b), B(b))));
            break;
        }
        case TArt::Logisch: {
            gcc_jit_rvalue* a = Vergleich(VergleichGleich, A(b), Eins());
            gcc_jit_rvalue* c = Vergleich(VergleichGleich, B(b), Eins());
            gcc_jit_rvalue* w = b.Code == U'&'   ? Binaer(BinaerLogischUnd, bool_, a, c)
                              : b.Code == U'|' ? Binaer(BinaerLogischOder, bool_, a, c)
                                               : Vergleich(VergleichUngleich, a, c);
            Setzen(Reg(b.Ziel), AlsZahl(w));
            break;
        }
        case TArt::Auswahl:
            // max: a <= b ? b : a; min: a < b ? a : b.
            if (b.Code == U'M') Waehlen(Vergleich(VergleichKleinerGleich, A(b), B(b)), Reg(b.Ziel), B(b), A(b));
            else Waehlen(Vergleich(VergleichKleiner, A(b), B(b)), Reg(b.Ziel), A(b), B(b));
            break;
        case TArt::NichtNull: {
            gcc_jit_lvalue* ok = Ok(b.Ok);
            Setzen(ok, Binaer(BinaerLogischUnd, bool_, R(ok), Vergleich(VergleichUngleich, A(b), Null())));
            break;
        }
        case TArt::OkStart: Setzen(Ok(b.Ok), g_.context_new_rvalue_from_int(c_, bool_, 1)); break;
        case TArt::OkNicht: Setzen(Ok(b.Ok), g_.context_new_rvalue_from_int(c_, bool_, 0)); break;
        case TArt::Ergebnis: Waehlen(R(Ok(b.Ok)), Reg(b.Ziel), A(b), Null()); break;
        case TArt::Geteilt:
            Waehlen(Vergleich(VergleichGleich, B(b), Null()), Reg(b.Ziel), Null(), Binaer(BinaerGeteilt, ld_, A(b), B(b)));
            break;
        case TArt::Ruf1: Setzen(Reg(b.Ziel), Aufruf(f1_, b.Adresse, {A(b), OkAdresse(b.Ok)})); break;
        case TArt::Ruf2: Setzen(Reg(b.Ziel), Aufruf(f2_, b.Adresse, {A(b), B(b), OkAdresse(b.Ok)})); break;
        case TArt::RufGanz:
            Setzen(Reg(b.Ziel), Aufruf(fganz_, b.Adresse, {A(b), g_.context_new_rvalue_from_int(c_, int_, static_cast<int>(b.Code)), OkAdresse(b.Ok)}));
            break;
        case TArt::RufOp: Setzen(Reg(b.Ziel), Aufruf(fop_, b.Adresse, {Code(b), A(b), B(b), OkAdresse(b.Ok)})); break;
        case TArt::RufBlockOp: Setzen(Reg(b.Ziel), Aufruf(fblockop_, b.Adresse, {Code(b), A(b), B(b)})); break;
        case TArt::GetA:
            Setzen(Reg(b.Ziel), Aufruf(fgeta_, p_.Lauf.GetA, {Zeiger(vp_, p_.Lauf.Daten), Zeiger(vp_, b.Adresse)}));
            FehlerPruefen();
            break;
        case TArt::Aufruf:
            g_.block_add_eval(b_, nullptr, Aufruf(faufruf_, p_.Lauf.Aufruf, {Zeiger(vp_, p_.Lauf.Daten), Zeiger(vp_, b.Adresse), Code(b)}));
            FehlerPruefen();
            break;
        case TArt::Vergessen:
            g_.block_add_eval(b_, nullptr, Aufruf(fvergessen_, p_.Lauf.Vergessen, {Zeiger(vp_, p_.Lauf.Daten), Code(b)}));
            break;
        case TArt::Tafel: Setzen(Reg(b.Ziel), Aufruf(ftafel_, p_.Lauf.Tafelwert, {Zeiger(vp_, b.Adresse), A(b)})); break;
        case TArt::Anzeigen: {
            const TAnzeigeort& ort = p_.Anzeigen[b.Code];
            Setzen(Ort(ldp_, ort.Wert), A(b));
            Setzen(Ort(boolp_, ort.HatWert), g_.context_new_rvalue_from_int(c_, bool_, 1));
            gcc_jit_lvalue* stand = Ort(u64p_, ort.Stand);
            Setzen(stand, Binaer(BinaerPlus, u64_, R(stand), g_.context_new_rvalue_from_int(c_, u64_, 1)));
            break;
        }
        case TArt::Riegeln: Setzen(L(b.A), B(b)); break;
        case TArt::Zeit:
            Setzen(S(b.A), Binaer(BinaerPlus, ld_, T0(), Binaer(BinaerMal, ld_, g_.context_new_cast(c_, nullptr, K(), ld_), Dt())));
            break;
        case TArt::Euler: {
            gcc_jit_lvalue* s = S(b.A);
            Setzen(s, Binaer(BinaerPlus, ld_, R(s), Binaer(BinaerMal, ld_, Dt(), R(L(b.A)))));
            break;
        }
        case TArt::Halten:
            Setzen(S(b.A), R(L(b.A)));
            if (imSpeicher_) Zurueck(b.A); // a store's state beside its output
            break;
        case TArt::Zurueckschreiben:
            if (!imSpeicher_) Zurueck(b.A);
            break;
        case TArt::Wertstand: {
            gcc_jit_lvalue* stand = Ort(u64p_, p_.Lauf.Wertstand);
            Setzen(stand, Binaer(BinaerPlus, u64_, R(stand), g_.context_new_rvalue_from_int(c_, u64_, 1)));
            break;
        }
        }
    }

public:
    // The literals a double does not hold, each once, where zahlen_ keeps them.
    std::unordered_map<long double, std::size_t> zahlenIndex_;

private:
    const TGccjit& g_;
    gcc_jit_context* c_;
    const TProgramm& p_;
    const std::vector<long double>& zahlen_;
    gcc_jit_type *ld_, *ldp_, *ldpp_, *bool_, *boolp_, *int_, *intp_, *uint_, *u64_, *u64p_, *ll_, *vp_;
    gcc_jit_type *f1_, *f2_, *fganz_, *fop_, *fblockop_, *fgeta_, *faufruf_, *fvergessen_, *ftafel_;
    gcc_jit_function* f_ = nullptr;
    gcc_jit_block* b_ = nullptr;
    gcc_jit_block* ausgang_ = nullptr;
    std::vector<gcc_jit_lvalue*> r_, ok_, s_, l_;
    gcc_jit_lvalue *k_ = nullptr, *dt_ = nullptr, *t0_ = nullptr;
    std::vector<std::pair<std::size_t, std::size_t>> teile_;   // the parts: ranges of the step's instructions
    std::map<std::int32_t, std::size_t> geteiltesRegister_;    // register -> its place in memory
    std::size_t geteilteAnzahl_ = 0;
    long double* geteilteWerte_ = nullptr;
    bool imSpeicher_ = false;                         // the states are read and written in the blocks
};

} // namespace

std::unique_ptr<TUebersetzung> TUebersetzung::Erstellen(const TProgramm& programm)
{
    const TGccjit* g = Gccjit();
    if (!g) return nullptr;
    std::unique_ptr<TUebersetzung> u(new TUebersetzung);
    u->programm_ = programm;
    std::unordered_map<long double, std::size_t> index;
    for (const TBefehl& b : programm.Schritt)
        if (b.Art == TArt::Zahl && !ImDouble(b.Zahl) && index.emplace(b.Zahl, u->zahlen_.size()).second) u->zahlen_.push_back(b.Zahl);

    gcc_jit_context* c = g->context_acquire();
    if (!c) return nullptr;
    g->context_set_int_option(c, OptionOptimierung, 2);
    g->context_add_command_line_option(c, "-ffp-contract=off");
    if (g->context_set_bool_print_errors_to_stderr) g->context_set_bool_print_errors_to_stderr(c, 0);
    TSender sender(*g, c, u->programm_, u->zahlen_);
    sender.zahlenIndex_ = std::move(index);
    sender.Teilen();
    u->geteilt_.assign(std::max<std::size_t>(sender.GeteilteRegister(), 1), 0.0L);
    sender.GeteilteSetzen(u->geteilt_.data());
    sender.Senden();
    u->ergebnis_ = g->context_compile(c);
    g->context_release(c);
    if (!u->ergebnis_) return nullptr;
    u->schritte_ = reinterpret_cast<long long (*)(long long)>(g->result_get_code(u->ergebnis_, "schritte"));
    if (!u->schritte_) return nullptr;
    return u;
}

TUebersetzung::~TUebersetzung()
{
    if (ergebnis_) Gccjit()->result_release(ergebnis_);
}

} // namespace sim::nativ

#include "Blockhilfen.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "blocks/Aggregierer.h"
#include "blocks/Differenzierer.h"
#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Konstante.h"
#include "blocks/Operator.h"
#include "blocks/Gleichung.h"
#include "blocks/Speicher.h"
#include "blocks/Tafel.h"
#include "blocks/Verfahrensbefehle.h"
#include "blocks/Zeit.h"
#include "measurement/GoIOElement.h"
#include "measurement/GoIOSimulation.h"
#include "measurement/GoIOStandard.h"
#include "native/Nativuebersetzer.h"
#include "output/Anzeige.h"
#include "output/FunktionsGraph.h"
#include "output/Kennwerte.h"

#include <cstdint>
#include <functional>

using namespace blocktest;

namespace {

// A deterministic source whose request number `bis` raises.
class TWerfer : public TBauElement {
public:
    TWerfer(const std::string& name, long long bis) : TBauElement(TypRandom, 0, 1, 10, 10, name), bis_(bis) {}
    void Init() override {}
    long double GetA() override
    {
        if (++anfragen_ == bis_) throw EFehler("Quelle " + GetBezeichner() + " versagt");
        return static_cast<long double>(anfragen_ % 7) / 8;
    }

private:
    long long bis_, anfragen_ = 0;
};

// A source that gives a new value on every request (as a free random source does), from a fixed
// sequence so that two runs can be compared; it counts the requests.
class TZaehlquelle : public TBauElement {
public:
    TZaehlquelle(const std::string& name, bool neuBeiJederAnfrage) : TBauElement(TypRandom, 0, 1, 10, 10, name), neu_(neuBeiJederAnfrage) {}
    void Init() override {}
    long double GetA() override
    {
        ++Anfragen;
        if (!neu_) return 1;
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<long double>(zustand_ >> 40) / (1 << 24);
    }
    bool NeuBeiJederAnfrage() const override { return neu_; }
    long long Anfragen = 0;

private:
    bool neu_;
    std::uint64_t zustand_ = 12345;
};

// The clock of the simulated USB device: measurement k is due at step k of every run.
struct TSchrittuhr : TMessUmgebung {
    explicit TSchrittuhr(const TLaufzustand& lauf) : lauf_(lauf) {}
    std::int64_t Uhr() override { return 1000 + static_cast<std::int64_t>(lauf_.SchrittNr) * 50 + 1; }

private:
    const TLaufzustand& lauf_;
};

class Lauf : public MitBloecken {
protected:
    void TearDown() override { schaltung.AllesLoeschen(); }

    // A new device for every network: what it measured last before a start is its first value.
    TGoIOGeraete& UsbGeraet()
    {
        usbGeraete.reset();
        usb = std::make_unique<TGoIOSimulation>(uhr);
        usb->Anstecken({"GoMotion", 4, BeispielRecord(4, 0.05F), [](long long n) { return static_cast<std::int32_t>((n * 37) % 101); }});
        usbGeraete = std::make_unique<TGoIOGeraete>(*usb);
        return *usbGeraete;
    }

    TSchrittuhr uhr{lauf_};
    std::unique_ptr<TGoIOSimulation> usb;
    std::unique_ptr<TGoIOGeraete> usbGeraete;

    // A small deterministic generator, the same on every platform.
    struct TWuerfel {
        std::uint64_t s;
        int Zahl(int n)
        {
            s = s * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
        }
    };

    // A generated network: constants (one with a series), time, a fresh-on-every-request source,
    // state blocks whose inputs come from anywhere (loops through them included), statistics fed
    // back into formulas, and layers of operators and functions reading earlier blocks (often the
    // same one twice: diamonds). Every block with an output feeds a display.
    void NetzBauen(std::uint64_t saat)
    {
        TWuerfel w{saat};
        std::vector<TBauElement*> quellen;
        auto neu = [&](int typ, const std::string& name) -> TBauElement& {
            TBauElement& b = Erzeuge<TBauElement>(typ, name);
            return b;
        };
        auto& k1 = dynamic_cast<TKonstante&>(neu(TypKonstante, "K1"));
        k1.Memo.Text = "1.5";
        auto& k2 = dynamic_cast<TKonstante&>(neu(TypKonstante, "K2"));
        k2.Memo.Text = "0.25;-0.75";
        quellen = {&k1, &k2, &neu(TypZeit, "Z1")};
        if (saat % 2 == 0) quellen.push_back(&testbloecke::Neu<TZaehlquelle>(schaltung, "R1", true));
        // A USB sensor read by many blocks, smoothed over its last values: one value per step,
        // however often the step asks.
        Messgeraete(schaltung).UsbGeraeteSetzen(&UsbGeraet());
        auto& u = dynamic_cast<TGoIOElement&>(neu(TypGoIOElement, "U1"));
        u.GoIOSensor->GlaettungsTyp = 1;
        u.GoIOSensor->GlaettungsLaenge = 3;
        quellen.push_back(&u);
        std::vector<TBauElement*> zustaende;
        for (const char* name : {"I1", "I2"}) zustaende.push_back(&neu(TypIntegrierer, name));
        zustaende.push_back(&neu(TypSpeicher, "S1"));
        auto& d1 = dynamic_cast<TDifferenzierer&>(neu(TypDifferenzierer, "D1"));
        d1.AnzahlWerte = 3 + w.Zahl(2);
        auto& d2 = dynamic_cast<TDifferenzierer&>(neu(TypDifferenzierer, "D2"));
        d2.BeidseitigeSteigung = false;
        d2.ersteSteigung = 0.5L;
        zustaende.push_back(&d1);
        zustaende.push_back(&d2);
        auto& kw = dynamic_cast<TKennwerte&>(neu(TypKennwerte, "W1"));
        kw.Zeigen = {true, true, true, true, true, true};
        quellen.insert(quellen.end(), zustaende.begin(), zustaende.end());
        quellen.push_back(&kw);

        const char* operatoren[] = {"+", "-", "*", "/", "max", "min", "<", "div", "mod", "<>"};
        const char* formeln[] = {"x1*x2+K1", "sin(x1)-x2/3", "x1^2-K2*x1", "exp(-abs(x1))*K2", "sqrt(abs(x1))+x2", "x1*x1", "cos(x2)*x1-x3"};
        std::vector<TBauElement*> rechner;
        for (int i = 0; i < 14; ++i) {
            auto waehle = [&] { return quellen[static_cast<std::size_t>(w.Zahl(static_cast<int>(quellen.size())))]; };
            if (w.Zahl(2) == 0) {
                auto& o = dynamic_cast<TOperator&>(neu(TypOperator, "O" + std::to_string(i)));
                o.Memo.Text = operatoren[w.Zahl(10)];
                TBauElement* a = waehle();
                Verbinde(*a, 1, o, 1);
                Verbinde(w.Zahl(3) == 0 ? *a : *waehle(), 1, o, 2);
                rechner.push_back(&o);
            } else {
                auto& f = dynamic_cast<TFunktion&>(neu(TypFunktion, "F" + std::to_string(i)));
                f.Memo.Text = formeln[w.Zahl(7)];
                f.PlusLabelClick();
                f.PlusLabelClick();
                TBauElement* a = waehle();
                for (int e = 1; e <= 3; ++e) Verbinde(w.Zahl(2) == 0 ? *a : *waehle(), 1, f, e);
                rechner.push_back(&f);
            }
            quellen.push_back(rechner.back());
        }
        auto zufaellig = [&](const std::vector<TBauElement*>& aus) { return aus[static_cast<std::size_t>(w.Zahl(static_cast<int>(aus.size())))]; };
        for (TBauElement* z : zustaende) Verbinde(*zufaellig(rechner), 1, *z, 1);
        Verbinde(k1, 1, *zustaende[0], 2);
        Verbinde(*zustaende[0], 1, kw, 1); // formulas read it: a loop refused unless through a state block
        VerfahrenAnhaengen(w, saat, quellen, rechner);
        int n = 0;
        for (TBauElement* q : quellen) Verbinde(*q, 1, neu(TypAnzeige, "A" + std::to_string(++n)), 1);
    }

    // The shapes whose cost grew with their size, built of the generated networks' kinds of
    // blocks: computing links (functions, operators, corners that remember nothing) and state
    // blocks of every kind (integrators, stores, differentiators with and without look-ahead),
    // statistics that change their output in the clock phase and feed formulas, and either a
    // source that is new on every request (even seeds) or displays on every third link; and the
    // blocks that evaluate what they read many times per read, reading links of the shape.
    enum class TForm {
        Kamm,        // a chain from the time where every link also feeds its own state block, and
                     // some links read an earlier link's state block
        Faecher,     // a binary tree of links from the time to state blocks at its leaves, whose
                     // values a second tree sums pairwise to a root that feeds back into the first
        TiefeKette,  // a chain of links that begins and ends at an integrator (a loop through it),
                     // differentiators and integrators reading it along the way
    };
    void FormBauen(TForm form, int bloecke, std::uint64_t saat)
    {
        TWuerfel w{saat};
        int nummer = 0;
        const auto name = [&](const char* buchstabe) { return buchstabe + std::to_string(++nummer); };
        auto& k1 = Erzeuge<TKonstante>(TypKonstante, "K1");
        k1.Memo.Text = "0.75";
        auto& k2 = Erzeuge<TKonstante>(TypKonstante, "K2");
        k2.Memo.Text = "0.25;-0.5";
        auto& zeit = Erzeuge<TZeit>(TypZeit, "Z1");
        TBauElement* neu = saat % 2 == 0 ? &testbloecke::Neu<TZaehlquelle>(schaltung, "R1", true) : nullptr;
        const bool anzeigen = saat % 2 == 1;
        const char* formeln[] = {"0.5*x1+0.25*x2", "sin(x1)-x2/3", "cos(x2)*x1", "x1-x2*K2", "0.9*x1+K1/10", "sqrt(abs(x1))-x2"};
        const char* operatoren[] = {"+", "-", "*", "max", "min", "<"};
        std::vector<TBauElement*> glieder;
        // A computing link of `a` and `b`; every third one shown by a display.
        const auto glied = [&](TBauElement& a, TBauElement& b) -> TBauElement& {
            TBauElement* g = nullptr;
            switch (w.Zahl(5)) {
            case 0: {
                auto& o = Erzeuge<TOperator>(TypOperator, name("O"));
                o.Memo.Text = operatoren[w.Zahl(6)];
                Verbinde(a, 1, o, 1);
                Verbinde(b, 1, o, 2);
                g = &o;
                break;
            }
            case 1: {
                auto& e = Erzeuge<TBauElement>(TypEcke, name("E"));
                Verbinde(a, 1, e, 1);
                g = &e;
                break;
            }
            default: {
                auto& f = Erzeuge<TFunktion>(TypFunktion, name("F"));
                f.Memo.Text = formeln[w.Zahl(6)];
                f.PlusLabelClick();
                Verbinde(a, 1, f, 1);
                Verbinde(b, 1, f, 2);
                g = &f;
            }
            }
            if (anzeigen && nummer % 3 == 0) Verbinde(*g, 1, Erzeuge<TAnzeige>(TypAnzeige, name("A")), 1);
            glieder.push_back(g);
            return *g;
        };
        // A state block (or statistics) of `quelle`.
        const auto zustand = [&](TBauElement& quelle) -> TBauElement& {
            TBauElement* z = nullptr;
            switch (w.Zahl(6)) {
            case 0: z = &Erzeuge<TSpeicher>(TypSpeicher, name("S")); break;
            case 1: {
                auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, name("D"));
                d.AnzahlWerte = 3 + w.Zahl(2);
                d.BeidseitigeSteigung = w.Zahl(3) != 0;
                z = &d;
                break;
            }
            case 2: {
                auto& kw = Erzeuge<TKennwerte>(TypKennwerte, name("W"));
                kw.Zeigen = {w.Zahl(2) == 0, true, false, w.Zahl(2) == 0, false, false};
                z = &kw;
                break;
            }
            default: z = &Erzeuge<TIntegrierer>(TypIntegrierer, name("I"));
            }
            Verbinde(quelle, 1, *z, 1);
            return *z;
        };
        const auto beliebig = [&](const std::vector<TBauElement*>& aus, TBauElement& sonst) -> TBauElement& {
            return aus.empty() ? sonst : *aus[static_cast<std::size_t>(w.Zahl(static_cast<int>(aus.size())))];
        };
        std::vector<TBauElement*> zustaende;
        switch (form) {
        case TForm::Kamm: {
            TBauElement* vorige = &zeit;
            for (int i = 0; nummer < bloecke; ++i) {
                TBauElement& zweite = w.Zahl(4) == 0 ? beliebig(zustaende, k1) : i == 7 && neu ? *neu : k2;
                TBauElement& g = glied(*vorige, zweite);
                zustaende.push_back(&zustand(g));
                vorige = &g;
            }
            break;
        }
        case TForm::Faecher: {
            std::vector<TBauElement*> ebene{&zeit};
            while (nummer < bloecke / 2) {
                std::vector<TBauElement*> naechste;
                for (TBauElement* knoten : ebene)
                    for (int kind = 0; kind < 2; ++kind) naechste.push_back(&glied(*knoten, kind == 0 ? k1 : k2));
                ebene = std::move(naechste);
            }
            for (TBauElement* blatt : ebene) zustaende.push_back(&zustand(*blatt));
            std::vector<TBauElement*> summen = zustaende;
            if (neu) summen.push_back(neu);
            while (summen.size() > 1) {
                std::vector<TBauElement*> naechste;
                for (std::size_t i = 0; i + 1 < summen.size(); i += 2) naechste.push_back(&glied(*summen[i], *summen[i + 1]));
                if (summen.size() % 2 == 1) naechste.push_back(summen.back());
                summen = std::move(naechste);
            }
            // The root's integrator feeds the first link of the first tree: a loop through a state block.
            auto& wurzel = Erzeuge<TIntegrierer>(TypIntegrierer, name("I"));
            Verbinde(*summen.front(), 1, wurzel, 1);
            TBauElement& erstes = *ebene.front()->Quellblock(1);
            if (erstes.AnzahlEingaenge >= 2) Verbinde(wurzel, 1, erstes, 2);
            break;
        }
        case TForm::TiefeKette: {
            auto& anfang = Erzeuge<TIntegrierer>(TypIntegrierer, name("I"));
            Verbinde(k1, 1, anfang, 2);
            TBauElement* vorige = &anfang;
            for (int i = 0; nummer < bloecke; ++i) {
                TBauElement& zweite = i % 50 == 25 && neu ? *neu : w.Zahl(3) == 0 ? zeit : beliebig(zustaende, k2);
                TBauElement& g = glied(*vorige, zweite);
                if (w.Zahl(8) == 0) zustaende.push_back(&zustand(g));
                vorige = &g;
            }
            Verbinde(*vorige, 1, anfang, 1);
            break;
        }
        }
        std::vector<TBauElement*> quellen{&k1, &k2, &zeit};
        quellen.insert(quellen.end(), zustaende.begin(), zustaende.end());
        VerfahrenAnhaengen(w, saat, quellen, glieder);
    }

    // The blocks that evaluate the network many times per read, reading from it and from each
    // other: a function table, an equation whose loop runs through a function read twice, and an
    // aggregator (two parameters in every third network) sweeping a function of its parameters,
    // of the table and, in every other network, of the equation. `quellen` begins with K1, K2
    // and the time.
    void VerfahrenAnhaengen(TWuerfel& w, std::uint64_t saat, std::vector<TBauElement*>& quellen, const std::vector<TBauElement*>& rechner)
    {
        auto zufaellig = [&](const std::vector<TBauElement*>& aus) { return aus[static_cast<std::size_t>(w.Zahl(static_cast<int>(aus.size())))]; };
        auto& t = Erzeuge<TTafel>(TypFunktionsTafel, "T1");
        t.Zeilen = {{"]", "-oo", "-0.5", "[", "x1*K1"}, {"[", "-0.5", "0.5", "]", "sin(x1)"}, {"]", "0.5", "oo", "[", "x^2-K2"}};
        Verbinde(*zufaellig(rechner), 1, t, 1);

        auto& g = Erzeuge<TGleichung>(TypGleichung, "G1");
        g.critical = false; // a source beyond the interval gives its middle, in both runs
        auto& fg = Erzeuge<TFunktion>(TypFunktion, "FG");
        fg.Memo.Text = "x1*x1*x1+x1-x2";
        fg.PlusLabelClick();
        Verbinde(g, 1, fg, 1);
        Verbinde(*zufaellig(quellen), 1, fg, 2);
        Verbinde(fg, 1, g, 1);
        if (saat % 2 == 1) Verbinde(*quellen[0], 1, g, 2);

        auto& a = Erzeuge<TAggregierer>(TypAggregierer, "AG");
        a.ParameterNameX = "p";
        a.xvon = 0;
        a.xbis = 1;
        a.xSchrittweite = 0.25L;
        a.AggregatTypItemIndex = w.Zahl(5);
        auto& fa = Erzeuge<TFunktion>(TypFunktion, "FA");
        fa.Memo.Text = "p*x2+x3";
        fa.PlusLabelClick();
        fa.PlusLabelClick();
        Verbinde(a, 2, fa, 1);
        Verbinde(t, 1, fa, 2);
        Verbinde(saat % 2 == 0 ? static_cast<TBauElement&>(g) : *zufaellig(quellen), 1, fa, 3);
        if (saat % 3 == 0) {
            ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TParameterHinzufuegen>(a)));
            a.ybis = 0.5L;
            a.yvon = 0;
            a.ySchrittweite = 0.25L;
            fa.Memo.Text = "p*x2+x3*y";
            fa.PlusLabelClick();
            Verbinde(a, 3, fa, 4);
        }
        Verbinde(fa, 1, a, 1);
        // Read twice by one operator: the aggregator may answer the second read from memory.
        auto& oa = Erzeuge<TOperator>(TypOperator, "OA");
        oa.Memo.Text = "-";
        Verbinde(a, 1, oa, 1);
        Verbinde(a, 1, oa, 2);
        for (TBauElement* b : std::initializer_list<TBauElement*>{&t, &g, &fg, &a, &fa, &oa}) quellen.push_back(b);

        // A function graph computes its output from its input when asked, though it is an output
        // block; a function reads it, and so does a display that shows it before the graph's own
        // Clock. Its samples span the run's time.
        auto& vorher = Erzeuge<TAnzeige>(TypAnzeige, "AK");
        auto& kurve = Erzeuge<TFunktionsGraph>(TypFunktionsGraph, "K3");
        kurve.Daten = {0, 1, 0.125L, 0, 0, {}};
        for (int i = 0; i <= 8; ++i) kurve.Daten.Werte.push_back(static_cast<long double>(w.Zahl(100)) / 25);
        kurve.mittelwertTyp = w.Zahl(4);
        Verbinde(saat % 2 == 0 ? *quellen[2] : *zufaellig(rechner), 1, kurve, 1);
        auto& fk = Erzeuge<TFunktion>(TypFunktion, "FK");
        fk.Memo.Text = "x1*K1";
        Verbinde(kurve, 1, fk, 1);
        Verbinde(fk, 1, vorher, 1);
        // State blocks latch what these blocks compute before the step changes their sources,
        // so that a value they remembered in the latch must be forgotten for the later phases.
        const struct {
            int typ;
            TBauElement* quelle;
        } leser[] = {{TypSpeicher, &t},        {TypIntegrierer, &oa}, {TypSpeicher, &fk},
                     {TypDifferenzierer, &fk}, {TypSpeicher, &g},     {TypIntegrierer, &fa}};
        int k = 0;
        for (const auto& l : leser) {
            TBauElement& z = Erzeuge<TBauElement>(l.typ, "V" + std::to_string(++k));
            Verbinde(*l.quelle, 1, z, 1);
            quellen.push_back(&z);
        }
        for (TBauElement* b : std::initializer_list<TBauElement*>{&kurve, &fk}) quellen.push_back(b);
    }

    // How a network is run: by the plain protocol, by the fast interpreter, or compiled (one
    // step per call, or each run of the series in one batch).
    enum class TWeg { Nachfrage, Schnell, Uebersetzt, UebersetztImStapel };

    // Every value of the network after the initialisation and after every step of every run of
    // the series (in one batch: after the initialisation and each run).
    std::vector<long double> Laufen(TLaufart art, const std::function<void()>& bauen, const char* tEnde = "1")
    {
        return Laufen(art == TLaufart::Schnell ? TWeg::Schnell : TWeg::Nachfrage, bauen, tEnde);
    }
    std::vector<long double> Laufen(TWeg weg, const std::function<void()>& bauen, const char* tEnde = "1", bool jederSchritt = true)
    {
        jederSchritt = jederSchritt && weg != TWeg::UebersetztImStapel;
        const TLaufart art = weg == TWeg::Nachfrage ? TLaufart::Nachfrage : TLaufart::Schnell;
        schaltung.AllesLoeschen();
        schaltung.LaufartSetzen(art);
        bauen();
        Lauffelder("0", tEnde, "0.05");
        std::vector<long double> werte;
        auto festhalten = [&] {
            std::size_t index = 0;
            for (const auto& e : schaltung.Elemente()) {
                werte.insert(werte.end(), e->A.begin() + 1, e->A.end());
                // Output 1 as the headless runner reads it after a step (none where an input is
                // open), of every fifth block: the plain protocol computes a chain anew for each.
                if (e->AnzahlAusgaenge > 0 && index++ % 5 == 0) {
                    try {
                        werte.push_back(e->Ausgaenge[1]->Wert());
                    } catch (const EFehler&) {
                        werte.push_back(-1234.5L);
                    }
                }
                if (auto* a = dynamic_cast<TAnzeige*>(e.get())) werte.push_back(a->WertLabel.Wert);
                if (auto* k = dynamic_cast<TKennwerte*>(e.get()))
                    werte.insert(werte.end(), {k->Summe, k->QuadratSumme, k->Minimum, k->Maximum});
            }
        };
        lauf_.StartInit = true;
        lauf_.Geraetelauf = true; // a run that ends with Abschliessen: the USB device starts
        schaltung.Initialisieren();
        // The steps as the run loop reckons them. AnzahlSchritte stays 0: the statistics then
        // refresh their output at every step, not only at the last.
        const int schritte = TSimulationslauf::Schrittzahl(lauf_.tAnfang, lauf_.tEnde, lauf_.deltaT);
        lauf_.StartInit = false;
        // Compiled whatever the run's length.
        nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
        for (;;) {
            festhalten();
            if (weg == TWeg::Uebersetzt || weg == TWeg::UebersetztImStapel) {
                const auto code = uebersetzer.Uebersetzen(schaltung, schritte);
                EXPECT_TRUE(code) << "the run was not compiled";
                if (!code) return werte;
                if (weg == TWeg::UebersetztImStapel) {
                    EXPECT_EQ(code->Schritte(schritte), schritte);
                } else {
                    for (int k = 0; k < schritte; ++k) {
                        EXPECT_EQ(code->Schritte(1), 1);
                        festhalten();
                    }
                }
            } else {
                for (int k = 0; k < schritte; ++k) {
                    schaltung.Takt();
                    if (jederSchritt) festhalten();
                }
            }
            if (!schaltung.NaechsterLauf(false)) break;
            schaltung.Initialisieren();
        }
        schaltung.Abschliessen();
        lauf_.Geraetelauf = false;
        festhalten();
        lauf_.StartInit = true;
        return werte;
    }
    // How many values differ between the two ways of running the network.
    std::size_t Abweichungen(const std::function<void()>& bauen, const char* tEnde = "1")
    {
        return Abweichungen(TWeg::Nachfrage, TWeg::Schnell, bauen, tEnde);
    }
    std::size_t Abweichungen(TWeg weg1, TWeg weg2, const std::function<void()>& bauen, const char* tEnde = "1")
    {
        const auto erste = Laufen(weg1, bauen, tEnde, weg2 != TWeg::UebersetztImStapel);
        const auto zweite = Laufen(weg2, bauen, tEnde);
        EXPECT_EQ(zweite.size(), erste.size());
        std::size_t abweichend = 0;
        for (std::size_t i = 0; i < zweite.size() && i < erste.size(); ++i)
            if (!Gleich(zweite[i], erste[i])) ++abweichend;
        return abweichend;
    }
    // Compiled and interpreted runs of the network differ in this many values, step by step and
    // in batches.
    std::size_t UebersetztAbweichungen(const std::function<void()>& bauen, const char* tEnde = "1")
    {
        return Abweichungen(TWeg::Schnell, TWeg::Uebersetzt, bauen, tEnde) +
               Abweichungen(TWeg::Schnell, TWeg::UebersetztImStapel, bauen, tEnde);
    }
};

} // namespace

TEST_F(Lauf, StreckeDerUebersicht)
{
    Lauffelder("0", "1", "0.1");
    auto& k1 = Erzeuge<TKonstante>(TypKonstante, "K1");
    auto& z1 = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& f1 = Erzeuge<TFunktion>(TypFunktion, "F1");
    auto& i1 = Erzeuge<TIntegrierer>(TypIntegrierer, "I1");
    auto& a1 = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    k1.Memo.Text = "2";
    f1.Memo.Text = "K1*Z1";
    f1.PlusLabelClick();
    Verbinde(k1, 1, f1, 1);
    Verbinde(z1, 1, f1, 2);
    Verbinde(f1, 1, i1, 1);
    Verbinde(i1, 1, a1, 1);
    lauf.Starten();
    EXPECT_EQ(lauf_.AnzahlSchritte, 10);
    EXPECT_EQ(ZahlAlsText(z1.GetA()), "1");
    EXPECT_EQ(ZahlAlsText(i1.GetA()), "0.9");
    EXPECT_EQ(a1.WertText(), "0.900000");
    EXPECT_EQ(fenster.fortschritt, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));
}

TEST_F(Lauf, SchnellUndNachfrageGebenDieselbenWerte)
{
    for (std::uint64_t saat = 1; saat <= 24; ++saat) EXPECT_EQ(Abweichungen([&] { NetzBauen(saat); }), 0u) << "network " << saat;
}

TEST_F(Lauf, SchnellUndNachfrageGebenDieselbenWerteAuchInGrossenFormen)
{
    const struct {
        TForm form;
        const char* name;
    } formen[] = {{TForm::Kamm, "comb"}, {TForm::Faecher, "fan"}, {TForm::TiefeKette, "deep chain"}};
    for (const auto& f : formen)
        for (const int bloecke : {60, 300, 1000})
            for (std::uint64_t saat = 1; saat <= 2; ++saat) {
                // The plain protocol's cost grows with the square of a chain: few steps for the big ones.
                const char* tEnde = bloecke >= 1000 ? "0.15" : bloecke > 100 ? "0.3" : "1";
                EXPECT_EQ(Abweichungen([&] { FormBauen(f.form, bloecke, saat); }, tEnde), 0u)
                    << f.name << " of " << bloecke << " blocks, network " << saat;
            }
}

// The compiled step against the interpreter's, every value of every step, on the generated
// networks and shapes: every block type the compiler computes itself, mixed with those it calls.
TEST_F(Lauf, UebersetztGibtDieselbenWerte)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) GTEST_SKIP() << "libgccjit.so.0 is not installed: nothing is compiled";
    for (std::uint64_t saat = 1; saat <= 24; ++saat)
        EXPECT_EQ(UebersetztAbweichungen([&] { NetzBauen(saat); }), 0u) << "network " << saat;
    const struct {
        TForm form;
        const char* name;
    } formen[] = {{TForm::Kamm, "comb"}, {TForm::Faecher, "fan"}, {TForm::TiefeKette, "deep chain"}};
    for (const auto& f : formen)
        for (const int bloecke : {60, 300})
            for (std::uint64_t saat = 1; saat <= 2; ++saat)
                EXPECT_EQ(UebersetztAbweichungen([&] { FormBauen(f.form, bloecke, saat); }, "0.3"), 0u)
                    << f.name << " of " << bloecke << " blocks, network " << saat;
    // More state blocks than values computed: time blocks and an integrator of a constant.
    EXPECT_EQ(UebersetztAbweichungen([&] {
                  for (const char* name : {"Z1", "Z2", "Z3"}) Erzeuge<TZeit>(TypZeit, name);
                  auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
                  k.Memo.Text = "0.5";
                  Verbinde(k, 1, Erzeuge<TIntegrierer>(TypIntegrierer, "I1"), 1);
              }),
              0u)
        << "time blocks alone";
}

TEST_F(Lauf, UebersetztRechnetJedenTermWieDerBaum)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) GTEST_SKIP() << "libgccjit.so.0 is not installed: nothing is compiled";
    // x1 runs through the integers -10 … 10 (0 included), x2 through -0.5 … 0.5, x3 is an
    // integrator of x2. Each formula and each operator is latched by a store, so the compiled
    // step computes it; the undefined cases (division by 0, roots and logarithms of negatives,
    // 0 to a negative power) must give 0 as the tree does.
    const char* formeln[] = {
        "x1/x2+x2/x1", "1/x1", "x1 div 3", "x1 mod 3", "x1 div x1", "7 mod x1", "x1<x2", "x1>x2", "x1=0", "x1<=x2",
        "x1>=x2", "x1<>x2", "(x1>0) and (x2>0)", "(x1>0) or (x2<0)", "(x1>0) xor (x2>0)", "not(x1>0)", "max(x1,x2)",
        "min(x1,x3)", "x2^3", "x1^-2", "x2^0.5", "x2^x1", "2^x2", "x1^70", "x2°3", "x1°2", "ln(x1)+sqrt(x2)",
        "arcsin(3*x2)+arccos(x2)", "tan(x2)*cot(x1)", "exp(x1)/gauss(x2)", "round(x2*3)+trunc(x2*3)+int(x2*3)+frac(x2*3)",
        "sinh(x2)+cosh(x2)*tanh(x2)", "Arsinh(x2)+Arcosh(x1)+Artanh(x2)", "SIN(x1)+COS(x1)*TAN(x2)", "K1*x1-pi*x2", "0.1*x2+1/3",
        "x1*x2*x3-(x1+x2)*(x3-x1)", "-x1*x3", "e^x2", "1/0+x1", "x4+x1"};
    const char* operatoren[] = {"!", "#", "$", "%", "&", "*", "+", "-", "/", ":", "<", "=", ">", "M", "m", "|", "§"};
    const auto bauen = [&] {
        auto& k1 = Erzeuge<TKonstante>(TypKonstante, "K1");
        k1.Memo.Text = "0.75";
        auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
        auto& x1 = Erzeuge<TFunktion>(TypFunktion, "X1");
        x1.Memo.Text = "round(20*x1)-10";
        auto& x2 = Erzeuge<TFunktion>(TypFunktion, "X2");
        x2.Memo.Text = "x1-0.5";
        auto& x3 = Erzeuge<TIntegrierer>(TypIntegrierer, "X3");
        Verbinde(z, 1, x1, 1);
        Verbinde(z, 1, x2, 1);
        Verbinde(x2, 1, x3, 1);
        int n = 0;
        for (const char* formel : formeln) {
            auto& f = Erzeuge<TFunktion>(TypFunktion, "F" + std::to_string(++n));
            f.Memo.Text = formel;
            f.PlusLabelClick();
            f.PlusLabelClick();
            Verbinde(x1, 1, f, 1);
            Verbinde(x2, 1, f, 2);
            Verbinde(x3, 1, f, 3);
            Verbinde(f, 1, Erzeuge<TSpeicher>(TypSpeicher, "S" + std::to_string(n)), 1);
        }
        for (const char* op : operatoren)
            for (TBauElement* zweite : {static_cast<TBauElement*>(&x2), static_cast<TBauElement*>(&x1)}) {
                auto& o = Erzeuge<TOperator>(TypOperator, "O" + std::to_string(++n));
                o.Memo.Text = op;
                Verbinde(x1, 1, o, 1);
                Verbinde(*zweite, 1, o, 2);
                Verbinde(o, 1, Erzeuge<TSpeicher>(TypSpeicher, "S" + std::to_string(n)), 1);
            }
    };
    EXPECT_EQ(UebersetztAbweichungen(bauen), 0u);
}

TEST_F(Lauf, NurLaeufeDieEsLohnenWerdenUebersetzt)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) GTEST_SKIP() << "libgccjit.so.0 is not installed: nothing is compiled";
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.Memo.Text = "sin(x1)";
    Verbinde(z, 1, f, 1);
    Verbinde(f, 1, Erzeuge<TIntegrierer>(TypIntegrierer, "I1"), 1);
    lauf_.StartInit = true;
    schaltung.Initialisieren();
    nativ::TNativuebersetzer uebersetzer;
    // Compiling takes some 20 ms: 1,000 steps of three blocks take far less interpreted.
    EXPECT_EQ(uebersetzer.Uebersetzen(schaltung, 1000), nullptr);
    EXPECT_NE(uebersetzer.Uebersetzen(schaltung, 10'000'000), nullptr);
    // The plain protocol is never compiled.
    schaltung.LaufartSetzen(TLaufart::Nachfrage);
    EXPECT_EQ(uebersetzer.Uebersetzen(schaltung, 10'000'000), nullptr);
    EXPECT_EQ(uebersetzer.Uebersetzte(), 1);
}

// The run loop with compiled steps: the same progress, message processing, pauses, end and
// error as with interpreted ones, with the batches ending where the loop has something to do.
TEST_F(Lauf, UebersetzterLaufWieDerInterpretierte)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) GTEST_SKIP() << "libgccjit.so.0 is not installed: nothing is compiled";
    const struct {
        bool sekunden;
        int abbruchBeiNachricht;   // 0: none
        long long werferBis;       // the request of the source that raises; 0: none
        const char* tEnde;
        const char* deltaT;
    } faelle[] = {
        {false, 0, 0, "2.345", "0.001"}, // 2,345 steps of two runs: batches to the messages and the progress steps
        {false, 7, 0, "2.345", "0.001"}, // Abbrechen in the 7th message processing
        {true, 0, 0, "2.345", "0.002"},  // paced: a pause after every 20th step
        {false, 0, 1500, "2.345", "0.001"},
        {false, 0, 0, "0.004", "0.001"}, // fewer steps than a batch
    };
    for (const auto& fall : faelle) {
        struct TErgebnis {
            std::vector<int> fortschritt, fortschrittBeiSchritt, schlafBeiSchritt;
            int nachrichten = 0;
            std::string fehler;
            std::vector<long double> werte;
        } ergebnis[2];
        int uebersetzt = 0;
        for (int weg = 0; weg < 2; ++weg) {
            schaltung.AllesLoeschen();
            fenster.fortschritt.clear();
            fenster.fortschrittBeiSchritt.clear();
            fenster.schlafBeiSchritt.clear();
            fenster.nachrichten = 0;
            lauf_.SchrittNr = 0; // the first progress is set before the run's initialisation
            auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
            k.Memo.Text = "0.5;0.25";
            auto& x = Erzeuge<TIntegrierer>(TypIntegrierer, "X");
            auto& v = Erzeuge<TIntegrierer>(TypIntegrierer, "V");
            auto& a = Erzeuge<TFunktion>(TypFunktion, "A");
            a.Memo.Text = "-x1*4-K1*x2+x3";
            a.PlusLabelClick();
            a.PlusLabelClick();
            auto& w = Erzeuge<TKennwerte>(TypKennwerte, "W");
            auto& d = Erzeuge<TAnzeige>(TypAnzeige, "D");
            TBauElement& q = fall.werferBis > 0 ? static_cast<TBauElement&>(testbloecke::Neu<TWerfer>(schaltung, "Q", fall.werferBis))
                                                : Erzeuge<TKonstante>(TypKonstante, "Q");
            Verbinde(x, 1, a, 1);
            Verbinde(v, 1, a, 2);
            Verbinde(q, 1, a, 3);
            Verbinde(a, 1, v, 1);
            Verbinde(v, 1, x, 1);
            Verbinde(k, 1, x, 2);
            Verbinde(x, 1, w, 1);
            Verbinde(a, 1, d, 1);
            Lauffelder("0", fall.tEnde, fall.deltaT);
            fenster.sekunden = fall.sekunden;
            int nachrichten = 0;
            fenster.skript = [&] {
                if (++nachrichten == fall.abbruchBeiNachricht) lauf.Abbrechen();
            };
            nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
            if (weg == 1) lauf.UebersetzerSetzen(&uebersetzer);
            TErgebnis& e = ergebnis[weg];
            e.fehler = FehlerVon([&] { lauf.Starten(); });
            lauf.UebersetzerSetzen(nullptr);
            if (weg == 1) uebersetzt = uebersetzer.Uebersetzte();
            e.fortschritt = fenster.fortschritt;
            e.fortschrittBeiSchritt = fenster.fortschrittBeiSchritt;
            e.schlafBeiSchritt = fenster.schlafBeiSchritt;
            e.nachrichten = fenster.nachrichten;
            e.werte = {x.A[1], v.A[1], v.Eingangswerte[1], w.Summe, w.Maximum, d.WertLabel.Wert, static_cast<long double>(lauf_.SchrittNr)};
        }
        const std::string fallname = std::string("case t = ") + fall.tEnde + (fall.sekunden ? ", paced" : "");
        // One program serves both runs of the series, which differ in K1 only.
        EXPECT_EQ(uebersetzt, 1) << fallname;
        EXPECT_EQ(ergebnis[1].fehler, ergebnis[0].fehler) << fallname;
        EXPECT_EQ(ergebnis[1].fortschritt, ergebnis[0].fortschritt) << fallname;
        EXPECT_EQ(ergebnis[1].fortschrittBeiSchritt, ergebnis[0].fortschrittBeiSchritt) << fallname;
        EXPECT_EQ(ergebnis[1].schlafBeiSchritt, ergebnis[0].schlafBeiSchritt) << fallname;
        EXPECT_EQ(ergebnis[1].nachrichten, ergebnis[0].nachrichten) << fallname;
        ASSERT_EQ(ergebnis[1].werte.size(), ergebnis[0].werte.size());
        for (std::size_t i = 0; i < ergebnis[0].werte.size(); ++i)
            EXPECT_TRUE(Gleich(ergebnis[1].werte[i], ergebnis[0].werte[i])) << fallname << ", value " << i;
    }
}

TEST_F(Lauf, UmverdrahtenImLaufGiltAbDemNaechstenSchritt)
{
    // At the first message processing (after step 100) G1, I1 and the display change their
    // sources: the fast run must follow the new wiring as the plain protocol does.
    std::vector<long double> ende;
    for (const TLaufart art : {TLaufart::Nachfrage, TLaufart::Schnell}) {
        schaltung.AllesLoeschen();
        schaltung.LaufartSetzen(art);
        auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
        auto& f1 = Erzeuge<TFunktion>(TypFunktion, "F1");
        auto& f2 = Erzeuge<TFunktion>(TypFunktion, "F2");
        auto& g = Erzeuge<TFunktion>(TypFunktion, "G1");
        auto& i1 = Erzeuge<TIntegrierer>(TypIntegrierer, "I1");
        auto& a1 = Erzeuge<TAnzeige>(TypAnzeige, "A1");
        f1.Memo.Text = "2*x1";
        f2.Memo.Text = "x1+1";
        g.Memo.Text = "x1*x1";
        Verbinde(z, 1, f1, 1);
        Verbinde(z, 1, f2, 1);
        Verbinde(f1, 1, g, 1);
        Verbinde(g, 1, i1, 1);
        Verbinde(f1, 1, a1, 1);
        bool umverdrahtet = false;
        fenster.skript = [&] {
            if (umverdrahtet) return;
            umverdrahtet = true;
            Verbinde(f2, 1, g, 1);
            Verbinde(f1, 1, i1, 1);
            Verbinde(i1, 1, a1, 1);
        };
        Lauffelder("0", "1", "0.004");
        lauf.Starten();
        fenster.skript = nullptr;
        EXPECT_TRUE(umverdrahtet);
        ende.insert(ende.end(), {i1.A[1], a1.WertLabel.Wert, g.GetA()});
    }
    ASSERT_EQ(ende.size(), 6u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Gleich(ende[k], ende[k + 3])) << k << ": " << ende[k] << " " << ende[k + 3];
}

TEST_F(Lauf, EinDifferenziererschrittErneuertDieZukunftswerteSeinerLeser)
{
    // D2 and D3 look ahead through F into D1, whose step between theirs changes what F says.
    EXPECT_EQ(Abweichungen([&] {
                  auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
                  auto& g = Erzeuge<TFunktion>(TypFunktion, "G1");
                  auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
                  g.Memo.Text = "x1*x1*x1";
                  f.Memo.Text = "3*x1";
                  auto& d2 = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D2");
                  auto& d1 = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
                  auto& d3 = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D3");
                  for (TDifferenzierer* d : {&d1, &d2, &d3}) d->AnzahlWerte = 3;
                  Verbinde(z, 1, g, 1);
                  Verbinde(g, 1, d1, 1);
                  Verbinde(d1, 1, f, 1);
                  Verbinde(f, 1, d2, 1);
                  Verbinde(f, 1, d3, 1);
              }),
              0u);
}

TEST_F(Lauf, GeteilteQuellenWerdenJePhaseEinmalBerechnet)
{
    // 26 operators, each reading the one before on both inputs: 2^26 requests of the source by
    // the plain protocol, two in the fast run.
    auto& quelle = testbloecke::Neu<TZaehlquelle>(schaltung, "Q1", false);
    TBauElement* vorige = &quelle;
    for (int i = 1; i <= 26; ++i) {
        auto& o = Erzeuge<TOperator>(TypOperator, "O" + std::to_string(i));
        o.Memo.Text = "+";
        Verbinde(*vorige, 1, o, 1);
        Verbinde(*vorige, 1, o, 2);
        vorige = &o;
    }
    auto& a = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    Verbinde(*vorige, 1, a, 1);
    schaltung.Initialisieren();
    schaltung.Takt();
    EXPECT_EQ(a.WertLabel.Wert, 67108864.0L);
    EXPECT_EQ(quelle.Anfragen, 4) << "two at the display's Init, two at its Clock";
}

TEST_F(Lauf, NeueWerteJeAnfrageWerdenNieGemerkt)
{
    auto& quelle = testbloecke::Neu<TZaehlquelle>(schaltung, "R1", true);
    auto& o1 = Erzeuge<TOperator>(TypOperator, "O1");
    auto& o2 = Erzeuge<TOperator>(TypOperator, "O2");
    auto& s = Erzeuge<TSpeicher>(TypSpeicher, "S1");
    auto& o3 = Erzeuge<TOperator>(TypOperator, "O3");
    auto& o4 = Erzeuge<TOperator>(TypOperator, "O4");
    for (TOperator* o : {&o1, &o2, &o3, &o4}) o->Memo.Text = "+";
    Verbinde(o3, 1, o4, 1);
    Verbinde(o3, 1, o4, 2);
    Verbinde(quelle, 1, o1, 1);
    Verbinde(quelle, 1, o1, 2);
    Verbinde(o1, 1, o2, 1);
    Verbinde(o1, 1, o2, 2);
    Verbinde(o2, 1, s, 1);
    Verbinde(s, 1, o3, 1);
    Verbinde(s, 1, o3, 2);
    schaltung.Initialisieren();
    EXPECT_FALSE(o1.WertMerkbar);
    EXPECT_FALSE(o2.WertMerkbar) << "computes from the new values";
    EXPECT_TRUE(o3.WertMerkbar) << "the store holds its value: the new values stop there";
    o2.GetA();
    EXPECT_EQ(quelle.Anfragen, 4) << "each read of O1 by O2 asks the source twice";
}

// Execution speed of Pascal programs run by the Pascal function block (its GetA: the compiled
// statement tree on the block's variable store, as on every evaluation) against the same programs compiled by Free Pascal
// with -O2, whose extended type is the same 80-bit format: the limit. Both run in this process's
// run, taking turns, the fastest of several rounds counting. Free Pascal's time is that of its
// process at a larger loop count minus the same binary's time at count 0 (start-up), per iteration.
// Prints ns per inner iteration and the ratio with the target; fails when the results differ.

#include "pascal/PascalFunktion.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "expressions/Konstantentabelle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int Runden = 5;
constexpr double Ziel = 40; // at most 40 times Free Pascal's time
constexpr long long FpcFaktor = 20; // Free Pascal runs this many times the loop count

struct Programm {
    const char* name;
    const char* text;   // Anzahl: the loop count, a constant of the circuit here and a global in Free Pascal
    long long n;        // loop count of one measured run
    long long innen;    // inner iterations per unit of Anzahl
};

const Programm programme[] = {
    {"nested for, real arithmetic",
     "var s: Extended; i, j: Int64;\n"
     "begin s:=0; for i:=1 to Anzahl do for j:=1 to 100 do s:=s+i*0.5-j/3; Result:=s; end;",
     20000, 100},
    {"for, integer mod",
     "var s, i: Int64;\n"
     "begin s:=0; for i:=1 to Anzahl do s:=(s+i*7) mod 1000003; Result:=s; end;",
     2000000, 1},
    {"while with Boolean condition",
     "var n, k: Int64; b: Boolean;\n"
     "begin k:=0; n:=0; b:=n<Anzahl;\n"
     "  while b do begin k:=k+n mod 7; n:=n+1; b:=(n<Anzahl) and (k>=0); end;\n"
     "  Result:=k; end;",
     1000000, 1},
    {"Collatz lengths (while, if)",
     "var n, m, k, s: Int64;\n"
     "begin s:=0;\n"
     "  for m:=1 to Anzahl do begin n:=m; k:=0;\n"
     "    while n<>1 do begin if n mod 2=0 then n:=n div 2 else n:=3*n+1; k:=k+1; end;\n"
     "    s:=s+k; end;\n"
     "  Result:=s; end;",
     20000, 1},
};

double sekunden(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Fpc {
    std::filesystem::path ordner;
    bool Bauen(const Programm& p, int nummer)
    {
        std::ofstream datei(ordner / ("p" + std::to_string(nummer) + ".pas"));
        datei << "program p;\n{$mode objfpc}\nuses sysutils;\nvar Anzahl: Int64;\nfunction f: extended;\n"
              << p.text << "\nbegin Anzahl:=StrToInt64(ParamStr(1)); writeln(f); end.\n";
        datei.close();
        const std::string befehl =
            "cd '" + ordner.string() + "' && fpc -O2 p" + std::to_string(nummer) + ".pas >fpc.log 2>&1";
        return std::system(befehl.c_str()) == 0;
    }
    // Runs program `nummer` with loop count n: its output (the result) and its wall time.
    std::string Lauf(int nummer, long long n, double& zeit) const
    {
        const std::string befehl = "'" + (ordner / ("p" + std::to_string(nummer))).string() + "' " + std::to_string(n);
        const auto start = std::chrono::steady_clock::now();
        std::string aus;
        if (FILE* f = ::popen(befehl.c_str(), "r")) {
            char puffer[128];
            while (std::fgets(puffer, sizeof puffer, f)) aus += puffer;
            ::pclose(f);
        }
        zeit = sekunden(std::chrono::steady_clock::now() - start);
        while (!aus.empty() && (aus.back() == '\n' || aus.back() == ' ')) aus.pop_back();
        return aus;
    }
};

} // namespace

int main()
{
    if (std::system("command -v fpc >/dev/null 2>&1") != 0) {
        std::printf("bench_pascal: fpc (Free Pascal) is not installed; scripts/install-deps installs it\n");
        return 1;
    }
    Fpc fpc{std::filesystem::temp_directory_path() / ("bench-pascal-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(fpc.ordner);

    std::printf("bench_pascal: ns per inner loop iteration (fastest of %d rounds); block: one GetA of a Pascal\n"
                "  function block; fpc: Free Pascal 3.2 -O2, extended (the limit)\n", Runden);
    std::printf("%-32s %10s %10s %9s %7s\n", "program", "block", "fpc", "block/fpc", "target");
    bool gleich = true, alleZiele = true;
    for (int nummer = 0; nummer < static_cast<int>(std::size(programme)); ++nummer) {
        const Programm& p = programme[nummer];
        if (!fpc.Bauen(p, nummer)) {
            std::printf("%-32s Free Pascal could not compile it\n", p.name);
            gleich = false;
            continue;
        }
        // The block in a circuit of its own, whose constant "Anzahl" the program reads.
        sim::TSchaltung schaltung;
        schaltung.Konstantentabelle.Eintragen("Anzahl", static_cast<long double>(p.n));
        auto& block = static_cast<sim::TPascalFunktion&>(schaltung.Hinzufuegen(std::make_unique<sim::TPascalFunktion>(0, 0, "P1")));
        block.Memo.Text = p.text;
        try {
            block.Init();
        } catch (const sim::EFehler& e) {
            std::printf("%-32s %s\n", p.name, e.what());
            gleich = false;
            continue;
        }

        double besteBlock = 1e300, besteFpc = 1e300;
        long double ergebnis = 0;
        std::string fpcErgebnis;
        for (int r = 0; r < Runden; ++r) {
            const auto start = std::chrono::steady_clock::now();
            ergebnis = block.GetA();
            besteBlock = std::min(besteBlock, sekunden(std::chrono::steady_clock::now() - start));

            double leer = 0, voll = 0;
            fpc.Lauf(nummer, 0, leer);
            fpc.Lauf(nummer, p.n * FpcFaktor, voll);
            besteFpc = std::min(besteFpc, std::max(voll - leer, 1e-9) / FpcFaktor);
        }
        double unbenutzt = 0;
        fpcErgebnis = fpc.Lauf(nummer, p.n, unbenutzt);

        const double iterationen = static_cast<double>(p.n * p.innen);
        const double verhaeltnis = besteBlock / besteFpc;
        alleZiele &= verhaeltnis <= Ziel;
        std::printf("%-32s %10.2f %10.2f %9.1f %7.0f%s\n", p.name, besteBlock * 1e9 / iterationen, besteFpc * 1e9 / iterationen,
                    verhaeltnis, Ziel, verhaeltnis <= Ziel ? "" : " MISSED");
        long double erwartet = 0;
        const bool gelesen = sim::TextAlsZahl(fpcErgebnis, erwartet);
        if (!gelesen || std::fabs(ergebnis - erwartet) > 1e-15L * std::max(1.0L, std::fabs(erwartet))) {
            std::printf("  results differ: block %.19Lg, fpc %s\n", ergebnis, fpcErgebnis.c_str());
            gleich = false;
        }
    }
    std::filesystem::remove_all(fpc.ordner);
    std::printf("%s\n", alleZiele ? "all targets met" : "some targets missed (see MISSED)");
    return gleich ? 0 : 1;
}

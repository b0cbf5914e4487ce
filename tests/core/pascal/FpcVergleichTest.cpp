// Small programs of the subset, run by a Pascal function block, give the values that the same
// programs compiled by Free Pascal give (80-bit extended there too). All cases go into one Free Pascal program, one function each,
// compiled at test time; without fpc the test is skipped.

#include "PascalTestHilfen.h"

#include "pascal/PascalFunktion.h"
#include "base/Zahltext.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace sim;
using namespace pascaltest;

namespace {

struct Fall {
    std::string name;
    std::string programm;   // in the subset; a function body for Free Pascal as well
    std::string fpcProgramm; // where Free Pascal needs another text (explicit rounding); else empty
};

std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle = {
        {"Quadratsumme", "var s, i: Int64; begin s:=0; for i:=1 to 1000 do s:=s+i*i; Result:=s; end;", ""},
        {"Harmonisch", "var s: Extended; i: Int64; begin s:=0; for i:=1 to 1000 do s:=s+1/i; Result:=s; end;", ""},
        {"Fakultaet", "var f, i: Int64; begin f:=1; for i:=1 to 20 do f:=f*i; Result:=f; end;", ""},
        {"Euklid",
         "var a, b, t: Int64; begin a:=1071; b:=462; while b<>0 do begin t:=b; b:=a mod b; a:=t; end; Result:=a; end;", ""},
        {"Collatz",
         "var n, m, k, best: Int64;\n"
         "begin best:=0;\n"
         "  for m:=1 to 1000 do begin\n"
         "    n:=m; k:=0;\n"
         "    while n<>1 do begin if n mod 2=0 then n:=n div 2 else n:=3*n+1; k:=k+1; end;\n"
         "    if k>best then best:=k;\n"
         "  end;\n"
         "  Result:=best;\n"
         "end;",
         ""},
        {"RepeatHalbieren", "var x: Extended; k: Int64; begin x:=1000; k:=0; repeat x:=x/2; k:=k+1; until x<0.001; Result:=k+x; end;", ""},
        {"GanzzahlDivision", "begin Result:=(-7 div 2)*10 + (-7 mod 2); end;", ""},
        {"Logik",
         "var a, b, c: Boolean; i, n: Int64;\n"
         "begin a:=3>2; b:=2>3; c:=(a and not b) or (b and not a);\n"
         "  n:=0; for i:=1 to 100 do if (i mod 3=0) xor (i mod 5=0) then n:=n+1;\n"
         "  if c and not (a and b) then Result:=n else Result:=-n;\n"
         "end;",
         ""},
    };
    // Integer assignments round to nearest with ties to even, as Free Pascal's round does.
    const char* werte[] = {"0.5", "1.5", "2.5", "3.5", "-2.5", "-3.5", "2.4999", "-0.5001"};
    for (const char* w : werte) {
        faelle.push_back({std::string("Runden ") + w, std::string("var i: Int64; x: Extended; begin x:=") + w + "; i:=x; Result:=i; end;",
                          std::string("var i: Int64; x: Extended; begin x:=") + w + "; i:=round(x); Result:=i; end;"});
    }
    return faelle;
}

bool FpcVorhanden() { return std::system("command -v fpc >/dev/null 2>&1") == 0; }

// Compiles and runs the Free Pascal program; returns its output lines.
std::vector<std::string> MitFpc(const std::vector<Fall>& faelle)
{
    const auto ordner = std::filesystem::temp_directory_path() / ("pascalvergleich-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    {
        std::ofstream datei(ordner / "vergleich.pas");
        datei << "program vergleich;\n{$mode objfpc}\n";
        for (std::size_t i = 0; i < faelle.size(); ++i)
            datei << "function f" << i << ": extended;\n"
                  << (faelle[i].fpcProgramm.empty() ? faelle[i].programm : faelle[i].fpcProgramm) << "\n";
        datei << "begin\n";
        for (std::size_t i = 0; i < faelle.size(); ++i) datei << "  writeln(f" << i << ");\n";
        datei << "end.\n";
    }
    const std::string befehl = "cd '" + ordner.string() + "' && fpc -O2 vergleich.pas >fpc.log 2>&1 && ./vergleich";
    std::vector<std::string> zeilen;
    if (FILE* aus = ::popen(befehl.c_str(), "r")) {
        char puffer[256];
        while (std::fgets(puffer, sizeof puffer, aus)) {
            std::string z(puffer);
            while (!z.empty() && (z.back() == '\n' || z.back() == '\r')) z.pop_back();
            zeilen.push_back(z);
        }
        ::pclose(aus);
    }
    std::ifstream log(ordner / "fpc.log");
    const std::string protokoll((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(ordner);
    if (zeilen.size() != faelle.size()) ADD_FAILURE() << "Free Pascal gave " << zeilen.size() << " lines:\n" << protokoll;
    return zeilen;
}

using FpcVergleich = MitGlobalen;

TEST_F(FpcVergleich, GleicheWerteWieFreePascal)
{
    if (!FpcVorhanden()) GTEST_SKIP() << "fpc (Free Pascal) is not installed: scripts/install-deps installs it";
    const std::vector<Fall> faelle = Faelle();
    const std::vector<std::string> fpc = MitFpc(faelle);
    ASSERT_EQ(fpc.size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].name + ": " + faelle[i].programm);
        long double erwartet = 0;
        ASSERT_TRUE(TextAlsZahl(fpc[i], erwartet)) << fpc[i];
        TPascalFunktion block(0, 0, "P1");
        block.Memo.Text = faelle[i].programm;
        block.Init();
        // Free Pascal prints 19 significant digits, about the precision of extended.
        EXPECT_NEAR(block.GetA(), erwartet, 1e-17L * (1 + std::abs(erwartet))) << "fpc: " << fpc[i];
    }
}

} // namespace

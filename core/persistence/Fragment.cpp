#include "persistence/Fragment.h"

#include "expressions/Formeltext.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anlegen.h"
#include "model/befehle/Sammlung.h"
#include "model/befehle/Verbinden.h"
#include "persistence/Modelldatei.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sim {

namespace {

struct TDraht {
    int von, ausgang, nach, eingang;
};

// The first name of the type's letter and a number that is not yet taken.
std::string FreierName(int typ, const std::set<std::string>& belegt)
{
    for (long long n = 1;; ++n) {
        std::string kandidat = Kennbuchstabe(typ) + std::to_string(n);
        if (!belegt.count(kandidat)) return kandidat;
    }
}

} // namespace

std::unique_ptr<TBefehl> FragmentEinfuegen(TDokument& ziel, std::string_view text, TEinfuegeort ort,
                                           std::vector<TBauElement*>* eingefuegt)
{
    // Read into a document of its own: whatever the reader refuses never reaches `ziel`.
    TDokument quelle;
    TModellUmgebung ohneFenster;
    ModellLesen(text, "Zwischenablage", quelle, ohneFenster);
    TSchaltung& q = quelle.Schaltung();

    std::vector<TDraht> draehte;
    for (int p = 0; p < q.Anzahl(); ++p) {
        const TBauElement& b = q.Element(p);
        for (int k = 1; k <= b.AnzahlEingaenge; ++k)
            if (const TAusgang* a = b.Eingaenge[static_cast<std::size_t>(k)]->Quelle())
                draehte.push_back({q.IndexVon(&a->Besitzer()), a->Nummer, p, k});
    }

    std::set<std::string> belegt(ziel.Schaltung().Namen.begin(), ziel.Schaltung().Namen.end());
    std::vector<std::pair<std::string, std::string>> umbenennungen;
    std::vector<std::string> namen;
    for (int p = 0; p < q.Anzahl(); ++p) {
        const TBauElement& b = q.Element(p);
        std::string name = b.TypLabel.Bezeichner;
        if (!name.empty() && belegt.count(name)) {
            const std::string neu = FreierName(b.Typ, belegt);
            umbenennungen.emplace_back(name, neu);
            // A formula names the further outputs of a block as "A1.2".
            for (int a = 2; a <= b.AnzahlAusgaenge; ++a)
                umbenennungen.emplace_back(name + "." + std::to_string(a), neu + "." + std::to_string(a));
            name = neu;
        }
        if (!name.empty()) belegt.insert(name);
        namen.push_back(name);
    }

    int dx = ort.X, dy = ort.Y;
    if (ort.AnPunkt && q.Anzahl() > 0) {
        int links = q.Element(0).Links, oben = q.Element(0).Oben;
        for (const auto& b : q.Elemente()) {
            links = std::min(links, b->Links);
            oben = std::min(oben, b->Oben);
        }
        dx = ort.X - links;
        dy = ort.Y - oben;
    }
    auto einfuegen = std::make_unique<TSammlung>("Einfügen");
    std::vector<TBauElement*> bloecke;
    for (const std::string& name : namen) {
        std::unique_ptr<TBauElement> b = q.Herausnehmen(&q.Element(0));
        b->TypLabel.Bezeichner = name;
        b->TypLabel.Normal();
        if (auto* e = dynamic_cast<TEditierbaresElement*>(b.get()); e && !umbenennungen.empty())
            e->Memo.Text = NamenUmbenennen(e->Memo.Text, umbenennungen, TNamensModus::Programm);
        b->Links += dx;
        b->Oben += dy;
        bloecke.push_back(b.get());
        einfuegen->Hinzufuegen(std::make_unique<TAnlegen>(std::move(b)));
    }
    if (eingefuegt) *eingefuegt = bloecke;
    for (const TDraht& d : draehte)
        einfuegen->Hinzufuegen(std::make_unique<TVerbinden>(*bloecke[static_cast<std::size_t>(d.nach)], d.eingang,
                                                            *bloecke[static_cast<std::size_t>(d.von)]->Ausgaenge[static_cast<std::size_t>(d.ausgang)]));
    return einfuegen;
}

} // namespace sim

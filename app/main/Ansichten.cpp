#include "main/Ansichten.h"

#include "editors/Dokumentationseditor.h"

#include "model/Schaltung.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace simapp {

namespace {

QWidget* Seite(const char* name, QWidget* eltern)
{
    auto* tab = new QWidget(eltern);
    tab->setObjectName(name);
    return tab;
}

} // namespace

TAnsichten::TAnsichten(sim::TSchaltung& schaltung, QWidget* eltern) : QObject(eltern), schaltung_(schaltung)
{
    PageControl1 = new QTabWidget(eltern);
    PageControl1->setObjectName("PageControl1");
    TextTS = Seite("TextTS", PageControl1);
    KonstruktionTS = Seite("KonstruktionTS", PageControl1);
    TabelleTS = Seite("TabelleTS", PageControl1);
    GleichungenTS = Seite("GleichungenTS", PageControl1);
    ZeitGrafikTS = Seite("ZeitGrafikTS", PageControl1);
    XYGrafikTS = Seite("XYGrafikTS", PageControl1);
    BalkenGrafikTS = Seite("BalkenGrafikTS", PageControl1);
    PascalTS = Seite("PascalTS", PageControl1);
    PageControl1->addTab(TextTS, "*.txt");
    PageControl1->addTab(KonstruktionTS, "Konstruktion");
    PageControl1->addTab(TabelleTS, "Tabelle");
    PageControl1->addTab(GleichungenTS, "Gleichungen");
    PageControl1->addTab(ZeitGrafikTS, "Zeit-Grafik");
    PageControl1->addTab(XYGrafikTS, "xy-Grafik");
    PageControl1->addTab(BalkenGrafikTS, "Balken-Grafik");
    PageControl1->addTab(PascalTS, "Pascal-Ausgabe");

    PascalMemo = new QPlainTextEdit(PascalTS);
    PascalMemo->setObjectName("PascalMemo");
    PascalMemo->setReadOnly(true);
    auto* pascalLayout = new QVBoxLayout(PascalTS);
    pascalLayout->addWidget(PascalMemo);

    Dokumentation = new TDokumentationseditor(TextTS);
    auto* textLayout = new QVBoxLayout(TextTS);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(Dokumentation);
    connect(Dokumentation, &TDokumentationseditor::TitelGeaendert, this,
            [this](const QString& titel) { PageControl1->setTabText(PageControl1->indexOf(TextTS), titel); });
}

void TAnsichten::MenueAufbauen(QMenu* menue)
{
    ZeitGrafikMI = Eintrag(menue, "Zeit-Grafik", "ZeitGrafikMI", ZeitGrafikTS);
    XYGrafikMI = Eintrag(menue, "xy-Grafik", "XYGrafikMI", XYGrafikTS);
    BalkenGrafikMI = Eintrag(menue, "BalkenGrafik", "BalkenGrafikMI", BalkenGrafikTS);
    TabelleMI = Eintrag(menue, "Tabelle", "TabelleMI", TabelleTS);
    PascalMI = Eintrag(menue, "Pascal", "PascalMI", PascalTS);
}

QAction* TAnsichten::Eintrag(QMenu* menue, const QString& text, const char* name, QWidget* tab)
{
    QAction* eintrag = menue->addAction(text);
    eintrag->setObjectName(name);
    eintrag->setCheckable(true);
    connect(eintrag, &QAction::triggered, this, [this, eintrag, tab] { Umschalten(eintrag, tab); });
    return eintrag;
}

void TAnsichten::Umschalten(QAction* eintrag, QWidget* tab)
{
    // The item toggles its tab and then shows the tab's visibility. From then on the automatic
    // visibility by block types leaves the tab as the user set it (until the model is closed).
    const bool sichtbar = !TabSichtbar(tab);
    if (sim::TAnsichtTab* daten = Daten(tab)) {
        daten->Sichtbar = sichtbar;
        daten->AnsichtGeprueft = true;
    }
    Zeigen(tab, sichtbar);
    eintrag->setChecked(sichtbar);
    if (sichtbar) PageControl1->setCurrentWidget(tab);
}

sim::TAnsichtTab* TAnsichten::Daten(QWidget* tab)
{
    return schaltung_.Tab(PageControl1->tabText(PageControl1->indexOf(tab)).toStdString());
}

void TAnsichten::Anwenden()
{
    const std::pair<QWidget*, QAction*> paare[] = {{ZeitGrafikTS, ZeitGrafikMI}, {XYGrafikTS, XYGrafikMI},
                                                    {BalkenGrafikTS, BalkenGrafikMI}, {TabelleTS, TabelleMI},
                                                    {PascalTS, PascalMI}};
    for (const auto& [tab, eintrag] : paare) {
        if (const sim::TAnsichtTab* daten = Daten(tab)) {
            Zeigen(tab, daten->Sichtbar);
            if (eintrag) eintrag->setChecked(daten->Sichtbar); // the mark shows the tab, however it came
        }
    }
}

bool TAnsichten::TabSichtbar(QWidget* tab) const { return PageControl1->isTabVisible(PageControl1->indexOf(tab)); }

void TAnsichten::Zeigen(QWidget* tab, bool sichtbar) { PageControl1->setTabVisible(PageControl1->indexOf(tab), sichtbar); }

QWidget* TAnsichten::GrafikSeite(int art) const
{
    switch (art) {
    case sim::FensterZeit: return ZeitGrafikTS;
    case sim::FensterXY: return XYGrafikTS;
    case sim::FensterBalken: return BalkenGrafikTS;
    default: return nullptr;
    }
}

} // namespace simapp

#include "main/Bearbeitenbefehle.h"

#include "main/Menues.h"
#include "sheet/Blattdienste.h"
#include "sheet/Konstruktionsblatt.h"
#include "model/Dokument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace simapp {

TBearbeitenbefehle::TBearbeitenbefehle(TMenues& menues, TKonstruktionsblatt& blatt, TBlattdienste& dienste,
                                       QWidget* tastenbereich)
    : QObject(tastenbereich), menues_(menues), blatt_(blatt), dienste_(dienste)
{
    TMenues& m = menues_;
    for (QAction* eintrag : {m.RueckgaengigMI, m.WiederholenMI, m.AusschneidenMI, m.KopierenMI, m.EinfuegenMI,
                             m.AuswahlLoeschenMI, m.AllesAuswaehlenMI}) {
        eintrag->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tastenbereich->addAction(eintrag);
    }
    const auto rueckgaengig = [this](bool vor) {
        if (dienste_.LaufGesperrt()) return;
        sim::TDokument& dokument = dienste_.Dokument();
        if (vor ? dokument.Wiederholen() : dokument.Rueckgaengig()) blatt_.Abgleichen();
    };
    connect(m.RueckgaengigMI, &QAction::triggered, this, [rueckgaengig] { rueckgaengig(false); });
    connect(m.WiederholenMI, &QAction::triggered, this, [rueckgaengig] { rueckgaengig(true); });
    connect(m.AusschneidenMI, &QAction::triggered, this, [this] { blatt_.AuswahlAusschneiden(); });
    connect(m.KopierenMI, &QAction::triggered, this, [this] { blatt_.AuswahlKopieren(); });
    connect(m.EinfuegenMI, &QAction::triggered, this, [this] { blatt_.Einfuegen(); });
    connect(m.AuswahlLoeschenMI, &QAction::triggered, this, [this] { blatt_.AuswahlLoeschen(); });
    connect(m.AllesAuswaehlenMI, &QAction::triggered, this, [this] { blatt_.AllesAuswaehlen(); });
    blatt_.AuswahlGeaendert = [this] { Aktualisieren(); };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TBearbeitenbefehle::Aktualisieren);
    Aktualisieren();
}

void TBearbeitenbefehle::Aktualisieren()
{
    const sim::TDokument& dokument = dienste_.Dokument();
    const auto benennen = [](QAction* eintrag, const char* text, bool kann, const std::string& name) {
        eintrag->setText(name.empty() ? QString::fromUtf8(text) : QString::fromUtf8(text) + ": " + QString::fromStdString(name));
        eintrag->setEnabled(kann);
    };
    benennen(menues_.RueckgaengigMI, "rückgängig", dokument.KannRueckgaengig(), dokument.RueckgaengigName());
    benennen(menues_.WiederholenMI, "wiederholen", dokument.KannWiederholen(), dokument.WiederholenName());
    const bool auswahl = !blatt_.Auswahl().empty();
    menues_.AusschneidenMI->setEnabled(auswahl);
    menues_.KopierenMI->setEnabled(auswahl);
    menues_.AuswahlLoeschenMI->setEnabled(auswahl);
    const QMimeData* ablage = QGuiApplication::clipboard()->mimeData();
    menues_.EinfuegenMI->setEnabled(ablage && (ablage->hasFormat(QString::fromLatin1(TKonstruktionsblatt::ModellMimeTyp)) || ablage->hasText()));
}

} // namespace simapp

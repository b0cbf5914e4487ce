#pragma once
// The fixture of the graph tests: a circuit on the fake main window, the three built-in graphics
// windows drawing on one recording surface, and deltaT 1.

#include "output/Grafikfenster.h"

#include "Testbloecke.h"
#include "Zeichenprotokoll.h"

namespace testbloecke {

class MitGrafikfenstern : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        sim::Fensterliste(schaltung).Leeren();
        sim::Fensterliste(schaltung).EingebauteAnlegen();
        for (const auto& f : sim::Fensterliste(schaltung).Fenster()) f->Grafik.Image = &flaeche;
        fenster.deltaT.text = "1";
    }
    void TearDown() override
    {
        // The blocks let go of their windows before the windows go.
        schaltung.AllesLoeschen();
        sim::Fensterliste(schaltung).Leeren();
    }
    zeichenprotokoll::TProtokollFlaeche flaeche{600, 400};
};

} // namespace testbloecke

<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="60" xAutomatisch="ja" yMin="0" yMax="100"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="60" xAutomatisch="ja" yMin="0" yMax="30"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
   <BalkenRG>0</BalkenRG>
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="60" deltaT="0.1" TabellenTAutomatischCB="checked" Trigger="50" TabTMin="0" TabTMax="60">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="kOffen" X="30" Y="40" Width="110">
    <Text>0.08</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="kDeckel" X="30" Y="250" Width="110">
    <Text>0.03</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="TU" X="30" Y="120" Width="110">
    <Text>20</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="T0" X="30" Y="180" Width="110">
    <Text>90</Text>
  </Konstante>

  <Funktion Typ="3" Bezeichner="dOffen" X="190" Y="40" Width="150" Height="80">
    <Text>-kOffen*(Offen-TU)</Text>
    <Sources>1;7;3</Sources>
  </Funktion>

  <Funktion Typ="3" Bezeichner="dDeckel" X="190" Y="230" Width="150" Height="80">
    <Text>-kDeckel*(Deckel-TU)</Text>
    <Sources>2;8;3</Sources>
  </Funktion>

  <Integrierer Typ="6" Bezeichner="Offen" X="390" Y="40">
    <Sources>5;4</Sources>
  </Integrierer>

  <Integrierer Typ="6" Bezeichner="Deckel" X="390" Y="230">
    <Sources>6;4</Sources>
  </Integrierer>

  <ZeitGraph Typ="8" Bezeichner="Z1" X="560" Y="40">
    <Stellen>6</Stellen>
    <Color>255</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>7</Sources>
  </ZeitGraph>

  <ZeitGraph Typ="8" Bezeichner="Z2" X="560" Y="230">
    <Stellen>6</Stellen>
    <Color>16711680</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>8</Sources>
  </ZeitGraph>

  <Tabelle Typ="10" Bezeichner="T1" X="560" Y="120">
    <Stellen>6</Stellen>
    <Sources>7</Sources>
  </Tabelle>

  <Tabelle Typ="10" Bezeichner="T2" X="560" Y="310">
    <Stellen>6</Stellen>
    <Sources>8</Sources>
  </Tabelle>

</Schaltung>
</Simulation>

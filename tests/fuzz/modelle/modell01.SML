<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>
  <xyGrafikFormular Caption="Phase kleiner 1" Typ="9" Left="10" Top="20" Width="300" Height="200" xMin="-2" xMax="2" xAutomatisch="nein" yMin="-2" yMax="2">
   <BackGround ImageFileName="Bilder/a.jpg" TopLeft="0,0" TopRight="100,0" BottomLeft="0,100" BottomRight="100,100" x1="0" x2="1" y1="0" y2="1"/>
  </xyGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="10" deltaT="0.01" SekundenCB="checked" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="10">
<RichtungsFeld BenutzerDefiniert="1"  Aktiv="1"  DeltaT="0.5"  DeltaY="0.5"  Laenge="10"  Color="255"  TermString="x1*x2"  Grafik="Zeit-Grafik"/>
    <Dokumentation>Notiz.rtf</Dokumentation>
    <SchriftGroesse>9</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="K1" X="40" Y="80">
    <Text>2;3</Text>
  </Konstante>

  <Zeit Typ="4" Bezeichner="Z1" X="40" Y="160">
  </Zeit>

  <Funktion Typ="3" Bezeichner="F1" X="160" Y="80" Width="120">
    <Text>K1*Z1 kleiner 3</Text>
    <Sources>1;2;0</Sources>
  </Funktion>

  <ZeitGraph Typ="8" Bezeichner="Z2" X="300" Y="80">
    <Stellen>6</Stellen>
    <Color>255</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>3</Sources>
  </ZeitGraph>

  <XYGraph Typ="9" Bezeichner="X1" X="300" Y="180">
    <Stellen>6</Stellen>
    <Color>16711680</Color>
    <Grafik>Phase kleiner 1</Grafik>
    <GraphVerbinden>nein</GraphVerbinden>
    <Sources>2;4.2</Sources>
  </XYGraph>

</Schaltung>
</Simulation>

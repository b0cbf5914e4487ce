<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="20" xAutomatisch="ja" yMin="-1" yMax="1"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="-1" xMax="1" xAutomatisch="ja" yMin="-2" yMax="2"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
   <BalkenRG>0</BalkenRG>
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="20" deltaT="0.01" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="20">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="D" X="40" Y="40">
    <Text>4</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="r" X="40" Y="110">
    <Text>0.4</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="x0" X="310" Y="130">
    <Text>1</Text>
  </Konstante>

  <Funktion Typ="3" Bezeichner="a" X="160" Y="40" Height="95">
    <Text>-D*x-r*v</Text>
    <Sources>6;5;1;2</Sources>
  </Funktion>

  <Integrierer Typ="6" Bezeichner="v" X="310" Y="40">
    <Sources>4;0</Sources>
  </Integrierer>

  <Integrierer Typ="6" Bezeichner="x" X="450" Y="40">
    <Sources>5;3</Sources>
  </Integrierer>

  <ZeitGraph Typ="8" Bezeichner="Z1" X="600" Y="40">
    <Stellen>6</Stellen>
    <Color>16711680</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>6</Sources>
  </ZeitGraph>

  <XYGraph Typ="9" Bezeichner="X1" X="600" Y="130">
    <Stellen>6</Stellen>
    <Color>255</Color>
    <Grafik>xy-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>6;5</Sources>
  </XYGraph>

</Schaltung>
</Simulation>

<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="4" xAutomatisch="ja" yMin="0" yMax="100"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
   <BalkenRG>0</BalkenRG>
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="4" deltaT="0.001" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="4">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="g" X="40" Y="40">
    <Text>9.81</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="h0" X="40" Y="160">
    <Text>100</Text>
  </Konstante>

  <Funktion Typ="3" Bezeichner="a" X="150" Y="40">
    <Text>-g</Text>
    <Sources>1</Sources>
  </Funktion>

  <Integrierer Typ="6" Bezeichner="v" X="290" Y="40">
    <Sources>3;0</Sources>
  </Integrierer>

  <Integrierer Typ="6" Bezeichner="h" X="430" Y="40">
    <Sources>4;2</Sources>
  </Integrierer>

  <ZeitGraph Typ="8" Bezeichner="Z1" X="580" Y="40">
    <Stellen>6</Stellen>
    <Color>255</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>5</Sources>
  </ZeitGraph>

  <Anzeige Typ="18" Bezeichner="A1" X="580" Y="130">
    <Stellen>3</Stellen>
    <BGColor>16777215</BGColor>
    <Sources>5</Sources>
  </Anzeige>

</Schaltung>
</Simulation>

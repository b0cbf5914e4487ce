<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="250"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
   <BalkenRG>0</BalkenRG>
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="10" deltaT="0.01" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="10">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="k" X="40" Y="40">
    <Text>0.1;0.2;0.3</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="N0" X="40" Y="160">
    <Text>10</Text>
  </Konstante>

  <Funktion Typ="3" Bezeichner="Zuwachs" X="160" Y="40" Height="65">
    <Text>k*N</Text>
    <Sources>1;4</Sources>
  </Funktion>

  <Integrierer Typ="6" Bezeichner="N" X="310" Y="40">
    <Sources>3;2</Sources>
  </Integrierer>

  <ZeitGraph Typ="8" Bezeichner="Z1" X="460" Y="40">
    <Stellen>6</Stellen>
    <Color>32768</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>4</Sources>
  </ZeitGraph>

</Schaltung>
</Simulation>

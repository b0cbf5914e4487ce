<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="30" xAutomatisch="ja" yMin="0" yMax="60"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="60" xAutomatisch="ja" yMin="0" yMax="30"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
   <BalkenRG>0</BalkenRG>
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="30" deltaT="0.001" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="30">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Konstante Typ="1" Bezeichner="a" X="40" Y="40">
    <Text>1</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="b" X="40" Y="100">
    <Text>0.1</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="c" X="40" Y="220">
    <Text>1.5</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="d" X="40" Y="280">
    <Text>0.075</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="B0" X="40" Y="160">
    <Text>10</Text>
  </Konstante>

  <Konstante Typ="1" Bezeichner="R0" X="40" Y="340">
    <Text>5</Text>
  </Konstante>

  <Funktion Typ="3" Bezeichner="dB" X="170" Y="40" Height="95">
    <Text>a*B-b*B*R</Text>
    <Sources>1;2;9;10</Sources>
  </Funktion>

  <Funktion Typ="3" Bezeichner="dR" X="170" Y="220" Height="95">
    <Text>-c*R+d*B*R</Text>
    <Sources>3;4;9;10</Sources>
  </Funktion>

  <Integrierer Typ="6" Bezeichner="B" X="330" Y="40">
    <Sources>7;5</Sources>
  </Integrierer>

  <Integrierer Typ="6" Bezeichner="R" X="330" Y="220">
    <Sources>8;6</Sources>
  </Integrierer>

  <ZeitGraph Typ="8" Bezeichner="Z1" X="480" Y="40">
    <Stellen>6</Stellen>
    <Color>16711680</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>9</Sources>
  </ZeitGraph>

  <ZeitGraph Typ="8" Bezeichner="Z2" X="480" Y="130">
    <Stellen>6</Stellen>
    <Color>255</Color>
    <Grafik>Zeit-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>10</Sources>
  </ZeitGraph>

  <XYGraph Typ="9" Bezeichner="X1" X="480" Y="280">
    <Stellen>6</Stellen>
    <Color>32768</Color>
    <Grafik>xy-Grafik</Grafik>
    <GraphVerbinden>ja</GraphVerbinden>
    <Sources>9;10</Sources>
  </XYGraph>

</Schaltung>
</Simulation>

<?xml version="1.0" encoding="iso-8859-1"?>
<Simulation>
<GrafikFormulare>
  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>
  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>
  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">
  </BalkenGrafikFormular>
</GrafikFormulare>

<Einstellungen tAnfang="0" tEnde="20" deltaT="1" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="10">
    <SchriftGroesse>8</SchriftGroesse>
    <GraphPenWidth>2</GraphPenWidth>
</Einstellungen>

<Schaltung>
  <Zeit Typ="4" Bezeichner="t" X="40" Y="60">
  </Zeit>

  <PascalFunktion Typ="21" Bezeichner="Summe" X="170" Y="40" Width="260" Height="170">
    <Text>var i, n, s: Integer;
begin
  { die Summe 1 + 2 + ... + n, n die gerundete Zeit }
  n := t;
  s := 0;
  for i := 1 to n do s := s + i;
  if n mod 5 = 0 then writeln(&apos;n = &apos;,n,&apos;: Summe &apos;,s);
  Result := s;
end;</Text>
    <Sources>1</Sources>
  </PascalFunktion>

  <Anzeige Typ="18" Bezeichner="A1" X="480" Y="60">
    <Stellen>6</Stellen>
    <BGColor>16777215</BGColor>
    <Sources>2</Sources>
  </Anzeige>

</Schaltung>
</Simulation>

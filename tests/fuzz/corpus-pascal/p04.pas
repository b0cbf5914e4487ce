var x: Extended;
begin x:=Weg mod 3 + E1 div 2; writeln(x,'a,b',x); case x of end; end;

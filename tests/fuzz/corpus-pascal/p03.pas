var n: Integer; b: Boolean;
begin n:=0; { Kommentar }
  while n<5 do begin n:=n+1; writeln('n=',n); end; // Zeile
  repeat n:=n-1; until n<=0;
  b:=n=0; if b then if E1>0 then Result:=1 else Result:=2;
end.

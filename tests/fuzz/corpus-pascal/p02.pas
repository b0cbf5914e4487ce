var s, i: Integer;
begin
  s:=0;
  for i:=1 to 10 do s:=s+i*Weg;
  Result:=s;
end;

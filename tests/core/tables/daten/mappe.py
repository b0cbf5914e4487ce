#!/usr/bin/env python3
# Writes mappe.fods, the source of the workbooks mappe.xls and mappe.xlsx beside it, which
# LibreOffice wrote from it:
#   python3 mappe.py && soffice --headless --convert-to xls mappe.fods && soffice --headless --convert-to xlsx mappe.fods
# Sheet "Werte": texts with umlauts and the euro sign, numbers (also ones an .xls keeps in its
# compact integer forms), formulas with a number, text, boolean and error result, a formula on a
# cell, a typed boolean, a text of 12000 characters and one of 40000 (the formats keep 32767 of
# it). Sheet "Zweites": one text.
lang12 = "".join(chr(ord('a') + i % 26) for i in range(12000))
lang40 = "".join("äöü€xyz0123456789"[i % 17] for i in range(40000))

def text(t): return f'<table:table-cell office:value-type="string"><text:p>{t}</text:p></table:table-cell>'
def zahl(v): return f'<table:table-cell office:value-type="float" office:value="{v}"/>'
# Without a stored result: LibreOffice computes it and writes it with the formula.
def formel(f): return f'<table:table-cell table:formula="of:{f}"/>'

werte = [
    [text("Größe"), text("€ 5"), zahl("1.5"), zahl("42"), zahl("-7"), zahl("0.01"), zahl("1E+300")],
    [formel("=1+2"), formel("=&quot;ab&quot;&amp;&quot;cd&quot;"), formel("=1&gt;0"), formel("=1/0"), formel("=[.C1]*2"),
     '<table:table-cell office:value-type="boolean" office:boolean-value="false"/>'],
    [text(lang12), text("nach dem langen Text")],
    [text(lang40)],
]

def tabelle(name, zeilen):
    z = "".join("<table:table-row>" + "".join(zellen) + "</table:table-row>" for zellen in zeilen)
    return f'<table:table table:name="{name}">{z}</table:table>'

with open("mappe.fods", "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
            'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
            'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
            'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2" '
            'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">'
            f'<office:body><office:spreadsheet>{tabelle("Werte", werte)}{tabelle("Zweites", [[text("zweites Blatt")]])}'
            '</office:spreadsheet></office:body></office:document>\n')

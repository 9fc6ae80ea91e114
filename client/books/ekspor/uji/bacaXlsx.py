# Reads .xlsx files with openpyxl, a reader independent of the writer, and prints what it found as JSON:
# per file its properties, the warnings the reader raised, and per sheet the pane, filter, widths and cells.
import datetime
import json
import sys
import warnings

import openpyxl


def sel(c):
    v = c.value
    if isinstance(v, datetime.datetime):
        return ["d", v.isoformat(), c.number_format, bool(c.font.b)]
    if isinstance(v, (int, float)):
        return ["n", v, c.number_format, bool(c.font.b)]
    return ["s", v, c.number_format, bool(c.font.b)]


hasil = {}
for jalur in sys.argv[1:]:
    with warnings.catch_warnings(record=True) as peringatan:
        warnings.simplefilter("always")
        buku = openpyxl.load_workbook(jalur)
    lembar = []
    for ws in buku.worksheets:
        lembar.append({
            "nama": ws.title,
            "beku": ws.freeze_panes,
            "saring": ws.auto_filter.ref,
            "lebar": {k: d.width for k, d in ws.column_dimensions.items()},
            "sel": {c.coordinate: sel(c) for row in ws.iter_rows() for c in row if c.value is not None},
        })
    hasil[jalur] = {
        "judul": buku.properties.title,
        "pembuat": buku.properties.creator,
        "peringatan": [str(p.message) for p in peringatan],
        "lembar": lembar,
    }
print(json.dumps(hasil))

// Text made safe for XML 1.0: control characters and the two non-characters U+FFFE/U+FFFF are dropped, a
// lone surrogate half becomes U+FFFD, and the markup characters are escaped. Any of these left in a part
// makes spreadsheet programs offer to repair the file.

// Control characters are what these two expressions look for.
const SEMUA =
  // eslint-disable-next-line no-control-regex
  /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF&<>"]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
// A quicker first look that lets most texts through untouched; what it catches goes through the full rule.
// eslint-disable-next-line no-control-regex
const MUNGKIN = /[\u0000-\u001F&<>"\uD800-\uDFFF\uFFFE\uFFFF]/;

function ganti(c: string): string {
  switch (c) {
    case "&":
      return "&amp;";
    case "<":
      return "&lt;";
    case ">":
      return "&gt;";
    case '"':
      return "&quot;";
  }
  const kode = c.charCodeAt(0);
  return kode >= 0xd800 && kode <= 0xdfff ? "\uFFFD" : "";
}

export function teksXml(teks: string): string {
  return MUNGKIN.test(teks) ? teks.replace(SEMUA, ganti) : teks;
}


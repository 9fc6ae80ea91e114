// The editable preview of the sale papers: any text can be changed for this one print, except counts and
// volumes, tally marks, the watermark and page breaks. Editing is done from the dialog's side: the preview
// frame itself never runs scripts.

export const PETUNJUK_UBAH =
  "✎ Klik teks di pratinjau untuk mengubahnya sebelum dicetak. Jumlah batang & volume terkunci. Perubahan hanya untuk cetakan ini dan hilang bila pilihan di kiri diubah.";

const SATUAN = "(?:m³|m3|btg|batang|pcs)";
const ANGKA = `[\\d.,]+(?:\\s*${SATUAN})?`;
// Info rows and numbered form lines write their value after ": ", so a total there is still only numbers.
const HANYA_ANGKA = new RegExp(`^\\s*(?::\\s*)?${ANGKA}(?:\\s*·\\s*${ANGKA})*\\s*$`, "i");

/** A cell holding only numbers with an optional unit, possibly several joined by " · ". */
export function teksTerkunci(teks: string): boolean {
  return HANYA_ANGKA.test(teks);
}

const SELALU_TERKUNCI = "svg, .wm, .putus, .potong";

/** Makes the preview's body editable, with the locked parts left out. */
export function bukaUbahan(doc: Document): void {
  doc.body.setAttribute("contenteditable", "true");
  for (const el of doc.querySelectorAll(SELALU_TERKUNCI)) el.setAttribute("contenteditable", "false");
  for (const el of doc.querySelectorAll("td, th, span, div")) {
    if (el.children.length === 0 && teksTerkunci(el.textContent ?? "")) el.setAttribute("contenteditable", "false");
  }
}

/** The edited page, as it is to be printed. */
export function htmlUbahan(doc: Document): string {
  const salin = doc.documentElement.cloneNode(true) as HTMLElement;
  for (const el of salin.querySelectorAll("[contenteditable]")) el.removeAttribute("contenteditable");
  salin.querySelector("body")?.removeAttribute("contenteditable");
  return `<!DOCTYPE html>${salin.outerHTML}`;
}

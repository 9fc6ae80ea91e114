// In-place editing of a preview: every text of the document may be changed for this print only, except
// what must stay as computed — the watermark, tally marks, page breaks and cells that hold only figures.

export const PETUNJUK_SUNTING =
  "✎ Klik teks di pratinjau untuk mengubahnya sebelum dicetak. Jumlah batang & volume terkunci. Perubahan hanya untuk cetakan ini dan hilang bila pilihan di kiri diubah.";

const SATUAN = "(?:m³|m3|btg|batang|pcs)";
const ANGKA = `[-+−]?\\d[\\d.,]*(?:\\s*${SATUAN})?`;
const HANYA_ANGKA = new RegExp(`^${ANGKA}(?:\\s*·\\s*${ANGKA})*$`, "i");

/** A cell whose whole text is figures with an optional unit, possibly several joined by " · ". */
export function teksTerkunci(teks: string): boolean {
  return HANYA_ANGKA.test(teks.trim());
}

const TERKUNCI = ".wm, .turus, .putus, .potong, svg";

/** Makes the document's body editable with its locked parts left alone. */
export function pasangSunting(doc: Document): void {
  doc.body.setAttribute("contenteditable", "true");
  doc.body.setAttribute("spellcheck", "false");
  for (const el of doc.querySelectorAll<HTMLElement>(TERKUNCI)) el.setAttribute("contenteditable", "false");
  for (const sel of doc.querySelectorAll<HTMLElement>("td, th")) {
    if (teksTerkunci(sel.textContent ?? "")) sel.setAttribute("contenteditable", "false");
  }
}

/** The edited page as it prints: the editing marks taken off again. */
export function htmlTersunting(doc: Document): string {
  const salinan = doc.documentElement.cloneNode(true) as HTMLElement;
  for (const el of salinan.querySelectorAll("[contenteditable]")) el.removeAttribute("contenteditable");
  salinan.querySelector("body")?.removeAttribute("spellcheck");
  return `<!DOCTYPE html>${salinan.outerHTML}`;
}

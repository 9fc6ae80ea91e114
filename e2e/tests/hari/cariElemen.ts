// Finds the elements a description points at, inside the page: the desktop driver sends this function's
// source to the window and runs it there, so it must stand alone (no imports, nothing from outside).
// It follows the rules Playwright's own locators use, closely enough for the day's screens: hidden elements
// never match, names and labels match a substring ignoring case unless exact, a text matches the innermost
// element that holds it.
import type { NamaTerkirim, SasaranTerkirim } from "./sasaran.ts";

export function cariElemen(s: SasaranTerkirim, akar: ParentNode = document): Element[] {
  const PERAN: Record<string, string> = {
    button: "button, [role=button], input[type=button], input[type=submit], input[type=reset]",
    cell: "td, [role=cell], [role=gridcell]",
    checkbox: "input[type=checkbox], [role=checkbox]",
    complementary: "aside, [role=complementary]",
    dialog: "dialog, [role=dialog], [role=alertdialog]",
    heading: "h1, h2, h3, h4, h5, h6, [role=heading]",
    row: "tr, [role=row]",
    tab: "[role=tab]",
  };
  const rapikan = (t: string | null | undefined) => (t ?? "").replace(/\s+/g, " ").trim();
  const cocok = (teks: string, n: NamaTerkirim, persis: boolean | undefined) => {
    if (typeof n !== "string") return new RegExp(n.pola, n.flag).test(teks);
    return persis ? teks === rapikan(n) : teks.toLowerCase().includes(rapikan(n).toLowerCase());
  };
  const tampil = (el: Element) => {
    if (el.closest("[aria-hidden=true]")) return false;
    const gaya = getComputedStyle(el);
    return el.getClientRects().length > 0 && gaya.visibility !== "hidden";
  };
  const teksRujukan = (el: Element, atribut: string) =>
    (el.getAttribute(atribut) ?? "")
      .split(/\s+/)
      .map((id) => document.getElementById(id)?.textContent ?? "")
      .join(" ");
  // A label's text without the control it wraps (a select's options are no part of its label).
  const teksLabel = (label: Element) => {
    const salinan = label.cloneNode(true) as Element;
    salinan.querySelectorAll("input, select, textarea").forEach((k) => k.remove());
    return rapikan(salinan.textContent);
  };
  const namaLabel = (el: Element): string[] => {
    const nama: string[] = [];
    if (el.hasAttribute("aria-labelledby")) nama.push(rapikan(teksRujukan(el, "aria-labelledby")));
    if (el.hasAttribute("aria-label")) nama.push(rapikan(el.getAttribute("aria-label")));
    const labels = (el as HTMLInputElement).labels;
    if (labels) for (const l of Array.from(labels)) nama.push(teksLabel(l));
    return nama;
  };
  const namaPeran = (el: Element, peran: string): string => {
    if (el.hasAttribute("aria-labelledby")) return rapikan(teksRujukan(el, "aria-labelledby"));
    if (el.hasAttribute("aria-label")) return rapikan(el.getAttribute("aria-label"));
    if (el instanceof HTMLInputElement) return el.type === "checkbox" ? (namaLabel(el)[0] ?? "") : rapikan(el.value);
    if (peran === "dialog" || peran === "complementary") return "";
    return rapikan(el.textContent);
  };

  const akarAkar = s.dalam ? cariElemen(s.dalam, akar) : [akar];
  const hasil: Element[] = [];
  for (const a of akarAkar) {
    let calon: Element[];
    if (s.peran) {
      const peran = s.peran;
      calon = Array.from(a.querySelectorAll(PERAN[peran]!)).filter((el) => {
        const tertulis = el.getAttribute("role");
        return (!tertulis || tertulis === peran || (peran === "dialog" && tertulis === "alertdialog")) &&
          (s.nama === undefined || cocok(namaPeran(el, peran), s.nama, s.persis));
      });
    } else if (s.label !== undefined) {
      const label = s.label;
      calon = Array.from(a.querySelectorAll("input, select, textarea, [role=textbox], [role=combobox], [role=checkbox], [aria-label], [aria-labelledby]")).filter((el) =>
        namaLabel(el).some((n) => cocok(n, label, s.persis)),
      );
    } else if (s.teks !== undefined) {
      const teks = s.teks;
      const semua = Array.from(a.querySelectorAll("*")).filter((el) => !["SCRIPT", "STYLE"].includes(el.tagName) && cocok(rapikan(el.textContent), teks, s.persis));
      calon = semua.filter((el) => !semua.some((lain) => lain !== el && el.contains(lain)));
    } else if (s.judul !== undefined) {
      calon = Array.from(a.querySelectorAll("[title]")).filter((el) => rapikan(el.getAttribute("title")).toLowerCase().includes(s.judul!.toLowerCase()));
    } else if (s.testId !== undefined) {
      calon = Array.from(a.querySelectorAll(`[data-testid="${CSS.escape(s.testId)}"]`));
    } else {
      calon = Array.from(a.querySelectorAll(s.css ?? "*")).filter((el) => !s.berisi || rapikan(el.textContent).toLowerCase().includes(s.berisi.toLowerCase()));
    }
    if (s.punya) {
      const punya = s.punya;
      calon = calon.filter((el) => cariElemen(punya, el).length > 0);
    }
    for (const el of calon) if (!hasil.includes(el)) hasil.push(el);
  }
  let terpilih = hasil.filter(tampil);
  if (s.dd !== undefined) {
    const n = s.dd;
    terpilih = terpilih.flatMap((el) => {
      const saudara: Element[] = [];
      for (let x = el.nextElementSibling; x; x = x.nextElementSibling) if (x.tagName === "DD") saudara.push(x);
      return saudara[n] ? [saudara[n]] : [];
    });
  }
  if (s.ke !== undefined) return terpilih[s.ke] ? [terpilih[s.ke]!] : [];
  return terpilih;
}

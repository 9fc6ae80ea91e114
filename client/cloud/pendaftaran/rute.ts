// The public form's address: the fragment "#daftar-supplier-" and the form's 24-hex link code.
const FRAGMEN = /^#daftar-supplier-([0-9a-f]{24})$/;

export const AWALAN_DAFTAR = "#daftar-supplier-";

export function kodeDariFragmen(fragmen: string): string | null {
  return FRAGMEN.exec(fragmen)?.[1] ?? null;
}

export function tautanForm(asalPublik: string, kode: string): string {
  return `${asalPublik.replace(/\/+$/, "")}/${AWALAN_DAFTAR}${kode}`;
}

/** A new link code: 12 bytes from the cryptographic source, as 24 hex digits. */
export function kodeBaru(): string {
  const b = crypto.getRandomValues(new Uint8Array(12));
  return Array.from(b, (x) => x.toString(16).padStart(2, "0")).join("");
}

// Typed texts (species, party names, notes) become plain text in a page, never markup.
const GANTI: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function escHtml(teks: unknown): string {
  if (teks === undefined || teks === null) return "";
  return String(teks).replace(/[&<>"']/g, (c) => GANTI[c]!);
}

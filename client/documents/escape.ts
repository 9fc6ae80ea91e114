// Every text taken from a record goes through here before it becomes part of a printed page: party names,
// notes and labels are typed by users and synced from phones, so none of it may turn into markup.

const GANTI: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

/** Text made safe for element content and quoted attribute values. */
export function esc(teks: unknown): string {
  if (teks === undefined || teks === null) return "";
  return String(teks).replace(/[&<>"']/g, (c) => GANTI[c]!);
}

/** Escaped text whose line breaks are kept as `<br>`: escaped first, so a typed "<br>" stays text. */
export function escBaris(teks: unknown): string {
  return esc(teks).replace(/\r\n|\r|\n/g, "<br>");
}

// The whole value must be one base64 image data URL of an allowed type; anything else prints no logo.
const LOGO_SAH = /^data:image\/(png|jpeg|jpg|webp|gif);base64,[A-Za-z0-9+/]+={0,2}$/;

/** The logo as it may appear in an `src` attribute, or null when it is not a proper image data URL. */
export function logoAman(logo: unknown): string | null {
  return typeof logo === "string" && LOGO_SAH.test(logo) ? esc(logo) : null;
}

import { penandaDesktop } from "./desktop";

export const VERSI_WEB = "0.10.17";

export function versiDesktop(): string | undefined {
  return penandaDesktop()?.versi;
}

/** The version button's text. */
export function labelVersiPendek(): string {
  const desktop = versiDesktop();
  return desktop !== undefined ? `Rimbawan Desktop v${desktop}` : `Rimbawan Web v${VERSI_WEB}`;
}

/** What support messages and error reports carry. */
export function labelVersiPanjang(): string {
  const desktop = versiDesktop();
  return desktop !== undefined ? `desktop ${desktop} (web ${VERSI_WEB})` : `web ${VERSI_WEB}`;
}

// The origin other devices and mails can open. On the desktop the page's own origin is the host's private
// scheme, which no phone can reach, so the web site's origin (a build setting) stands in.
import { diDesktop } from "./desktop";

const ASAL_WEB = (import.meta.env?.VITE_RIMBAWAN_ASAL_WEB as string | undefined) || "https://rimbawan.app";

export function asalPublik(): string {
  return diDesktop() ? ASAL_WEB : window.location.origin;
}

/** Where the product's web host serves a path (installer, download page). */
export function alamatSitus(jalur: string): string {
  return new URL(jalur, ASAL_WEB).toString();
}

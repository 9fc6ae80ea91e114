// Sends a share text: the system share sheet where there is one, else WhatsApp's link, which on the desktop
// goes to the system through the host (the web view itself opens no outside windows).
import { invokeHost } from "../../bridge/desktop";
import { tautanWhatsApp } from "./teksBagikan";

export async function kirimTeks(teks: string): Promise<void> {
  if (typeof navigator.share === "function") {
    try {
      await navigator.share({ text: teks });
      return;
    } catch (galat) {
      // A share the user cancelled is done; any other failure falls back to the link.
      if (galat instanceof DOMException && galat.name === "AbortError") return;
    }
  }
  const alamat = tautanWhatsApp(teks);
  const invoke = invokeHost();
  if (invoke) {
    await invoke("buka_eksternal", { url: alamat }).catch((galat: unknown) => console.error("buka_eksternal", galat));
    return;
  }
  window.open(alamat, "_blank", "noopener");
}

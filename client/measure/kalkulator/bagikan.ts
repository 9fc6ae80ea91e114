// Sends a share text: the system share sheet where there is one, else WhatsApp's link, which on the desktop
// goes to the system through the host (the web view itself opens no outside windows).
import { bukaLuar } from "../../books/bukaLuar";
import { tautanWa } from "../../books/utang/whatsapp";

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
  await bukaLuar(tautanWa(teks)).catch((galat: unknown) => console.error("buka_eksternal", galat));
}

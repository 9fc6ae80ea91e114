import { useEffect, useState } from "react";

const BUKAN_KETIK = new Set(["checkbox", "radio", "button", "submit", "reset", "image", "file", "range", "color"]);

/** Fields that bring up a keyboard on a phone, and with it the typing state. */
export function kolomKetik(el: EventTarget | null): boolean {
  if (el instanceof HTMLInputElement) return !BUKAN_KETIK.has(el.type);
  return el instanceof HTMLTextAreaElement || el instanceof HTMLSelectElement;
}

/** True while a text field has focus; the narrow layout hides its tab bar then. */
export function useMengetik(): boolean {
  const [mengetik, setMengetik] = useState(() => kolomKetik(document.activeElement));
  useEffect(() => {
    const masuk = (e: FocusEvent) => setMengetik(kolomKetik(e.target));
    // On leaving, the element that takes the focus next (if any) decides.
    const keluar = (e: FocusEvent) => setMengetik(kolomKetik(e.relatedTarget));
    document.addEventListener("focusin", masuk);
    document.addEventListener("focusout", keluar);
    return () => {
      document.removeEventListener("focusin", masuk);
      document.removeEventListener("focusout", keluar);
    };
  }, []);
  return mengetik;
}

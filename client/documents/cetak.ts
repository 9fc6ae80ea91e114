// Prints one document from a hidden frame. The frame may be reached by this page (same origin) and may
// open the print dialog, but never runs scripts of its own: documents carry user text. It is removed when
// printing is over, not after a guessed delay, so a slow print job never loses its page.
import { gayaHuruf } from "./huruf";
import { sisipkanKepala } from "./halaman";

export const SANDBOX_DOKUMEN = "allow-same-origin allow-modals";

/** Resolves once printing finished (the dialog was closed) and the frame is gone. */
export function print(html: string, induk: HTMLElement = document.body): Promise<void> {
  const frame = document.createElement("iframe");
  frame.setAttribute("sandbox", SANDBOX_DOKUMEN);
  frame.setAttribute("aria-hidden", "true");
  frame.tabIndex = -1;
  frame.style.cssText = "position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden";
  frame.dataset.cetak = "";
  frame.srcdoc = sisipkanKepala(html, gayaHuruf());
  return new Promise<void>((selesai) => {
    frame.addEventListener(
      "load",
      () => {
        const w = frame.contentWindow;
        if (!w) {
          frame.remove();
          selesai();
          return;
        }
        w.addEventListener(
          "afterprint",
          () => {
            frame.remove();
            selesai();
          },
          { once: true },
        );
        // Fonts first: a page printed before its faces load comes out in fallback metrics.
        const siap = frame.contentDocument?.fonts?.ready ?? Promise.resolve();
        void siap.then(() => {
          w.focus();
          w.print();
        });
      },
      { once: true },
    );
    induk.append(frame);
  });
}

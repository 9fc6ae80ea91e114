// Prints one document. In a browser it goes through a hidden frame that this page may reach (same origin)
// and that may open the print dialog, but never runs scripts of its own: documents carry user text. The
// frame is removed when printing is over (`afterprint`), not after a guessed delay, so a slow print job
// never loses its page; an engine that does not report the end keeps it hidden until the next print.
// On the desktop the host prints the page in a view of its own and keeps it until the job is done.
import { diDesktop, invokeHost } from "../bridge/desktop";
import { sisipkanKepala } from "./halaman";
import { gayaHuruf } from "./huruf";

export const SANDBOX_DOKUMEN = "allow-same-origin allow-modals";

let frameTerakhir: HTMLIFrameElement | null = null;

/**
 * A receipt roll is one page as long as its content. Style sheets cannot say "as long as the content", so
 * the page size is set from the laid-out height before printing.
 */
export function ukurGulungan(doc: Document): void {
  const lebar = doc.body.dataset.gulungan;
  if (!lebar) return;
  const tinggiPt = Math.ceil(doc.documentElement.scrollHeight * 0.75) + 8;
  const gaya = doc.createElement("style");
  gaya.textContent = `@page { size: ${lebar}pt ${tinggiPt}pt; }`;
  doc.head.append(gaya);
}

function lewatFrame(html: string, induk: HTMLElement): Promise<void> {
  frameTerakhir?.remove();
  const frame = document.createElement("iframe");
  frameTerakhir = frame;
  frame.setAttribute("sandbox", SANDBOX_DOKUMEN);
  frame.setAttribute("aria-hidden", "true");
  frame.tabIndex = -1;
  frame.style.cssText = "position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden";
  frame.dataset.cetak = "";
  frame.srcdoc = html;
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
            if (frameTerakhir === frame) frameTerakhir = null;
          },
          { once: true },
        );
        // Fonts first: a page printed before its faces load comes out in fallback metrics.
        const siap = frame.contentDocument?.fonts?.ready ?? Promise.resolve();
        void siap.then(() => {
          if (frame.contentDocument) ukurGulungan(frame.contentDocument);
          w.focus();
          w.print();
          selesai();
        });
      },
      { once: true },
    );
    induk.append(frame);
  });
}

/** Resolves once the document was handed to the print dialog. */
export async function print(html: string, induk: HTMLElement = document.body): Promise<void> {
  const lengkap = sisipkanKepala(html, gayaHuruf());
  const invoke = invokeHost();
  if (diDesktop() && invoke) {
    await invoke("cetak_dokumen", { html: lengkap });
    return;
  }
  await lewatFrame(lengkap, induk);
}

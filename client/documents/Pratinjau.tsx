// The scaled preview every print screen shows: the document in a sandboxed frame at its paper's width,
// fitted to the page or to the width, with the end of the first sheet marked.
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { SANDBOX_DOKUMEN } from "./cetak";
import { sisipkanKepala } from "./halaman";
import { gayaHuruf } from "./huruf";
import { gulungan, PT_KE_PX, type Kertas } from "./kertas";
import { bukaUbahan, htmlUbahan } from "./penjualan/pratinjauUbah";
import "./pratinjau.css";

export type ModePratinjau = "halaman" | "lebar";

export const BATAS_SEMPIT = 860;
export const PESAN_MELEBIHI = "Isi melebihi satu halaman — dicetak di beberapa lembar.";

/** Zoom of the preview for the space available. */
export function skalaPratinjau(mode: ModePratinjau, k: Kertas, ruang: { lebar: number; tinggi: number }, tinggiIsi: number): number {
  const lebar = k.lebar * PT_KE_PX;
  const keLebar = ruang.lebar / lebar;
  if (mode === "lebar") return Math.min(keLebar, gulungan(k) ? 1.3 : 3);
  const tinggi = Math.max(tinggiIsi, k.tinggi ? k.tinggi * PT_KE_PX : 0);
  return Math.min(keLebar, ruang.tinggi / tinggi, 1.5);
}

export interface PropsPratinjau {
  html: string;
  kertas: Kertas;
  onMelebihi?: (melebihi: boolean) => void;
  /** Texts may be changed for this print; `onUbahan` then gets the reader of the edited page. */
  dapatDiubah?: boolean;
  onUbahan?: (ambil: (() => string) | null) => void;
}

export function Pratinjau(props: PropsPratinjau) {
  const { html, kertas: k, onMelebihi, dapatDiubah, onUbahan } = props;
  const roll = gulungan(k);
  const wadah = useRef<HTMLDivElement>(null);
  const frame = useRef<HTMLIFrameElement>(null);
  const [ruang, setRuang] = useState({ lebar: 600, tinggi: 800, layar: 1200 });
  const [pilihan, setPilihan] = useState<ModePratinjau | null>(null);
  const [tinggiIsi, setTinggiIsi] = useState(0);
  const srcdoc = useMemo(() => sisipkanKepala(html, gayaHuruf()), [html]);

  useLayoutEffect(() => {
    const el = wadah.current;
    if (!el) return;
    const ukur = () => setRuang({ lebar: el.clientWidth - 24, tinggi: el.clientHeight - 24, layar: window.innerWidth });
    ukur();
    const amat = new ResizeObserver(ukur);
    amat.observe(el);
    return () => amat.disconnect();
  }, []);

  const sempit = ruang.layar <= BATAS_SEMPIT;
  const mode: ModePratinjau = sempit ? "lebar" : (pilihan ?? (roll ? "lebar" : "halaman"));
  const lebarPx = k.lebar * PT_KE_PX;
  const tinggiHalamanPx = k.tinggi ? k.tinggi * PT_KE_PX : 0;
  const tinggiFrame = Math.max(tinggiIsi, tinggiHalamanPx);
  const skala = skalaPratinjau(mode, k, ruang, tinggiIsi);
  const putusEksplisit = html.includes('class="putus"');
  const melebihi = !roll && !putusEksplisit && tinggiIsi > tinggiHalamanPx + 1;

  useEffect(() => onMelebihi?.(melebihi), [melebihi, onMelebihi]);

  const ukurIsi = () => {
    const doc = frame.current?.contentDocument;
    if (!doc) return;
    if (dapatDiubah) bukaUbahan(doc);
    onUbahan?.(dapatDiubah ? () => htmlUbahan(doc) : null);
    const tinggi = () => setTinggiIsi(doc.documentElement.scrollHeight);
    tinggi();
    void doc.fonts?.ready.then(tinggi);
  };

  return (
    <div className="pratinjau">
      <div className="pratinjau-alat">
        <button type="button" aria-pressed={mode === "halaman"} disabled={sempit} onClick={() => setPilihan("halaman")}>
          {roll ? "Seluruh struk" : "Satu halaman"}
        </button>
        <button type="button" aria-pressed={mode === "lebar"} onClick={() => setPilihan("lebar")}>
          Pas lebar
        </button>
        <span>{k.label}</span>
        <span>{Math.round(skala * 100)}%</span>
      </div>
      <div className="pratinjau-ruang" ref={wadah}>
        <div className="pratinjau-kertas" style={{ width: lebarPx * skala, height: tinggiFrame * skala }}>
          <iframe
            ref={frame}
            title="Pratinjau dokumen"
            sandbox={SANDBOX_DOKUMEN}
            srcDoc={srcdoc}
            onLoad={ukurIsi}
            style={{ width: lebarPx, height: tinggiFrame || tinggiHalamanPx || 400, transform: `scale(${skala})` }}
          />
          {!roll && !putusEksplisit && (
            <div className="batas-halaman" style={{ top: (tinggiHalamanPx - k.margin * PT_KE_PX) * skala }}>
              batas halaman
            </div>
          )}
        </div>
      </div>
    </div>
  );
}

// The species tab strip: a tab per species with its count, reordered by dragging (mouse after 6 px, touch
// after a 350 ms press).
import { useRef, type PointerEvent, type ReactNode } from "react";
import {
  BATAL_SENTUH_PX,
  GESER_MOUSE_PX,
  LANGKAH_GULIR_PX,
  pindahkanTab,
  TAHAN_SENTUH_MS,
  TEPI_GULIR_PX,
} from "./urutanTab";

export interface TabStrip {
  id: string;
  isi: ReactNode;
  title?: string;
}

interface Geser {
  id: string;
  x: number;
  y: number;
  aktif: boolean;
  tahan?: ReturnType<typeof setTimeout>;
}

export function StripTab(props: {
  tab: TabStrip[];
  aktif?: string;
  onPilih: (id: string) => void;
  onUrutan?: (urutan: string[]) => void;
  title?: string;
  children?: ReactNode;
}) {
  const strip = useRef<HTMLDivElement>(null);
  const geser = useRef<Geser | null>(null);
  const baruDigeser = useRef(false);

  function selesai() {
    if (geser.current?.tahan) clearTimeout(geser.current.tahan);
    geser.current = null;
  }

  function mulai(e: PointerEvent, id: string) {
    if (!props.onUrutan) return;
    const g: Geser = { id, x: e.clientX, y: e.clientY, aktif: false };
    if (e.pointerType === "touch") {
      g.tahan = setTimeout(() => {
        g.aktif = true;
        navigator.vibrate?.(15);
      }, TAHAN_SENTUH_MS);
    }
    geser.current = g;
  }

  function gerak(e: PointerEvent) {
    const g = geser.current;
    if (!g) return;
    const jarak = Math.hypot(e.clientX - g.x, e.clientY - g.y);
    if (!g.aktif) {
      if (e.pointerType === "touch") {
        if (jarak > BATAL_SENTUH_PX) selesai();
        return;
      }
      if (jarak < GESER_MOUSE_PX) return;
      g.aktif = true;
    }
    const s = strip.current;
    if (!s) return;
    const kotak = s.getBoundingClientRect();
    if (e.clientX < kotak.left + TEPI_GULIR_PX) s.scrollLeft -= LANGKAH_GULIR_PX;
    else if (e.clientX > kotak.right - TEPI_GULIR_PX) s.scrollLeft += LANGKAH_GULIR_PX;
  }

  function lepas(e: PointerEvent) {
    const g = geser.current;
    selesai();
    if (!g?.aktif || !props.onUrutan) return;
    baruDigeser.current = true;
    setTimeout(() => (baruDigeser.current = false), 0);
    const di = document.elementFromPoint(e.clientX, e.clientY)?.closest<HTMLElement>("[data-tab]");
    const sasaran = di?.dataset.tab;
    if (!di || !sasaran) return;
    const r = di.getBoundingClientRect();
    const sebelum = e.clientX < r.left + r.width / 2;
    props.onUrutan(pindahkanTab(props.tab.map((t) => t.id), g.id, sasaran, sebelum));
  }

  return (
    <div role="tablist" className="tab-jenis" ref={strip} title={props.title} onPointerMove={gerak} onPointerUp={lepas} onPointerCancel={selesai}>
      {props.tab.map((t) => (
        <button
          key={t.id}
          type="button"
          role="tab"
          data-tab={t.id}
          aria-selected={t.id === props.aktif}
          title={t.title}
          onPointerDown={(e) => mulai(e, t.id)}
          onClick={() => {
            // The click that ends a drag is not a choice.
            if (!baruDigeser.current) props.onPilih(t.id);
          }}
        >
          {t.isi}
        </button>
      ))}
      {props.children}
    </div>
  );
}

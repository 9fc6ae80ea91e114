// "Hitung dengan Kalkulator Balok" for other screens: the count grid of a chosen tab on a working copy of
// this browser's counts (nothing is stored), handing the counted pieces to the caller.
import { useMemo, useState } from "react";
import { createPortal } from "react-dom";
import { Dialog } from "../../books/Dialog";
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { aturSel, type IsianBalok } from "./isian";
import { KartuUkuran } from "./KartuUkuran";
import { bacaKeadaan } from "./simpanan";
import { daftarTab } from "./tab";
import { barisProduk, totalTab, type BarisProduk } from "./volume";

export function DialogHitungBalok(props: { tabBalok: readonly unknown[]; desimal: Desimal; pakai(baris: BarisProduk[]): void; tutup(): void }) {
  const daftar = useMemo(() => daftarTab(props.tabBalok), [props.tabBalok]);
  const [keadaan] = useState(bacaKeadaan);
  const [aktif, setAktif] = useState(() => (daftar.some((t) => t.id === keadaan.aktif) ? keadaan.aktif : daftar[0]!.id));
  const [salinan, setSalinan] = useState<Record<string, IsianBalok>>(() => structuredClone(keadaan.isian));
  const tab = daftar.find((t) => t.id === aktif) ?? daftar[0]!;
  const isian = salinan[tab.id] ?? {};
  const total = totalTab(tab, isian);
  // Drawn outside the calling dialog's form, and Escape here closes only this one.
  return createPortal(
    <div onKeyDown={(e) => e.stopPropagation()}>
      <Dialog judul="Hitung dengan Kalkulator Balok" tutup={props.tutup}>
        <nav className="chip-tab" aria-label="Tab balok">
          {daftar.map((t) => (
            <button key={t.id} type="button" aria-pressed={t.id === tab.id} onClick={() => setAktif(t.id)}>
              {t.nama}
            </button>
          ))}
        </nav>
        {tab.ukuran.length === 0 && <p>Tab ini belum punya ukuran. Atur ukurannya di menu Kalkulator Balok.</p>}
        {tab.ukuran.map((u) => (
          <KartuUkuran
            key={u.id}
            ukuran={u}
            isian={isian}
            desimal={props.desimal}
            ubahSel={(l, n) => setSalinan({ ...salinan, [tab.id]: aturSel(isian, u.id, l, n) })}
          />
        ))}
        <p className="buku-petunjuk">Hasil masuk sebagai produk "{tab.nama}" dengan ukuran tebal × lebar × panjang sesuai tabel.</p>
        <p>
          Total {formatJumlah(total.batang)} btg · {formatVolume(total.volume, props.desimal)} m³
        </p>
        <div className="buku-tombol">
          <button type="button" onClick={props.tutup}>
            Batal
          </button>
          <button
            type="button"
            disabled={total.batang === 0}
            onClick={() => {
              props.pakai(barisProduk(tab, isian));
              props.tutup();
            }}
          >
            ✓ Pakai hasil
          </button>
        </div>
      </Dialog>
    </div>,
    document.body,
  );
}

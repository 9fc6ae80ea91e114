// "Hasil kayu olahan": sawn output rows with product chips, sizes, pieces and the usual lengths, frequent
// sizes, and counting through the beam calculator's grid.
import { useState } from "react";
import { uuidBaru } from "../../cloud/idPengajuan";
import { formatVolume, type Desimal } from "../../format/volume";
import { DialogHitungBalok } from "../../measure/balok/DialogHitungBalok";
import { barisDariPotongan, barisHasilBaru, barisKosong, potonganDariBaris, type BarisHasil } from "./barisHasil";
import { labelUkuran, PANJANG_STANDAR, PRODUK, volumePotongan, type Potongan } from "./potongan";

export function EditorHasil(props: {
  judul: string;
  baris: BarisHasil[];
  ubah(b: BarisHasil[]): void;
  sering: readonly Omit<Potongan, "id" | "batang">[];
  tabBalok: readonly unknown[];
  desimal: Desimal;
}) {
  const [hitung, setHitung] = useState(false);
  const ganti = (i: number, x: Partial<BarisHasil>) => props.ubah(props.baris.map((b, j) => (j === i ? { ...b, ...x } : b)));
  const tambah = (isi?: Partial<BarisHasil>) => props.ubah([...props.baris, { ...barisHasilBaru(uuidBaru(), props.baris.at(-1)), ...isi }]);
  return (
    <fieldset>
      <legend>{props.judul}</legend>
      {props.baris.map((b, i) => {
        const p = potonganDariBaris(b);
        const lainnya = !(PRODUK as readonly string[]).includes(b.produk);
        return (
          <section key={b.id} aria-label={`Hasil #${i + 1}`} className="produksi-hasil">
            <header>
              <strong>#{i + 1}</strong> <small>{p ? `${formatVolume(volumePotongan(p), props.desimal)} m³` : "Isi ukuran & batang"}</small>
              <button type="button" aria-label={`Hapus hasil #${i + 1}`} onClick={() => props.ubah(props.baris.filter((_, j) => j !== i))}>
                ✕
              </button>
            </header>
            <div className="buku-pilihan produksi-chip">
              {PRODUK.map((x) => (
                <button key={x} type="button" aria-pressed={b.produk === x} onClick={() => ganti(i, { produk: x })}>
                  {x}
                </button>
              ))}
              <button type="button" aria-pressed={lainnya} onClick={() => ganti(i, { produk: lainnya ? b.produk : "" })}>
                Lainnya
              </button>
            </div>
            {lainnya && <input aria-label="Nama produk" placeholder="Nama produk, mis. List plang" value={b.produk} onChange={(e) => ganti(i, { produk: e.target.value })} />}
            <div className="produksi-baris">
              <label>
                Tebal (cm)
                <input inputMode="decimal" value={b.tebal} onChange={(e) => ganti(i, { tebal: e.target.value })} />
              </label>
              <label>
                Lebar (cm)
                <input inputMode="decimal" value={b.lebar} onChange={(e) => ganti(i, { lebar: e.target.value })} />
              </label>
              <label>
                Panjang (cm)
                <input inputMode="decimal" value={b.panjang} onChange={(e) => ganti(i, { panjang: e.target.value })} />
              </label>
              <label>
                Jumlah (btg)
                <input inputMode="numeric" value={b.batang} onChange={(e) => ganti(i, { batang: e.target.value })} />
              </label>
            </div>
            <div className="buku-pilihan produksi-chip">
              {PANJANG_STANDAR.map((l) => (
                <button key={l} type="button" aria-pressed={b.panjang === String(l)} onClick={() => ganti(i, { panjang: String(l) })}>
                  {l}
                </button>
              ))}
            </div>
          </section>
        );
      })}
      {props.sering.length > 0 && (
        <div className="buku-pilihan produksi-chip" aria-label="Ukuran yang sering dipakai">
          <small>Ukuran yang sering dipakai</small>
          {props.sering.map((u) => (
            <button key={`${u.produk}|${u.tebal}x${u.lebar}x${u.panjang}`} type="button" onClick={() => tambah(barisDariPotongan({ ...u, batang: 0 }, uuidBaru()))}>
              + {u.produk} {labelUkuran(u)}
            </button>
          ))}
        </div>
      )}
      <div className="buku-tombol">
        <button type="button" onClick={() => tambah()}>
          + Tambah ukuran
        </button>
        <button type="button" title="Hitung hasil lewat tabel Kalkulator Balok" onClick={() => setHitung(true)}>
          Hitung (Kalkulator Balok)
        </button>
      </div>
      {hitung && (
        <DialogHitungBalok
          tabBalok={props.tabBalok}
          desimal={props.desimal}
          pakai={(rows) => props.ubah([...props.baris.filter((b) => !barisKosong(b)), ...rows.map((r) => barisDariPotongan(r, uuidBaru()))])}
          tutup={() => setHitung(false)}
        />
      )}
    </fieldset>
  );
}

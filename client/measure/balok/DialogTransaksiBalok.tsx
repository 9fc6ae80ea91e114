// "Pembelian balok" / "Penjualan balok": which tabs take part and their price per m³, before the
// transaction form takes over.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { formatJumlah } from "../../format/angka";
import { formatRupiah } from "../../format/uang";
import { formatVolume, type Desimal } from "../../format/volume";
import type { JenisTransaksi } from "../kalkulator/serahan";
import type { IsianBalok } from "./isian";
import type { TabBalok } from "./tab";
import type { PilihanTab } from "./transaksi";
import { totalBagian, totalTab } from "./volume";

export function DialogTransaksiBalok(props: {
  jenis: JenisTransaksi;
  tab: readonly TabBalok[];
  isian: Record<string, IsianBalok>;
  aktif: string;
  desimal: Desimal;
  lanjut(pilihan: PilihanTab[]): void;
  tutup(): void;
}) {
  const beli = props.jenis === "pembelian";
  const terisi = props.tab.filter((t) => totalTab(t, props.isian[t.id] ?? {}).batang > 0);
  const awal = terisi.find((t) => t.id === props.aktif) ?? terisi[0];
  const [centang, setCentang] = useState<Set<string>>(() => new Set(awal ? [awal.id] : []));
  const [harga, setHarga] = useState<Record<string, string>>(() => Object.fromEntries(terisi.map((t) => [t.id, t.harga ? String(t.harga) : ""])));
  const pilihan = terisi
    .filter((t) => centang.has(t.id))
    .map((t) => ({ tab: t, isian: props.isian[t.id] ?? {}, harga: Number(harga[t.id] || 0) }));
  const total = totalBagian(pilihan);
  const v = (m3: number) => formatVolume(m3, props.desimal);
  return (
    <Dialog judul={beli ? "Pembelian balok" : "Penjualan balok"} kirim={() => pilihan.length && props.lanjut(pilihan)} tutup={props.tutup}>
      <p>
        Pilih tab yang ikut {beli ? "dibeli" : "dijual"} dan harga per m³. Langkah berikutnya: {beli ? "supplier" : "buyer"}, nomor nota, potongan /
        biaya, dan pembayaran.
      </p>
      {terisi.map((t) => {
        const tt = totalTab(t, props.isian[t.id] ?? {});
        return (
          <fieldset key={t.id}>
            <label>
              <input
                type="checkbox"
                checked={centang.has(t.id)}
                onChange={(e) => {
                  const baru = new Set(centang);
                  if (e.target.checked) baru.add(t.id);
                  else baru.delete(t.id);
                  setCentang(baru);
                }}
              />{" "}
              {t.nama} — {formatJumlah(tt.batang)} btg · {v(tt.volume)} m³
            </label>
            <label>
              Harga {beli ? "beli" : "jual"} per m³ (Rp)
              <input
                aria-label={`Harga ${t.nama}`}
                inputMode="numeric"
                placeholder="mis. 2500000"
                value={harga[t.id] ?? ""}
                onChange={(e) => setHarga({ ...harga, [t.id]: e.target.value.replace(/\D/g, "") })}
              />
            </label>
          </fieldset>
        );
      })}
      <p>
        {formatJumlah(total.batang)} btg · {v(total.volume)} m³ · {formatRupiah(total.nilai)}
      </p>
      <p className="kecil">
        Stok log tidak berubah. {beli ? "Pembelian menambah" : "Penjualan mengurangi"} stok kayu olahan (menu Produksi) per produk & ukuran.
      </p>
      <div className="tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit">Lanjut</button>
      </div>
    </Dialog>
  );
}

// The sawmill's variants of the shared dialogs: sawn output rows, and stock lines per product and size.
import { uuidBaru } from "../../cloud/idPengajuan";
import type { Rekaman } from "../../cloud/tabel";
import { formatVolume, type Desimal } from "../../format/volume";
import { barisDariPotongan, barisHasilBaru, barisKosong, susunHasil, ukuranSering, type BarisHasil } from "./barisHasil";
import type { VarianBatch } from "./DialogBatch";
import type { BarisGudang, VarianKeluar } from "./DialogKeluar";
import { EditorHasil } from "./EditorHasil";
import { bacaDaftarPotongan, kunciUkuran, labelUkuran, totalPotongan, volumePotongan, volumeSatuan, type Potongan } from "./potongan";
import type { RekamanProduksi } from "./rekaman";
import { hitungStokOlahan, tanpaRekaman } from "./stokOlahan";

export const LIMBAH_SAWMILL = ["Sebetan", "Serbuk gergaji", "Potongan / ujung"] as const;

interface Sumber {
  rekaman: readonly RekamanProduksi[];
  tabBalok: readonly unknown[];
  desimal: Desimal;
}

function editor(judul: string, s: Sumber) {
  const sering = ukuranSering(s.rekaman);
  return (p: { baris: BarisHasil[]; ubah(b: BarisHasil[]): void }) => (
    <EditorHasil judul={judul} baris={p.baris} ubah={p.ubah} sering={sering} tabBalok={s.tabBalok} desimal={s.desimal} />
  );
}

export function varianBatchSawmill(s: Sumber): VarianBatch<BarisHasil> {
  return {
    judulBaru: "Catat produksi",
    judulUbah: "Ubah produksi",
    tombol: "Simpan produksi",
    labelHasil: "Hasil",
    singkat: "btg",
    kata: "batang",
    pakaiUnit: true,
    jenisLimbah: LIMBAH_SAWMILL,
    barisAwal: (lama) => {
      const ada = lama ? bacaDaftarPotongan(lama.hasil, lama.id) : [];
      return ada.length > 0 ? ada.map((p) => barisDariPotongan(p, p.id)) : [barisHasilBaru(uuidBaru())];
    },
    susun: (baris) => {
      const h = susunHasil(baris);
      const t = totalPotongan(h.potongan);
      return { volume: t.volume, jumlah: t.batang, isian: { hasil: h.potongan }, ...(h.galat ? { galat: h.galat } : {}) };
    },
    editor: editor("Hasil kayu olahan", s),
    volume: formatVolume,
  };
}

const labelPotongan = (p: Pick<Potongan, "produk" | "tebal" | "lebar" | "panjang">) => `${p.produk} ${labelUkuran(p)}`;

export function varianKeluarSawmill(s: Sumber & { produksi: readonly Rekaman[]; riwayat: readonly Rekaman[]; lama?: RekamanProduksi }): VarianKeluar<BarisHasil> {
  const stok = hitungStokOlahan(tanpaRekaman(s.produksi, s.lama?.id), s.riwayat);
  const ukuran = new Map<string, Omit<Potongan, "id" | "batang">>(stok.map((b) => [b.kunci, b]));
  const baris: BarisGudang[] = stok.map((b) => ({ kunci: b.kunci, label: labelPotongan(b), sisa: b.sisa, volSatuan: b.volSatuan }));
  for (const p of s.lama ? bacaDaftarPotongan(s.lama.hasil, s.lama.id) : []) {
    const kunci = kunciUkuran(p);
    if (ukuran.has(kunci)) continue;
    ukuran.set(kunci, p);
    baris.push({ kunci, label: labelPotongan(p), sisa: 0, volSatuan: volumeSatuan(p) });
  }
  return {
    judulKeluar: "Kayu olahan keluar",
    judulKoreksi: "Koreksi stok olahan",
    kata: "batang",
    singkat: "btg",
    namaBarang: "kayu olahan",
    kategori: "Penjualan kayu olahan",
    bidang: "hasil",
    baris,
    item: (b, n) => {
      // Only the piece's own fields: the map holds whole stock lines, whose remaining figures are no part of a piece.
      const u = ukuran.get(b.kunci)!;
      return { id: uuidBaru(), produk: u.produk, tebal: u.tebal, lebar: u.lebar, panjang: u.panjang, batang: n };
    },
    jumlahLama: (r) => {
      const hasil: Record<string, number> = {};
      for (const p of bacaDaftarPotongan(r.hasil, r.id)) hasil[kunciUkuran(p)] = (hasil[kunciUkuran(p)] ?? 0) + p.batang;
      return hasil;
    },
    barisBaru: [barisHasilBaru(uuidBaru())],
    susunBaru: (rows) => {
      if (rows.every(barisKosong)) return { barang: [] };
      const h = susunHasil(rows);
      const barang = h.potongan.map((p) => ({ kunci: kunciUkuran(p), jumlah: p.batang, volume: volumePotongan(p), item: { ...p } }));
      return h.galat ? { barang, galat: h.galat } : { barang };
    },
    editorBaru: editor("Ukuran baru", s),
    volume: formatVolume,
  };
}

// The veneer line's variants of the shared production dialogs: wet sheet rows for peeling, and stock lines
// per stage, grade and size for leaving and corrections.
import { uuidBaru } from "../../cloud/idPengajuan";
import type { Rekaman } from "../../cloud/tabel";
import type { Desimal } from "../../format/volume";
import type { VarianBatch } from "../produksi/DialogBatch";
import type { BarisGudang, VarianKeluar } from "../produksi/DialogKeluar";
import type { RekamanProduksi } from "../produksi/rekaman";
import { tanpaRekaman } from "../produksi/stokOlahan";
import { barisDariLembar, barisLembarBaru, barisLembarKosong, lembarDariBaris, susunLembarBasah, ukuranLembarSering, type BarisLembar } from "./barisLembar";
import { barisDariUkuran, EditorLembar } from "./EditorLembar";
import { bacaDaftarLembar, formatVolumeVeneer, GRADE, kunciLembar, labelLembar, totalLembar, volumeLembar, volumeSatuanLembar, type Grade, type Lembar, type Tahap } from "./lembar";
import { hitungStokVeneer } from "./stokVeneer";

export const LIMBAH_VENEER = ["Empulur / core log", "Sisa kupasan", "Potongan tepi"] as const;

interface Sumber {
  rekaman: readonly RekamanProduksi[];
  desimal: Desimal;
}

const baru = (u?: Pick<Lembar, "tebal" | "lebar" | "panjang">) => (u ? barisDariUkuran(uuidBaru(), u) : barisLembarBaru(uuidBaru()));

export function varianKupas(s: Sumber): VarianBatch<BarisLembar> {
  const sering = ukuranLembarSering(s.rekaman);
  return {
    judulBaru: "Kupas log (veneer)",
    judulUbah: "Ubah kupas log",
    tombol: "Simpan kupas log",
    labelHasil: "Veneer basah",
    singkat: "lbr",
    kata: "lembar",
    pakaiUnit: false,
    jenisLimbah: LIMBAH_VENEER,
    barisAwal: (lama) => {
      const ada = lama ? bacaDaftarLembar(lama, "lembar") : [];
      return ada.length > 0 ? ada.map(barisDariLembar) : [baru()];
    },
    susun: (baris) => {
      const h = susunLembarBasah(baris);
      const t = totalLembar(h.lembar);
      return { volume: t.volume, jumlah: t.lembar, isian: { modul: "veneer", hasil: [], lembar: h.lembar }, ...(h.galat ? { galat: h.galat } : {}) };
    },
    volume: formatVolumeVeneer,
    editor: (p) => <EditorLembar judul="Hasil veneer basah" baris={p.baris} ubah={p.ubah} barisBaru={baru} sering={sering} desimal={s.desimal} />,
  };
}

type BarisLembarStok = BarisLembar & { tahap: Tahap; grade: Grade };

function lembarStok(b: BarisLembarStok): Lembar | null {
  const l = lembarDariBaris(b);
  return l && { ...l, tahap: b.tahap, ...(b.tahap === "kering" ? { grade: b.grade } : {}) };
}

export function varianKeluarVeneer(s: Sumber & { lama?: RekamanProduksi }): VarianKeluar<BarisLembarStok> {
  const stok = hitungStokVeneer(tanpaRekaman(s.rekaman as Rekaman[], s.lama?.id));
  const ukuran = new Map<string, Omit<Lembar, "id" | "lembar">>(stok.map((b) => [b.kunci, b]));
  const baris: BarisGudang[] = stok.map((b) => ({ kunci: b.kunci, label: labelLembar(b), sisa: b.sisa, volSatuan: b.volSatuan }));
  for (const l of s.lama ? bacaDaftarLembar(s.lama, "lembar") : []) {
    const kunci = kunciLembar(l);
    if (ukuran.has(kunci)) continue;
    ukuran.set(kunci, l);
    baris.push({ kunci, label: labelLembar(l), sisa: 0, volSatuan: volumeSatuanLembar(l) });
  }
  const sering = ukuranLembarSering(s.rekaman);
  const barisBaru = (u?: Pick<Lembar, "tebal" | "lebar" | "panjang">): BarisLembarStok => ({ ...baru(u), tahap: "basah", grade: "A" });
  return {
    judulKeluar: "Veneer keluar",
    judulKoreksi: "Koreksi stok veneer",
    kata: "lembar",
    singkat: "lbr",
    namaBarang: "veneer",
    kategori: "Penjualan veneer",
    bidang: "lembar",
    modul: "veneer",
    baris,
    item: (b, n) => {
      const u = ukuran.get(b.kunci)!;
      return { id: uuidBaru(), tebal: u.tebal, lebar: u.lebar, panjang: u.panjang, lembar: n, tahap: u.tahap, ...(u.tahap === "kering" ? { grade: u.grade ?? "A" } : {}) };
    },
    jumlahLama: (r) => {
      const hasil: Record<string, number> = {};
      for (const l of bacaDaftarLembar(r, "lembar")) hasil[kunciLembar(l)] = (hasil[kunciLembar(l)] ?? 0) + l.lembar;
      return hasil;
    },
    barisBaru: [barisBaru()],
    susunBaru: (rows) => {
      const barang = [];
      for (const b of rows) {
        if (barisLembarKosong(b)) continue;
        const l = lembarStok(b);
        if (!l) return { barang, galat: "Ada baris veneer yang tebal atau jumlah lembarnya belum diisi. Lengkapi atau hapus barisnya." };
        barang.push({ kunci: kunciLembar(l), jumlah: l.lembar, volume: volumeLembar(l), item: { ...l } });
      }
      return { barang };
    },
    volume: formatVolumeVeneer,
    editorBaru: (p) => (
      <EditorLembar
        judul="Ukuran baru"
        baris={p.baris}
        ubah={p.ubah}
        barisBaru={barisBaru}
        sering={sering}
        desimal={s.desimal}
        ekstra={(b, ubah) => (
          <div className="buku-pilihan produksi-chip">
            {(["basah", "kering"] as const).map((t) => (
              <button key={t} type="button" aria-pressed={b.tahap === t} onClick={() => ubah({ tahap: t } as Partial<BarisLembarStok>)}>
                {t === "basah" ? "Basah" : "Kering"}
              </button>
            ))}
            {b.tahap === "kering" &&
              GRADE.map((g) => (
                <button key={g.id} type="button" aria-pressed={b.grade === g.id} onClick={() => ubah({ grade: g.id } as Partial<BarisLembarStok>)}>
                  {g.teks}
                </button>
              ))}
          </div>
        )}
      />
    ),
  };
}

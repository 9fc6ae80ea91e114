// A sale as the phone app stores one: both variants of a species under one label (so a diameter class can
// hold lines of two prices), class prices per variant, a deduction and a surcharge, and the variants the
// documents must cope with: a mill result, and manual prices whose stored value was typed round.
import type { RekapDokumen } from "../../rekapDokumen";
import type { Usaha } from "../../usaha";

const volumeLog = (dCm: number, pCm: number) => (0.7854 * dCm * dCm * pCm) / 1_000_000;

const ISI = [
  { varian: "a", d: 20, n: 13 },
  { varian: "a", d: 25, n: 7 },
  { varian: "a", d: 32, n: 4 },
  { varian: "b", d: 22, n: 5 },
  { varian: "b", d: 30, n: 3 },
] as const;

const KELAS = [
  { label: "D 10–29", min: 10, max: 29, harga: { a: 1_200_000, b: 1_200_000 } },
  { label: "D ≥ 30", min: 30, max: 999, harga: { a: 1_500_000, b: 1_600_000 } },
];

const ITEMS = ISI.map((x) => ({
  id: `${x.varian}-${x.d}`,
  metode: "huber" as const,
  mode: "diameter" as const,
  tengah: x.d,
  panjang: 1.3,
  jumlah: x.n,
  volumeSatuan: volumeLog(x.d, 130),
  label: "Meranti",
  varian: x.varian,
}));

const RINCIAN = (["a", "b"] as const).flatMap((v) =>
  KELAS.map((k) => {
    const milik = ITEMS.filter((g) => g.varian === v && g.tengah >= k.min && g.tengah <= k.max);
    const volume = milik.reduce((t, g) => t + g.volumeSatuan * g.jumlah, 0);
    const batang = milik.reduce((t, g) => t + g.jumlah, 0);
    return { label: `${k.label} · ${v.toUpperCase()}`, varian: v, batang, volume, harga: k.harga[v], nilai: volume * k.harga[v] };
  }),
);

export const NILAI = RINCIAN.reduce((t, b) => t + b.nilai, 0);

const PENYESUAIAN = [
  { id: "kualitas", label: "Potongan kualitas", jumlah: 100_000, jenis: "potongan" as const },
  { id: "muat", label: "Ongkos muat", jumlah: 50_000, jenis: "tambahan" as const },
];

export type Ragam = "biasa" | "pabrik" | "manual";

/** The sale; `nilaiAkhir` is what the form booked. */
export function penjualan(ragam: Ragam = "biasa"): RekapDokumen {
  const dasar = ragam === "manual" ? 5_000_000 : NILAI;
  const pabrik = ragam === "pabrik" ? NILAI - 600_000 : undefined;
  return {
    id: "9b2d6c1e-0000-4000-8000-000000000002",
    tanggal: "2026-11-14T12:00:00.000Z",
    judul: "Penjualan PT Kayu Jaya",
    status: "penjualan",
    items: ITEMS,
    harga: 0,
    nilai: dasar,
    rincian: ragam === "manual" ? [] : RINCIAN,
    nilaiAkhir: (pabrik ?? dasar) - 100_000 + 50_000,
    transaksi: {
      pihak: "PT Kayu Jaya",
      sopir: "Slamet",
      noMobil: "BH 1234 XY",
      petugasTally: "Andi",
      noNota: "RB-J-2611-0007",
      tujuan: "Pabrik Talang Duku",
      catatan: "Bongkar pagi",
      penyesuaian: PENYESUAIAN,
      ...(ragam === "manual" ? { hargaManual: { a: 1_300_000, b: 1_400_000 } } : {}),
      ...(pabrik !== undefined
        ? { jenisHasil: "pabrik" as const, revisiHasil: [{ id: "h1", tanggal: "2026-11-15T03:00:00.000Z", batang: 32, volume: 3.1, nilai: pabrik, catatan: "downgrade" }] }
        : {}),
      dokumen: { alatAngkut: "Truk", asalKayu: "Sungai Gelam / Kumpeh / Muaro Jambi / Jambi", alasHak: "SHM No. 123", berlakuHari: 14 },
    },
  };
}

export const USAHA_JUAL: Usaha = {
  nama: "CV Hutan Lestari",
  cabang: "",
  alamat: "Jl. Sudirman 1",
  telepon: "0812-3456",
  lokasi: "Kab. Muaro Jambi, Jambi",
};

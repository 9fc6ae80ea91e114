// A purchase as the transaction form stores it: two variants of one species, class prices, adjustments of
// every kind, and party texts that try to become markup.
import type { RekapDokumen } from "../../../client/documents/rekapDokumen.ts";
import type { Usaha } from "../../../client/documents/usaha.ts";

const volumeLog = (dCm: number, pCm: number) => (0.7854 * dCm * dCm * pCm) / 1_000_000;

export const PIHAK_JAHAT = `<img src=x onerror="parent.__xss=1">Pak "Budi" & Anak's`;
export const CATATAN_JAHAT = "Kayu basah\n<script>parent.__xss=2</script>";

interface Isi {
  varian: "a" | "b";
  d: number;
  n: number;
}

const PANJANG = { a: 130, b: 260 } as const;

function garis(isi: Isi) {
  return {
    id: `${isi.varian}-${isi.d}`,
    metode: "huber" as const,
    mode: "diameter" as const,
    tengah: isi.d,
    panjang: PANJANG[isi.varian] / 100,
    jumlah: isi.n,
    volumeSatuan: volumeLog(isi.d, PANJANG[isi.varian]),
    label: `Meranti · ${isi.varian.toUpperCase()}`,
    varian: isi.varian,
  };
}

const KELAS = [
  { label: "D 10–29", min: 10, max: 29, harga: { a: 1_200_000, b: 1_200_000 } },
  { label: "D ≥ 30", min: 30, max: 999, harga: { a: 1_500_000, b: 1_600_000 } },
];

export function pembelian(isi: readonly Isi[], opsi: { retribusiTanpaNota?: boolean } = {}): RekapDokumen {
  const items = isi.map(garis);
  const rincian = (["a", "b"] as const).flatMap((v) =>
    KELAS.map((k) => {
      const milik = items.filter((g) => g.varian === v && g.tengah >= k.min && g.tengah <= k.max);
      const volume = milik.reduce((t, g) => t + g.volumeSatuan * g.jumlah, 0);
      const batang = milik.reduce((t, g) => t + g.jumlah, 0);
      return { label: `${k.label} · ${v.toUpperCase()}`, varian: v, batang, volume, harga: k.harga[v], nilai: volume * k.harga[v] };
    }).filter((b) => b.batang > 0),
  );
  const nilai = rincian.reduce((t, b) => t + b.nilai, 0);
  const pph = Math.floor((nilai * 0.25) / 100 + 0.000001);
  const penyesuaian = [
    { id: "bm", label: "BM (bongkar muat)", jumlah: 150_000, jenis: "potongan" as const, bm: true as const },
    { id: "pph", label: "PPh 22 0,25%", jumlah: pph, jenis: "potongan" as const, pph: 0.25 },
    { id: "timbang", label: "Biaya timbang", jumlah: 20_000, jenis: "tambahan" as const, pabrik: true as const, biayaId: "c1" },
    {
      id: "retribusi",
      label: "Retribusi",
      jumlah: 35_000,
      jenis: "potongan" as const,
      biayaId: "c2",
      volumeBiaya: 2.5,
      ...(opsi.retribusiTanpaNota ? { tanpaNota: true as const } : {}),
    },
    { id: "tambah", label: "Uang jalan", jumlah: 50_000, jenis: "tambahan" as const },
  ];
  // The stored final value, as the form computes it: every row counts except those the mill bears.
  let nilaiAkhir = nilai;
  for (const p of penyesuaian) if (!("pabrik" in p)) nilaiAkhir += p.jenis === "potongan" ? -p.jumlah : p.jumlah;
  return {
    id: "3f1c2a9e-0000-4000-8000-000000000001",
    tanggal: "2026-12-14T01:05:00.000Z",
    waktuTransaksi: "2026-12-14T01:20:00.000Z",
    judul: "Pembelian Pak Budi",
    status: "pembelian",
    items,
    harga: 0,
    nilai,
    rincian,
    nilaiAkhir,
    transaksi: {
      pihak: PIHAK_JAHAT,
      kodePihak: "SUP-0007",
      sopir: "Slamet",
      noMobil: "BH 1234 XY",
      petugasTally: "Andi, Rudi",
      petugasBm: "Joko",
      noNota: "RB-P-2612-0007",
      catatan: CATATAN_JAHAT,
      infoLain: [{ label: "Asal kayu", nilai: "Desa Sungai Bahar" }],
      isianKustom: [{ id: "k1", label: "Berat timbang", format: "angka", nilai: "12.5", satuan: "ton" }],
      penyesuaian,
    },
  };
}

export const TALLY_BIASA: Isi[] = [
  { varian: "a", d: 20, n: 13 },
  { varian: "a", d: 25, n: 7 },
  { varian: "a", d: 32, n: 4 },
  { varian: "b", d: 22, n: 5 },
  { varian: "b", d: 30, n: 3 },
];

/** Enough diameters that an A4 sheet cannot hold them. */
export const TALLY_PANJANG: Isi[] = Array.from({ length: 70 }, (_, i) => ({ varian: "a" as const, d: 10 + i, n: 1 + (i % 9) }));

// A 1×1 PNG.
const LOGO = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

export const USAHA: Usaha = {
  nama: "CV Hutan <b>Lestari</b>",
  cabang: "Cabang Jambi",
  alamat: "Jl. Sudirman 1",
  telepon: "0812-3456",
  lokasi: "Kab. Muaro Jambi, Jambi",
  logo: LOGO,
  email: "kantor@hutan.test",
};

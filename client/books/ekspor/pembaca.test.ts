// Every workbook the export writes, opened by independent readers: openpyxl for sheets, cells, types and
// formats, and LibreOffice once for "opens without repair".
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { diSetiapZona, lokal } from "../../format/uji/zonaWaktu";
import type { Jejak } from "../../cloud/jejak/cariJejak";
import type { SlipGaji } from "../gaji/jenis";
import { rentangLaporan, teksPeriodeLaporan } from "../laporan/periodeLaporan";
import { susunLaporan } from "../laporan/susunLaporan";
import { kas, perusahaanKecil } from "../laporan/uji/perusahaanKecil";
import type { Upah } from "../upah/upah";
import { bukuGaji } from "./bukuGaji";
import { bukuJejak } from "./bukuJejak";
import { bukuLaporan, namaBerkasLaporan } from "./bukuLaporan";
import type { Buku } from "./lembar";
import { tulisXlsx } from "./tulisXlsx";

const PEMBACA = fileURLToPath(new URL("./uji/bacaXlsx.py", import.meta.url));
// Debian's interpreter, where the openpyxl package is installed, whatever else is first on PATH.
const PYTHON = "/usr/bin/python3";

type Sel = [jenis: "n" | "s" | "d", nilai: string | number, format: string, tebal: boolean];
interface LembarTerbaca {
  nama: string;
  beku: string | null;
  saring: string | null;
  lebar: Record<string, number>;
  sel: Record<string, Sel>;
}
interface BukuTerbaca {
  judul: string;
  pembuat: string;
  peringatan: string[];
  lembar: LembarTerbaca[];
}

const RUPIAH = '"Rp" #,##0';
const M3 = "#,##0.000";
const TANGGAL = "dd/mm/yyyy";
const BULAT = "#,##0";

let folder: string;
beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), "ekspor-"));
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

function baca(buku: Record<string, Buku>): Record<string, BukuTerbaca> {
  const jalur = Object.entries(buku).map(([nama, b]) => {
    const p = join(folder, nama);
    writeFileSync(p, tulisXlsx(b));
    return [nama, p] as const;
  });
  const hasil = JSON.parse(execFileSync(PYTHON, [PEMBACA, ...jalur.map(([, p]) => p)], { encoding: "utf8" })) as Record<string, BukuTerbaca>;
  return Object.fromEntries(jalur.map(([nama, p]) => [nama, hasil[p]!]));
}

function upah(id: string, waktu: string, lain: Partial<Upah>): Upah {
  return { id, tanggal: lokal(waktu).toISOString(), pekerja: "Darto", skema: "harian", banyak: 2, tarif: 100_000, jumlah: 200_000, catatan: "", ...lain };
}

function slip(id: string, nama: string, lain: Partial<SlipGaji>): SlipGaji {
  return {
    id,
    jenis: "slip",
    periode: "2026-02",
    tanggal: lokal("2026-02-28 12:00").toISOString(),
    aturId: `a-${id}`,
    nama,
    jabatan: "Operator",
    gajiPokok: 3_000_000,
    tunjangan: [{ id: "t", nama: "Uang makan", jumlah: 500_000 }],
    potongan: [{ id: "p", nama: "BPJS", jumlah: 100_000 }],
    tambahan: [],
    kasbon: [],
    catatan: "",
    ...lain,
  };
}

const NAKAL = 'Pak <Budi> & "Sari"\u0001\u0008 \uD83D lepas\uFFFE\uFFFF';

diSetiapZona(() => {
  let hasil: Record<string, BukuTerbaca>;
  beforeAll(() => {
    const sumber = perusahaanKecil();
    // A record from another device with an unreadable amount: its cell stays empty, never "NaN".
    sumber.kas.push(kas("k-nan", "2026-03-12 07:00", "keluar", NaN, "Makan"));
    const rentang = rentangLaporan("2026-03-31", "2026-03-01");
    const laporan = bukuLaporan({
      laporan: susunLaporan(sumber, rentang),
      upah: [
        upah("w1", "2026-03-03 16:00", { dibayar: { tanggal: lokal("2026-03-04 08:00").toISOString() } }),
        upah("w2", "2026-03-04 16:00", { skema: "manual", jumlah: 75_000, catatan: NAKAL }),
        upah("w-feb", "2026-02-20 16:00", {}),
      ],
      rentang,
      periode: teksPeriodeLaporan("2026-03-01", "2026-03-31"),
      perusahaan: "UD Jati <Makmur>",
      cabang: "Semua cabang",
      desimal: 2,
      sekarang: lokal("2026-03-20 09:00"),
    });
    const gaji = bukuGaji({
      periode: "2026-02",
      perusahaan: "UD Jati",
      slip: [
        slip("s2", "Sari", {}),
        // Paid a few minutes after local midnight: in UTC it is still the day before.
        slip("s1", "Budi", { dibayar: { tanggal: lokal("2026-02-28 00:10").toISOString() }, kasbon: [{ utangId: "u", jumlah: 500_000, keterangan: "" }] }),
        slip("s-mar", "Budi", { periode: "2026-03" }),
      ],
    });
    const jejak: Jejak[] = [
      { id: 2, waktu: lokal("2026-03-05 00:20").toISOString(), pelaku_nama: "Anggota", cabang_nama: "Pusat", tabel: "kas", aksi: "tambah", judul: "Tutup kas", isi: NAKAL },
      { id: 1, waktu: lokal("2026-03-04 23:50").toISOString(), pelaku_nama: "Pemilik", cabang_nama: "", tabel: "rekap", aksi: "hapus", judul: "Transaksi dihapus", isi: "RB-1" },
    ];
    hasil = baca({ "laporan.xlsx": laporan, "gaji.xlsx": gaji, "jejak.xlsx": bukuJejak(jejak, "UD Jati") });
  });

  const lembar = (berkas: string, nama: string) => {
    const l = hasil[berkas]!.lembar.find((x) => x.nama === nama);
    if (!l) throw new Error(`no sheet ${nama}`);
    return l.sel;
  };

  it("the report has its nine sheets, each with three title lines, the header in row 5 frozen, and the reader warns of nothing", () => {
    const b = hasil["laporan.xlsx"]!;
    expect(b.peringatan).toEqual([]);
    expect(b.judul).toBe("Laporan UD Jati <Makmur>");
    expect(b.pembuat).toBe("Rimbawan");
    expect(b.lembar.map((l) => l.nama)).toEqual(["Ringkasan", "Laba Rugi", "Pembelian", "Penjualan", "Kas", "Utang & Piutang", "Upah", "Per Jenis Kayu", "Mitra"]);
    for (const l of b.lembar) {
      expect(l.beku, l.nama).toBe("A6");
      expect(l.sel.A1?.[3], l.nama).toBe(true);
      expect(l.sel.A2?.[1]).toBe("UD Jati <Makmur>");
      expect(l.sel.A3?.[1]).toBe("Periode: 1 Mar 2026 – 31 Mar 2026 · Semua cabang");
      expect(l.sel.A5?.[3], l.nama).toBe(true);
    }
    expect(b.lembar[0]!.lebar).toMatchObject({ A: 32, B: 12, C: 14, D: 18 });
  });

  it("cells carry their types and formats: counts, volumes rounded to the decimals, money, dashes as text", () => {
    const r = lembar("laporan.xlsx", "Ringkasan");
    expect(r.A6).toEqual(["s", "Pembelian", "General", false]);
    expect(r.B6).toEqual(["n", 1, BULAT, false]);
    expect(r.C6).toEqual(["n", 5, M3, false]);
    expect(r.D6).toEqual(["n", 12_000_000, RUPIAH, false]);
    expect(r.B8).toEqual(["s", "—", BULAT, false]);
    expect(r.C8).toEqual(["n", 1, M3, false]);
    expect(r.D11).toEqual(["n", -15_850_000, RUPIAH, false]);
    const p = lembar("laporan.xlsx", "Per Jenis Kayu");
    expect(p.A6?.[1]).toBe("Meranti");
    expect(p.E6?.[0]).toBe("n");
    expect(p.E6?.[1]).toBeCloseTo(9 / 11, 12);
    expect(p.E6?.[2]).toBe("0%");
    expect(p.E9).toBeUndefined();
    expect(p.B9).toEqual(["n", 4, BULAT, true]);
  });

  it("record times become dates at local wall-clock time; total rows are bold, below the data and outside the filter", () => {
    const l = hasil["laporan.xlsx"]!.lembar.find((x) => x.nama === "Pembelian")!;
    expect(l.sel.B6).toEqual(["d", "2026-03-02T08:00:00", TANGGAL, false]);
    expect(l.sel.C6?.[1]).toBe("N-b3");
    expect(l.sel.E6?.[1]).toBe("Meranti");
    expect(l.sel.B7).toEqual(["s", "Jumlah", "General", true]);
    expect(l.sel.C7?.[1]).toBe("1 transaksi");
    expect(l.sel.H7).toEqual(["n", 12_000_000, RUPIAH, true]);
    expect(l.saring).toBe("A5:L6");
    const kasLembar = lembar("laporan.xlsx", "Kas");
    const akhir = Object.keys(kasLembar).filter((k) => k.startsWith("D")).sort((a, b) => Number(a.slice(1)) - Number(b.slice(1))).at(-1)!;
    expect(kasLembar[akhir]?.[1]).toBe("Selisih -15.850.000");
    expect(Object.entries(kasLembar).some(([, s]) => s[1] === "NaN")).toBe(false);
    const baris = Object.entries(kasLembar).find(([, s]) => s[1] === "Makan")![0].slice(1);
    expect(kasLembar[`F${baris}`]).toBeUndefined();
  });

  it("debts by date with status; wages of the range only, with the unpaid sum; partners buyers first", () => {
    const u = lembar("laporan.xlsx", "Utang & Piutang");
    expect([u.B6?.[1], u.C6?.[1], u.H6?.[1], u.B7?.[1], u.H7?.[1]]).toEqual(["Utang", "Pak Budi", "Belum lunas", "Piutang", "Lunas"]);
    expect(u.F8).toEqual(["n", 600_000, RUPIAH, true]);
    const w = lembar("laporan.xlsx", "Upah");
    expect([w.D6?.[1], w.E6?.[1], w.G6?.[1], w.H6?.[0]]).toEqual(["Harian", "2 hari × Rp 100.000", "Dibayar", "d"]);
    expect([w.D7?.[1], w.E7, w.G7?.[1], w.I7?.[1]]).toEqual(["Manual", undefined, "Belum dibayar", 'Pak <Budi> & "Sari" \uFFFD lepas']);
    expect([w.C8?.[1], w.E8?.[1], w.F8?.[1]]).toEqual(["2 catatan", "belum dibayar Rp 75.000", 275_000]);
    const m = lembar("laporan.xlsx", "Mitra");
    expect([m.A6?.[1], m.B6?.[1], m.C6?.[1], m.F6?.[1], m.A7?.[1], m.A8?.[1]]).toEqual(["Buyer", 1, "CV Maju", 13_000_000, "Buyer", "Supplier"]);
    expect(m.G6).toEqual(["d", "2026-03-06T10:00:00", TANGGAL, false]);
  });

  it("the salary recap: one sheet of the month by name, the payment as a whole local date, the column sums", () => {
    const b = hasil["gaji.xlsx"]!;
    expect(b.judul).toBe("Rekap gaji");
    expect(b.lembar.map((l) => [l.nama, l.beku])).toEqual([["Gaji Februari 2026", "A5"]]);
    const g = b.lembar[0]!.sel;
    expect([g.A1?.[1], g.A2?.[1], g.A4?.[1], g.K4?.[1]]).toEqual(["Rekap gaji Februari 2026", "UD Jati", "Nama", "Tanggal bayar"]);
    expect([g.A5?.[1], g.D5?.[1], g.F5?.[1], g.H5?.[1], g.I5?.[1], g.J5?.[1]]).toEqual(["Budi", 500_000, 3_500_000, 500_000, 2_900_000, "Dibayar"]);
    expect(g.K5).toEqual(["d", "2026-02-28T00:00:00", TANGGAL, false]);
    expect([g.A6?.[1], g.J6?.[1], g.K6]).toEqual(["Sari", "Draf", undefined]);
    expect([g.A7?.[1], g.C7?.[1], g.I7?.[1], g.I7?.[2]]).toEqual(["Total", 6_000_000, 6_300_000, RUPIAH]);
  });

  it("the activity log: local date as a whole day, the time as text, texts cleaned", () => {
    const b = hasil["jejak.xlsx"]!;
    expect(b.peringatan).toEqual([]);
    const j = b.lembar[0]!;
    expect(j.nama).toBe("Riwayat aktivitas");
    expect([j.sel.A1?.[1], j.sel.A3?.[1], j.saring]).toEqual(["Riwayat Aktivitas Tim", "2 aktivitas terbaru yang dimuat", "A5:H7"]);
    expect([j.sel.A6?.[1], j.sel.B6?.[1], j.sel.H6?.[1]]).toEqual(["2026-03-05T00:00:00", "00.20", 'Pak <Budi> & "Sari" \uFFFD lepas']);
    expect([j.sel.A7?.[1], j.sel.B7?.[1], j.sel.D7]).toEqual(["2026-03-04T00:00:00", "23.50", undefined]);
  });
});

describe("LibreOffice", () => {
  it("opens the report workbook and converts its first sheet without complaint", () => {
    const sumber = perusahaanKecil();
    const rentang = rentangLaporan("", "");
    const berkas = join(folder, namaBerkasLaporan(rentang));
    writeFileSync(
      berkas,
      tulisXlsx(bukuLaporan({ laporan: susunLaporan(sumber, rentang), upah: [], rentang, periode: "Semua data", perusahaan: "", desimal: 4, sekarang: new Date() })),
    );
    // A profile of its own, so parallel runs never share one.
    const profil = mkdtempSync(join(tmpdir(), "ekspor-lo-"));
    try {
      execFileSync("libreoffice", [`-env:UserInstallation=file://${profil}`, "--headless", "--convert-to", "csv", "--outdir", folder, berkas], {
        stdio: "pipe",
        timeout: 170_000,
      });
    } finally {
      rmSync(profil, { recursive: true, force: true });
    }
    const csv = readFileSync(berkas.replace(/\.xlsx$/, ".csv"), "utf8");
    expect(csv.split("\n").slice(0, 3).map((b) => b.split(",")[0])).toEqual(["Laporan Ringkasan Usaha", "Rimbawan", "Periode: Semua data"]);
    expect(csv).toMatch(/^Pembelian,3,/m);
  }, 180_000);
});

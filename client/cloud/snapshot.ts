// The company snapshot `semua`: every live record of one company, by kind. Screens read it; single changes are
// applied without re-sorting, and the next load restores each list's order.
import type { EntriAntrean } from "../bridge/antrean";
import {
  barisKeRekaman,
  JENIS_MASTER,
  type BarisTerbaca,
  type JenisMaster,
  type Rekaman,
  type TabelSinkron,
} from "./tabel";
import type { OperasiTertunda } from "./operasi";

export type DaftarSnapshot = "jenis" | "riwayat" | "kas" | "utang" | "upah" | "produksi" | "gaji";

export interface Semua {
  jenis: Rekaman[];
  master: Record<JenisMaster, Rekaman[]>;
  riwayat: Rekaman[];
  kas: Rekaman[];
  utang: Rekaman[];
  upah: Rekaman[];
  produksi: Rekaman[];
  gaji: Rekaman[];
  gajiBelumAda?: true;
}

export function snapshotKosong(): Semua {
  return {
    jenis: [],
    master: { supplier: [], buyer: [], karyawan: [], kendaraan: [], balok: [], setelan: [] },
    riwayat: [],
    kas: [],
    utang: [],
    upah: [],
    produksi: [],
    gaji: [],
  };
}

/** Rows of each table as read; `gaji` is null when the backend has no such table. */
export type BarisPerTabel = Record<Exclude<TabelSinkron, "gaji">, BarisTerbaca[]> & {
  gaji: BarisTerbaca[] | null;
};

const urutNama = new Intl.Collator("id");

function hidup(baris: BarisTerbaca[]): BarisTerbaca[] {
  return baris.filter((b) => !b.dihapus);
}

function teks(nilai: unknown): string {
  return nilai === undefined || nilai === null ? "" : String(nilai);
}

/** Newest first by a text field, compared as text (ISO times sort that way); stable for equal keys. */
function urutMenurun(daftar: Rekaman[], bidang: string): Rekaman[] {
  const kunci = daftar.map((r) => teks(r[bidang]));
  const urutan = daftar.map((_, i) => i);
  urutan.sort((a, b) => (kunci[a]! < kunci[b]! ? 1 : kunci[a]! > kunci[b]! ? -1 : 0));
  return urutan.map((i) => daftar[i]!);
}

function tanggalMenurun(daftar: BarisTerbaca[]): Rekaman[] {
  return urutMenurun(hidup(daftar).map(barisKeRekaman), "tanggal");
}

export function bangunSnapshot(baris: BarisPerTabel): Semua {
  const semua = snapshotKosong();
  for (const b of hidup(baris.master)) {
    const jenis = b.jenis as JenisMaster;
    if ((JENIS_MASTER as readonly string[]).includes(jenis)) semua.master[jenis].push(barisKeRekaman(b));
  }
  for (const jenis of JENIS_MASTER) {
    semua.master[jenis] = urutMenurun(semua.master[jenis], "diubah");
  }
  semua.jenis = hidup(baris.jenis_kayu)
    .map(barisKeRekaman)
    .sort((a, b) => urutNama.compare(teks(a.nama), teks(b.nama)));
  semua.riwayat = tanggalMenurun(baris.rekap);
  semua.kas = tanggalMenurun(baris.kas);
  semua.utang = tanggalMenurun(baris.utang);
  semua.upah = tanggalMenurun(baris.upah);
  semua.produksi = tanggalMenurun(baris.produksi);
  if (baris.gaji === null) semua.gajiBelumAda = true;
  else semua.gaji = tanggalMenurun(baris.gaji);
  return semua;
}

function daftarUntuk(tabel: string): DaftarSnapshot | undefined {
  if (tabel === "rekap") return "riwayat";
  if (tabel === "jenis_kayu") return "jenis";
  if (["kas", "utang", "upah", "produksi", "gaji"].includes(tabel)) return tabel as DaftarSnapshot;
  return undefined;
}

function ganti(daftar: Rekaman[], rekaman: Rekaman, diAkhir: boolean): Rekaman[] {
  const i = daftar.findIndex((r) => r.id === rekaman.id);
  if (i >= 0) return daftar.map((r, j) => (j === i ? rekaman : r));
  return diAkhir ? [...daftar, rekaman] : [rekaman, ...daftar];
}

export type Perubahan =
  | { tabel: string; jenis?: string; rekaman: Rekaman }
  | { tabel: string; jenis?: string; hapusId: string };

/** One save or removal applied to a snapshot; the lists it does not touch are shared. */
export function terapkan(semua: Semua, ubah: Perubahan): Semua {
  const ubahDaftar = (daftar: Rekaman[] | undefined, diAkhir: boolean) =>
    "hapusId" in ubah
      ? (daftar ?? []).filter((r) => r.id !== ubah.hapusId)
      : ganti(daftar ?? [], ubah.rekaman, diAkhir);
  if (ubah.tabel === "master") {
    const jenis = ubah.jenis as JenisMaster | undefined;
    if (!jenis || !(JENIS_MASTER as readonly string[]).includes(jenis)) return semua;
    return { ...semua, master: { ...semua.master, [jenis]: ubahDaftar(semua.master[jenis], false) } };
  }
  const nama = daftarUntuk(ubah.tabel);
  if (!nama) return semua;
  return { ...semua, [nama]: ubahDaftar(semua[nama], nama === "jenis") };
}

/** Lays the operations still waiting in the queue over a snapshot of company `pid`, oldest first. */
export function tumpangkan(semua: Semua, antrean: EntriAntrean<OperasiTertunda>[], pid: string): Semua {
  let hasil = semua;
  for (const { p, galat } of antrean) {
    if (galat || p.pid !== pid) continue;
    hasil =
      p.aksi === "simpan"
        ? terapkan(hasil, { tabel: p.tabel, jenis: p.jenis, rekaman: p.obj })
        : terapkan(hasil, { tabel: p.tabel, jenis: p.jenis, hapusId: p.id });
  }
  return hasil;
}

// Reads one company's eight tables (pages of 1,000 rows, all tables at once) and builds the snapshot. Each page
// starts after the last id of the one before, so a deep page costs the backend no more than the first.
import { tabelTidakAda } from "./galat";
import type { PortBackend } from "./port";
import { bangunSnapshot, type Semua } from "./snapshot";
import { kolomBaca, type BarisTerbaca, type TabelSinkron } from "./tabel";

export const UKURAN_HALAMAN = 1000;

export async function bacaTabel(backend: PortBackend, tabel: TabelSinkron, pid: string): Promise<BarisTerbaca[]> {
  const semua: BarisTerbaca[] = [];
  for (let setelah: string | null = null; ; ) {
    const halaman = await backend.bacaHalaman(tabel, kolomBaca(tabel), pid, setelah, UKURAN_HALAMAN);
    semua.push(...halaman);
    if (halaman.length < UKURAN_HALAMAN) return semua;
    setelah = halaman[halaman.length - 1]!.id;
  }
}

function kosongBilaTidakAda<T>(janji: Promise<T[]>, ganti: T[] | null): Promise<T[] | null> {
  return janji.catch((galat: unknown) => {
    if (tabelTidakAda(galat)) return ganti;
    throw galat;
  });
}

export async function muatSnapshot(backend: PortBackend, pid: string): Promise<Semua> {
  const baca = (tabel: TabelSinkron) => bacaTabel(backend, tabel, pid);
  const gaji = kosongBilaTidakAda(baca("gaji"), null);
  // Keep the salary read from surfacing as an unhandled rejection while the others run.
  gaji.catch(() => undefined);
  const [jenis_kayu, master, rekap, kas, utang, upah, produksi] = await Promise.all([
    baca("jenis_kayu"),
    baca("master"),
    baca("rekap"),
    baca("kas"),
    baca("utang"),
    kosongBilaTidakAda(baca("upah"), []),
    kosongBilaTidakAda(baca("produksi"), []),
  ]);
  return bangunSnapshot({
    jenis_kayu,
    master,
    rekap,
    kas,
    utang,
    upah: upah ?? [],
    produksi: produksi ?? [],
    gaji: await gaji,
  });
}

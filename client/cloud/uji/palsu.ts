// In-memory stand-ins for the engine's ports, for unit tests only: a clock whose timers run when the test
// moves it, a backend that keeps rows in a map and lets a test hold or fail single calls, and a host queue.
import type { EntriAntrean } from "../../bridge/antrean";
import type { OperasiTertunda } from "../operasi";
import type { BarisHapus, PortAntrean, PortBackend, PortLokal, Pewaktu } from "../port";
import type { BarisSinkron, BarisTerbaca } from "../tabel";

export function tenang(): Promise<void> {
  return new Promise((r) => setTimeout(r, 0));
}

export class JamPalsu implements Pewaktu {
  t = Date.parse("2026-03-01T00:00:00.000Z");
  private urutan = 0;
  private readonly tunggu = new Map<number, { pada: number; f: () => void }>();

  sekarang(): number {
    return this.t;
  }

  setelah(ms: number, f: () => void): () => void {
    const id = ++this.urutan;
    this.tunggu.set(id, { pada: this.t + ms, f });
    return () => this.tunggu.delete(id);
  }

  get menunggu(): number {
    return this.tunggu.size;
  }

  /** Moves the clock, running each timer that falls due and letting its consequences settle. */
  async maju(ms: number): Promise<void> {
    const akhir = this.t + ms;
    await tenang();
    for (;;) {
      const berikut = [...this.tunggu.entries()]
        .filter(([, w]) => w.pada <= akhir)
        .sort((a, b) => a[1].pada - b[1].pada || a[0] - b[0])[0];
      if (!berikut) break;
      this.tunggu.delete(berikut[0]);
      this.t = berikut[1].pada;
      berikut[1].f();
      await tenang();
    }
    this.t = akhir;
    await tenang();
  }
}

export type Panggilan =
  | { jenis: "baca"; tabel: string; setelah: string | null }
  | { jenis: "upsert"; tabel: string; baris: BarisSinkron; sinyal: AbortSignal }
  | { jenis: "hapus"; tabel: string; baris: BarisHapus[]; sinyal: AbortSignal };

export class BackendPalsu implements PortBackend {
  readonly baris = new Map<string, BarisTerbaca & { tabel: string; pid: string }>();
  readonly panggilan: Panggilan[] = [];
  readonly tidakAda = new Set<string>();
  readonly ditolakHapus = new Set<string>();
  readonly langganan = new Map<string, () => void>();
  /** Runs before every call; may wait or throw to shape the call's outcome. */
  sebelum: (p: Panggilan) => Promise<void> | void = () => undefined;

  isi(pid: string, tabel: string, rekaman: BarisTerbaca) {
    this.baris.set(`${pid}|${tabel}|${rekaman.id}`, { ...rekaman, tabel, pid });
  }

  hidup(pid: string, tabel: string): BarisTerbaca[] {
    return [...this.baris.values()].filter((b) => b.pid === pid && b.tabel === tabel && !b.dihapus);
  }

  async bacaHalaman(tabel: string, _kolom: string, pid: string, setelah: string | null, batas: number) {
    const p: Panggilan = { jenis: "baca", tabel, setelah };
    this.panggilan.push(p);
    await this.sebelum(p);
    if (this.tidakAda.has(tabel)) {
      throw Object.assign(new Error(`Could not find the table 'public.${tabel}' in the schema cache`), {
        code: "PGRST205",
      });
    }
    return [...this.baris.values()]
      .filter((b) => b.pid === pid && b.tabel === tabel && (setelah === null || b.id > setelah))
      .sort((a, b) => (a.id < b.id ? -1 : 1))
      .slice(0, batas)
      .map((b) => ({ id: b.id, jenis: b.jenis, data: b.data, diubah: b.diubah, dihapus: b.dihapus, cabang_id: b.cabang_id }));
  }

  async upsert(tabel: string, baris: BarisSinkron, sinyal: AbortSignal) {
    const p: Panggilan = { jenis: "upsert", tabel, baris, sinyal };
    this.panggilan.push(p);
    await this.sebelum(p);
    this.isi(baris.perusahaan_id, tabel, {
      id: baris.id,
      jenis: baris.jenis ?? null,
      data: baris.data,
      diubah: baris.diubah,
      dihapus: null,
      cabang_id: baris.cabang_id ?? null,
    });
  }

  async hapusSinkron(pid: string, tabel: string, baris: BarisHapus[], sinyal: AbortSignal) {
    const p: Panggilan = { jenis: "hapus", tabel, baris, sinyal };
    this.panggilan.push(p);
    await this.sebelum(p);
    const ditolak: string[] = [];
    for (const b of baris) {
      if (this.ditolakHapus.has(b.id)) ditolak.push(b.id);
      else {
        const ada = this.baris.get(`${pid}|${tabel}|${b.id}`);
        if (ada) ada.dihapus = b.dihapus;
      }
    }
    return ditolak;
  }

  langgan(pid: string, berubah: () => void) {
    this.langganan.set(pid, berubah);
    return () => this.langganan.delete(pid);
  }

  /** The writes that reached the backend, as "upsert rekap a" / "hapus kas b". */
  tulisan(): string[] {
    return this.panggilan.flatMap((p) =>
      p.jenis === "upsert"
        ? [`upsert ${p.tabel} ${p.baris.id}`]
        : p.jenis === "hapus"
          ? [`hapus ${p.tabel} ${p.baris.map((b) => b.id).join(",")}`]
          : [],
    );
  }
}

export class AntreanPalsu implements PortAntrean {
  private no = 0;
  readonly entri: (EntriAntrean<OperasiTertunda> & { akun: string })[] = [];
  /** When set, `tambah` calls it first: lets a test look at the world at the moment of queueing. */
  saatTambah?: (operasi: OperasiTertunda) => void;

  async daftar(akun: string) {
    return this.entri
      .filter((e) => e.akun === akun)
      .map((e) => ({ no: e.no, p: structuredClone(e.p), dibuat: e.dibuat, galat: e.galat }));
  }

  async tambah(akun: string, operasi: OperasiTertunda) {
    this.saatTambah?.(operasi);
    this.entri.push({ akun, no: ++this.no, p: structuredClone(operasi), dibuat: 0, galat: null });
  }

  async selesai(_akun: string, no: number) {
    const i = this.entri.findIndex((e) => e.no === no);
    if (i >= 0) this.entri.splice(i, 1);
  }

  async gagal(no: number, galat: string) {
    const e = this.entri.find((x) => x.no === no);
    if (e) e.galat = galat;
  }
}

export class LokalPalsu implements PortLokal {
  readonly isi = new Map<string, string>();
  readonly tulisan: string[] = [];

  async baca<T>(kunci: string): Promise<T | undefined> {
    const teks = this.isi.get(kunci);
    return teks === undefined ? undefined : (JSON.parse(teks) as T);
  }

  async tulis(kunci: string, nilai: unknown) {
    this.tulisan.push(kunci);
    this.isi.set(kunci, JSON.stringify(nilai));
  }
}

/** A promise a test settles by hand. */
export function tertahan() {
  let lepas!: () => void;
  let gagal!: (galat: unknown) => void;
  const janji = new Promise<void>((a, b) => {
    lepas = a;
    gagal = b;
  });
  return { janji, lepas, gagal };
}

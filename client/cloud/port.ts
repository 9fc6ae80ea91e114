// What the sync engine needs from the outside world. The engine is written against these so that its
// ordering and timing rules can be exercised without a network, a host or a real clock.
import type { EntriAntrean } from "../bridge/antrean";
import type { OperasiTertunda } from "./operasi";
import type { BarisSinkron, BarisTerbaca } from "./tabel";

export interface BarisHapus {
  id: string;
  jenis: string | null;
  dihapus: string;
}

export interface PortBackend {
  /**
   * Up to `batas` rows of one company's table, ordered by id, whose id comes after `setelah` (from the start
   * when null). The backend both orders and compares, so the two always agree on how ids sort.
   */
  bacaHalaman(tabel: string, kolom: string, pid: string, setelah: string | null, batas: number): Promise<BarisTerbaca[]>;
  upsert(tabel: string, baris: BarisSinkron, sinyal: AbortSignal): Promise<void>;
  /** The ids the backend refused to delete. */
  hapusSinkron(pid: string, tabel: string, baris: BarisHapus[], sinyal: AbortSignal): Promise<string[] | null>;
  /** Calls `berubah` on every change event of the company's synced tables; gives the leave. */
  langgan(pid: string, berubah: () => void): () => void;
}

export interface PortAntrean {
  daftar(akun: string): Promise<EntriAntrean<OperasiTertunda>[]>;
  tambah(akun: string, operasi: OperasiTertunda): Promise<void>;
  selesai(akun: string, no: number): Promise<void>;
  gagal(no: number, galat: string): Promise<void>;
}

export interface PortLokal {
  baca<T>(kunci: string): Promise<T | undefined>;
  tulis(kunci: string, nilai: unknown): Promise<void>;
}

export interface Pewaktu {
  sekarang(): number;
  setelah(ms: number, f: () => void): () => void;
}

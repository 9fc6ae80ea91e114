// Records the client's errors into the browser's list and sends the list to the backend in batches.
// Reporting must never become a fault of its own: every step swallows its errors.
import {
  bacaDaftar,
  buatLaporan,
  gabungLaporan,
  sisaSetelahKirim,
  type LaporanGalat,
  type Lingkungan,
  type SumberGalat,
} from "./galatAplikasi";
import type { Pewaktu } from "./port";

export const KUNCI_GALAT = "rimbawan-web-galat";
export const TUNDA_KIRIM_MS = 5_000;
export const SELANG_KIRIM_MS = 600_000;

export type BarisGalat = LaporanGalat & { perusahaan_id: string | null };

export interface PortPelapor {
  pewaktu: Pewaktu;
  baca(): string | null;
  tulis(teks: string): void;
  online(): boolean;
  /** Inserts the rows; rejects when the backend did not take them. */
  kirim(baris: BarisGalat[]): Promise<void>;
  lingkungan(): Lingkungan;
  layar(): string;
}

export class PelaporGalat {
  private batalTunda: (() => void) | undefined;
  private mengirim = false;
  /** The signed-in user's company (null for none); undefined while nobody is signed in. */
  private pengirim: string | null | undefined;
  private readonly port: PortPelapor;

  constructor(port: PortPelapor) {
    this.port = port;
  }

  aturPengirim(pid: string | null | undefined): void {
    this.pengirim = pid;
  }

  catat(galat: unknown, sumber: SumberGalat, opsi: { layar?: string; komponen?: string } = {}): void {
    try {
      const laporan = buatLaporan(galat, sumber, {
        layar: opsi.layar ?? this.port.layar(),
        komponen: opsi.komponen,
        waktu: new Date(this.port.pewaktu.sekarang()).toISOString(),
        lingkungan: this.port.lingkungan(),
      });
      this.simpanDaftar(gabungLaporan(this.daftar(), laporan));
      this.batalTunda?.();
      this.batalTunda = this.port.pewaktu.setelah(TUNDA_KIRIM_MS, () => {
        this.batalTunda = undefined;
        void this.kirim();
      });
    } catch {
      // A report that cannot be built or stored is dropped.
    }
  }

  async kirim(): Promise<void> {
    if (this.mengirim) return;
    try {
      const pid = this.pengirim;
      if (pid === undefined || !this.port.online()) return;
      const terkirim = this.daftar();
      if (terkirim.length === 0) return;
      this.mengirim = true;
      await this.port.kirim(terkirim.map((l) => ({ perusahaan_id: pid, ...l })));
      this.simpanDaftar(sisaSetelahKirim(this.daftar(), terkirim));
    } catch {
      // Kept for the next send.
    } finally {
      this.mengirim = false;
    }
  }

  daftar(): LaporanGalat[] {
    try {
      return bacaDaftar(this.port.baca());
    } catch {
      return [];
    }
  }

  private simpanDaftar(daftar: LaporanGalat[]): void {
    try {
      this.port.tulis(JSON.stringify(daftar));
    } catch {
      // Storage full or blocked: the reports are lost, the application goes on.
    }
  }
}

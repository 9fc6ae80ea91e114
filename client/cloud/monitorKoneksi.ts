// Probes the backend on a schedule and publishes the connection state. It runs only while someone watches:
// the first subscriber starts it, the last one leaving stops it.
import type { Pewaktu } from "./port";
import {
  hitungStatus,
  JEDA_HIJAU_MS,
  JEDA_LAIN_MS,
  PANJANG_RIWAYAT,
  STATUS_AWAL,
  type HasilProbe,
  type KeadaanLuar,
  type StatusKoneksi,
} from "./statusKoneksi";

export interface DepMonitor {
  /** One health probe: its latency in ms, or a rejection. */
  probe(): Promise<number>;
  pewaktu: Pewaktu;
  luar(): KeadaanLuar;
  tersembunyi(): boolean;
  /** Listens for the browser's online/offline events and page visibility; gives the stop. */
  dengar(peristiwa: { online(): void; offline(): void; terlihat(): void; tersembunyi(): void }): () => void;
}

export class MonitorKoneksi {
  private readonly dep: DepMonitor;
  private statusKini: StatusKoneksi = STATUS_AWAL;
  private riwayat: HasilProbe[] = [];
  private readonly pengamat = new Set<(s: StatusKoneksi) => void>();
  private batalJadwal: (() => void) | null = null;
  private berhentiDengar: (() => void) | null = null;

  constructor(dep: DepMonitor) {
    this.dep = dep;
  }

  status(): StatusKoneksi {
    return this.statusKini;
  }

  amati(f: (s: StatusKoneksi) => void): () => void {
    this.pengamat.add(f);
    if (this.pengamat.size === 1) this.mulai();
    return () => {
      if (this.pengamat.delete(f) && this.pengamat.size === 0) this.berhenti();
    };
  }

  private umumkan(status: StatusKoneksi) {
    this.statusKini = status;
    for (const f of this.pengamat) f(status);
  }

  private mulai() {
    this.berhentiDengar = this.dep.dengar({
      online: () => void this.periksa(),
      offline: () => {
        this.batalkanJadwal();
        this.catat(null);
        this.terbitkan();
      },
      terlihat: () => void this.periksa(),
      tersembunyi: () => this.batalkanJadwal(),
    });
    void this.periksa();
  }

  private berhenti() {
    this.berhentiDengar?.();
    this.berhentiDengar = null;
    this.batalkanJadwal();
  }

  private batalkanJadwal() {
    this.batalJadwal?.();
    this.batalJadwal = null;
  }

  private catat(hasil: HasilProbe) {
    this.riwayat = [...this.riwayat, hasil].slice(-PANJANG_RIWAYAT);
  }

  private terbitkan() {
    this.umumkan({ ...hitungStatus(this.riwayat, this.dep.luar()), dicek: this.dep.pewaktu.sekarang(), memeriksa: false });
  }

  /** One check now; the indicator's "Periksa ulang" calls it too. */
  async periksa(): Promise<void> {
    this.batalkanJadwal();
    this.umumkan({ ...this.statusKini, memeriksa: true });
    let hasil: HasilProbe = null;
    if (this.dep.luar().online) hasil = await this.dep.probe().catch(() => null);
    this.catat(hasil);
    this.terbitkan();
    if (this.berhentiDengar && !this.dep.tersembunyi()) {
      // One timer handle: a check that overlapped another replaces its schedule instead of adding one.
      this.batalkanJadwal();
      const jeda = this.statusKini.warna === "hijau" ? JEDA_HIJAU_MS : JEDA_LAIN_MS;
      this.batalJadwal = this.dep.pewaktu.setelah(jeda, () => {
        this.batalJadwal = null;
        void this.periksa();
      });
    }
  }
}

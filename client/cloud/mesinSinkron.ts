// The record sync engine: holds the company snapshot, delivers saves and deletes at once or through the
// host's outbound queue, flushes that queue one entry at a time in order, and keeps the desktop's local copy.
import type { EntriAntrean } from "../bridge/antrean";
import { galatJaringan, galatSementara, pesanGalat, sesiKedaluwarsa, teksPenolakan } from "./galat";
import { muatSnapshot } from "./muatSnapshot";
import type { OperasiTertunda } from "./operasi";
import type { PortAntrean, PortBackend, PortLokal, Pewaktu } from "./port";
import { snapshotKosong, terapkan, tumpangkan, type Perubahan, type Semua } from "./snapshot";
import { susunBaris, type Rekaman } from "./tabel";

export type Warna = "hijau" | "kuning" | "merah";

/** A direct delivery slower than this is aborted and queued instead. */
export const BATAS_KIRIM_MS = 8000;
export const BATAS_SESI_MS = 8000;
export const JEDA_SALINAN_MS = 1000;
export const JEDA_MUAT_MS = 800;
/** After a pass ended by a temporary failure, the next attempt comes this much later. */
export const JEDA_ULANG_MS = 7000;

export const TEKS_HAPUS_DITOLAK =
  "Hapus ditolak: hanya pemilik (atau kepala cabang untuk data cabangnya) yang bisa menghapus data ini.";
export const TEKS_TANPA_SALINAN =
  "Tidak ada koneksi internet, dan data usaha ini belum pernah tersimpan di komputer ini. Sambungkan ke internet sekali untuk mengunduhnya.";
export const TEKS_TANPA_PERUSAHAAN = "Belum tergabung di perusahaan";

export interface DepMesin {
  backend: PortBackend;
  /** The host's queue; absent in a plain browser, where every change goes straight to the backend. */
  antrean?: PortAntrean;
  lokal: PortLokal;
  pewaktu: Pewaktu;
  online(): boolean;
  warnaMonitor(): Warna;
  /** Settles once the sign-in state is read (and an expired token refreshed). */
  tungguSesi(): Promise<unknown>;
  /** Calls `f` whenever the page becomes visible again; gives the stop. */
  amatiTerlihat(f: () => void): () => void;
}

export interface Konteks {
  akun?: string;
  pid?: string;
}

export interface KeadaanMesin {
  semua: Semua;
  /** The company `semua` was built for; null while nothing is held. */
  pid: string | null;
  memuat: boolean;
  galatData?: string;
}

export function kunciSalinan(akun: string, pid: string): string {
  return `data:${akun}:${pid}`;
}

export class MesinSinkron {
  private readonly dep: DepMesin;
  private konteks: Konteks = {};
  private keadaanKini: KeadaanMesin = { semua: snapshotKosong(), pid: null, memuat: false };
  private readonly pengamat = new Set<(k: KeadaanMesin) => void>();
  private flush: Promise<number> | null = null;
  private muatBerjalan = 0;
  /** Loads started so far, and the latest of them whose result was held. */
  private muatKe = 0;
  private ditahanKe = 0;
  private salinanTertunda: { kunci: string; semua: Semua; batal: () => void } | null = null;
  private batalMuat: (() => void) | null = null;
  private batalUlang: (() => void) | null = null;

  constructor(dep: DepMesin) {
    this.dep = dep;
  }

  get desktop(): boolean {
    return this.dep.antrean !== undefined;
  }

  keadaan(): KeadaanMesin {
    return this.keadaanKini;
  }

  amati(f: (k: KeadaanMesin) => void): () => void {
    this.pengamat.add(f);
    return () => this.pengamat.delete(f);
  }

  private ubah(sebagian: Partial<KeadaanMesin>) {
    this.keadaanKini = { ...this.keadaanKini, ...sebagian };
    for (const f of this.pengamat) f(this.keadaanKini);
  }

  /**
   * Makes a user and company current. With a company, live refresh runs until the returned stop is called:
   * one load now, then a load 800 ms after the last change event or return to the page.
   */
  atur(konteks: Konteks): () => void {
    const akunBerganti = konteks.akun !== this.konteks.akun;
    this.konteks = { ...konteks };
    if (akunBerganti || konteks.pid !== this.keadaanKini.pid) {
      this.ubah({ semua: snapshotKosong(), pid: null, galatData: undefined });
    }
    const { akun, pid } = konteks;
    if (akunBerganti && akun && this.dep.antrean) this.dep.antrean.daftar(akun).catch(() => undefined);
    if (!pid) return () => undefined;
    void this.muatUlang();
    const jadwalkan = () => this.jadwalkanMuat();
    const tinggalkan = this.dep.backend.langgan(pid, jadwalkan);
    const berhentiAmati = this.dep.amatiTerlihat(jadwalkan);
    return () => {
      this.batalMuat?.();
      this.batalMuat = null;
      tinggalkan();
      berhentiAmati();
    };
  }

  private jadwalkanMuat() {
    this.batalMuat?.();
    this.batalMuat = this.dep.pewaktu.setelah(JEDA_MUAT_MS, () => {
      this.batalMuat = null;
      void this.muatUlang();
    });
  }

  private tahan(semua: Semua, pid: string, akun: string | undefined) {
    if (this.konteks.pid !== pid || this.konteks.akun !== akun) return;
    this.ubah({ semua, pid });
    if (this.desktop && akun) this.jadwalkanSalinan(kunciSalinan(akun, pid), semua);
  }

  private jadwalkanSalinan(kunci: string, semua: Semua) {
    const lalu = this.salinanTertunda;
    if (lalu) {
      lalu.batal();
      // Only a newer snapshot of the same company replaces a waiting write; another company's copy must
      // still get its last snapshot.
      if (lalu.kunci !== kunci) void this.dep.lokal.tulis(lalu.kunci, lalu.semua);
    }
    const batal = this.dep.pewaktu.setelah(JEDA_SALINAN_MS, () => {
      this.salinanTertunda = null;
      void this.dep.lokal.tulis(kunci, semua);
    });
    this.salinanTertunda = { kunci, semua, batal };
  }

  private async salinanTertumpang(akun: string, pid: string): Promise<Semua | undefined> {
    const salinan = await this.dep.lokal.baca<Semua>(kunciSalinan(akun, pid));
    if (!salinan) return undefined;
    return tumpangkan({ ...snapshotKosong(), ...salinan }, await this.daftar(akun), pid);
  }

  private daftar(akun: string): Promise<EntriAntrean<OperasiTertunda>[]> {
    return this.dep.antrean ? this.dep.antrean.daftar(akun) : Promise.resolve([]);
  }

  /** Loads or reloads the snapshot; never rejects, failures land in `galatData`. */
  async muatUlang(): Promise<void> {
    const { akun, pid } = this.konteks;
    if (!pid) return;
    const lokal = this.desktop && akun !== undefined;
    const ke = ++this.muatKe;
    this.muatBerjalan++;
    this.ubah({ memuat: true });
    const tahanSalinan = async () => {
      const salinan = await this.salinanTertumpang(akun!, pid);
      if (salinan && this.keadaanKini.pid !== pid) this.tahan(salinan, pid, akun);
      return salinan !== undefined;
    };
    try {
      if (lokal) {
        await tahanSalinan();
        if (this.dep.online()) {
          await this.dalamBatas(this.dep.tungguSesi(), BATAS_SESI_MS).catch(() => undefined);
          await this.kirimAntrean();
        }
      }
      let semua = await muatSnapshot(this.dep.backend, pid);
      if (lokal) semua = tumpangkan(semua, await this.daftar(akun!), pid);
      // An earlier load that ends after a later one read the backend before it did: the later result stays.
      if (ke < this.ditahanKe) return;
      this.ditahanKe = ke;
      this.tahan(semua, pid, akun);
      if (this.konteks.pid === pid) this.ubah({ galatData: undefined });
    } catch (galat) {
      // A newer load's data is on screen already; this older failure says nothing about it.
      if (ke < this.ditahanKe) return;
      let galatData: string | undefined = pesanGalat(galat);
      if (lokal && galatJaringan(galat, this.dep.online())) {
        const ada = await tahanSalinan().catch(() => false);
        galatData = ada ? undefined : TEKS_TANPA_SALINAN;
      }
      if (this.konteks.pid === pid) this.ubah({ galatData });
    } finally {
      this.muatBerjalan--;
      this.ubah({ memuat: this.muatBerjalan > 0 });
    }
  }

  async simpan(tabel: string, rekaman: Rekaman, jenis?: string): Promise<Rekaman> {
    const { pid } = this.konteks;
    if (!pid) throw new Error(TEKS_TANPA_PERUSAHAAN);
    const r: Rekaman = { ...rekaman, diubah: new Date(this.dep.pewaktu.sekarang()).toISOString() };
    const operasi: OperasiTertunda = { aksi: "simpan", pid, tabel, baris: susunBaris(pid, tabel, r, jenis), obj: r };
    if (jenis !== undefined) operasi.jenis = jenis;
    await this.ajukan(operasi);
    this.terapkanPadaTahanan(pid, { tabel, jenis, rekaman: r });
    return r;
  }

  async hapus(tabel: string, id: string, jenis?: string): Promise<void> {
    const { pid } = this.konteks;
    // Reporting success here would show a saved notice for a delete that never happened.
    if (!pid) throw new Error(TEKS_TANPA_PERUSAHAAN);
    const dihapus = new Date(this.dep.pewaktu.sekarang()).toISOString();
    const operasi: OperasiTertunda = { aksi: "hapus", pid, tabel, id, dihapus };
    if (jenis !== undefined) operasi.jenis = jenis;
    try {
      await this.ajukan(operasi);
    } catch (galat) {
      const pesan = pesanGalat(galat);
      const awalan = "Hapus ditolak: ";
      if (!pesan.startsWith(awalan)) throw galat;
      const sisa = pesan.slice(awalan.length);
      throw new Error(sisa.charAt(0).toUpperCase() + sisa.slice(1), { cause: galat });
    }
    this.terapkanPadaTahanan(pid, { tabel, jenis, hapusId: id });
  }

  private terapkanPadaTahanan(pid: string, ubah: Perubahan) {
    if (this.keadaanKini.pid === pid && this.konteks.pid === pid) {
      this.tahan(terapkan(this.keadaanKini.semua, ubah), pid, this.konteks.akun);
    }
  }

  /** Delivers now when nothing older waits and the connection allows it; otherwise queues. */
  private async ajukan(operasi: OperasiTertunda): Promise<void> {
    const { akun } = this.konteks;
    const antrean = this.dep.antrean;
    if (!antrean || !akun) return this.kirim(operasi, new AbortController().signal);
    const daftar = await antrean.daftar(akun);
    const adaMenunggu = daftar.some((e) => !e.galat);
    if (!adaMenunggu && this.dep.online() && this.dep.warnaMonitor() !== "merah") {
      try {
        await this.kirimDalamBatas(operasi);
        return;
      } catch (galat) {
        if (!galatJaringan(galat, this.dep.online())) throw galat;
      }
    }
    await antrean.tambah(akun, operasi);
    if (this.dep.online()) this.kirimAntrean().catch(() => undefined);
  }

  private async kirim(operasi: OperasiTertunda, sinyal: AbortSignal): Promise<void> {
    if (operasi.aksi === "simpan") {
      await this.dep.backend.upsert(operasi.tabel, operasi.baris, sinyal);
      return;
    }
    const baris = [{ id: operasi.id, jenis: operasi.jenis ?? null, dihapus: operasi.dihapus }];
    const ditolak = await this.dep.backend.hapusSinkron(operasi.pid, operasi.tabel, baris, sinyal);
    if (ditolak?.includes(operasi.id)) throw new Error(TEKS_HAPUS_DITOLAK);
  }

  /**
   * Races the delivery against the 8,000 ms limit. When the limit wins the request is aborted first, so a
   * late original cannot land after (and overwrite) the queued copy the flush delivers.
   */
  private kirimDalamBatas(operasi: OperasiTertunda): Promise<void> {
    const pengendali = new AbortController();
    return this.dalamBatas(this.kirim(operasi, pengendali.signal), BATAS_KIRIM_MS, () => pengendali.abort());
  }

  private dalamBatas<T>(janji: Promise<T>, ms: number, habis?: () => void): Promise<T> {
    return new Promise<T>((berhasil, gagal) => {
      const batal = this.dep.pewaktu.setelah(ms, () => {
        habis?.();
        gagal(new Error("timeout"));
      });
      janji.then(
        (nilai) => {
          batal();
          berhasil(nilai);
        },
        (galat: unknown) => {
          batal();
          gagal(galat);
        },
      );
    });
  }

  /**
   * Delivers the waiting entries one at a time, in queue order. A refusal marks its entry and the pass goes
   * on; anything the next attempt may get past (network, timeout, busy server, expired session) ends the
   * pass with the entry still waiting, so later changes to the same record never overtake it.
   */
  kirimAntrean(): Promise<number> {
    const { akun } = this.konteks;
    const antrean = this.dep.antrean;
    if (!antrean || !akun) return Promise.resolve(0);
    if (this.flush) return this.flush;
    this.batalUlang?.();
    this.batalUlang = null;
    this.flush = (async () => {
      let terkirim = 0;
      let tertunda = false;
      try {
        for (const entri of await antrean.daftar(akun)) {
          if (entri.galat) continue;
          try {
            await this.kirimDalamBatas(entri.p);
          } catch (galat) {
            if (galatJaringan(galat, this.dep.online()) || sesiKedaluwarsa(galat) || galatSementara(galat)) {
              tertunda = true;
              break;
            }
            await antrean.gagal(entri.no, teksPenolakan(galat));
            continue;
          }
          await antrean.selesai(akun, entri.no);
          terkirim++;
        }
      } finally {
        await antrean.daftar(akun).catch(() => undefined);
        this.flush = null;
      }
      // Nothing else may come along to start the next pass (no new change, no reload), so the waiting
      // entries get one of their own. Offline, the return to online starts it instead.
      if (tertunda && this.dep.online()) {
        this.batalUlang = this.dep.pewaktu.setelah(JEDA_ULANG_MS, () => {
          this.batalUlang = null;
          this.kirimAntrean().catch(() => undefined);
        });
      }
      return terkirim;
    })();
    return this.flush;
  }

  /** Drops a refused entry for good and reloads, so the backend's version of the record shows again. */
  async buang(no: number): Promise<void> {
    const { akun } = this.konteks;
    if (!this.dep.antrean || !akun) return;
    await this.dep.antrean.selesai(akun, no);
    await this.muatUlang();
  }
}

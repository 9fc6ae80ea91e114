// An in-memory organisation port for component tests: one membership row per user, branch lists per
// company, and hooks to fail a call or fire the change events.
import type { Cabang } from "../cabangAktif";
import type { BarisAnggota } from "../keanggotaan";
import type { PortOrganisasi } from "../port";

export class OrganisasiPalsu implements PortOrganisasi {
  readonly anggotaDari = new Map<string, BarisAnggota>();
  readonly cabangDari = new Map<string, Cabang[]>();
  readonly panggilan: string[] = [];
  admin = false;
  /** Runs before every call; may throw to fail it. */
  sebelum: (nama: string) => void = () => undefined;
  private pendengar: { cabang: () => void; anggota: () => void }[] = [];

  private catat(nama: string) {
    this.panggilan.push(nama);
    this.sebelum(nama);
  }

  async anggota(uid: string) {
    this.catat(`anggota ${uid}`);
    return this.anggotaDari.get(uid);
  }
  async cabang(pid: string) {
    this.catat(`cabang ${pid}`);
    return this.cabangDari.get(pid) ?? [];
  }
  async buatPerusahaan() {
    this.catat("buatPerusahaan");
  }
  async gabung(kode: string) {
    this.catat(`gabung ${kode}`);
  }
  async ubahPerusahaan() {
    this.catat("ubahPerusahaan");
  }
  async bacaLogo() {
    this.catat("bacaLogo");
    return "";
  }
  async ubahLogo() {
    this.catat("ubahLogo");
  }
  async tambahCabang() {
    this.catat("tambahCabang");
  }
  async ubahCabang() {
    this.catat("ubahCabang");
  }
  async hapusCabang(id: string): Promise<string[]> {
    this.catat(`hapusCabang ${id}`);
    return [id];
  }
  async hitungPemakaian(tabel: "rekap" | "kas" | "utang", cabangId: string) {
    this.catat(`hitung ${tabel} ${cabangId}`);
    return 0;
  }
  async adminPlatform() {
    this.catat("adminPlatform");
    return this.admin;
  }
  langgan(_pid: string, _uid: string, cabang: () => void, anggota: () => void) {
    const p = { cabang, anggota };
    this.pendengar.push(p);
    return () => {
      this.pendengar = this.pendengar.filter((x) => x !== p);
    };
  }
  /** Fires an update of the user's own membership row. */
  anggotaBerubah() {
    for (const p of this.pendengar) p.anggota();
  }
}

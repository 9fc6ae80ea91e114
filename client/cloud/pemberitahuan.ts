// Notices: at most the newest four, one per kind and text, each gone after its time or when closed.
import type { Pewaktu } from "./port";

export type JenisPemberitahuan = "sukses" | "galat" | "info";

export interface Pemberitahuan {
  id: number;
  jenis: JenisPemberitahuan;
  teks: string;
  judul?: string;
}

export const MAKS_PEMBERITAHUAN = 4;
export const LAMA_GALAT_MS = 8000;
export const LAMA_LAIN_MS = 3500;

export class DaftarPemberitahuan {
  private readonly pewaktu: Pewaktu;
  private daftar: Pemberitahuan[] = [];
  private urutan = 0;
  private readonly batal = new Map<number, () => void>();
  private readonly pengamat = new Set<(d: Pemberitahuan[]) => void>();

  constructor(pewaktu: Pewaktu) {
    this.pewaktu = pewaktu;
  }

  isi(): Pemberitahuan[] {
    return this.daftar;
  }

  amati(f: (d: Pemberitahuan[]) => void): () => void {
    this.pengamat.add(f);
    return () => this.pengamat.delete(f);
  }

  private ganti(daftar: Pemberitahuan[]) {
    for (const p of this.daftar) {
      if (!daftar.includes(p)) {
        this.batal.get(p.id)?.();
        this.batal.delete(p.id);
      }
    }
    this.daftar = daftar;
    for (const f of this.pengamat) f(daftar);
  }

  tambah(jenis: JenisPemberitahuan, teks: string, judul?: string): void {
    const id = ++this.urutan;
    const baru: Pemberitahuan = { id, jenis, teks };
    const j = judul ?? (jenis === "galat" ? "Tidak bisa diproses" : undefined);
    if (j !== undefined) baru.judul = j;
    const lain = this.daftar.filter((p) => p.jenis !== jenis || p.teks !== teks);
    this.batal.set(
      id,
      this.pewaktu.setelah(jenis === "galat" ? LAMA_GALAT_MS : LAMA_LAIN_MS, () => this.tutup(id)),
    );
    this.ganti([...lain, baru].slice(-MAKS_PEMBERITAHUAN));
  }

  tutup(id: number): void {
    this.ganti(this.daftar.filter((p) => p.id !== id));
  }
}

// Putting a photo back together from the chunks a phone sends. The phone is not signed in, so nothing it
// announces is trusted: a header above the compressor's own ceiling is refused, and so are chunks the moment
// they run past the announced size; a refused photo's chunks are dropped.
import { BATAS_TOLAK } from "../kompres";
import { PESAN } from "../galatFoto";
import { PESAN_KAMERA } from "./konstanta";

export interface KepalaFoto {
  nama: string;
  tipe: string;
  ukuran: number;
}

export type Rakitan = { berkas: File } | { tolak: string };

export function kepalaDari(pesan: Record<string, unknown>): KepalaFoto {
  return {
    nama: typeof pesan.nama === "string" ? pesan.nama.slice(0, 200) : "",
    tipe: typeof pesan.tipe === "string" ? pesan.tipe.slice(0, 100) : "",
    ukuran: typeof pesan.ukuran === "number" ? pesan.ukuran : NaN,
  };
}

export class PerakitFoto {
  private kepala?: KepalaFoto;
  private bagian: Uint8Array[] = [];
  private terkumpul = 0;

  /** Starts a photo; the refusal text when its size cannot be a compressed photo. */
  mulai(kepala: KepalaFoto): string | undefined {
    this.buang();
    if (!Number.isSafeInteger(kepala.ukuran) || kepala.ukuran <= 0 || kepala.ukuran > BATAS_TOLAK) return PESAN.terlaluBesar;
    this.kepala = kepala;
    return undefined;
  }

  /** Adds a chunk of the current photo; the refusal text once the chunks exceed its size. */
  tambah(bagian: Uint8Array): string | undefined {
    if (!this.kepala) return undefined;
    if (this.terkumpul + bagian.length > this.kepala.ukuran) {
      this.buang();
      return PESAN_KAMERA.tidakUtuh;
    }
    this.bagian.push(bagian.slice());
    this.terkumpul += bagian.length;
    return undefined;
  }

  /** Ends the current photo: the file, or the refusal when it came short; nothing without a photo. */
  akhir(): Rakitan | undefined {
    const kepala = this.kepala;
    if (!kepala) return undefined;
    const lengkap = this.terkumpul === kepala.ukuran;
    const bagian = this.bagian;
    this.buang();
    if (!lengkap) return { tolak: PESAN_KAMERA.tidakUtuh };
    return { berkas: new File(bagian as BlobPart[], kepala.nama || "foto-hp.jpg", { type: kepala.tipe || "image/jpeg" }) };
  }

  get sedangMenerima(): boolean {
    return this.kepala !== undefined;
  }

  private buang() {
    this.kepala = undefined;
    this.bagian = [];
    this.terkumpul = 0;
  }
}

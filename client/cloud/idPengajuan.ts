import { useEffect, useRef, useState } from "react";

// Record ids for compound actions. A purchase that writes a transaction, a cash entry and a debt must write
// the same three ids when the user presses save again after a partial failure; fresh ids would duplicate the
// parts that already went through. One IdPengajuan lives as long as the form's submission: it lends the same
// id per name until the submission succeeds.

/** A version-4 UUID in canonical lower-case form, from the platform or from 16 random bytes. */
export function uuidBaru(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  return uuidDariBita(crypto.getRandomValues(new Uint8Array(16)));
}

export function uuidDariBita(acak: Uint8Array): string {
  const b = Uint8Array.from(acak);
  b[6] = (b[6]! & 15) | 64;
  b[8] = (b[8]! & 63) | 128;
  const hex = [...b].map((x) => x.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

export class IdPengajuan {
  private readonly dipinjam = new Map<string, string>();
  private readonly buat: () => string;

  constructor(buat: () => string = () => uuidBaru()) {
    this.buat = buat;
  }

  /** The id for one part of the action ("rekap", "kas", or "kas:2" for a second entry). */
  untuk(bagian: string): string {
    let id = this.dipinjam.get(bagian);
    if (id === undefined) {
      id = this.buat();
      this.dipinjam.set(bagian, id);
    }
    return id;
  }

  /** Runs the action; only when it succeeds does the next submission get fresh ids. */
  async jalankan<T>(aksi: (id: (bagian: string) => string) => Promise<T>): Promise<T> {
    const hasil = await aksi((bagian) => this.untuk(bagian));
    this.dipinjam.clear();
    return hasil;
  }
}

/**
 * The id of a new record a screen hands to a form, kept until the save succeeds (`lepas`) or the screen's
 * work is emptied (`kosong`): a form closed after a failure halfway may have written part of the record, and
 * saving again must finish that record rather than book the same goods a second time.
 */
export function useIdRekamanBaru(kosong: boolean, buat: () => string = uuidBaru) {
  const id = useRef<string | null>(null);
  useEffect(() => {
    if (kosong) id.current = null;
  }, [kosong]);
  return {
    ambil: () => (id.current ??= buat()),
    lepas: () => void (id.current = null),
  };
}

/**
 * One IdPengajuan per form, kept across renders. A screen runs its compound save as
 * `jalan(() => pengajuan.jalankan(async (id) => { await simpan("rekap", { id: id("rekap"), … }); … }))`.
 */
export function useIdPengajuan(): IdPengajuan {
  const [pengajuan] = useState(() => new IdPengajuan());
  return pengajuan;
}

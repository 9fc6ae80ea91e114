// Cutting a photo into chunks and the progress shown while they go out, and base64 for the relay.

export interface Potongan {
  bagian: Uint8Array<ArrayBuffer>;
  /** Percent of the photo sent once this chunk is out. */
  persen: number;
}

export function* potong(isi: Uint8Array<ArrayBuffer>, ukuran: number): Generator<Potongan> {
  for (let awal = 0; awal < isi.length; awal += ukuran) {
    yield { bagian: isi.subarray(awal, awal + ukuran), persen: Math.min(100, Math.round(((awal + ukuran) / isi.length) * 100)) };
  }
}

export function keBase64(isi: Uint8Array): string {
  let s = "";
  for (let i = 0; i < isi.length; i += 0x8000) s += String.fromCharCode(...isi.subarray(i, i + 0x8000));
  return btoa(s);
}

/** Nothing when the text is not base64. */
export function dariBase64(teks: string): Uint8Array | undefined {
  try {
    return Uint8Array.from(atob(teks), (c) => c.charCodeAt(0));
  } catch {
    return undefined;
  }
}

// Where the writer puts a part's text: straight into UTF-8 bytes for the file, or into a string for checks.
// A sheet of a year's records is tens of megabytes; writing bytes as it goes never builds strings that size.

export interface Keluaran {
  tulis(teks: string): void;
}

export class KeluaranTeks implements Keluaran {
  teks = "";
  tulis(teks: string): void {
    this.teks += teks;
  }
}

const penyandi = new TextEncoder();

// Bytes in chunks of a fixed size; a longer piece gets a chunk of its own. Joined once at the end, so every byte
// is copied once however large the part grows.
const POTONGAN = 1 << 20;
const PANJANG_SALIN = 32;

export class KeluaranByte implements Keluaran {
  private penuh: Uint8Array[] = [];
  private buf = new Uint8Array(POTONGAN);
  private n = 0;

  tulis(teks: string): void {
    const panjang = teks.length;
    // A UTF-16 unit never takes more than three bytes.
    if (this.n + panjang * 3 > this.buf.length) this.baru(panjang * 3);
    const b = this.buf;
    let n = this.n;
    // Long pieces go to the platform's encoder whole; short ones cost less copied here than a call there.
    if (panjang > PANJANG_SALIN) {
      this.n = n + penyandi.encodeInto(teks, b.subarray(n)).written;
      return;
    }
    let i = 0;
    for (; i < panjang; i++) {
      const c = teks.charCodeAt(i);
      if (c >= 0x80) break;
      b[n++] = c;
    }
    if (i < panjang) n += penyandi.encodeInto(teks.slice(i), b.subarray(n)).written;
    this.n = n;
  }

  bytes(): Uint8Array {
    if (this.penuh.length === 0) return this.buf.subarray(0, this.n);
    const semua = [...this.penuh, this.buf.subarray(0, this.n)];
    const hasil = new Uint8Array(semua.reduce((t, p) => t + p.length, 0));
    let di = 0;
    for (const p of semua) {
      hasil.set(p, di);
      di += p.length;
    }
    return hasil;
  }

  private baru(perlu: number): void {
    this.penuh.push(this.buf.subarray(0, this.n));
    this.buf = new Uint8Array(Math.max(POTONGAN, perlu));
    this.n = 0;
  }
}

// What the business day needs from a window, so the same day plays in Chromium on the stand-in host and in
// the desktop window on the real host. Every wait ends with a failure naming what it waited for.
import type { Sasaran } from "./sasaran.ts";

export interface Pengemudi {
  /** Opens the app at its own origin with this path and query ("/?daftar"). */
  mulai(jalur: string): Promise<void>;
  /** Shows one of the app's pages by its hash route ("kas" for #/kas). */
  halaman(nama: string): Promise<void>;
  klik(s: Sasaran): Promise<void>;
  /** Replaces the field's value with `nilai`, as typing it would. */
  isi(s: Sasaran, nilai: string): Promise<void>;
  tekan(s: Sasaran, tombol: "Enter"): Promise<void>;
  centang(s: Sasaran): Promise<void>;
  /** Chooses the option with this label in a select. */
  pilih(s: Sasaran, opsi: string): Promise<void>;

  harapTeks(s: Sasaran, teks: string, opsi?: { berisi?: boolean }): Promise<void>;
  harapNilai(s: Sasaran, nilai: string): Promise<void>;
  harapTampil(s: Sasaran): Promise<void>;
  harapJumlah(s: Sasaran, jumlah: number, opsi?: { batasMs?: number }): Promise<void>;

  /** Prints through the host with the button `tombol`; the printed document's PDF is kept at `berkas`, its text returned. */
  cetak(tombol: Sasaran, berkas: string): Promise<string>;
  /** Downloads with the button `tombol` and keeps the file at `berkas`. */
  unduh(tombol: Sasaran, berkas: string): Promise<void>;

  /** Whether a value the host's local store keeps under a key starting with `awalanKunci` holds this text yet. */
  salinanLokalBerisi(awalanKunci: string, teks: string): Promise<boolean>;
  /** The tables of the changes waiting in the host's queue, oldest first. */
  tabelAntrean(): Promise<string[]>;
  /** Puts the backend out of reach and waits until the window shows it. */
  putuskan(): Promise<void>;
  /** Opens the window again (a reload in the browser, a restart of the host on the desktop); the backend stays as it is. */
  bukaLagi(): Promise<void>;
  /** Lets the backend be reached again. */
  sambungkan(): Promise<void>;
}

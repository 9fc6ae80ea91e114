// A save or delete as it travels: delivered at once, or stored as JSON text in the host's outbound queue.
import type { BarisSinkron, Rekaman } from "./tabel";

export type OperasiTertunda =
  | { aksi: "simpan"; pid: string; tabel: string; jenis?: string; baris: BarisSinkron; obj: Rekaman }
  | { aksi: "hapus"; pid: string; tabel: string; jenis?: string; id: string; dihapus: string };

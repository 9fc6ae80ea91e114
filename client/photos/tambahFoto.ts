// Adding photos to a record: images only, as many as the record has room for, uploaded one after another,
// then the record saved once with the new references. Nothing uploaded stays behind when the save fails.
import { pesanUntukPengguna } from "../cloud/useJalan";
import { GalatFoto, PESAN, pesanDari, tampakHeic } from "./galatFoto";
import { MAKS_FOTO, type Lampiran } from "./lampiran";
import type { HasilUnggah } from "./penyimpananFoto";
import { teksUkuran } from "./teksUkuran";

export interface PortTambah {
  perusahaanId?: string;
  unggah(berkas: File, perusahaanId: string): Promise<HasilUnggah>;
  hapus(lampiran: Lampiran): Promise<void>;
  /** Stores the record with this reference list. */
  simpan(lampiran: Lampiran[]): Promise<void>;
  /** A file's compression and upload began. */
  mulai?(berkas: File): void;
  /** It ended, with the message when it failed. */
  selesai?(berkas: File, galat?: string): void;
}

export interface HasilTambah {
  /** The message when nothing was added; absent on success. */
  galat?: string;
  sukses?: string;
}

export function bolehDiunggah(berkas: File): boolean {
  return berkas.type.startsWith("image/") || tampakHeic({ name: berkas.name, type: "" });
}

export async function tambahFoto(berkas: File[], lama: Lampiran[], port: PortTambah): Promise<HasilTambah> {
  const pid = port.perusahaanId;
  if (!pid) return { galat: PESAN.tanpaUsaha };
  const gambar = berkas.filter(bolehDiunggah);
  if (gambar.length === 0) {
    if (berkas[0]) port.selesai?.(berkas[0], PESAN.hanyaGambar);
    return { galat: PESAN.hanyaGambar };
  }
  const muat = Math.max(0, MAKS_FOTO - lama.length);
  if (muat === 0) return { galat: PESAN.penuh };
  const diambil = gambar.slice(0, muat);
  const dilewati = gambar.length - diambil.length;

  const berhasil: HasilUnggah[] = [];
  let galatTerakhir: string | undefined;
  for (const b of diambil) {
    port.mulai?.(b);
    try {
      berhasil.push(await port.unggah(b, pid));
      port.selesai?.(b);
    } catch (g) {
      galatTerakhir = pesanDari(g);
      port.selesai?.(b, galatTerakhir);
    }
  }
  if (berhasil.length === 0) return { galat: galatTerakhir ?? PESAN.gagalUnggah };

  try {
    await port.simpan([...lama, ...berhasil.map((h) => h.lampiran)]);
  } catch (g) {
    await Promise.all(berhasil.map((h) => port.hapus(h.lampiran)));
    return { galat: `Foto gagal disimpan: ${g instanceof GalatFoto ? g.message : pesanUntukPengguna(g)}` };
  }
  const asal = berhasil.reduce((n, h) => n + h.sourceSize, 0);
  const simpan = berhasil.reduce((n, h) => n + h.storedSize, 0);
  const lewati = dilewati > 0 ? ` · ${dilewati} foto dilewati (maks. 3)` : "";
  return { sukses: `${berhasil.length} foto ditambahkan · ${teksUkuran(asal)} dikompres jadi ${teksUkuran(simpan)}${lewati}` };
}

/** Saves the record without the photo first, so a failed save leaves both in place; then drops the file. */
export async function hapusSatuFoto(
  target: Lampiran,
  lama: Lampiran[],
  port: Pick<PortTambah, "hapus" | "simpan">,
): Promise<string | undefined> {
  try {
    await port.simpan(lama.filter((l) => l.id !== target.id));
  } catch (g) {
    return `Gagal menghapus: ${pesanUntukPengguna(g)}`;
  }
  await port.hapus(target);
  return undefined;
}

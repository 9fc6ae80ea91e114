// Reading the region files: each file is fetched once and kept for the page's life; a failed fetch
// is forgotten so the next use tries again. Villages of a district live in its regency's file.
import type { Entri } from "./berkasWilayah";

export type { Entri } from "./berkasWilayah";

export const PESAN_WILAYAH_GAGAL = "Data wilayah tidak bisa dimuat. Periksa koneksi internet lalu coba lagi.";

export const KODE_DESA = /^\d\d\.\d\d\.\d\d\.\d{4}$/;

interface BerkasKecamatan {
  kec: Entri[];
  desa: Record<string, Entri[]>;
}

export interface PemuatWilayah {
  provinsi(): Promise<Entri[]>;
  kabupaten(provinsi: string): Promise<Entri[]>;
  kecamatan(kabupaten: string): Promise<Entri[]>;
  desa(kecamatan: string): Promise<Entri[]>;
}

export function buatPemuatWilayah(ambil: (alamat: string) => Promise<Response>, dasar = "/wilayah/"): PemuatWilayah {
  const simpanan = new Map<string, Promise<unknown>>();
  function muat<T>(berkas: string): Promise<T> {
    let janji = simpanan.get(berkas);
    if (!janji) {
      janji = ambil(dasar + berkas).then((r) => {
        if (!r.ok) throw new Error(PESAN_WILAYAH_GAGAL);
        return r.json();
      });
      janji.catch(() => simpanan.delete(berkas));
      simpanan.set(berkas, janji);
    }
    return janji as Promise<T>;
  }
  // Codes name files, so only well-formed ones are ever put into an address.
  const berkasKec = (kab: string) =>
    /^\d\d\.\d\d$/.test(kab) ? muat<BerkasKecamatan>(`kec/${kab}.json`) : Promise.resolve<BerkasKecamatan>({ kec: [], desa: {} });
  return {
    provinsi: () => muat<Entri[]>("provinsi.json"),
    kabupaten: (p) => (/^\d\d$/.test(p) ? muat<Entri[]>(`kab/${p}.json`) : Promise.resolve([])),
    kecamatan: async (kab) => (await berkasKec(kab)).kec,
    desa: async (kec) => (await berkasKec(kec.split(".").slice(0, 2).join("."))).desa[kec] ?? [],
  };
}

export const pemuatWilayah = buatPemuatWilayah((alamat) => fetch(alamat));

/** An urban village (kelurahan): the four-digit part of its code begins with "1". */
export function kelurahan(kode: string): boolean {
  return (kode.split(".")[3] ?? "").startsWith("1");
}

export function namaDesa([kode, nama]: Entri): string {
  return kelurahan(kode) ? `Kel. ${nama}` : nama;
}

export function teksTempat(desa: Entri, kecamatan: string, kabupaten: string, provinsi: string): string {
  const d = kelurahan(desa[0]) ? `Kel. ${desa[1]}` : `Desa ${desa[1]}`;
  return [d, `Kec. ${kecamatan}`, kabupaten, provinsi].join(", ");
}

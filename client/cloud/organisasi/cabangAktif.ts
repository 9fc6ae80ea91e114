// Which branch scopes the views and stamps new records. The branch is a view filter, not a boundary:
// a staff member whose branch is not in the list is simply not pinned.
import type { Peran } from "./hak";

export interface Cabang {
  id: string;
  nama: string;
  alamat: string;
}

export interface PilihanCabang {
  cabangAktif: string;
  cabangTerkunci: boolean;
}

export function tentukanCabang(
  anggota: { peran?: Peran; cabangId?: string | null } | undefined,
  daftar: readonly Cabang[],
  pilihan: string,
): PilihanCabang {
  const utama = daftar[0]?.id ?? "";
  const dipatok = anggota?.peran && anggota.peran !== "pemilik" ? anggota.cabangId || utama : "";
  const ada = (id: string) => daftar.some((c) => c.id === id);
  if (dipatok && ada(dipatok)) return { cabangAktif: dipatok, cabangTerkunci: true };
  return { cabangAktif: daftar.length > 1 && ada(pilihan) ? pilihan : "", cabangTerkunci: false };
}

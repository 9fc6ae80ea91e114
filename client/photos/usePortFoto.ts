// The photo operations on the signed-in company's storage, for the strip and the record screens.
import { useMemo } from "react";
import { useCloud, type NilaiCloud } from "../cloud/CloudProvider";
import type { Rekaman } from "../cloud/tabel";
import { lampiranDari, type Lampiran } from "./lampiran";
import { cacheUntuk, hapusFoto, unggahFoto, type HasilUnggah } from "./penyimpananFoto";

export interface PortFoto {
  perusahaanId?: string;
  unggah(berkas: File, perusahaanId: string): Promise<HasilUnggah>;
  hapus(lampiran: Lampiran): Promise<void>;
  muat(path: string): Promise<string | undefined>;
}

export function usePortFoto(): PortFoto {
  const { klien, keanggotaan } = useCloud();
  const perusahaanId = keanggotaan?.perusahaan.id;
  return useMemo(
    () => ({
      perusahaanId,
      unggah: (berkas, pid) => unggahFoto(klien, berkas, pid),
      hapus: (l) => hapusFoto(klien, l),
      muat: (path) => cacheUntuk(klien).muat(path),
    }),
    [klien, perusahaanId],
  );
}

/**
 * Deletes a record and then its photos. The record goes first: if its deletion fails the photos it still
 * references stay. Record screens call this instead of `hapus` for records that carry `lampiran`.
 */
export async function hapusRekamanBerfoto(
  cloud: Pick<NilaiCloud, "hapus" | "klien">,
  tabel: string,
  rekaman: Rekaman,
  jenis?: string,
): Promise<void> {
  await cloud.hapus(tabel, rekaman.id, jenis);
  await Promise.all(lampiranDari(rekaman).map((l) => hapusFoto(cloud.klien, l)));
}

// Everything the frame shows about the user, the company and the branches, gathered from the cloud
// provider in one place so the frame's components take plain values.
import { useMemo } from "react";
import { useCloud, type NilaiCloud } from "../cloud/CloudProvider";
import type { Semua } from "../cloud/snapshot";
import type { IdHalaman } from "./daftarHalaman";
import type { Hak, KunciAkses } from "./hak";
import { bacaProfilUsaha, modulRelevan } from "./modul";

export interface Cabang {
  id: string;
  nama: string;
}

export interface Lencana {
  jumlah: number;
  judul?: string;
}

export interface DataBingkai {
  email: string;
  peran?: "pemilik" | "petugas";
  kepala: boolean;
  namaPerusahaan: string;
  cabang: readonly Cabang[];
  /** The active branch id; empty for all branches. */
  cabangAktif: string;
  cabangTerkunci: boolean;
  pilihCabang(id: string): void;
  keluar(): void;
  hak: Hak;
  galatData?: string;
  lencana: Partial<Record<IdHalaman, Lencana>>;
  /** The branch-filtered snapshot the hub figures come from. */
  data: Semua;
}

// The sign-in and organisation fields of the provider, read defensively while they are still arriving.
interface BagianAkun {
  sesi?: { user?: { email?: string } } | null;
  keanggotaan?: {
    peran?: "pemilik" | "petugas";
    kepala?: boolean;
    akses?: readonly string[] | null;
    perusahaan?: { nama?: string };
  } | null;
  boleh?: (kunci: string) => boolean;
  cabang?: readonly Cabang[];
  cabangAktif?: string;
  cabangTerkunci?: boolean;
  pilihCabang?: (id: string) => void;
  keluar?: () => Promise<unknown> | void;
  adminPlatform?: boolean;
}

export function labelPeran(peran: DataBingkai["peran"], kepala: boolean): string {
  return peran === "pemilik" ? "Pemilik" : kepala ? "Kepala cabang" : "Staf";
}

export function hakDari(c: BagianAkun, semua: Semua): Hak {
  const a = c.keanggotaan ?? undefined;
  const pemilik = a?.peran === "pemilik";
  const kepala = a?.peran === "petugas" && a.kepala === true;
  const modul = modulRelevan(bacaProfilUsaha());
  return {
    boleh: (k: KunciAkses) => c.boleh?.(k) ?? true,
    khusus: {
      gaji: !a?.peran || pemilik || (a.akses ?? []).includes("gaji"),
      manajer: !!a && (a.peran !== "petugas" || kepala),
      notifikasi: pemilik || kepala,
      admin: c.adminPlatform === true,
    },
    modul: (m) => modul(m) || (m === "upah" && semua.upah.length > 0),
  };
}

export function useDataBingkai(): DataBingkai {
  const cloud = useCloud() as NilaiCloud & BagianAkun;
  const { sesi, keanggotaan, cabang, cabangAktif, cabangTerkunci, pilihCabang, keluar, galatData, data, semua } = cloud;
  const hak = useMemo(() => hakDari(cloud, semua), [cloud, semua]);
  return {
    email: sesi?.user?.email ?? "",
    peran: keanggotaan?.peran,
    kepala: keanggotaan?.kepala === true,
    namaPerusahaan: keanggotaan?.perusahaan?.nama ?? "",
    cabang: cabang ?? [],
    cabangAktif: cabangAktif ?? "",
    cabangTerkunci: cabangTerkunci === true,
    pilihCabang: (id) => pilihCabang?.(id),
    keluar: () => void keluar?.(),
    hak,
    galatData,
    lencana: {},
    data,
  };
}

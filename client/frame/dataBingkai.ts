// Everything the frame shows about the user, the company and the branches, gathered from the cloud
// provider in one place so the frame's components take plain values.
import { useCloud } from "../cloud/CloudProvider";
import type { Cabang } from "../cloud/organisasi/cabangAktif";
import type { KonteksMenu } from "../cloud/organisasi/menu";
import { profilSah } from "../cloud/organisasi/modul";
import { useAdminPlatform } from "../cloud/organisasi/useAdminPlatform";
import type { Utang } from "../books/booking/utang";
import { usePengingat } from "../books/utang/usePengingat";
import { useNotifikasi } from "../cloud/notifikasi/NotifikasiProvider";
import { useJalan } from "../cloud/useJalan";
import { usePengaturanDokumen } from "../documents/usePengaturanDokumen";
import type { IdHalaman } from "./daftarHalaman";
import type { DataHub } from "./daftarKartu";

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
  hak: KonteksMenu;
  galatData?: string;
  lencana: Partial<Record<IdHalaman, Lencana>>;
  /** What the hub cards' figures are read from. */
  hub: DataHub;
}

export function labelPeran(peran: DataBingkai["peran"], kepala: boolean): string {
  return peran === "pemilik" ? "Pemilik" : kepala ? "Kepala cabang" : "Staf";
}

export function useDataBingkai(): DataBingkai {
  const cloud = useCloud();
  const { sesi, keanggotaan, pengguna, semua } = cloud;
  // The business profile is a document setting that the settings page, another tab and an account switch
  // change; read from the watched settings, the menu follows every change without a reload.
  const pengaturan = usePengaturanDokumen();
  const adminPlatform = useAdminPlatform();
  const hak: KonteksMenu = { pengguna, profil: profilSah(pengaturan.profilUsaha), adaUpah: semua.upah.length > 0, adminPlatform };
  // The due-date reminder runs while the frame is open: the menu's urgent count and the daily notification.
  const { mendesak } = usePengingat({
    utang: cloud.data.utang as unknown as Utang[],
    boleh: cloud.boleh("utang"),
    uid: cloud.akun,
  });
  const { belum } = useNotifikasi();
  // A sign-out whose call failed still signs out here, then fails; the notice outlives the frame.
  const { jalan } = useJalan();
  return {
    email: sesi?.user.email ?? "",
    peran: keanggotaan?.peran,
    kepala: keanggotaan?.kepala === true,
    namaPerusahaan: keanggotaan?.perusahaan.nama ?? "",
    cabang: cloud.cabang,
    cabangAktif: cloud.cabangAktif,
    cabangTerkunci: cloud.cabangTerkunci,
    pilihCabang: cloud.pilihCabang,
    keluar: () => void jalan(() => cloud.keluar()),
    hak,
    galatData: cloud.galatData,
    lencana: {
      utang: { jumlah: mendesak, judul: `${mendesak} utang/piutang lewat atau jatuh tempo hari ini` },
      notifikasi: { jumlah: belum, judul: `${belum} notifikasi belum dibaca` },
    },
    hub: { data: cloud.data, koreksiStok: cloud.koreksiStok, desimal: pengaturan.desimal, jatuhTempo: mendesak },
  };
}

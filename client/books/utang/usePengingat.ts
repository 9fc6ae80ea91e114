// Due-date reminders for the whole client: the due list (recomputed every minute), the urgent count for the
// menu, the settings, and at most one browser notification per local day and user.
import { useEffect, useState } from "react";
import { teksTanggalLokal } from "../../format/tanggal";
import type { Utang } from "../booking/utang";
import { daftarJatuhTempo, mendesak, ringkasanNotifikasi, type ItemTempo } from "./jatuhTempo";
import { bukaHalamanUtang, notifikasiBrowser, type PortNotifikasi } from "./notifikasi";
import { amatiSetelan, bacaSetelan, kunciTerakhir, tulisSetelan, type SetelanPengingat } from "./setelanPengingat";

export interface Pengingat {
  setelan: SetelanPengingat;
  ubah(s: SetelanPengingat): void;
  daftar: ItemTempo[];
  mendesak: number;
}

const MENIT = 60_000;

export function usePengingat(isi: {
  utang: readonly Utang[];
  /** The user has the `utang` right; without it the list is empty. */
  boleh: boolean;
  uid?: string;
  /** Only the frame's instance sends the daily notification; a page's only reads the list. */
  kirimNotifikasi?: boolean;
  sekarang?: () => Date;
  simpanan?: Storage;
  notifikasi?: PortNotifikasi;
}): Pengingat {
  const simpanan = isi.simpanan ?? localStorage;
  const notifikasi = isi.notifikasi ?? notifikasiBrowser;
  const sekarang = isi.sekarang ?? (() => new Date());
  const [setelan, setSetelan] = useState(() => bacaSetelan(simpanan));
  useEffect(() => amatiSetelan(setSetelan), []);
  const [, setDetak] = useState(0);
  useEffect(() => {
    const id = setInterval(() => setDetak((d) => d + 1), MENIT);
    return () => clearInterval(id);
  }, []);

  const kini = sekarang();
  const daftar = isi.boleh ? daftarJatuhTempo(isi.utang, kini, setelan.hariDepan) : [];
  const ringkasan = setelan.notifBrowser && isi.kirimNotifikasi !== false ? ringkasanNotifikasi(daftar) : undefined;
  // Texts, not the summary object, which is new on every minute's recompute.
  const judul = ringkasan?.judul;
  const teks = ringkasan?.isi ?? "";
  const hari = teksTanggalLokal(kini);
  const uid = isi.uid;

  useEffect(() => {
    if (!judul || !uid || notifikasi.izin() !== "granted") return;
    const kunci = kunciTerakhir(uid);
    try {
      if (simpanan.getItem(kunci) === hari) return;
    } catch {
      // Storage that cannot be read: show, and try to remember.
    }
    if (!notifikasi.tampilkan(judul, teks, bukaHalamanUtang)) return;
    try {
      simpanan.setItem(kunci, hari);
    } catch {
      // Forgetting the day only risks a second notice today.
    }
  }, [judul, teks, hari, uid, notifikasi, simpanan]);

  return {
    setelan,
    ubah: (s) => {
      setSetelan(s);
      tulisSetelan(simpanan, s);
    },
    daftar,
    mendesak: daftar.filter(mendesak).length,
  };
}

// Holds the sync engine and the connection monitor for the whole application, and gives screens the
// snapshot views and the two store operations through useCloud.
import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import {
  amatiTertunda,
  daftarAntrean,
  selesaiAntrean,
  statusTertunda,
  tambahAntrean,
  tandaiGagal,
  type StatusTertunda,
} from "../bridge/antrean";
import { diDesktop } from "../bridge/desktop";
import { bacaLokal, tulisLokal } from "../bridge/lokal";
import { backendSupabase, keadaanRealtime } from "./backendSupabase";
import type { Konfigurasi } from "./konfigurasi";
import { MesinSinkron, type KeadaanMesin } from "./mesinSinkron";
import { MonitorKoneksi } from "./monitorKoneksi";
import type { OperasiTertunda } from "./operasi";
import { bangunPandangan, penandaBaru, type Akses, type Pandangan } from "./pandangan";
import { PemberitahuanProvider } from "./PemberitahuanProvider";
import { pewaktuBrowser } from "./pewaktuBrowser";
import type { PortAntrean } from "./port";
import { snapshotKosong } from "./snapshot";
import { probeKesehatan } from "./probeKesehatan";
import type { Rekaman } from "./tabel";

export interface Keanggotaan extends Akses {
  perusahaanId: string;
}

export interface NilaiCloud extends Pandangan {
  akun?: string;
  memuatData: boolean;
  galatData?: string;
  muatUlang(): Promise<void>;
  simpan(tabel: string, rekaman: Rekaman, jenis?: string): Promise<Rekaman>;
  hapus(tabel: string, id: string, jenis?: string): Promise<void>;
  penandaBaru(cabangId?: string): { cabangId?: string; dibuatOleh?: string };
  tertunda: StatusTertunda<OperasiTertunda>;
  /** Discards a refused queue entry and reloads. */
  buang(no: number): Promise<void>;
  monitor: MonitorKoneksi;
}

const Konteks = createContext<NilaiCloud | null>(null);
const KOSONG = snapshotKosong();

const antreanHost: PortAntrean = {
  daftar: daftarAntrean,
  tambah: tambahAntrean,
  selesai: selesaiAntrean,
  gagal: tandaiGagal,
};

function amatiDokumen(peristiwa: { online(): void; offline(): void; terlihat(): void; tersembunyi(): void }) {
  const online = () => peristiwa.online();
  const offline = () => peristiwa.offline();
  const visibilitas = () => (document.hidden ? peristiwa.tersembunyi() : peristiwa.terlihat());
  window.addEventListener("online", online);
  window.addEventListener("offline", offline);
  document.addEventListener("visibilitychange", visibilitas);
  return () => {
    window.removeEventListener("online", online);
    window.removeEventListener("offline", offline);
    document.removeEventListener("visibilitychange", visibilitas);
  };
}

export function buatMesin(klien: SupabaseClient, konfigurasi: Konfigurasi) {
  const monitor = new MonitorKoneksi({
    probe: () => probeKesehatan(konfigurasi.supabaseUrl, konfigurasi.supabaseAnonKey),
    pewaktu: pewaktuBrowser,
    luar: () => ({ online: navigator.onLine, desktop: diDesktop(), ...keadaanRealtime(klien) }),
    tersembunyi: () => document.hidden,
    dengar: amatiDokumen,
  });
  const mesin = new MesinSinkron({
    backend: backendSupabase(klien),
    antrean: diDesktop() ? antreanHost : undefined,
    lokal: { baca: bacaLokal, tulis: tulisLokal },
    pewaktu: pewaktuBrowser,
    online: () => navigator.onLine,
    warnaMonitor: () => monitor.status().warna,
    tungguSesi: () => klien.auth.getSession(),
    amatiTerlihat: (f) => {
      const saatTerlihat = () => !document.hidden && f();
      document.addEventListener("visibilitychange", saatTerlihat);
      return () => document.removeEventListener("visibilitychange", saatTerlihat);
    },
  });
  return { mesin, monitor };
}

export function CloudProvider(props: {
  klien: SupabaseClient;
  konfigurasi: Konfigurasi;
  /** The current company and the user's standing in it; absent until the user belongs to a company. */
  keanggotaan?: Keanggotaan;
  /** Engine and monitor made elsewhere (tests); by default made from the client and configuration. */
  bagian?: { mesin: MesinSinkron; monitor: MonitorKoneksi };
  children: ReactNode;
}) {
  const { klien, konfigurasi, keanggotaan } = props;
  const [{ mesin, monitor }] = useState(() => props.bagian ?? buatMesin(klien, konfigurasi));
  const [keadaan, setKeadaan] = useState<KeadaanMesin>(() => mesin.keadaan());
  const [tertunda, setTertunda] = useState(() => statusTertunda() as StatusTertunda<OperasiTertunda>);
  const [akun, setAkun] = useState<string | undefined>(undefined);

  useEffect(() => mesin.amati(setKeadaan), [mesin]);
  useEffect(() => amatiTertunda((s) => setTertunda(s as StatusTertunda<OperasiTertunda>)), []);
  useEffect(() => {
    let aktif = true;
    void klien.auth.getSession().then(({ data }) => aktif && setAkun(data.session?.user.id));
    const { data } = klien.auth.onAuthStateChange((_peristiwa, sesi) => setAkun(sesi?.user.id));
    return () => {
      aktif = false;
      data.subscription.unsubscribe();
    };
  }, [klien]);

  const pid = keanggotaan?.perusahaanId;
  useEffect(() => mesin.atur({ akun, pid }), [mesin, akun, pid]);

  const nilai = useMemo<NilaiCloud>(() => {
    const akses: Akses = { ...keanggotaan, uid: akun };
    const dipegang = keadaan.pid === pid && pid !== undefined;
    const pandangan = bangunPandangan(dipegang ? keadaan.semua : KOSONG, akses);
    return {
      ...pandangan,
      akun,
      memuatData: keadaan.memuat && !dipegang,
      galatData: keadaan.galatData,
      muatUlang: () => mesin.muatUlang(),
      simpan: (tabel, rekaman, jenis) => mesin.simpan(tabel, rekaman, jenis),
      hapus: (tabel, id, jenis) => mesin.hapus(tabel, id, jenis),
      penandaBaru: (cabangId) => penandaBaru(akses, cabangId),
      tertunda,
      buang: (no) => mesin.buang(no),
      monitor,
    };
  }, [keadaan, keanggotaan, akun, pid, mesin, monitor, tertunda]);

  return (
    <Konteks.Provider value={nilai}>
      <PemberitahuanProvider>{props.children}</PemberitahuanProvider>
    </Konteks.Provider>
  );
}

export function useCloud(): NilaiCloud {
  const nilai = useContext(Konteks);
  if (!nilai) throw new Error("useCloud harus di dalam CloudProvider");
  return nilai;
}

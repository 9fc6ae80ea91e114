// Holds the session, the membership with its branch and rights, the sync engine and the connection
// monitor for the whole application, and gives screens all of it through useCloud.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import type { Session, SupabaseClient } from "@supabase/supabase-js";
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
import { asalPublik } from "../bridge/asalPublik";
import { bacaLokal, tulisLokal } from "../bridge/lokal";
import { operasiAkun, type OperasiAkun } from "./akun/operasiAkun";
import { denganCermin, gantiPemilikSetelan, KUNCI_PERNAH_MASUK } from "./akun/setelanPerangkat";
import { useSesi } from "./akun/useSesi";
import { backendOrganisasi } from "./organisasi/backendOrganisasi";
import { tentukanCabang, type Cabang } from "./organisasi/cabangAktif";
import { boleh, type Pengguna } from "./organisasi/hak";
import { penggunaDari, type Keanggotaan } from "./organisasi/keanggotaan";
import type { BuatPerusahaan, PortOrganisasi } from "./organisasi/port";
import { useOrganisasi } from "./organisasi/useOrganisasi";
import { wajibGantiSandi } from "./tim/sandiAwal";
import { backendSupabase, keadaanRealtime } from "./backendSupabase";
import type { Konfigurasi } from "./konfigurasi";
import { MesinSinkron, type KeadaanMesin } from "./mesinSinkron";
import { MonitorKoneksi } from "./monitorKoneksi";
import type { OperasiTertunda } from "./operasi";
import { bangunPandangan, penandaBaru, type Akses, type Pandangan } from "./pandangan";
import { PemberitahuanProvider } from "./PemberitahuanProvider";
import { akhiriPasanganSaatKeluar } from "../photos/kamera/keluarKamera";
import { saluranSupabase } from "../photos/kamera/saluran";
import { KUNCI_TAHAN } from "../measure/kalkulator/simpanan";
import { pewaktuBrowser } from "./pewaktuBrowser";
import type { PortAntrean } from "./port";
import { snapshotKosong } from "./snapshot";
import { probeKesehatan } from "./probeKesehatan";
import type { Rekaman } from "./tabel";

export type CakupanKeluar = "local" | "others";

export interface NilaiCloud extends Pandangan {
  /** The backend address is configured; the provider only ever runs with one. */
  siap: true;
  /** The signed-in user's id. */
  akun?: string;
  sesi?: Session;
  /** The sign-in state is still being read at start. */
  memuat: boolean;
  /** The user came through a password-reset link and must set a new password. */
  pemulihanSandi: boolean;
  galatTautan?: string;
  masuk: OperasiAkun["masuk"];
  daftar: OperasiAkun["daftar"];
  verifikasiDaftar: OperasiAkun["verifikasiDaftar"];
  kirimUlangVerifikasi: OperasiAkun["kirimUlangVerifikasi"];
  lupaSandi: OperasiAkun["lupaSandi"];
  resetSandi: OperasiAkun["resetSandi"];
  simpanSandiBaru(sandi: string): Promise<void>;
  /** Signs out here ("local", the default: clears membership and snapshot) or on every other device. */
  keluar(cakupan?: CakupanKeluar): Promise<void>;
  /** The account operations outside the sign-in screen (password change, QR sign-in). */
  operasiAkun: OperasiAkun;
  /** Bumped when another account's device settings were put in place: screens read theirs again. */
  versiSetelan: number;
  keanggotaan?: Keanggotaan;
  memuatTim: boolean;
  cabang: Cabang[];
  cabangAktif: string;
  cabangTerkunci: boolean;
  pilihCabang(id: string): void;
  pengguna: Pengguna;
  boleh(kunci: string): boolean;
  buatPerusahaan(isi: BuatPerusahaan): Promise<void>;
  gabung(kode: string, namaSaya: string): Promise<void>;
  muatUlangTim(): Promise<void>;
  /** Company and branch calls for the owner's dialogs and the start-up gate. */
  organisasi: PortOrganisasi;
  klien: SupabaseClient;
  /** The backend address and key, for the temporary client that signs staff accounts up. */
  konfigurasi: Konfigurasi;
  memuatData: boolean;
  /**
   * The company's snapshot is in hand (read at least once for this account and company). Until then, and
   * after a switch of account or company, a record missing from it may only not be read yet.
   */
  dataSiap: boolean;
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

const lokalHost = { baca: bacaLokal, tulis: tulisLokal };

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
    lokal: lokalHost,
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

const online = () => navigator.onLine;

export function CloudProvider(props: {
  klien: SupabaseClient;
  konfigurasi: Konfigurasi;
  /** Engine and monitor made elsewhere (tests); by default made from the client and configuration. */
  bagian?: { mesin: MesinSinkron; monitor: MonitorKoneksi };
  /** Company and branch calls made elsewhere (tests); by default over the client. */
  organisasi?: PortOrganisasi;
  children: ReactNode;
}) {
  const { klien, konfigurasi } = props;
  const [{ mesin, monitor }] = useState(() => props.bagian ?? buatMesin(klien, konfigurasi));
  const [port] = useState(() => props.organisasi ?? backendOrganisasi(klien));
  const [desktop] = useState(diDesktop);
  const [ops] = useState(() => operasiAkun(klien, asalPublik));
  const [keadaan, setKeadaan] = useState<KeadaanMesin>(() => mesin.keadaan());
  const [tertunda, setTertunda] = useState(() => statusTertunda() as StatusTertunda<OperasiTertunda>);
  const [pilihan, setPilihan] = useState("");
  const [versiSetelan, setVersiSetelan] = useState(0);

  const sesi = useSesi(klien, { desktop, pewaktu: pewaktuBrowser, simpanan: localStorage });
  const akun = sesi.memuat ? undefined : sesi.sesi?.user.id;
  const org = useOrganisasi(akun, { port, lokal: desktop ? lokalHost : undefined, online });
  const { keanggotaan, cabang } = org;

  useEffect(() => mesin.amati(setKeadaan), [mesin]);
  useEffect(() => amatiTertunda((s) => setTertunda(s as StatusTertunda<OperasiTertunda>)), []);
  useEffect(() => {
    try {
      if (akun) localStorage.setItem(KUNCI_PERNAH_MASUK, "1");
    } catch {
      // A blocked storage only means the first-visit panel shows again.
    }
  }, [akun]);
  useEffect(() => {
    if (sesi.memuat) return;
    // The storage is the outside system here; the bump tells mounted screens to read their settings again.
    const simpanan = desktop ? denganCermin(localStorage, KUNCI_TAHAN, (k, v) => void tulisLokal(k, v)) : localStorage;
    // eslint-disable-next-line react-hooks/set-state-in-effect
    if (gantiPemilikSetelan(simpanan, akun)) setVersiSetelan((v) => v + 1);
  }, [sesi.memuat, akun, desktop]);

  const pid = keanggotaan?.perusahaan.id;
  useEffect(() => mesin.atur({ akun, pid }), [mesin, akun, pid]);

  const { aturPemulihan } = sesi;
  const keluar = useCallback(
    async (cakupan: CakupanKeluar = "local") => {
      if (cakupan === "others") return ops.keluarPerangkatLain();
      // A phone paired to this account stops sending here the moment its user signs out.
      await akhiriPasanganSaatKeluar(localStorage, saluranSupabase(klien), pewaktuBrowser);
      const { error } = await klien.auth.signOut({ scope: "local" });
      aturPemulihan(false);
      if (error) throw error;
    },
    [klien, ops, aturPemulihan],
  );

  const nilai = useMemo<NilaiCloud>(() => {
    const pilihanCabang = tentukanCabang(keanggotaan, cabang, pilihan);
    const pengguna = penggunaDari(akun, keanggotaan);
    const akses: Akses = { ...pengguna, cabangAktif: pilihanCabang.cabangAktif, cabangUtama: cabang[0]?.id };
    const dipegang = keadaan.pid === pid && pid !== undefined;
    const pandangan = bangunPandangan(dipegang ? keadaan.semua : KOSONG, akses);
    const muatUlangTim = org.muatUlangTim;
    const sandiAwal = wajibGantiSandi(sesi.sesi?.user.user_metadata);
    return {
      ...pandangan,
      siap: true,
      akun,
      sesi: sesi.sesi,
      memuat: sesi.memuat,
      pemulihanSandi: sesi.pemulihanSandi || sandiAwal,
      galatTautan: sesi.galatTautan,
      masuk: ops.masuk,
      daftar: ops.daftar,
      verifikasiDaftar: ops.verifikasiDaftar,
      kirimUlangVerifikasi: ops.kirimUlangVerifikasi,
      lupaSandi: ops.lupaSandi,
      resetSandi: ops.resetSandi,
      simpanSandiBaru: async (sandi) => {
        await ops.ubahSandi(sandi);
        if (sandiAwal) {
          const { error } = await klien.auth.updateUser({ data: { sandi_awal: false } });
          if (error) throw error;
        }
        aturPemulihan(false);
      },
      keluar,
      operasiAkun: ops,
      versiSetelan,
      keanggotaan,
      memuatTim: org.memuatTim,
      cabang,
      ...pilihanCabang,
      pilihCabang: setPilihan,
      pengguna,
      boleh: (kunci) => boleh(pengguna, kunci),
      buatPerusahaan: async (isi) => {
        await port.buatPerusahaan(isi);
        await muatUlangTim();
      },
      gabung: async (kode, namaSaya) => {
        await port.gabung(kode, namaSaya);
        await muatUlangTim();
      },
      muatUlangTim,
      organisasi: port,
      klien,
      konfigurasi,
      memuatData: keadaan.memuat && !dipegang,
      dataSiap: dipegang,
      galatData: keadaan.galatData,
      muatUlang: () => mesin.muatUlang(),
      simpan: (tabel, rekaman, jenis) => mesin.simpan(tabel, rekaman, jenis),
      hapus: (tabel, id, jenis) => mesin.hapus(tabel, id, jenis),
      penandaBaru: (cabangId) => penandaBaru(akses, cabangId),
      tertunda,
      buang: (no) => mesin.buang(no),
      monitor,
    };
  }, [keadaan, keanggotaan, cabang, pilihan, akun, pid, mesin, monitor, tertunda, sesi, ops, keluar, aturPemulihan, versiSetelan, org, port, klien, konfigurasi]);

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

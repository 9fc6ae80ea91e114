// The provider's parts for component tests: a desktop host, an engine on a fake clock and backend, a
// monitor, an organisation port with one owner, and a signed-in auth client.
import type { SupabaseClient } from "@supabase/supabase-js";
import { daftarAntrean, selesaiAntrean, tambahAntrean, tandaiGagal } from "../../bridge/antrean";
import { pasangHostPalsu } from "../../bridge/uji/hostPalsu";
import { MesinSinkron } from "../mesinSinkron";
import { MonitorKoneksi } from "../monitorKoneksi";
import { OrganisasiPalsu } from "../organisasi/uji/organisasiPalsu";
import type { PortAntrean } from "../port";
import { BackendPalsu, JamPalsu, LokalPalsu } from "./palsu";

export const U = "user-1";
export const P = "perusahaan-1";

export const klienPalsu = {
  auth: {
    getSession: async () => ({ data: { session: { user: { id: U } } } }),
    onAuthStateChange: () => ({ data: { subscription: { unsubscribe: () => undefined } } }),
  },
} as unknown as SupabaseClient;

export function organisasi() {
  const o = new OrganisasiPalsu();
  o.anggotaDari.set(U, {
    peran: "pemilik",
    perusahaan: { id: P, nama: "UD Uji", cabang: "", provinsi: "", kabupaten: "", alamat: "", petugas_lihat_semua: false },
  });
  o.cabangDari.set(P, [{ id: "A", nama: "Utama", alamat: "" }]);
  return o;
}

const antreanHost: PortAntrean = { daftar: daftarAntrean, tambah: tambahAntrean, selesai: selesaiAntrean, gagal: tandaiGagal };

export function siapkan() {
  const host = pasangHostPalsu();
  const jam = new JamPalsu();
  const backend = new BackendPalsu();
  const dunia = { online: true, probe: [] as (number | null)[] };
  backend.sebelum = () => {
    if (!dunia.online) throw new TypeError("Failed to fetch");
  };
  const monitor = new MonitorKoneksi({
    probe: async () => {
      const h = dunia.probe.length > 0 ? dunia.probe.shift()! : 20;
      if (h === null) throw new Error("Failed to fetch");
      return h;
    },
    pewaktu: jam,
    luar: () => ({ online: dunia.online, desktop: true, adaSaluran: false, realtimeTersambung: false }),
    tersembunyi: () => false,
    dengar: () => () => undefined,
  });
  const mesin = new MesinSinkron({
    backend,
    antrean: antreanHost,
    lokal: new LokalPalsu(),
    pewaktu: jam,
    online: () => dunia.online,
    warnaMonitor: () => monitor.status().warna,
    tungguSesi: async () => undefined,
    amatiTerlihat: () => () => undefined,
  });
  return { host, jam, backend, dunia, monitor, mesin };
}


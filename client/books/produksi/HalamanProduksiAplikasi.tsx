// The sawmill page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import { bacaProfilUsaha } from "../../cloud/organisasi/modul";
import type { Rekaman } from "../../cloud/tabel";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import type { EntriKas } from "../booking/kas";
import { HalamanProduksi, type DataProduksi } from "./HalamanProduksi";
import type { PortProduksi } from "./simpanProduksi";

function nama(daftar: readonly Rekaman[]): string[] {
  return [...new Set(daftar.map((r) => (typeof r.nama === "string" ? r.nama.trim() : "")).filter(Boolean))];
}

/** What both production pages read of the company's data. */
export function useDataProduksi(): DataProduksi {
  const cloud = useCloud();
  const k = cloud.keanggotaan;
  const port: PortProduksi = {
    simpan: (tabel, r) => cloud.simpan(tabel, r as Rekaman),
    hapus: (tabel, id) => cloud.hapus(tabel, id),
    penandaBaru: cloud.penandaBaru,
  };
  return {
    produksi: cloud.data.produksi,
    riwayat: cloud.data.riwayat,
    koreksiStok: cloud.koreksiStok,
    kas: cloud.data.kas as unknown as EntriKas[],
    tabBalok: cloud.data.master.balok,
    karyawan: nama(cloud.semua.master.karyawan),
    pembeli: nama(cloud.semua.master.buyer),
    unitSawmill: bacaProfilUsaha(localStorage)?.unitSawmill ?? 1,
    desimal: usePengaturanDokumen().desimal,
    bolehUbah: cloud.boleh("stok"),
    bolehHapus: cloud.boleh("stok") && (k?.peran === "pemilik" || k?.kepala === true),
    port,
  };
}

export function HalamanProduksiAplikasi() {
  return <HalamanProduksi {...useDataProduksi()} />;
}

// The start-up gate: what a user sees before the application, in this order — the sign-in screen, the
// new-password screen, the wait for the membership, the no-company screen — and then the application.
import type { ReactNode } from "react";
import { pilihLayar } from "./akun/gerbang";
import { LayarMasuk } from "./akun/LayarMasuk";
import { LayarSandiBaru } from "./akun/LayarSandiBaru";
import { useCloud } from "./CloudProvider";
import { LayarTanpaUsaha } from "./organisasi/LayarTanpaUsaha";
import { useAdminPlatform } from "./organisasi/useAdminPlatform";
import "./akun/akun.css";

export const PESAN_BELUM_DIKONFIGURASI =
  "Konfigurasi Supabase belum diisi. Salin .env.example menjadi .env.local lalu isi URL & kunci publik.";

function Tunggu(props: { teks: string }) {
  return (
    <div className="akun-layar" role="status" aria-busy="true">
      <p>{props.teks}</p>
    </div>
  );
}

export function GerbangMulai(props: { children: ReactNode; konsolAdmin?: ReactNode }) {
  const cloud = useCloud();
  const tanpaUsaha = !cloud.memuat && cloud.sesi !== undefined && !cloud.pemulihanSandi && !cloud.memuatTim && !cloud.keanggotaan;
  const adminPlatform = useAdminPlatform(tanpaUsaha);
  const layar = pilihLayar({
    memuat: cloud.memuat,
    adaSesi: cloud.sesi !== undefined,
    pemulihanSandi: cloud.pemulihanSandi,
    memuatTim: cloud.memuatTim,
    adaPerusahaan: cloud.keanggotaan !== undefined,
    adminPlatform,
  });
  switch (layar) {
    case "memuat":
      return <Tunggu teks="Memuat…" />;
    case "masuk":
      return <LayarMasuk />;
    case "sandi-baru":
      return <LayarSandiBaru />;
    case "memuat-usaha":
      return <Tunggu teks="Memuat data usaha…" />;
    case "periksa-admin":
      return <Tunggu teks="Memeriksa akses…" />;
    case "admin":
      return <>{props.konsolAdmin ?? <LayarTanpaUsaha />}</>;
    case "tanpa-usaha":
      return <LayarTanpaUsaha />;
    default:
      return <>{props.children}</>;
  }
}

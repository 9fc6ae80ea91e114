// The organisation port over supabase-js.
import type { SupabaseClient } from "@supabase/supabase-js";
import { GalatBackend, pastikanBerubah, tabelTidakAda } from "../galat";
import type { Cabang } from "./cabangAktif";
import type { BarisAnggota } from "./keanggotaan";
import type { PortOrganisasi } from "./port";

interface Jawaban<T> {
  data: T | null;
  error: { message: string; code?: string; details?: string | null; hint?: string | null } | null;
  status: number;
  count?: number | null;
}

function hasil<T>(j: Jawaban<T>): T | null {
  if (j.error) throw new GalatBackend(j.error, j.status);
  return j.data;
}

const PERUSAHAAN = "perusahaan:perusahaan_id (id, nama, cabang, provinsi, kabupaten, alamat, petugas_lihat_semua)";

export const PESAN_LOGO_BELUM_SIAP =
  "Penyimpanan logo belum siap di server. Jalankan logo-usaha-1.0.95.sql di Supabase dulu.";

/** The logo column is missing: the usual missing-table codes, and a schema cache that lacks it. */
export function logoTidakAda(galat: unknown): boolean {
  return tabelTidakAda(galat) || (galat instanceof GalatBackend && galat.code === "PGRST205");
}

export function backendOrganisasi(klien: SupabaseClient): PortOrganisasi {
  const anggotaDengan = async (uid: string, kolom: string) =>
    hasil(
      (await klien
        .from("anggota")
        .select(`${kolom}, ${PERUSAHAAN}`)
        .eq("user_id", uid)
        .order("bergabung", { ascending: true })
        .limit(1)) as Jawaban<BarisAnggota[]>,
    );

  return {
    async anggota(uid) {
      try {
        return (await anggotaDengan(uid, "peran, bergabung, cabang_id, kepala_cabang, akses"))?.[0];
      } catch (galat) {
        if (!tabelTidakAda(galat)) throw galat;
        return (await anggotaDengan(uid, "peran, bergabung"))?.[0];
      }
    },

    async cabang(pid) {
      const j = await klien
        .from("cabang")
        .select("id, nama, alamat")
        .eq("perusahaan_id", pid)
        .order("dibuat", { ascending: true })
        .order("id", { ascending: true });
      return (hasil(j as Jawaban<Cabang[]>) ?? []) as Cabang[];
    },

    async buatPerusahaan(isi) {
      hasil(
        await klien.rpc("buat_perusahaan", {
          p_nama: isi.nama.trim(),
          p_nama_saya: isi.namaSaya.trim(),
          p_cabang: "",
          p_provinsi: isi.provinsi,
          p_kabupaten: isi.kabupaten.trim(),
          p_alamat: isi.alamat.trim(),
        }),
      );
    },

    async gabung(kode, namaSaya) {
      hasil(await klien.rpc("gabung_dengan_kode", { p_kode: kode.trim().toUpperCase(), p_nama_saya: namaSaya.trim() }));
    },

    async ubahPerusahaan(pid, isi) {
      hasil(
        await klien
          .from("perusahaan")
          .update({ nama: isi.nama.trim(), provinsi: isi.provinsi.trim(), kabupaten: isi.kabupaten.trim(), alamat: isi.alamat.trim() })
          .eq("id", pid),
      );
    },

    async bacaLogo(pid) {
      const j = await klien.from("perusahaan").select("logo").eq("id", pid).maybeSingle();
      return (hasil(j as Jawaban<{ logo: string | null }>)?.logo ?? "") as string;
    },

    async ubahLogo(pid, logo) {
      try {
        hasil(await klien.from("perusahaan").update({ logo }).eq("id", pid));
      } catch (galat) {
        if (logoTidakAda(galat)) throw new Error(PESAN_LOGO_BELUM_SIAP, { cause: galat });
        throw galat;
      }
    },

    async tambahCabang(pid, isi) {
      hasil(await klien.from("cabang").insert({ perusahaan_id: pid, nama: isi.nama.trim(), alamat: isi.alamat.trim() }));
    },

    async ubahCabang(id, isi) {
      // A branch deleted a moment earlier on another device matches no row; that is no save.
      const j = (await klien
        .from("cabang")
        .update({ nama: isi.nama.trim(), alamat: isi.alamat.trim() }, { count: "exact" })
        .eq("id", id)) as Jawaban<null>;
      hasil(j);
      pastikanBerubah({ count: j.count ?? null });
    },

    async hapusCabang(id) {
      const j = await klien.from("cabang").delete().eq("id", id).select("id");
      return ((hasil(j as Jawaban<{ id: string }[]>) ?? []) as { id: string }[]).map((b) => b.id);
    },

    async hitungPemakaian(tabel, cabangId) {
      const j = (await klien
        .from(tabel)
        .select("id", { count: "exact", head: true })
        .eq("cabang_id", cabangId)
        .is("dihapus", null)) as Jawaban<null>;
      hasil(j);
      return j.count ?? 0;
    },

    async adminPlatform() {
      const j = await klien.rpc("saya_admin_platform");
      return !j.error && j.data === true;
    },

    langgan(pid, uid, cabangBerubah, anggotaBerubah) {
      const saluran = klien
        .channel(`web-cabang-${pid}`)
        .on("postgres_changes", { event: "*", schema: "public", table: "cabang", filter: `perusahaan_id=eq.${pid}` }, cabangBerubah)
        .on("postgres_changes", { event: "UPDATE", schema: "public", table: "anggota", filter: `user_id=eq.${uid}` }, anggotaBerubah)
        .subscribe();
      return () => void klien.removeChannel(saluran);
    },
  };
}

// The team port over supabase-js. Account sign-ups for staff go through a temporary client of their
// own, so the owner's session is never touched.
import type { SupabaseClient } from "@supabase/supabase-js";
import { sudahTerdaftar } from "../akun/operasiAkun";
import { GalatBackend, pastikanBerubah, tabelTidakAda } from "../galat";
import { idMenunggu, type AnggotaTim } from "./anggota";
import { bacaIdentitas, type Identitas } from "./identitas";
import type { PortTim } from "./port";

export const ALAMAT_VERIFIKASI = "rimbawan://verifikasi";

interface Jawaban<T> {
  data: T | null;
  count?: number | null;
  error: { message: string; code?: string; details?: string | null; hint?: string | null } | null;
  status: number;
}

function hasil<T>(j: Jawaban<T>): T | null {
  if (j.error) throw new GalatBackend(j.error, j.status);
  return j.data;
}

/** A change of one row that must have found it. */
function berubah(j: Jawaban<null>): void {
  hasil(j);
  pastikanBerubah({ count: j.count ?? null });
}

/** Columns or tables this backend lacks, a stale schema cache included. */
export function belumAda(galat: unknown): boolean {
  return tabelTidakAda(galat) || (galat instanceof GalatBackend && galat.code === "PGRST205");
}

const KOLOM = "user_id, peran, nama, email, bergabung, cabang_id, kepala_cabang, akses";

export function backendTim(klien: SupabaseClient, klienSementara: () => SupabaseClient): PortTim {
  const rpc = async (fungsi: string, args: Record<string, unknown>) => hasil((await klien.rpc(fungsi, args)) as Jawaban<unknown>);
  const daftarAnggota = async (pid: string, kolom: string) =>
    (hasil(
      (await klien.from("anggota").select(kolom).eq("perusahaan_id", pid).order("bergabung", { ascending: true })) as Jawaban<AnggotaTim[]>,
    ) ?? []) as AnggotaTim[];

  return {
    async anggota(pid) {
      try {
        return await daftarAnggota(pid, `${KOLOM}, no_karyawan, jabatan`);
      } catch (galat) {
        if (!belumAda(galat)) throw galat;
        return daftarAnggota(pid, KOLOM);
      }
    },

    async identitas(pid) {
      const j = (await klien.from("identitas_anggota").select("user_id, data").eq("perusahaan_id", pid)) as Jawaban<
        { user_id: string; data: unknown }[]
      >;
      if (j.error) return new Map();
      return new Map((j.data ?? []).map((b) => [b.user_id, bacaIdentitas(b.data)]));
    },

    async menunggu(pid) {
      const j = (await klien.rpc("anggota_menunggu_verifikasi", { pid })) as Jawaban<unknown>;
      return j.error ? new Set() : idMenunggu(j.data);
    },

    async buatUndangan(pid) {
      return String(await rpc("buat_undangan", { p_perusahaan: pid }));
    },

    async aturLihatSemua(pid, boleh) {
      berubah((await klien.from("perusahaan").update({ petugas_lihat_semua: boleh }, { count: "exact" }).eq("id", pid)) as Jawaban<null>);
    },

    async ubahAnggota(pid, uid, ubahan) {
      berubah((await klien.from("anggota").update(ubahan, { count: "exact" }).eq("perusahaan_id", pid).eq("user_id", uid)) as Jawaban<null>);
    },

    async keluarkan(pid, uid) {
      berubah((await klien.from("anggota").delete({ count: "exact" }).eq("perusahaan_id", pid).eq("user_id", uid)) as Jawaban<null>);
    },

    async aturKaryawan(pid, uid, no, jabatan) {
      await rpc("atur_karyawan", { pid, p_user: uid, p_no: no.trim(), p_jabatan: jabatan.trim() });
    },

    async identitasSaya(pid, uid) {
      try {
        const a = hasil(
          (await klien.from("anggota").select("nama, no_karyawan, jabatan").eq("perusahaan_id", pid).eq("user_id", uid).maybeSingle()) as Jawaban<{
            nama: string;
            no_karyawan: string | null;
            jabatan: string | null;
          }>,
        );
        const i = hasil(
          (await klien.from("identitas_anggota").select("data").eq("perusahaan_id", pid).eq("user_id", uid).maybeSingle()) as Jawaban<{
            data: unknown;
          }>,
        );
        return { nama: a?.nama ?? "", noKaryawan: a?.no_karyawan ?? "", jabatan: a?.jabatan ?? "", identitas: bacaIdentitas(i?.data) };
      } catch (galat) {
        if (belumAda(galat)) return undefined;
        throw galat;
      }
    },

    async simpanIdentitasSaya(pid, nama, identitas: Identitas) {
      await rpc("simpan_identitas_saya", { pid, p_nama: nama.trim(), p_data: identitas });
    },

    async siapkanLangsung(pid, email) {
      await rpc("siapkan_anggota_langsung", { pid, p_email: email });
    },

    async daftarSementara(isi) {
      const sementara = klienSementara();
      const jawab = await sementara.auth.signUp({
        email: isi.email,
        password: isi.sandi,
        options: { data: isi.data, emailRedirectTo: ALAMAT_VERIFIKASI },
      });
      if (sudahTerdaftar(jawab)) return "ada";
      if (jawab.error) throw jawab.error;
      if (jawab.data.session) await sementara.auth.signOut({ scope: "local" }).catch(() => undefined);
      return "baru";
    },

    async tambahLangsung(pid, isi) {
      await rpc("tambah_anggota_langsung", { pid, p_email: isi.email, p_nama: isi.nama, p_jabatan: isi.jabatan, p_cabang: isi.cabang });
    },

    async batalkanLangsung(pid, uid) {
      await rpc("batalkan_anggota_langsung", { pid, p_user: uid });
    },

    async kirimUlangVerifikasi(email) {
      const { error } = await klien.auth.resend({ type: "signup", email, options: { emailRedirectTo: ALAMAT_VERIFIKASI } });
      if (error) throw error;
    },
  };
}

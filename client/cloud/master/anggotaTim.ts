// The company's team members as master data needs them: names and titles for the employees tab and the
// pickers, e-mails for the staff e-mail rule. Kept per company for the page's life and read anew on each use.
import { useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import type { AnggotaTim } from "./rekamanMaster";

export async function readTeam(klien: SupabaseClient, pid: string): Promise<AnggotaTim[]> {
  const { data, error } = await klien.from("anggota").select("nama, email, jabatan").eq("perusahaan_id", pid);
  if (error) throw error;
  return ((data ?? []) as { nama: string | null; email: string | null; jabatan: string | null }[]).map((a) => {
    const anggota: AnggotaTim = { nama: a.nama ?? "" };
    if (a.email) anggota.email = a.email;
    if (a.jabatan) anggota.jabatan = a.jabatan;
    return anggota;
  });
}

const simpanan = new Map<string, AnggotaTim[]>();

/** The last team read for the company at once, then a fresh read; a failed read keeps what was there. */
export function useTeam(baca: ((pid: string) => Promise<AnggotaTim[]>) | undefined, pid: string | undefined): AnggotaTim[] {
  const [tim, setTim] = useState<{ pid?: string; daftar: AnggotaTim[] }>({ daftar: [] });
  useEffect(() => {
    if (!pid || !baca) return;
    let aktif = true;
    baca(pid).then(
      (daftar) => {
        simpanan.set(pid, daftar);
        if (aktif) setTim({ pid, daftar });
      },
      () => undefined,
    );
    return () => {
      aktif = false;
    };
  }, [baca, pid]);
  if (!pid) return [];
  return tim.pid === pid ? tim.daftar : (simpanan.get(pid) ?? []);
}

// The signed-in member's notifications in the current company: loaded at start, on every change the
// realtime channel reports and once a minute, so a missed event is caught up. Marks show at once and
// are put right by the next load when the backend refuses them.
import type { SupabaseClient } from "@supabase/supabase-js";
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useCloud } from "../CloudProvider";
import { GalatBackend } from "../galat";
import { KOLOM_NOTIFIKASI, type Notifikasi } from "./notifikasi";

const JEDA_MUAT_MS = 60_000;
const BATAS = 100;

export interface NilaiNotifikasi {
  /** Signed in with a company: the list is live. */
  aktif: boolean;
  /** Newest first, at most 100. */
  daftar: Notifikasi[];
  belum: number;
  muat(): Promise<void>;
  baca(id?: number): Promise<void>;
  hapus(id: number): Promise<void>;
  hapusDibaca(): Promise<void>;
}

const Konteks = createContext<NilaiNotifikasi | null>(null);

function periksa(j: { error: { message: string; code?: string } | null; status: number }) {
  if (j.error) throw new GalatBackend(j.error, j.status);
}

export function NotifikasiProvider(props: { children: ReactNode }) {
  const { klien, akun, keanggotaan } = useCloud();
  const pid = keanggotaan?.perusahaan.id;
  const nilai = useNotifikasiDari(klien, akun, pid);
  return <Konteks.Provider value={nilai}>{props.children}</Konteks.Provider>;
}

function useNotifikasiDari(klien: SupabaseClient, uid: string | undefined, pid: string | undefined): NilaiNotifikasi {
  // The list belongs to one account and company; another's shows empty until its own load.
  const kunci = `${uid}|${pid}`;
  const [isi, setIsi] = useState<{ kunci: string; daftar: Notifikasi[] }>({ kunci, daftar: [] });
  const daftar = useMemo(() => (isi.kunci === kunci ? isi.daftar : []), [isi, kunci]);
  const setDaftar = useCallback(
    (ubah: Notifikasi[] | ((d: Notifikasi[]) => Notifikasi[])) =>
      setIsi((s) => ({ kunci, daftar: typeof ubah === "function" ? ubah(s.kunci === kunci ? s.daftar : []) : ubah })),
    [kunci],
  );
  const aktif = uid !== undefined && pid !== undefined;
  const generasi = useRef(0);

  const muat = useCallback(async () => {
    if (!aktif) return;
    const ke = ++generasi.current;
    const j = await klien
      .from("notifikasi")
      .select(KOLOM_NOTIFIKASI)
      .eq("perusahaan_id", pid)
      .order("dibuat", { ascending: false })
      .order("id", { ascending: false })
      .limit(BATAS);
    // A missing table (an older backend) leaves the list empty rather than failing the frame.
    if (!j.error && ke === generasi.current) setDaftar((j.data ?? []) as Notifikasi[]);
  }, [klien, aktif, pid, setDaftar]);

  useEffect(() => {
    if (!aktif) return;
    void muat();
    const saluran = klien
      .channel(`web-notif-${uid}`)
      .on("postgres_changes", { event: "*", schema: "public", table: "notifikasi", filter: `penerima=eq.${uid}` }, () => void muat())
      .subscribe();
    const jeda = setInterval(() => void muat(), JEDA_MUAT_MS);
    return () => {
      clearInterval(jeda);
      void klien.removeChannel(saluran);
    };
  }, [klien, aktif, uid, muat]);

  // Marks show at once; rows are dropped only once the backend deleted them, so a delete that never
  // arrived leaves them listed. Either way the next load agrees with the backend.
  const ubahLalu = useCallback(
    async (
      lokalDulu: boolean,
      ubah: (d: Notifikasi[]) => Notifikasi[],
      kirim: () => PromiseLike<{ error: { message: string } | null; status: number }>,
    ) => {
      generasi.current++;
      if (lokalDulu) setDaftar(ubah);
      try {
        periksa(await kirim());
        if (!lokalDulu) {
          generasi.current++;
          setDaftar(ubah);
        }
      } finally {
        // Not awaited: a failure is told at once, not after the reload's own retries.
        void muat();
      }
    },
    [muat, setDaftar],
  );

  return useMemo(() => {
    const sekarang = () => new Date().toISOString();
    return {
      aktif,
      daftar,
      belum: daftar.filter((n) => n.dibaca === null).length,
      muat,
      baca: (id?: number) =>
        ubahLalu(
          true,
          (d) => d.map((n) => (n.dibaca === null && (id === undefined || n.id === id) ? { ...n, dibaca: sekarang() } : n)),
          () => klien.rpc("baca_notifikasi", { p_id: id ?? null }),
        ),
      hapus: (id: number) =>
        ubahLalu(false, (d) => d.filter((n) => n.id !== id), () => klien.from("notifikasi").delete().eq("id", id)),
      hapusDibaca: () =>
        ubahLalu(
          false,
          (d) => d.filter((n) => n.dibaca === null),
          () => klien.from("notifikasi").delete().eq("perusahaan_id", pid).eq("penerima", uid).not("dibaca", "is", null),
        ),
    };
  }, [aktif, daftar, muat, ubahLalu, klien, pid, uid]);
}

export function useNotifikasi(): NilaiNotifikasi {
  const nilai = useContext(Konteks);
  if (!nilai) throw new Error("useNotifikasi harus di dalam NotifikasiProvider");
  return nilai;
}

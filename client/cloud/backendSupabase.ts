// The engine's backend port over supabase-js: page reads, upserts, the deleting procedure and the
// company's change channels.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";
import { GalatBackend } from "./galat";
import type { PortBackend } from "./port";
import type { BarisTerbaca } from "./tabel";

interface Jawaban<T> {
  data: T | null;
  error: { message: string; code?: string; details?: string | null; hint?: string | null } | null;
  status: number;
}

function hasil<T>({ data, error, status }: Jawaban<T>): T | null {
  if (error) throw new GalatBackend(error, status);
  return data;
}

const SALURAN_DATA = ["jenis_kayu", "master", "rekap", "kas", "utang", "terhapus"];
const SALURAN_SENDIRI = ["upah", "gaji", "produksi"];

export function backendSupabase(klien: SupabaseClient): PortBackend {
  return {
    async bacaHalaman(tabel, kolom, pid, setelah, batas) {
      const kueri = klien.from(tabel).select(kolom).eq("perusahaan_id", pid);
      const jawaban = await (setelah === null ? kueri : kueri.gt("id", setelah)).order("id", { ascending: true }).limit(batas);
      return (hasil(jawaban as Jawaban<BarisTerbaca[]>) ?? []) as BarisTerbaca[];
    },

    async upsert(tabel, baris, sinyal) {
      hasil(await klien.from(tabel).upsert(baris, { onConflict: "perusahaan_id,id" }).abortSignal(sinyal));
    },

    async hapusSinkron(pid, tabel, baris, sinyal) {
      const jawaban = await klien.rpc("hapus_sinkron", { pid, p_tabel: tabel, baris }).abortSignal(sinyal);
      return hasil(jawaban as Jawaban<string[]>);
    },

    langgan(pid, berubah) {
      const filter = `perusahaan_id=eq.${pid}`;
      const ikuti = (saluran: RealtimeChannel, tabel: string) =>
        saluran.on("postgres_changes", { event: "*", schema: "public", table: tabel, filter }, berubah);
      const data = klien.channel(`web-data-${pid}`);
      for (const tabel of SALURAN_DATA) ikuti(data, tabel);
      const semua = [data, ...SALURAN_SENDIRI.map((t) => ikuti(klien.channel(`web-${t}-${pid}`), t))];
      for (const s of semua) s.subscribe();
      return () => {
        for (const s of semua) void klien.removeChannel(s);
      };
    },
  };
}

export function keadaanRealtime(klien: SupabaseClient) {
  return { adaSaluran: klien.getChannels().length > 0, realtimeTersambung: klien.realtime.isConnected() };
}

// The company side of registration in the backend: the form row and the submissions. A backend without
// these tables answers with a text that names the script to run.
import type { SupabaseClient } from "@supabase/supabase-js";
import { pastikanBerubah } from "../galat";
import { BUCKET_PENDAFTARAN } from "./unggahPendaftaran";
import type { DataPendaftaran, FotoPendaftaran } from "./isian";
import { kodeBaru } from "./rute";
import { normalkan, type SetelanForm } from "./setelan";

export const PESAN_BELUM_SIAP =
  "Server belum siap untuk form registrasi supplier. Jalankan supabase/registrasi-supplier-1.0.94.sql di Supabase → SQL Editor.";

export interface FormSupplier {
  kode: string;
  aktif: boolean;
  setelan: SetelanForm;
  diubah: string;
}

export type StatusPendaftaran = "baru" | "disetujui" | "ditolak";

export interface Pendaftaran {
  id: string;
  data: DataPendaftaran;
  foto: FotoPendaftaran[];
  status: StatusPendaftaran;
  catatan: string | null;
  supplier_id: string | null;
  dibuat: string;
  ditinjau: string | null;
}

export function belumSiap(galat: { code?: string; message?: string }): boolean {
  const teks = `${galat.code ?? ""} ${galat.message ?? ""}`.toLowerCase();
  return ["42p01", "42883", "pgrst202", "pgrst205", "pgrst204", "does not exist", "could not find", "schema cache"].some((k) => teks.includes(k));
}

function periksa<T>(jawab: { data: T; error: { code?: string; message?: string } | null }): T {
  if (jawab.error) throw belumSiap(jawab.error) ? new Error(PESAN_BELUM_SIAP) : jawab.error;
  return jawab.data;
}

const KOLOM_FORM = "kode, aktif, setelan, diubah";
const KOLOM_DAFTAR = "id, data, foto, status, catatan, supplier_id, dibuat, ditinjau";

const keForm = (baris: { kode: string; aktif: boolean; setelan: unknown; diubah: string }): FormSupplier => ({
  ...baris,
  setelan: normalkan(baris.setelan).setelan,
});

/** Reads tolerate rows without their data or photo parts. */
const kePendaftaran = (b: Record<string, unknown>): Pendaftaran => {
  const d = (b.data ?? {}) as Partial<DataPendaftaran>;
  return {
    ...(b as unknown as Pendaftaran),
    data: { kolom: d.kolom ?? {}, jawab: d.jawab ?? {}, setuju: d.setuju === true, kodeWilayah: d.kodeWilayah, label: d.label ?? {} },
    foto: Array.isArray(b.foto) ? (b.foto as FotoPendaftaran[]) : [],
  };
};

export function layananForm(klien: SupabaseClient, pid: string) {
  const form = () => klien.from("form_supplier");
  const daftar = () => klien.from("pendaftaran_supplier");
  return {
    async baca(): Promise<FormSupplier | null> {
      const b = periksa(await form().select(KOLOM_FORM).eq("perusahaan_id", pid).maybeSingle());
      return b ? keForm(b) : null;
    },
    async simpan(setelan: SetelanForm, aktif: boolean): Promise<FormSupplier> {
      const b = periksa(
        await form()
          .upsert({ perusahaan_id: pid, setelan, aktif, diubah: new Date().toISOString() }, { onConflict: "perusahaan_id" })
          .select(KOLOM_FORM)
          .single(),
      );
      return keForm(b!);
    },
    async gantiKode(): Promise<FormSupplier> {
      return keForm(periksa(await form().update({ kode: kodeBaru(), diubah: new Date().toISOString() }).eq("perusahaan_id", pid).select(KOLOM_FORM).single())!);
    },
    async daftar(): Promise<Pendaftaran[]> {
      const b = periksa(await daftar().select(KOLOM_DAFTAR).eq("perusahaan_id", pid).order("dibuat", { ascending: false }).limit(300));
      return (b ?? []).map(kePendaftaran);
    },
    async satu(id: string): Promise<Pendaftaran | null> {
      const { data, error } = await daftar().select(KOLOM_DAFTAR).eq("id", id).maybeSingle();
      return error || !data ? null : kePendaftaran(data);
    },
    async hitungBaru(): Promise<number> {
      const { count, error } = await daftar().select("id", { count: "exact", head: true }).eq("perusahaan_id", pid).eq("status", "baru");
      return error ? 0 : (count ?? 0);
    },
    async tinjau(id: string, status: StatusPendaftaran, catatan: string | null, supplierId: string | null, olehId: string): Promise<void> {
      const jawab = await daftar()
        .update(
          { status, catatan: catatan?.trim() || null, supplier_id: supplierId, ditinjau: new Date().toISOString(), ditinjau_oleh: olehId },
          { count: "exact" },
        )
        .eq("id", id);
      periksa(jawab);
      pastikanBerubah(jawab);
    },
    /** Photos first (a failure there is ignored), then the row. */
    async hapus(p: Pendaftaran): Promise<void> {
      const path = p.foto.map((f) => f.path).filter(Boolean);
      if (path.length) await klien.storage.from(BUCKET_PENDAFTARAN).remove(path).catch(() => undefined);
      const jawab = await daftar().delete({ count: "exact" }).eq("id", p.id);
      periksa(jawab);
      pastikanBerubah(jawab);
    },
  };
}

export type LayananForm = ReturnType<typeof layananForm>;

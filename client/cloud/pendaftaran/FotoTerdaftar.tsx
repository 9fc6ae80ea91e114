// Thumbnails of a registration's photos, read from the registration bucket through the shared cache;
// a click shows one large.
import { useCallback, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { CacheFoto } from "../../photos/penyimpananFoto";
import { useUrlFoto } from "../../photos/MiniaturFoto";
import { BUCKET_PENDAFTARAN } from "./unggahPendaftaran";
import type { FotoPendaftaran } from "./isian";

const cache = new WeakMap<SupabaseClient, CacheFoto>();

function cacheDaftar(klien: SupabaseClient): CacheFoto {
  let c = cache.get(klien);
  if (!c) {
    c = new CacheFoto(async (path) => {
      const { data, error } = await klien.storage.from(BUCKET_PENDAFTARAN).download(path);
      if (error || !data) throw error ?? new Error("kosong");
      return data;
    });
    cache.set(klien, c);
  }
  return c;
}

function Miniatur({ f, label, muat, onBuka }: { f: FotoPendaftaran; label: string; muat(p: string): Promise<string | undefined>; onBuka(url: string): void }) {
  const url = useUrlFoto({ id: f.id, dibuat: "", path: f.path }, muat);
  return (
    <figure className="foto-terdaftar">
      <button type="button" className="foto-miniatur" aria-label={`Buka ${label}`} disabled={!url} onClick={() => url && onBuka(url)}>
        {url === null ? <span>Gagal dimuat</span> : url ? <img src={url} alt={label} /> : null}
      </button>
      <figcaption>{label}</figcaption>
    </figure>
  );
}

export function FotoTerdaftar({ klien, foto, label }: { klien: SupabaseClient; foto: readonly FotoPendaftaran[]; label: Record<string, string> }) {
  const [besar, setBesar] = useState<{ url: string; label: string }>();
  const c = cacheDaftar(klien);
  const muat = useCallback((p: string) => c.muat(p), [c]);
  return (
    <div className="petak-foto">
      {foto.map((f) => (
        <Miniatur key={f.path} f={f} label={label[f.id] || "Foto"} muat={muat} onBuka={(url) => setBesar({ url, label: label[f.id] || "Foto" })} />
      ))}
      {besar && (
        <div role="dialog" aria-label="Foto dokumen" className="foto-besar" onClick={() => setBesar(undefined)}>
          <h3>Foto dokumen</h3>
          <img src={besar.url} alt={besar.label} />
        </div>
      )}
    </div>
  );
}

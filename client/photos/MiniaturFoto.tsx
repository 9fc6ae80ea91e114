// One stored photo as a thumbnail, fetched through the shared cache.
import { useEffect, useState } from "react";
import type { Lampiran } from "./lampiran";

export function useUrlFoto(lampiran: Lampiran, muat: (path: string) => Promise<string | undefined>) {
  const [url, setUrl] = useState<string | null | undefined>(undefined);
  useEffect(() => {
    if (!lampiran.path) return;
    let hidup = true;
    void muat(lampiran.path).then((u) => hidup && setUrl(u ?? null));
    return () => {
      hidup = false;
    };
  }, [lampiran.path, muat]);
  return url;
}

export function MiniaturFoto(props: { lampiran: Lampiran; no: number; muat: (path: string) => Promise<string | undefined>; onBuka(): void }) {
  const url = useUrlFoto(props.lampiran, props.muat);
  const isi = !props.lampiran.path ? (
    <span>Masih di HP (belum terunggah)</span>
  ) : url === null ? (
    <span>Gagal dimuat</span>
  ) : url ? (
    <img src={url} alt={`Foto ${props.no}`} />
  ) : null;
  return (
    <button type="button" className="foto-miniatur" aria-label={`Buka foto ${props.no}`} onClick={props.onBuka}>
      {isi}
    </button>
  );
}

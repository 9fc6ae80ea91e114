// The full-size viewer: steps through the record's photos and, where allowed, deletes the one shown.
import type { Lampiran } from "./lampiran";
import { useUrlFoto } from "./MiniaturFoto";

/** Keyed by the photo, so stepping never shows the previous photo while the next one loads. */
function GambarPenuh(props: { lampiran: Lampiran; no: number; muat: (path: string) => Promise<string | undefined> }) {
  const url = useUrlFoto(props.lampiran, props.muat);
  if (!props.lampiran.path) return <span>Masih di HP (belum terunggah)</span>;
  return url ? <img src={url} alt={`Foto ${props.no}`} /> : <span>{url === null ? "Gagal dimuat" : ""}</span>;
}

export function PenampilFoto(props: {
  lampiran: Lampiran[];
  indeks: number;
  muat: (path: string) => Promise<string | undefined>;
  onGanti(indeks: number): void;
  onTutup(): void;
  onHapus?: (l: Lampiran) => void;
}) {
  const { lampiran, indeks } = props;
  const sekarang = lampiran[indeks]!;
  return (
    <div role="dialog" aria-modal="true" aria-label="Lihat foto" className="foto-penampil">
      <p>{`${indeks + 1} / ${lampiran.length}`}</p>
      <GambarPenuh key={sekarang.id} lampiran={sekarang} no={indeks + 1} muat={props.muat} />
      <div className="foto-penampil-aksi">
        <button type="button" disabled={indeks === 0} onClick={() => props.onGanti(indeks - 1)}>‹ Sebelumnya</button>
        <button type="button" disabled={indeks === lampiran.length - 1} onClick={() => props.onGanti(indeks + 1)}>Berikutnya ›</button>
        {props.onHapus && <button type="button" onClick={() => props.onHapus!(sekarang)}>Hapus</button>}
        <button type="button" onClick={props.onTutup}>Tutup</button>
      </div>
    </div>
  );
}

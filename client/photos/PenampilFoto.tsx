// The full-size viewer: steps through the record's photos and, where allowed, deletes the one shown.
import type { Lampiran } from "./lampiran";
import { useUrlFoto } from "./MiniaturFoto";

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
  const url = useUrlFoto(sekarang, props.muat);
  return (
    <div role="dialog" aria-modal="true" aria-label="Lihat foto" className="foto-penampil">
      <p>{`${indeks + 1} / ${lampiran.length}`}</p>
      {url ? <img src={url} alt={`Foto ${indeks + 1}`} /> : <span>{url === null ? "Gagal dimuat" : ""}</span>}
      <div className="foto-penampil-aksi">
        <button type="button" disabled={indeks === 0} onClick={() => props.onGanti(indeks - 1)}>‹ Sebelumnya</button>
        <button type="button" disabled={indeks === lampiran.length - 1} onClick={() => props.onGanti(indeks + 1)}>Berikutnya ›</button>
        {props.onHapus && <button type="button" onClick={() => props.onHapus!(sekarang)}>Hapus</button>}
        <button type="button" onClick={props.onTutup}>Tutup</button>
      </div>
    </div>
  );
}

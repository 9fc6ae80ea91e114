// One registration under review: what was filled in, the photos, the checks against the company's
// suppliers, and approve, reject and delete. What the public typed (labels included) is shown as text.
import type { SupabaseClient } from "@supabase/supabase-js";
import { Dialog } from "../../books/Dialog";
import { tanggalJam } from "../../format/tanggal";
import { displayName } from "../master/kodeSupplier";
import type { AnggotaTim, Supplier } from "../master/rekamanMaster";
import { FotoTerdaftar } from "./FotoTerdaftar";
import type { Pendaftaran } from "./formSupplier";
import { bentukDari, supplierMirip, teksJawab } from "./isian";
import { KATALOG, label } from "./katalog";
import { supplierDariPendaftaran, teksTidakBisa } from "./setujui";
import type { SetelanForm } from "./setelan";

interface Props {
  klien: SupabaseClient;
  p: Pendaftaran;
  setelan: SetelanForm | undefined;
  suppliers: readonly Supplier[];
  tim: readonly AnggotaTim[];
  bolehTinjau: boolean;
  pemilik: boolean;
  sibuk: boolean;
  galat?: string;
  onSetujui(): void;
  onTolak(): void;
  onHapus(): void;
  tutup(): void;
}

export function DialogPendaftaran({ klien, p, setelan, suppliers, tim, bolehTinjau, pemilik, sibuk, galat, onSetujui, onTolak, onHapus, tutup }: Props) {
  const d = p.data;
  const bentuk = bentukDari(d);
  const baru = p.status === "baru";
  const cek = baru ? supplierDariPendaftaran(d, p.id, "cek", suppliers, tim) : undefined;
  const mirip = baru ? supplierMirip(d, suppliers) : undefined;
  const labelTanya = (id: string) => d.label[id] ?? setelan?.tanya.find((t) => t.id === id)?.label ?? id;
  return (
    <Dialog judul={d.kolom.nama || "Pendaftaran"} tutup={tutup}>
      <p className="keterangan">
        Dikirim {tanggalJam(new Date(p.dibuat))}
        {p.ditinjau && ` · ditinjau ${tanggalJam(new Date(p.ditinjau))}`}
        {p.catatan && ` · ${p.catatan}`}
      </p>
      <dl className="isian-terkirim">
        {KATALOG.filter((k) => (d.kolom[k.id] ?? "").trim()).map((k) => (
          <div key={k.id}>
            <dt>{label(k, bentuk)}</dt>
            <dd>{k.id === "bentuk" ? (bentuk === "badan" ? "Badan usaha" : "Perorangan") : d.kolom[k.id]}</dd>
          </div>
        ))}
        {Object.entries(d.jawab).map(([id, v]) => (
          <div key={`t-${id}`}>
            <dt>{labelTanya(id)}</dt>
            <dd>{teksJawab(v)}</dd>
          </div>
        ))}
        {d.setuju && (
          <div>
            <dt>Persetujuan</dt>
            <dd>✓ Dicentang</dd>
          </div>
        )}
      </dl>
      {p.foto.length > 0 && <FotoTerdaftar klien={klien} foto={p.foto} label={d.label} />}
      {cek && !cek.ok && <p className="galat" role="alert">{teksTidakBisa(cek.pesan)}</p>}
      {mirip && (
        <p className="peringatan">
          <strong>Mirip supplier terdaftar</strong> {displayName(mirip)} (nama / NIK / telepon sama). Periksa agar tidak terdaftar ganda.
        </p>
      )}
      {galat && <p className="galat">{galat}</p>}
      {baru && !bolehTinjau && <p className="keterangan">Hanya anggota dengan akses data master yang bisa menyetujui.</p>}
      <div className="aksi-dialog">
        {baru && bolehTinjau && (
          <>
            <button type="button" disabled={sibuk || !cek?.ok} onClick={onSetujui}>
              ✓ Setujui jadi supplier
            </button>
            <button type="button" disabled={sibuk} onClick={onTolak}>
              Tolak
            </button>
          </>
        )}
        {pemilik && (
          <button type="button" disabled={sibuk} onClick={onHapus}>
            Hapus
          </button>
        )}
        <button type="button" onClick={tutup}>
          Tutup
        </button>
      </div>
    </Dialog>
  );
}

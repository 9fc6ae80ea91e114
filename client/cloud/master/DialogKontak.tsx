// "Tambah <kind>" / "Ubah <kind>" for suppliers, buyers and employees.
import { useState, type ReactNode } from "react";
import { formatJumlah } from "../../format/angka";
import type { JenisKayu } from "../../measure/jenisKayu";
import type { DraftSupplier } from "./aturanSupplier";
import { BagianPenyesuaian } from "./BagianPenyesuaian";
import { BagianIdentitas, BagianPph } from "./BagianSupplier";
import { EditorHargaKhusus } from "./EditorHargaKhusus";
import { TombolEmailPortal } from "./TombolEmailPortal";
import { priceForm, type FormHarga } from "./hargaKhususForm";
import { LABEL_JENIS, type AnggotaTim, type Buyer, type JenisKontak, type Supplier } from "./rekamanMaster";
import { buildContact, type FormPenyesuaian } from "./simpanKontak";

export interface DialogKontakProps {
  jenis: JenisKontak;
  /** The record to change; absent for a new one. */
  rekaman?: Supplier | Buyer;
  /** The other records of the kind, for the name and code checks. */
  daftar: readonly (Supplier | Buyer)[];
  tim: readonly AnggotaTim[];
  jenisKayu: readonly JenisKayu[];
  /** The code a supplier without one gets; absent while codes may not be numbered. */
  kodeBaru?: string;
  alamatPortal: string;
  /** Sends the stored supplier its portal e-mail; gives the notice. Absent where it cannot be sent. */
  kirimEmailPortal?: (supplierId: string) => Promise<string>;
  sibuk: boolean;
  galat?: string;
  /** Saves the record; gives false when it failed (the message is in `galat`). */
  onSimpan: (rekaman: Supplier | Buyer) => Promise<boolean>;
  onTutup: () => void;
  idBaru: () => string;
  /** The document photos of the registration a supplier was approved from. */
  dokumenPendaftaran?: (pendaftaranId: string) => ReactNode;
}

function penyesuaianAwal(b: Buyer | undefined): FormPenyesuaian[] {
  return (b?.penyesuaian ?? []).map((p) => ({ ...p, jumlah: formatJumlah(p.jumlah), perM3: !!p.perM3 }));
}

export function DialogKontak(props: DialogKontakProps) {
  const { jenis, rekaman } = props;
  const [draft, setDraft] = useState<DraftSupplier>(() => {
    if (rekaman) return { ...rekaman, tarifPph: (rekaman as Supplier).tarifPph?.toString().replace(".", ",") };
    const baru: DraftSupplier = { id: props.idBaru(), nama: "" };
    if (jenis === "supplier" && props.kodeBaru) baru.kode = props.kodeBaru;
    return baru;
  });
  const [harga, setHarga] = useState<FormHarga>(() => priceForm(rekaman?.harga));
  const [penyesuaian, setPenyesuaian] = useState(() => penyesuaianAwal(rekaman as Buyer | undefined));
  const [pesan, setPesan] = useState("");
  const ubah = (isi: Partial<DraftSupplier>) => setDraft((d) => ({ ...d, ...isi }));

  async function simpan() {
    const hasil = buildContact(jenis, draft, {
      daftar: props.daftar,
      lama: rekaman,
      tim: props.tim,
      jenis: props.jenisKayu,
      harga,
      penyesuaian,
      kodeBaru: props.kodeBaru,
    });
    if (!hasil.ok) return setPesan(hasil.pesan);
    setPesan("");
    if (await props.onSimpan(hasil.rekaman)) props.onTutup();
  }

  const label = LABEL_JENIS[jenis].toLowerCase();
  const judul = `${rekaman ? "Ubah" : "Tambah"} ${label}`;
  const galat = pesan || props.galat;
  return (
    <div role="dialog" aria-modal="true" aria-label={judul} className="dialog dialog-master">
      <h2>{judul}</h2>
      <label>
        Nama
        <input value={draft.nama} onChange={(e) => ubah({ nama: e.target.value })} />
      </label>
      <label>
        Telepon
        <input inputMode="tel" value={draft.telepon ?? ""} onChange={(e) => ubah({ telepon: e.target.value })} />
      </label>
      <label>
        Alamat
        <input value={draft.alamat ?? ""} onChange={(e) => ubah({ alamat: e.target.value })} />
      </label>
      <label>
        {jenis === "karyawan" ? "Jabatan / catatan" : "Catatan"}
        <input value={draft.catatan ?? ""} onChange={(e) => ubah({ catatan: e.target.value })} />
      </label>

      {jenis === "supplier" && (
        <>
          <BagianIdentitas
            draft={draft}
            ubah={ubah}
            alamatPortal={props.alamatPortal}
            emailPortal={
              props.kirimEmailPortal && (
                <TombolEmailPortal tersimpan={rekaman as Supplier | undefined} draft={draft} kirim={props.kirimEmailPortal} />
              )
            }
          />
          <fieldset>
            <legend>Harga khusus supplier ini</legend>
            <label>
              <input type="checkbox" checked={!!draft.hargaKhusus} onChange={(e) => ubah({ hargaKhusus: e.target.checked })} />
              {" Pakai harga khusus saat membeli dari supplier ini"}
            </label>
            {draft.hargaKhusus && <EditorHargaKhusus jenis={props.jenisKayu} form={harga} onUbah={setHarga} />}
          </fieldset>
          <BagianPph draft={draft} ubah={ubah} />
          {draft.pendaftaranId && props.dokumenPendaftaran?.(draft.pendaftaranId)}
        </>
      )}
      {jenis === "buyer" && (
        <>
          <fieldset>
            <legend>Harga khusus buyer</legend>
            <p className="petunjuk">Kosong = memakai harga umum jenis kayu. Dipakai otomatis saat menjual ke buyer ini.</p>
            <EditorHargaKhusus jenis={props.jenisKayu} form={harga} onUbah={setHarga} />
          </fieldset>
          <BagianPenyesuaian baris={penyesuaian} onUbah={setPenyesuaian} idBaru={props.idBaru} />
        </>
      )}

      {galat && <p role="alert">{galat}</p>}
      <p className="aksi">
        <button type="button" onClick={props.onTutup} disabled={props.sibuk}>
          Batal
        </button>{" "}
        <button type="button" onClick={() => void simpan()} disabled={props.sibuk}>
          Simpan
        </button>
      </p>
    </div>
  );
}

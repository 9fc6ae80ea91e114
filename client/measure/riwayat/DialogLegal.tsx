// "Dokumen legalitas": which papers travel with the wood of a purchase or sale, and their numbers.
import { useState } from "react";
import { Dialog } from "../../books/Dialog";
import { useKirim } from "../../books/useKirim";
import type { Rekaman } from "../../cloud/tabel";
import type { Rekap } from "../transaksi/rekap";
import type { Toko } from "../transaksi/simpan";
import { KATALOG_LEGAL, legalStatus, petaLegal, wajibUntuk, type LegalWajib, type PetaLegal } from "./legal";

/** The marks of the dialog's papers written into the latest version of the record. */
export function tulisLegal(r: Rekap, tanda: PetaLegal): Rekap {
  const legal: PetaLegal = {};
  for (const [id, t] of Object.entries(tanda)) {
    const nomor = t.nomor?.trim() ?? "";
    const baru: PetaLegal[string] = {};
    if (t.ada) baru.ada = true;
    if (nomor) baru.nomor = nomor;
    legal[id] = baru;
  }
  const dokumen = r.transaksi?.dokumen && typeof r.transaksi.dokumen === "object" ? r.transaksi.dokumen : {};
  return { ...r, transaksi: { ...r.transaksi, dokumen: { ...dokumen, legal } } };
}

export function DialogLegal(props: {
  rekap: Rekap;
  /** The record as stored now, read when saving. */
  terbaru: () => Rekap;
  wajib: LegalWajib;
  bolehUbah: boolean;
  toko: Toko;
  tutup(): void;
}) {
  const r = props.rekap;
  const perlu = new Set(wajibUntuk(r, props.wajib));
  const [tanda, setTanda] = useState<PetaLegal>(() => {
    const peta = petaLegal(r);
    const awal: PetaLegal = {};
    for (const k of legalStatus(r, props.wajib)?.daftar ?? []) awal[k.id] = { ...peta[k.id] };
    return awal;
  });
  const { kirim, sibuk, galat } = useKirim();
  const jual = r.status === "penjualan";
  const terdaftar = KATALOG_LEGAL.filter((k) => k.id in tanda);
  const lain = KATALOG_LEGAL.filter((k) => !(k.id in tanda));
  const ubah = (id: string, t: PetaLegal[string]) => setTanda((x) => ({ ...x, [id]: t }));
  const hapus = (id: string) =>
    setTanda((x) => {
      const sisa = { ...x };
      delete sisa[id];
      return sisa;
    });
  const simpan = () => {
    if (!props.bolehUbah) return props.tutup();
    void kirim(() => props.toko.simpan("rekap", tulisLegal(props.terbaru(), tanda) as Rekaman)).then(
      (ok) => ok && props.tutup(),
    );
  };
  return (
    <Dialog judul="Dokumen legalitas" kirim={simpan} tutup={props.tutup}>
      <p className="buku-petunjuk">
        {jual
          ? "Dokumen penjualan yang dicetak dari Rimbawan otomatis ditandai ada. SKSHHK tetap diterbitkan lewat SIPUHH — nomornya bisa dicatat di sini."
          : "Catat dokumen yang menyertai kayu dari supplier. SKSHHK diterbitkan lewat SIPUHH."}
      </p>
      {terdaftar.map((k) => {
        const t = tanda[k.id] ?? {};
        return (
          <fieldset key={k.id} disabled={!props.bolehUbah}>
            <label className="buku-centang">
              <input
                type="checkbox"
                checked={t.ada === true}
                onChange={(e) => ubah(k.id, e.target.checked ? { ...t, ada: true } : { nomor: t.nomor })}
              />
              <span>
                {k.label}
                {perlu.has(k.id) ? " · wajib" : ""}
                <small>{k.keterangan}</small>
              </span>
            </label>
            <input
              aria-label={`Nomor ${k.label}`}
              placeholder={jual && k.cetak ? "Nomor (kosong = otomatis saat dicetak)" : "Nomor dokumen (opsional)"}
              value={t.nomor ?? ""}
              onChange={(e) => ubah(k.id, e.target.value.trim() ? { ada: true, nomor: e.target.value } : { ...t, nomor: "" })}
            />
            {!perlu.has(k.id) && props.bolehUbah && (
              <button type="button" onClick={() => hapus(k.id)}>
                Hapus
              </button>
            )}
          </fieldset>
        );
      })}
      {props.bolehUbah && lain.length > 0 && (
        <div>
          <p className="buku-petunjuk">Tambah dokumen untuk transaksi ini</p>
          {lain.map((k) => (
            <button key={k.id} type="button" onClick={() => ubah(k.id, {})}>
              + {k.label}
            </button>
          ))}
        </div>
      )}
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        {props.bolehUbah ? (
          <>
            <button type="button" onClick={props.tutup}>
              Batal
            </button>
            <button type="submit" disabled={sibuk}>
              Simpan
            </button>
          </>
        ) : (
          <button type="button" onClick={props.tutup}>
            Tutup
          </button>
        )}
      </div>
    </Dialog>
  );
}

// The salary setup of one employee: base pay, fixed allowances and deductions, payday.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { parseJumlah } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import { uuidBaru } from "../../cloud/idPengajuan";
import { samaPihak } from "../booking/utang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { DaftarItem, rapikanItem } from "./DaftarItem";
import { bersihAtur } from "./hitung";
import { SARAN_POTONGAN, SARAN_TUNJANGAN, TANGGAL_GAJIAN_AWAL, type AturGaji } from "./jenis";
import { periksaAtur } from "./periksa";
import type { PortGaji } from "./port";

export interface CalonKaryawan {
  nama: string;
  jabatan?: string;
  karyawanId?: string;
}

const LAIN = "\u0000lain";

export function DialogAtur(props: {
  atur?: AturGaji;
  semuaAtur: readonly AturGaji[];
  calon: readonly CalonKaryawan[];
  port: PortGaji;
  sekarang(): Date;
  konfirmasi(teks: string): boolean;
  tutup(): void;
}) {
  const { kirim, jalan, sibuk, galat, setGalat, idUntuk } = useKirim();
  const awal = props.atur;
  // A new setup has its submission's id from the start: one whose save went through but reported a failure
  // is this setup, not another one of the same name.
  const idAtur = awal?.id ?? idUntuk("gaji");
  const [nama, setNama] = useState(awal?.nama ?? "");
  const [ketik, setKetik] = useState(awal !== undefined && !props.calon.some((c) => samaPihak(c.nama, awal.nama)));
  const [jabatan, setJabatan] = useState(awal?.jabatan ?? "");
  const [pokok, setPokok] = useState(awal ? formatJumlah(awal.gajiPokok) : "");
  const [tanggalGajian, setTanggalGajian] = useState(String(awal?.tanggalGajian ?? TANGGAL_GAJIAN_AWAL));
  const [tunjangan, setTunjangan] = useState(awal?.tunjangan ?? []);
  const [potongan, setPotongan] = useState(awal?.potongan ?? []);
  const [catatan, setCatatan] = useState(awal?.catatan ?? "");
  const [aktif, setAktif] = useState(awal?.aktif ?? true);

  const sudahAda = (n: string) => props.semuaAtur.some((a) => a.id !== idAtur && a.aktif && samaPihak(a.nama, n));
  const calon = [...props.calon].sort((a, b) => a.nama.localeCompare(b.nama, "id"));
  const pilihan = ketik ? LAIN : (calon.find((c) => samaPihak(c.nama, nama))?.nama ?? "");

  const rekaman = (id: string): AturGaji => {
    const n = nama.trim();
    const karyawan = props.calon.find((c) => c.karyawanId && samaPihak(c.nama, n));
    const r: AturGaji = {
      ...(awal ?? props.port.penandaBaru()),
      id,
      jenis: "atur",
      tanggal: awal?.tanggal ?? props.sekarang().toISOString(),
      nama: n,
      jabatan: jabatan.trim(),
      gajiPokok: Math.round(parseJumlah(pokok)),
      tunjangan: rapikanItem(tunjangan),
      potongan: rapikanItem(potongan),
      tanggalGajian: Number(tanggalGajian),
      aktif,
      catatan: catatan.trim(),
    };
    if (karyawan?.karyawanId) r.karyawanId = karyawan.karyawanId;
    else delete r.karyawanId;
    return r;
  };

  const simpan = () => {
    const cek = rekaman(idAtur);
    const pesan = periksaAtur(cek, props.semuaAtur);
    if (pesan) return setGalat(pesan);
    void kirim(() => props.port.simpan("gaji", cek), `Susunan gaji ${cek.nama} disimpan.`).then(
      (ok) => ok && props.tutup(),
    );
  };
  const hapus = () => {
    if (!awal) return;
    const tanya = `Hapus susunan gaji ${awal.nama}? Slip gaji yang sudah dibuat tetap tersimpan. (Bila hanya berhenti bekerja, cukup jadikan nonaktif.)`;
    if (!props.konfirmasi(tanya)) return;
    void jalan(() => props.port.hapus("gaji", awal.id)).then((ok) => ok && props.tutup());
  };
  const pilih = (v: string) => {
    if (v === LAIN) {
      setKetik(true);
      setNama("");
      return;
    }
    setKetik(false);
    setNama(v);
    const c = props.calon.find((x) => x.nama === v);
    if (c?.jabatan && !jabatan.trim()) setJabatan(c.jabatan);
  };

  return (
    <Dialog judul={awal ? `Gaji ${awal.nama}` : "Tambah karyawan bergaji tetap"} kirim={simpan} tutup={props.tutup}>
      <label>
        Nama karyawan
        <select value={pilihan} onChange={(e) => pilih(e.target.value)}>
          <option value="">{calon.length ? "— Pilih karyawan —" : "— Belum ada karyawan di Data master —"}</option>
          {calon.map((c) => (
            <option key={c.nama} value={c.nama} disabled={sudahAda(c.nama)}>
              {c.nama}
              {sudahAda(c.nama) ? " (sudah ada)" : ""}
            </option>
          ))}
          <option value={LAIN}>＋ Nama lain (ketik)</option>
        </select>
      </label>
      {ketik && (
        <label>
          Ketik nama karyawan
          <input value={nama} onChange={(e) => setNama(e.target.value)} />
        </label>
      )}
      <label>
        Jabatan (opsional)
        <input placeholder="mis. Admin gudang" value={jabatan} onChange={(e) => setJabatan(e.target.value)} />
      </label>
      <label>
        Gaji pokok per bulan (Rp)
        <input inputMode="numeric" value={pokok} onChange={(e) => setPokok(formatJumlah(Math.round(parseJumlah(e.target.value))))} />
      </label>
      <label>
        Tanggal gajian (1–31)
        <input type="number" min={1} max={31} value={tanggalGajian} onChange={(e) => setTanggalGajian(e.target.value)} />
      </label>
      <DaftarItem judul="Tunjangan tetap" petunjuk="Uang makan, transport, jabatan…" saran={SARAN_TUNJANGAN} item={tunjangan} ubah={setTunjangan} buatId={uuidBaru} />
      <DaftarItem judul="Potongan tetap" petunjuk="Iuran BPJS, PPh 21…" saran={SARAN_POTONGAN} item={potongan} ubah={setPotongan} buatId={uuidBaru} />
      <label>
        Catatan (opsional)
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      <label className="buku-centang">
        <input type="checkbox" checked={aktif} onChange={(e) => setAktif(e.target.checked)} />
        Aktif (dibuatkan gaji tiap bulan)
      </label>
      <p>
        Gaji bersih per bulan (sebelum kasbon &amp; tambahan): <strong>{formatRupiah(bersihAtur(rekaman("x")))}</strong>
      </p>
      <p className="buku-petunjuk">Mengubah susunan gaji berlaku untuk draf yang dibuat sesudahnya; slip yang sudah ada tidak berubah.</p>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        {awal && (
          <button type="button" onClick={hapus} disabled={sibuk}>
            Hapus
          </button>
        )}
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan
        </button>
      </div>
    </Dialog>
  );
}

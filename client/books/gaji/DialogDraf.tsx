// Editing a draft slip: this month's figures and how much of each advance it deducts.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { parseJumlah } from "../../format/masukan";
import { keWaktu, sah, teksTanggalLokal, tanggalPendek } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { uuidBaru } from "../../cloud/idPengajuan";
import type { Utang } from "../booking/utang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { DaftarItem, rapikanItem } from "./DaftarItem";
import { namaPeriode, rupiah, totalSlip } from "./hitung";
import { SARAN_POTONGAN, SARAN_TAMBAHAN, SARAN_TUNJANGAN, type KasbonSlip, type SlipGaji } from "./jenis";
import { gabungKasbon, kasbonPihak, labelKasbonEditor, potongOtomatis, sisaTanpaSlip, type Kasbon } from "./kasbon";
import { periksaSlip } from "./periksa";
import type { PortGaji } from "./port";

/** The advances this draft can deduct: those it already deducts and the employee's other open ones. */
export function kasbonDraf(slip: SlipGaji, utang: readonly Utang[]): Kasbon[] {
  const dipakai = new Set([
    ...(slip.kasbon ?? []).map((k) => k.utangId),
    ...utang.filter((u) => (u.pembayaran ?? []).some((p) => p.slipId === slip.id)).map((u) => u.id),
  ]);
  return kasbonPihak(utang, slip.nama).filter((u) => dipakai.has(u.id) || sisaTanpaSlip(u, slip.id) > 0);
}

export function DialogDraf(props: { slip: SlipGaji; utang: readonly Utang[]; port: PortGaji; tutup(): void }) {
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const s = props.slip;
  const [pokok, setPokok] = useState(formatJumlah(rupiah(s.gajiPokok)));
  const [jabatan, setJabatan] = useState(s.jabatan ?? "");
  const [tanggal, setTanggal] = useState(sah(keWaktu(s.tanggal)) ? teksTanggalLokal(keWaktu(s.tanggal)) : "");
  const [tunjangan, setTunjangan] = useState(s.tunjangan ?? []);
  const [tambahan, setTambahan] = useState(s.tambahan ?? []);
  const [potongan, setPotongan] = useState(s.potongan ?? []);
  const [catatan, setCatatan] = useState(s.catatan ?? "");
  const kasbon = kasbonDraf(s, props.utang);
  const awalKasbon = new Map(gabungKasbon(s.kasbon ?? []).map((k) => [k.utangId, k]));
  const [potong, setPotong] = useState<Record<string, string>>(() =>
    Object.fromEntries(kasbon.map((u) => [u.id, awalKasbon.has(u.id) ? formatJumlah(awalKasbon.get(u.id)!.jumlah) : ""])),
  );

  const barisKasbon = (): KasbonSlip[] =>
    kasbon
      .map((u) => ({
        utangId: u.id,
        jumlah: Math.round(parseJumlah(potong[u.id] ?? "")),
        keterangan: awalKasbon.get(u.id)?.keterangan ?? labelKasbonEditor(u),
      }))
      .filter((k) => k.jumlah > 0);

  const rekaman = (): SlipGaji => {
    const [th, bl, hr] = tanggal.split("-").map(Number);
    return {
      ...s,
      gajiPokok: Math.round(parseJumlah(pokok)),
      jabatan: jabatan.trim(),
      tanggal: tanggal ? new Date(th!, bl! - 1, hr!, 12).toISOString() : s.tanggal,
      tunjangan: rapikanItem(tunjangan),
      tambahan: rapikanItem(tambahan),
      potongan: rapikanItem(potongan),
      kasbon: barisKasbon(),
      catatan: catatan.trim(),
    };
  };
  const t = totalSlip(rekaman());

  const hitungUlang = () => {
    const tanpaSlip = kasbon.map((u) => ({ ...u, pembayaran: (u.pembayaran ?? []).filter((p) => p.slipId !== s.id) }));
    const hasil = new Map(potongOtomatis(tanpaSlip, t.pendapatan - t.potongan).map((k) => [k.utangId, k.jumlah]));
    setPotong(Object.fromEntries(kasbon.map((u) => [u.id, hasil.has(u.id) ? formatJumlah(hasil.get(u.id)!) : ""])));
  };

  const simpan = () => {
    if (!tanggal) return setGalat("Isi tanggal gajian.");
    const r = rekaman();
    const pesan = periksaSlip(r, props.utang);
    if (pesan) return setGalat(pesan);
    void kirim(() => props.port.simpan("gaji", r), `Draf gaji ${s.nama} disimpan.`).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={`Gaji ${s.nama} · ${namaPeriode(s.periode)}`} kirim={simpan} tutup={props.tutup}>
      <label>
        Gaji pokok (Rp)
        <input inputMode="numeric" value={pokok} onChange={(e) => setPokok(formatJumlah(Math.round(parseJumlah(e.target.value))))} />
      </label>
      <label>
        Jabatan
        <input value={jabatan} onChange={(e) => setJabatan(e.target.value)} />
      </label>
      <label>
        Tanggal gajian
        <input type="date" value={tanggal} onChange={(e) => setTanggal(e.target.value)} />
      </label>
      <DaftarItem judul="Tunjangan tetap" saran={SARAN_TUNJANGAN} item={tunjangan} ubah={setTunjangan} buatId={uuidBaru} />
      <DaftarItem judul="Tambahan bulan ini" petunjuk="Lembur, bonus, insentif, THR…" saran={SARAN_TAMBAHAN} item={tambahan} ubah={setTambahan} buatId={uuidBaru} />
      <DaftarItem judul="Potongan" petunjuk="Iuran BPJS, PPh 21, tidak masuk kerja…" saran={SARAN_POTONGAN} item={potongan} ubah={setPotongan} buatId={uuidBaru} />
      <fieldset className="gaji-item">
        <legend>Potongan kasbon</legend>
        {kasbon.length === 0 && <p>{s.nama} tidak punya kasbon yang belum lunas.</p>}
        {kasbon.map((u) => (
          <label key={u.id}>
            Kasbon {tanggalPendek(keWaktu(u.tanggal))}
            {u.catatan ? ` · ${u.catatan}` : ""}
            <small>
              {" "}
              Sisa {formatRupiah(sisaTanpaSlip(u, s.id))} ·{" "}
              {rupiah(u.cicilanGaji) > 0 ? `cicilan ${formatRupiah(rupiah(u.cicilanGaji))} / gajian` : "dipotong sekaligus"}
            </small>
            <input
              inputMode="numeric"
              value={potong[u.id] ?? ""}
              onChange={(e) => setPotong({ ...potong, [u.id]: formatJumlah(Math.round(parseJumlah(e.target.value))) })}
            />
          </label>
        ))}
        {kasbon.length > 0 && (
          <button type="button" onClick={hitungUlang}>
            Hitung ulang otomatis
          </button>
        )}
      </fieldset>
      <label>
        Catatan di slip (opsional)
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      <dl className="buku-ringkas">
        <dt>Pendapatan</dt>
        <dd>{formatRupiah(t.pendapatan)}</dd>
        <dt>Potongan</dt>
        <dd>−{formatRupiah(t.potongan)}</dd>
        <dt>Potongan kasbon</dt>
        <dd>−{formatRupiah(t.kasbon)}</dd>
        <dt>Gaji bersih</dt>
        <dd data-minus={t.bersih < 0 || undefined}>{formatRupiah(t.bersih)}</dd>
      </dl>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          Simpan draf
        </button>
      </div>
    </Dialog>
  );
}

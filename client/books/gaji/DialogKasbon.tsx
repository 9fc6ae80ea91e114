// The advance dialogs: giving one, changing its instalment, and taking a cash repayment.
import { useState } from "react";
import { formatJumlah } from "../../format/angka";
import { parseJumlah } from "../../format/masukan";
import { teksTanggalLokal } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { samaPihak } from "../booking/utang";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import { beriKasbon, terimaTunai, ubahCicilan } from "./aksiKasbon";
import type { CalonKaryawan } from "./DialogAtur";
import type { AturGaji } from "./jenis";
import { padaHari } from "./hitung";
import { kaliGajian, sisaKasbon, type Kasbon } from "./kasbon";
import { periksaBayarTunai, periksaKasbonBaru } from "./periksa";
import type { PortGaji } from "./port";

function uang(teks: string): number {
  return Math.round(parseJumlah(teks));
}

function TombolDialog(props: { sibuk: boolean; tutup(): void; label: string }) {
  return (
    <div className="buku-tombol">
      <button type="button" onClick={props.tutup}>
        Batal
      </button>
      <button type="submit" disabled={props.sibuk}>
        {props.label}
      </button>
    </div>
  );
}

export function DialogBeriKasbon(props: {
  aturAktif: readonly AturGaji[];
  calon: readonly CalonKaryawan[];
  port: PortGaji;
  sekarang(): Date;
  tutup(): void;
}) {
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const [nama, setNama] = useState("");
  const [jumlah, setJumlah] = useState("");
  const [tanggal, setTanggal] = useState(() => teksTanggalLokal(props.sekarang()));
  const [cicilan, setCicilan] = useState("");
  const [catatan, setCatatan] = useState("");
  const [catatKas, setCatatKas] = useState(true);
  const lain = props.calon.filter((c) => !props.aturAktif.some((a) => samaPihak(a.nama, c.nama)));
  const atur = props.aturAktif.find((a) => samaPihak(a.nama, nama));
  const j = uang(jumlah);
  const c = uang(cicilan);

  const simpan = () => {
    const pesan = periksaKasbonBaru({ nama, jumlah: j, cicilan: c });
    if (pesan) return setGalat(pesan);
    const isi = { nama: nama.trim(), jumlah: j, cicilan: c, tanggal: padaHari(tanggal, props.sekarang()), catatan, catatKas, cabangId: atur?.cabangId };
    void kirim((id) => beriKasbon(props.port, id, isi), `Kasbon ${isi.nama} ${formatRupiah(j)} dicatat.`).then(
      (ok) => ok && props.tutup(),
    );
  };

  return (
    <Dialog judul="Beri kasbon karyawan" kirim={simpan} tutup={props.tutup}>
      <label>
        Nama karyawan
        <select value={nama} onChange={(e) => setNama(e.target.value)}>
          <option value="">— Pilih karyawan —</option>
          {props.aturAktif.map((a) => (
            <option key={a.id} value={a.nama}>
              {a.nama} — {a.jabatan ? `${a.jabatan} · bergaji tetap` : "Bergaji tetap"}
            </option>
          ))}
          {lain.map((k) => (
            <option key={k.nama} value={k.nama}>
              {k.nama}
            </option>
          ))}
        </select>
      </label>
      <label>
        Jumlah kasbon (Rp)
        <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(formatJumlah(uang(e.target.value)))} />
      </label>
      <label>
        Tanggal
        <input type="date" value={tanggal} onChange={(e) => setTanggal(e.target.value)} />
      </label>
      <label>
        Potong per gajian (Rp, opsional)
        <input inputMode="numeric" placeholder="Kosong = sekaligus" value={cicilan} onChange={(e) => setCicilan(e.target.value ? formatJumlah(uang(e.target.value)) : "")} />
      </label>
      <label>
        Keperluan (opsional)
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      <p className="buku-petunjuk">
        {c > 0 && c < j ? `Lunas dalam ±${kaliGajian(j, c)} kali gajian.` : "Dipotong sekaligus di gajian berikutnya."}
        {nama && !atur
          ? " Karyawan ini belum punya susunan gaji aktif, jadi kasbonnya baru terpotong otomatis setelah susunan gajinya dibuat."
          : ""}
      </p>
      <label className="buku-centang">
        <input type="checkbox" checked={catatKas} onChange={(e) => setCatatKas(e.target.checked)} />
        Catat ke Kas (keluar, Kasbon karyawan)
      </label>
      {galat && <p role="alert">{galat}</p>}
      <TombolDialog sibuk={sibuk || !tanggal} tutup={props.tutup} label="Simpan kasbon" />
    </Dialog>
  );
}

export function DialogCicilan(props: { kasbon: Kasbon; port: PortGaji; tutup(): void }) {
  const { kirim, sibuk, galat } = useKirim();
  const u = props.kasbon;
  const [cicilan, setCicilan] = useState(u.cicilanGaji ? formatJumlah(u.cicilanGaji) : "");
  const simpan = () =>
    void kirim(() => props.port.simpan("utang", ubahCicilan(u, uang(cicilan))), "Cicilan kasbon disimpan.").then(
      (ok) => ok && props.tutup(),
    );
  return (
    <Dialog judul={`Cicilan kasbon · ${u.pihak}`} kirim={simpan} tutup={props.tutup}>
      <p>
        Sisa kasbon {formatRupiah(sisaKasbon(u))}. Berlaku untuk draf gaji yang dibuat sesudahnya (draf yang sudah ada
        bisa dihitung ulang lewat tombol Ubah).
      </p>
      <label>
        Potong per gajian (Rp)
        <input inputMode="numeric" value={cicilan} onChange={(e) => setCicilan(e.target.value ? formatJumlah(uang(e.target.value)) : "")} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <TombolDialog sibuk={sibuk} tutup={props.tutup} label="Simpan" />
    </Dialog>
  );
}

/** `kasbon` is the record as the snapshot has it now, so a retry works on the latest version. */
export function DialogTerimaTunai(props: { kasbon: Kasbon; port: PortGaji; sekarang(): Date; tutup(): void }) {
  const { kirim, sibuk, galat, setGalat, idUntuk } = useKirim();
  // A retried repayment whose first save went through is already in the record; it is not counted twice.
  const milikSendiri = idUntuk("bayar");
  const u = { ...props.kasbon, pembayaran: (props.kasbon.pembayaran ?? []).filter((p) => p.id !== milikSendiri) };
  const s = sisaKasbon(u);
  const [jumlah, setJumlah] = useState(formatJumlah(s));
  const [catatKas, setCatatKas] = useState(true);
  const simpan = () => {
    const j = uang(jumlah);
    const pesan = periksaBayarTunai(j, s);
    if (pesan) return setGalat(pesan);
    const isi = { kasbon: u, jumlah: j, tanggal: props.sekarang().toISOString(), catatKas };
    void kirim((id) => terimaTunai(props.port, id, isi), `Pembayaran kasbon ${u.pihak} ${formatRupiah(j)} dicatat.`).then(
      (ok) => ok && props.tutup(),
    );
  };
  return (
    <Dialog judul={`Terima bayar kasbon · ${u.pihak}`} kirim={simpan} tutup={props.tutup}>
      <p>Sisa kasbon {formatRupiah(s)}.</p>
      <label>
        Jumlah diterima (Rp)
        <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(formatJumlah(uang(e.target.value)))} />
      </label>
      <label className="buku-centang">
        <input type="checkbox" checked={catatKas} onChange={(e) => setCatatKas(e.target.checked)} />
        Catat ke Kas (masuk, Pelunasan)
      </label>
      {galat && <p role="alert">{galat}</p>}
      <TombolDialog sibuk={sibuk} tutup={props.tutup} label="Simpan" />
    </Dialog>
  );
}

// The full-screen field form dialog of one species: what the form holds, its style, the live preview and
// printing. Every change is kept in this browser at once and sent to the account after a short pause.
import { useEffect, useMemo, useRef, useState } from "react";
import { formatMaks } from "../../format/angka";
import type { JenisKayu } from "../../measure/jenisKayu";
import { print } from "../cetak";
import { kertas as kertasDari } from "../kertas";
import { Pratinjau } from "../Pratinjau";
import type { Usaha } from "../usaha";
import { fieldForm, ISIAN_FORM, peranTtd } from "./formLapangan";
import { bacaBrowser, simpanBrowser, STATUS_SINKRON, type AkunSetelan } from "./simpanan";
import {
  bacaLembar,
  gayaLengkap,
  gayaTersimpan,
  HURUF,
  JENIS_FORM,
  LETAK_CUSTOM,
  normalisasiSetelan,
  putuskanSinkron,
  TINGGI_BARIS,
  WARNA,
  type BagianCustom,
  type Gaya,
  type LetakCustom,
  type SetelanForm,
} from "./setelan";
import { judulForm } from "./tata";

export const PESAN_MELEBIHI_FORM = "Isi melebihi satu halaman — kecilkan ukuran teks / tinggi baris, atau sembunyikan bagian.";
const JEDA_KIRIM = 800;

const BAGIAN_KEPALA: [string, string][] = [
  ["kepala", "Judul perusahaan (nama, alamat, telepon)"],
  ["nomor", "Nomor dokumen"],
  ["ringkasan", "Ringkasan jenis kayu"],
];

const BAGIAN_ISI: [string, string][] = [
  ["pernyataan", "Paragraf pernyataan"],
  ["petunjuk", "Petunjuk cara menulis turus"],
  ["kelas", "Penanda kelas harga di tabel"],
  ["jumlah", "Baris jumlah di tabel"],
];

const RATA_JUDUL: readonly [Gaya["rataJudul"], string][] = [
  ["kiri", "Kiri"],
  ["tengah", "Tengah"],
  ["kanan", "Kanan"],
];

export function DialogFormLapangan(props: {
  jenis: JenisKayu;
  usaha: Usaha;
  akun?: AkunSetelan;
  /** Opened right after the species was created. */
  jenisBaru?: boolean;
  onTutup: () => void;
}) {
  const [s, setS] = useState<SetelanForm>(() => bacaBrowser() ?? normalisasiSetelan({}));
  const [lembar, setLembar] = useState("1");
  const [tab, setTab] = useState<"isi" | "gaya">("isi");
  const [status, setStatus] = useState<string>(props.akun ? STATUS_SINKRON.memuat : "");
  const [melebihi, setMelebihi] = useState(false);
  const tunda = useRef<ReturnType<typeof setTimeout> | null>(null);
  const terakhir = useRef(s);
  const akun = props.akun;

  const kirim = async (isi: SetelanForm) => {
    if (!akun) return;
    setStatus(STATUS_SINKRON.menyimpan);
    try {
      await akun.tulis(isi);
      setStatus(STATUS_SINKRON.tersimpan);
    } catch {
      setStatus(STATUS_SINKRON.gagal);
    }
  };

  useEffect(() => {
    if (!akun) return;
    let hidup = true;
    void (async () => {
      try {
        const dariAkun = await akun.baca();
        if (!hidup) return;
        const lokal = bacaBrowser();
        const putusan = putuskanSinkron(lokal, dariAkun);
        if (putusan === "ambil" && dariAkun) {
          simpanBrowser(dariAkun);
          terakhir.current = dariAkun;
          setS(dariAkun);
          setStatus(STATUS_SINKRON.tersimpan);
        } else if (putusan === "kirim" && lokal) await kirim(lokal);
        else setStatus(STATUS_SINKRON.tersimpan);
      } catch {
        if (hidup) setStatus(STATUS_SINKRON.gagal);
      }
    })();
    return () => {
      hidup = false;
    };
    // Read once per opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [akun]);

  const ubah = (f: (x: SetelanForm) => SetelanForm) => {
    const baru = normalisasiSetelan({ ...f(terakhir.current), diubah: new Date().toISOString() });
    terakhir.current = baru;
    setS(baru);
    simpanBrowser(baru);
    if (tunda.current) clearTimeout(tunda.current);
    tunda.current = setTimeout(() => {
      tunda.current = null;
      void kirim(baru);
    }, JEDA_KIRIM);
  };

  const tutup = () => {
    if (tunda.current) {
      clearTimeout(tunda.current);
      tunda.current = null;
      void kirim(terakhir.current);
    }
    props.onTutup();
  };

  const gaya = gayaLengkap(s.setelan.gaya);
  const ubahGaya = (g: Partial<Gaya>) => ubah((x) => ({ ...x, setelan: { ...x.setelan, gaya: gayaTersimpan({ ...gaya, ...g }) } }));
  const tampilkan = (id: string, ya: boolean) =>
    ubah((x) => ({ ...x, setelan: { ...x.setelan, sembunyi: ya ? x.setelan.sembunyi.filter((h) => h !== id) : [...x.setelan.sembunyi, id] } }));
  const jumlahLembar = bacaLembar(lembar);
  const html = useMemo(
    () => fieldForm(props.jenis, { usaha: props.usaha, kertas: s.kertas, lembar: jumlahLembar, setelan: s }),
    [props.jenis, props.usaha, s, jumlahLembar],
  );
  const ubahCustom = (id: string, ganti: Partial<BagianCustom> | null) =>
    ubah((x) => ({
      ...x,
      setelan: {
        ...x.setelan,
        custom: ganti === null ? x.setelan.custom.filter((c) => c.id !== id) : x.setelan.custom.map((c) => (c.id === id ? { ...c, ...ganti } : c)),
      },
    }));
  const tambahCustom = (letak: LetakCustom) =>
    ubah((x) => ({ ...x, setelan: { ...x.setelan, custom: [...x.setelan.custom, { id: `k${Date.now().toString(36)}`, label: "", letak }] } }));
  const berubah = s.setelan.sembunyi.length > 0 || s.setelan.custom.length > 0 || Boolean(s.setelan.judul?.[s.jenis]);
  const kembalikan = () => {
    if (!window.confirm("Kembalikan tampilan bawaan? Kolom custom ikut dihapus (gaya teks tidak berubah).")) return;
    ubah((x) => ({ ...x, setelan: { sembunyi: [], custom: [], gaya: x.setelan.gaya } }));
  };
  const judulBawaan = judulForm({ ...s, setelan: { ...s.setelan, judul: undefined } });

  const centang = (id: string, label: string) => (
    <label key={id}>
      <input type="checkbox" checked={!s.setelan.sembunyi.includes(id)} onChange={(e) => tampilkan(id, e.target.checked)} /> {label}
    </label>
  );

  return (
    <div role="dialog" aria-modal="true" aria-label={`Dokumen lapangan · ${props.jenis.nama}`} className="dialog-cetak">
      <header>
        <h2>Dokumen lapangan · {props.jenis.nama}</h2>
      </header>
      <div className="setelan-cetak">
      {props.jenisBaru && (
        <p className="keterangan">
          Jenis <strong>{props.jenis.nama}</strong> tersimpan. Dokumen lapangan untuk turus sudah dibuat sesuai format jenis ini. Cetak sekarang,
          atau nanti lewat tombol <strong>Dokumen lapangan</strong> di daftar jenis kayu.
        </p>
      )}
      <div role="tablist">
        <button type="button" role="tab" aria-selected={tab === "isi"} onClick={() => setTab("isi")}>
          Isi dokumen
        </button>
        <button type="button" role="tab" aria-selected={tab === "gaya"} onClick={() => setTab("gaya")}>
          Gaya
        </button>
      </div>
      {tab === "isi" ? (
        <div>
          {JENIS_FORM.map((j) => (
            <label key={j.id}>
              <input type="radio" name="jenis-form" checked={s.jenis === j.id} onChange={() => ubah((x) => ({ ...x, jenis: j.id }))} /> {j.pilihan}
            </label>
          ))}
          <p>{JENIS_FORM.find((j) => j.id === s.jenis)!.penjelasan}</p>
          {(["a4", "f4"] as const).map((k) => (
            <label key={k}>
              <input type="radio" name="kertas-form" checked={s.kertas === k} onChange={() => ubah((x) => ({ ...x, kertas: k }))} /> {k.toUpperCase()}
            </label>
          ))}
          <label>
            Lembar <input value={lembar} inputMode="numeric" onChange={(e) => setLembar(e.target.value)} />
          </label>
          <label>
            Judul dokumen{" "}
            <input
              placeholder={judulBawaan}
              value={s.setelan.judul?.[s.jenis] ?? ""}
              onChange={(e) => ubah((x) => ({ ...x, setelan: { ...x.setelan, judul: { ...x.setelan.judul, [x.jenis]: e.target.value } } }))}
            />
          </label>
          <fieldset>
            <legend>Kepala dokumen</legend>
            {BAGIAN_KEPALA.map(([id, l]) => centang(id, l))}
          </fieldset>
          <fieldset>
            <legend>Isian data</legend>
            {ISIAN_FORM[s.jenis].map((f) => centang(`info:${f.id}`, f.label))}
          </fieldset>
          <fieldset>
            <legend>Isi</legend>
            {BAGIAN_ISI.map(([id, l]) => centang(id, l))}
          </fieldset>
          <fieldset>
            <legend>Bawah</legend>
            {centang("rekap:batang", "Total batang")}
            {centang("rekap:volume", "Total volume")}
            {centang("rekap:afkir", "Kayu ditolak / afkir")}
            {centang("catatan", "Catatan")}
            {peranTtd(s.jenis, "").map((p, i) => centang(`ttd:${i}`, `Tanda tangan ${p}`))}
            {centang("kaki", `Keterangan "Dicetak dengan Rimbawan"`)}
          </fieldset>
          <fieldset>
            <legend>Kolom custom</legend>
            {s.setelan.custom.map((c) => (
              <div key={c.id}>
                <select aria-label="Letak" value={c.letak} onChange={(e) => ubahCustom(c.id, { letak: e.target.value as LetakCustom })}>
                  {LETAK_CUSTOM.map((l) => (
                    <option key={l.id} value={l.id}>
                      {l.label}
                    </option>
                  ))}
                </select>
                <input aria-label="Nama kolom" placeholder={LETAK_CUSTOM.find((l) => l.id === c.letak)!.contoh} value={c.label} onChange={(e) => ubahCustom(c.id, { label: e.target.value })} />
                {c.letak === "tabel" ? null : (
                  <input
                    aria-label={c.letak === "ttd" ? "Nama di bawah tanda tangan (opsional)" : "Isi tetap (kosong = garis untuk ditulis)"}
                    placeholder={c.letak === "ttd" ? "Nama di bawah tanda tangan (opsional)" : "Isi tetap (kosong = garis untuk ditulis)"}
                    value={c.nilai ?? ""}
                    onChange={(e) => ubahCustom(c.id, { nilai: e.target.value })}
                  />
                )}
                <button type="button" aria-label="Hapus" onClick={() => ubahCustom(c.id, null)}>
                  ×
                </button>
              </div>
            ))}
            {LETAK_CUSTOM.map((l) => (
              <button key={l.id} type="button" onClick={() => tambahCustom(l.id)}>
                + {l.label}
              </button>
            ))}
          </fieldset>
          {berubah ? (
            <button type="button" onClick={kembalikan}>
              Kembalikan tampilan bawaan
            </button>
          ) : null}
        </div>
      ) : (
        <div>
          <label>
            Huruf{" "}
            <select value={gaya.huruf} onChange={(e) => ubahGaya({ huruf: e.target.value as Gaya["huruf"] })}>
              {Object.entries(HURUF).map(([id, h]) => (
                <option key={id} value={id}>
                  {h.label}
                </option>
              ))}
            </select>
          </label>
          <button type="button" aria-label="Kecilkan huruf" onClick={() => ubahGaya({ ukuran: gaya.ukuran - 0.5 })}>
            −
          </button>
          <span>{formatMaks(gaya.ukuran, 1)} pt</span>
          <button type="button" aria-label="Besarkan huruf" onClick={() => ubahGaya({ ukuran: gaya.ukuran + 0.5 })}>
            +
          </button>
          <fieldset>
            <legend>Judul</legend>
            <button type="button" aria-label="Kecilkan judul" onClick={() => ubahGaya({ ukuranJudul: gaya.ukuranJudul - 0.5 })}>
              −
            </button>
            <span>{formatMaks(gaya.ukuranJudul, 1)} pt</span>
            <button type="button" aria-label="Besarkan judul" onClick={() => ubahGaya({ ukuranJudul: gaya.ukuranJudul + 0.5 })}>
              +
            </button>
            <label>
              <input type="checkbox" checked={gaya.judulTebal} onChange={(e) => ubahGaya({ judulTebal: e.target.checked })} /> Tebal
            </label>
            <label>
              <input type="checkbox" checked={gaya.judulMiring} onChange={(e) => ubahGaya({ judulMiring: e.target.checked })} /> Miring
            </label>
            <label>
              <input type="checkbox" checked={gaya.judulGaris} onChange={(e) => ubahGaya({ judulGaris: e.target.checked })} /> Garis bawah
            </label>
            {RATA_JUDUL.map(([id, label]) => (
              <label key={id}>
                <input type="radio" name="rata-judul" checked={gaya.rataJudul === id} onChange={() => ubahGaya({ rataJudul: id })} /> {label}
              </label>
            ))}
          </fieldset>
          <fieldset>
            <legend>Warna</legend>
            {Object.entries(WARNA).map(([id, w]) => (
              <button key={id} type="button" aria-pressed={gaya.warna === id} style={{ background: w.gelap, color: "#fff" }} onClick={() => ubahGaya({ warna: id as Gaya["warna"] })}>
                {w.label}
              </button>
            ))}
          </fieldset>
          <fieldset>
            <legend>Baris turus</legend>
            {Object.entries(TINGGI_BARIS).map(([id, b]) => (
              <label key={id}>
                <input type="radio" name="baris-turus" checked={gaya.baris === id} onChange={() => ubahGaya({ baris: id as Gaya["baris"] })} /> {b.label}
              </label>
            ))}
          </fieldset>
          <button type="button" onClick={() => ubah((x) => ({ ...x, setelan: { ...x.setelan, gaya: undefined } }))}>
            Kembalikan gaya bawaan
          </button>
        </div>
      )}
      {melebihi && jumlahLembar === 1 ? <p className="peringatan" role="alert">{PESAN_MELEBIHI_FORM}</p> : null}
      {status ? <p className="keterangan" role="status">{status}</p> : null}
      <div className="tombol">
      <button type="button" onClick={tutup}>
        {props.jenisBaru ? "Nanti saja" : "Tutup"}
      </button>
      <button type="button" onClick={() => void print(html)}>
        {jumlahLembar > 1 ? `Cetak ${jumlahLembar} lembar` : "Cetak"}
      </button>
      </div>
      </div>
      <Pratinjau html={html} kertas={kertasDari(s.kertas)} onMelebihi={setMelebihi} />
    </div>
  );
}

// The wide layout: one table per species with a count column per variant, undo, the jump box and the side card.
import { formatJumlah } from "../../format/angka";
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { parseUkuran } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang, type Desimal } from "../../format/volume";
import { RUMUS_TALLY } from "../teksRumus";
import { variants, variantLabel, type JenisKayu } from "../jenisKayu";
import { tallyVolume } from "../rumus";
import { tallyKey } from "../tally";
import {
  diameterTabel,
  jenisTerisi,
  jumlahBatang,
  jumlahSel,
  kelompokBaris,
  rataRataDiameter,
  ringkasGabungan,
  ringkasJenis,
} from "./isian";
import type { JenisTransaksi } from "./serahan";
import { BarisLebar, type AksiBaris } from "./BarisLebar";
import { teksPerubahan, teksRentang } from "./teks";
import { StripTab } from "./StripTab";
import { Toast, type IsiToast } from "./Toast";
import type { Kalkulator } from "./useKalkulator";

export interface TampilanProps {
  k: Kalkulator;
  desimal: Desimal;
  bolehTransaksi: boolean;
  pemilik: boolean;
  /** The kinds the save buttons offer; one kind while an existing purchase or sale is edited. */
  jenisSimpan: JenisTransaksi[];
  onSimpan: (jenis: JenisTransaksi) => void;
  onBatalUbah: () => void;
  konfirmasi: (pesan: string) => boolean;
  /** The transaction form is open: undo keys belong to it. */
  formTerbuka?: boolean;
  tersimpan?: { judul: string; jenis: string };
  /** Stores a new tab order for this browser; an empty list goes back to the snapshot's order. */
  onUrutanTab?: (urutan: string[]) => void;
  urutanDiubah?: boolean;
  onCetakUlang?: () => void;
}

const PINTASAN = [
  "↓ / Enter: baris berikutnya",
  "↑ / Shift+Enter: baris sebelumnya",
  "← / →: pindah kolom varian",
  "Alt+↑ / Alt+↓: tambah / kurangi 1",
  "Esc: keluar dari sel",
  "Ctrl+Z: urungkan · Ctrl+Y: ulangi",
  "Alt+1..9: pilih tab",
];

export function TampilanLebar(props: TampilanProps) {
  const jenis = props.k.aktif;
  if (!jenis) {
    return (
      <p>
        {"Belum ada jenis kayu. "}
        {props.pemilik
          ? "Tambahkan jenis kayu pertama agar Kalkulator bisa dipakai."
          : "Jenis kayu diatur pemilik usaha (menu Jenis kayu di web atau aplikasi HP)."}
      </p>
    );
  }
  return <TabelLebar {...props} jenis={jenis} />;
}

const idSel = (d: number, vi: number) => `${String(d)}#${vi}`;

function TabelLebar(props: TampilanProps & { jenis: JenisKayu }) {
  const { k, desimal, jenis } = props;
  const [hanyaTerisi, setHanyaTerisi] = useState(false);
  const [lompat, setLompat] = useState("");
  const [toast, setToast] = useState<IsiToast | null>(null);
  const [versi, setVersi] = useState(0);
  const fokusKe = useRef(0);
  const sel = useRef(new Map<string, HTMLInputElement | HTMLButtonElement>());
  const [fokusNanti, setFokusNanti] = useState<string | null>(null);

  const nomor = useRef(0);
  const tampilToast = (teks: string, urungkan = false) => {
    nomor.current += 1;
    setToast({ teks, urungkan, ke: nomor.current });
  };

  function urungkan() {
    if (k.urungkan()) {
      setVersi((v) => v + 1);
      tampilToast("Perubahan dibatalkan");
    }
  }
  function ulangi() {
    if (k.ulangi()) {
      setVersi((v) => v + 1);
      tampilToast("Perubahan diulang");
    }
  }

  const kunciGlobal = useRef<(e: globalThis.KeyboardEvent) => void>(() => {});
  useEffect(() => {
    kunciGlobal.current = (e) => {
      if (props.formTerbuka) return;
      const ctrl = e.ctrlKey || e.metaKey;
      const huruf = e.key.toLowerCase();
      if (ctrl && huruf === "z" && !e.shiftKey) {
        e.preventDefault();
        urungkan();
      } else if (ctrl && (huruf === "y" || (huruf === "z" && e.shiftKey))) {
        e.preventDefault();
        ulangi();
      } else if (e.altKey && /^[1-9]$/.test(e.key)) {
        const t = k.tab[Number(e.key) - 1];
        if (t) {
          e.preventDefault();
          k.pilihTab(t.id);
        }
      }
    };
  });
  useEffect(() => {
    const dengar = (e: globalThis.KeyboardEvent) => kunciGlobal.current(e);
    window.addEventListener("keydown", dengar);
    return () => window.removeEventListener("keydown", dengar);
  }, []);

  // The focus request carries a stamp so the same row can be asked for twice.
  useEffect(() => {
    if (fokusNanti) sel.current.get(fokusNanti.split("@")[0]!)?.focus();
  }, [fokusNanti]);

  const vs = variants(jenis);
  const tally = k.isi[jenis.id] ?? {};
  const diameter = diameterTabel(jenis, tally, hanyaTerisi);
  const ringkas = ringkasJenis(jenis, tally);
  const terisi = jenisTerisi(k.tab, k.isi);
  const jumlahBaris = diameter.map((d) => vs.map((v) => jumlahSel(tally, v.id, d)));
  const volumeMaks = jumlahBaris.reduce(
    (maks, jumlah, i) => Math.max(maks, vs.reduce((t, v, vi) => t + jumlah[vi]! * tallyVolume(diameter[i]!, v.panjang), 0)),
    0,
  );
  const rata = rataRataDiameter(jenis, tally);

  function ubahSel(d: number, vi: number, baru: number, selKetik?: string) {
    const v = vs[vi]!;
    const lama = jumlahSel(tally, v.id, d);
    const n = Math.max(0, Math.min(99999, baru));
    if (n === lama) return;
    k.aturSel(jenis.id, tallyKey(v.id, d), n, selKetik);
    tampilToast(teksPerubahan(jenis, v, d, lama, n), true);
  }

  function pindah(d: number, vi: number, dBaris: number, dKolom: number) {
    const i = diameter.indexOf(d) + dBaris;
    const kol = vi + dKolom;
    if (i < 0 || i >= diameter.length || kol < 0 || kol >= vs.length) return;
    sel.current.get(idSel(diameter[i]!, kol))?.focus();
  }

  function tombol(e: KeyboardEvent<HTMLInputElement | HTMLButtonElement>, d: number, vi: number) {
    const jumlah = jumlahSel(tally, vs[vi]!.id, d);
    const input = e.currentTarget instanceof HTMLInputElement ? e.currentTarget : null;
    if (e.altKey && e.key === "ArrowUp") {
      e.preventDefault();
      ubahSel(d, vi, jumlah + 1);
    } else if (e.altKey && e.key === "ArrowDown") {
      e.preventDefault();
      ubahSel(d, vi, jumlah - 1);
    } else if (e.key === "ArrowDown" || (e.key === "Enter" && !e.shiftKey)) {
      e.preventDefault();
      pindah(d, vi, 1, 0);
    } else if (e.key === "ArrowUp" || (e.key === "Enter" && e.shiftKey)) {
      e.preventDefault();
      pindah(d, vi, -1, 0);
    } else if (e.key === "ArrowLeft" && (!input || input.selectionStart === 0)) {
      e.preventDefault();
      pindah(d, vi, 0, -1);
    } else if (e.key === "ArrowRight" && (!input || input.selectionEnd === input.value.length)) {
      e.preventDefault();
      pindah(d, vi, 0, 1);
    } else if (e.key === "Escape") {
      e.currentTarget.blur();
    } else if (!input && (e.key === "-" || e.key === "Backspace" || e.key === "Delete")) {
      e.preventDefault();
      ubahSel(d, vi, jumlah - 1);
    } else if (!input && (e.key === "+" || e.key === "=")) {
      e.preventDefault();
      ubahSel(d, vi, jumlah + 1);
    }
  }

  const aksiTerbaru = useRef<Omit<AksiBaris, "daftar"> | null>(null);
  useLayoutEffect(() => {
    aksiTerbaru.current = {
      ubah: (d, vi, n, diketik) =>
        ubahSel(d, vi, n, diketik ? `${jenis.id}|${tallyKey(vs[vi]!.id, d)}#${fokusKe.current}` : undefined),
      tombol,
      fokus: () => (fokusKe.current += 1),
    };
  });
  const aksi = useMemo<AksiBaris>(
    () => ({
      ubah: (...a) => aksiTerbaru.current?.ubah(...a),
      tombol: (...a) => aksiTerbaru.current?.tombol(...a),
      // Cells keep one ref callback for their lifetime and register on mount, before the handlers above are
      // set; the map of cells needs nothing of the render, so registering goes to it directly.
      daftar: (d, vi, el) => {
        if (el) sel.current.set(idSel(d, vi), el);
        else sel.current.delete(idSel(d, vi));
      },
      fokus: () => aksiTerbaru.current?.fokus(),
    }),
    [],
  );

  function keLompat() {
    const d = parseUkuran(lompat);
    if (d === null || !(d > 0)) return;
    const ada = diameterTabel(jenis, tally, false).includes(d);
    if (!ada) ubahSel(d, 0, 1);
    const adaIsi = ada && vs.some((v) => jumlahSel(tally, v.id, d) > 0);
    if (ada && !adaIsi) setHanyaTerisi(false);
    nomor.current += 1;
    setFokusNanti(`${idSel(d, 0)}@${nomor.current}`);
    setLompat("");
  }

  function kosongkanTab() {
    const n = jumlahBatang(tally);
    k.kosongkan([jenis.id]);
    tampilToast(`${jenis.nama} dikosongkan (${formatJumlah(n)} batang)`, true);
  }
  function resetSemua() {
    const n = terisi.reduce((t, x) => t + jumlahBatang(k.isi[x.id]), 0);
    if (terisi.length > 1) {
      const nama = terisi.map((x) => x.nama).join(", ");
      if (!props.konfirmasi(`Kosongkan isian ${terisi.length} tab (${nama}), total ${formatJumlah(n)} batang?`)) return;
    }
    k.kosongkan(k.tab.map((x) => x.id));
    tampilToast(`Semua tab dikosongkan (${formatJumlah(n)} batang)`, true);
  }

  const tombolSimpan = (
    <div className="tombol-simpan">
      {props.jenisSimpan.length === 1 ? (
        <>
          <button type="button" onClick={props.onBatalUbah}>
            Batal
          </button>
          <button type="button" onClick={() => props.onSimpan(props.jenisSimpan[0]!)}>
            Simpan perubahan
          </button>
        </>
      ) : (
        <>
          <button type="button" onClick={() => props.onSimpan("pembelian")}>
            Simpan pembelian
          </button>
          <button type="button" onClick={() => props.onSimpan("penjualan")}>
            Simpan penjualan
          </button>
        </>
      )}
    </div>
  );

  const gabungan = terisi.length > 1 ? ringkasGabungan(terisi, k.isi) : null;
  const baris = diameter.map((d, i) => (
    <BarisLebar
      key={d}
      d={d}
      jenis={jenis}
      jumlah={jumlahBaris[i]!}
      ketuk={k.ketuk}
      versi={versi}
      desimal={desimal}
      volumeMaks={volumeMaks}
      aksi={aksi}
    />
  ));

  return (
    <div className="kalkulator-lebar">
      <div className="lebar-utama">
        <StripTab
          tab={k.tab.map((t) => {
            const r = ringkasJenis(t, k.isi[t.id]);
            return {
              id: t.id,
              title: `${formatJumlah(r.batang)} batang · ${formatVolume(r.volume, desimal)} m³`,
              isi: (
                <>
                  {t.nama} {r.batang > 0 && <span className="lencana">{r.batang}</span>}
                </>
              ),
            };
          })}
          aktif={jenis.id}
          onPilih={k.pilihTab}
          onUrutan={props.onUrutanTab}
        >
          {props.urutanDiubah && props.onUrutanTab && (
            <button type="button" title="Kembalikan urutan tab seperti di HP / server" onClick={() => props.onUrutanTab?.([])}>
              ↺ Urutan awal
            </button>
          )}
        </StripTab>

        <div className="alat">
          <span role="group" aria-label="Mode isian">
            <button type="button" aria-pressed={!k.ketuk} title="Ketik jumlah batang (boleh hitungan 10+10)" onClick={() => k.aturKetuk(false)}>
              Ketik
            </button>
            <button type="button" aria-pressed={k.ketuk} title="Klik sel = +1 batang" onClick={() => k.aturKetuk(true)}>
              Ketuk +1
            </button>
          </span>
          <label>
            <input type="checkbox" checked={hanyaTerisi} onChange={(e) => setHanyaTerisi(e.target.checked)} />
            Hanya yang terisi
          </label>
          <input
            aria-label="Diameter"
            placeholder="Diameter… ↵"
            inputMode="decimal"
            value={lompat}
            onChange={(e) => setLompat(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && keLompat()}
          />
          <button type="button" onClick={keLompat}>
            Ke / tambah
          </button>
          <button type="button" onClick={urungkan} disabled={k.riwayatUbah.urungkan.length === 0}>
            ↶ Urungkan
          </button>
          <button type="button" aria-label="Ulangi" onClick={ulangi} disabled={k.riwayatUbah.ulangi.length === 0}>
            ↷
          </button>
      </div>

      <table className="tabel-tally">
        <thead>
          <tr>
            <th>D (cm)</th>
            {vs.map((v) => (
              <th key={v.id}>
                {vs.length > 1 ? `${variantLabel(v, vs)} ` : ""}
                <small>{v.panjang} cm</small>
              </th>
            ))}
            <th>Batang</th>
            <th>m³</th>
            <th>m³ / batang</th>
          </tr>
        </thead>
        {/* Several bodies of up to 50 rows: a count box laid out again has its ancestors' lists of boxes rebuilt,
            and one body of 500 rows would make that a copy of 500 entries for every box a keystroke changes. */}
        {kelompokBaris(jenis, diameter).map((g) => (
          <tbody key={g.kunci}>{baris.slice(g.dari, g.sampai)}</tbody>
        ))}
        <tfoot>
          <tr>
            <th scope="row">Total</th>
            {vs.map((v) => (
              <td key={v.id}>
                <span className="isi-sel">{ringkas.lines.filter((g) => g.varian === v.id).reduce((t, g) => t + g.jumlah, 0)}</span>
              </td>
            ))}
            <td>
              <span className="isi-sel">{ringkas.batang}</span>
            </td>
            <td>
              <span className="isi-sel">{formatVolume(ringkas.volume, desimal)}</span>
            </td>
            <td />
          </tr>
        </tfoot>
      </table>
      {hanyaTerisi && diameter.length === 0 && (
        <p>Belum ada batang yang diisi. Matikan “Hanya yang terisi” untuk melihat semua diameter.</p>
      )}
      <p>{teksRentang(jenis)}</p>
      <p>{RUMUS_TALLY}</p>
      <details>
        <summary>Pintasan keyboard</summary>
        <ul>
          {PINTASAN.map((p) => (
            <li key={p}>{p}</li>
          ))}
        </ul>
      </details>
      {props.tersimpan && (
        <p role="status">
          {props.tersimpan.judul} tersimpan dan langsung tampil di aplikasi HP.{" "}
          <button type="button" onClick={props.onCetakUlang}>
            {props.tersimpan.jenis === "pembelian" ? "Cetak nota" : "Cetak dokumen"}
          </button>
        </p>
      )}
      </div>

      <div className="lebar-samping">
        <div className="isi-samping">
          <aside className="kartu-samping" aria-label="Ringkasan">
            <h3>{jenis.nama}</h3>
            <button type="button" title={`Kosongkan isian tab ${jenis.nama} saja`} onClick={kosongkanTab}>
              Kosongkan
            </button>
            <button type="button" onClick={resetSemua}>
              Reset semua tab
            </button>
            <dl>
              <dt>Batang</dt>
              <dd data-nilai="batang">
                {ringkas.batang}
                {rata !== null && <small> rata-rata D {formatDiameter(rata)} cm</small>}
              </dd>
              <dt>Volume</dt>
              <dd data-nilai="volume">
                {formatVolume(ringkas.volume, desimal)} m³
                {ringkas.batang > 0 && <small> {formatVolumeBatang(ringkas.volume / ringkas.batang, desimal)} /btg</small>}
              </dd>
              {ringkas.nilai > 0 && (
                <>
                  <dt>Nilai (harga pengaturan)</dt>
                  <dd data-nilai="nilai">{formatRupiah(ringkas.nilai)}</dd>
                </>
              )}
            </dl>
            {ringkas.rincian.filter((r) => r.batang > 0).map((r) => (
              <p key={r.label} className="baris-kelas">
                {r.label}: {r.batang} btg · {formatVolume(r.volume, desimal)} m³ · {formatRupiah(r.nilai)}
              </p>
            ))}
            {props.bolehTransaksi
              ? !gabungan && tombolSimpan
              : <p>Akun Anda hanya bisa menghitung. Draft Tally disimpan lewat aplikasi HP.</p>}
          </aside>

          {gabungan && (
            <section className="kartu-gabungan" aria-label="Gabungan">
              <p>Beberapa jenis kayu terisi — disimpan bersama sebagai satu transaksi gabungan di bawah.</p>
              <h3>Gabungan {terisi.length} jenis kayu</h3>
              <ul>
                {terisi.map((x) => {
                  const r = ringkasJenis(x, k.isi[x.id]);
                  return (
                    <li key={x.id}>
                      {x.nama}: {r.batang} btg · {formatVolume(r.volume, desimal)} m³
                    </li>
                  );
                })}
              </ul>
              <p data-nilai="gabungan">
                {gabungan.batang} btg · {formatVolume(gabungan.volume, desimal)} m³ · {formatRupiah(gabungan.nilai)}
              </p>
              {props.bolehTransaksi && tombolSimpan}
            </section>
          )}
        </div>
      </div>
      <Toast isi={toast} onUrungkan={urungkan} />
    </div>
  );
}

// Stock leaving (sold, used, scrapped) and stock corrections, for sawn timber and veneer alike: counts per
// stock line, checked against the stock without the record being edited, and a sale that can book cash.
import { useState, type ReactNode } from "react";
import { formatJumlah } from "../../format/angka";
import { parseHarga } from "../../format/masukan";
import { formatRupiah } from "../../format/uang";
import type { Desimal } from "../../format/volume";
import { gabungCatatan } from "../booking/kas";
import { bacaBatang } from "../stok/koreksi";
import { Dialog } from "../Dialog";
import { useKirim } from "../useKirim";
import type { SimpanRekaman } from "./DialogBatch";
import { bulat9 } from "./potongan";
import { nilaiJual, TEKS_KELUAR, type ArahKoreksiOlahan, type RekamanProduksi } from "./rekaman";
import type { PembukuanJual } from "./simpanProduksi";
import { lebihDariSisa } from "./stokOlahan";

/** One stock line as the dialog lists it. */
export interface BarisGudang {
  kunci: string;
  label: string;
  sisa: number;
  volSatuan: number;
}

export interface Barang {
  kunci: string;
  jumlah: number;
  volume: number;
  item: Record<string, unknown>;
}

export interface VarianKeluar<B> {
  judulKeluar: string;
  judulKoreksi: string;
  kata: "batang" | "lembar";
  singkat: "btg" | "lbr";
  namaBarang: string;
  kategori: string;
  bidang: "hasil" | "lembar";
  modul?: "veneer";
  /** Stock lines without the record being edited, plus the lines that record names. */
  baris: BarisGudang[];
  /** The stored element for n pieces of a line. */
  item(b: BarisGudang, n: number): Record<string, unknown>;
  /** What the edited record holds per line key. */
  jumlahLama(r: RekamanProduksi): Record<string, number>;
  barisBaru: B[];
  susunBaru(b: B[]): { barang: Barang[]; galat?: string };
  editorBaru(p: { baris: B[]; ubah(b: B[]): void }): ReactNode;
  volume(m3: number, desimal: Desimal): string;
}

export type JenisGerak = "keluar" | "koreksi";

function alasanDari(catatan: string | undefined): { alasan: string; catatan: string } {
  const teks = catatan ?? "";
  const alasan = TEKS_KELUAR.find((a) => teks === a || teks.startsWith(`${a} · `));
  return alasan ? { alasan, catatan: teks.slice(alasan.length + 3) } : { alasan: TEKS_KELUAR[0], catatan: teks };
}

export function DialogKeluar<B>(props: {
  varian: VarianKeluar<B>;
  jenis: JenisGerak;
  lama?: RekamanProduksi;
  pembeli: readonly string[];
  desimal: Desimal;
  sekarang(): Date;
  simpan(s: SimpanRekaman & { pembukuan?: PembukuanJual }): Promise<unknown>;
  tutup(): void;
}) {
  const { varian, lama, jenis } = props;
  const awal = alasanDari(lama?.catatan);
  const [arah, setArah] = useState<ArahKoreksiOlahan>(lama?.arah ?? "kurang");
  const [alasan, setAlasan] = useState<string>(jenis === "keluar" ? awal.alasan : "");
  const [jumlah, setJumlah] = useState<Record<string, string>>(() =>
    Object.fromEntries(Object.entries(lama ? varian.jumlahLama(lama) : {}).map(([k, n]) => [k, String(n)])),
  );
  const [baru, setBaru] = useState<B[]>(varian.barisBaru);
  const [pihak, setPihak] = useState(lama?.pihak ?? "");
  const [harga, setHarga] = useState(lama?.harga ? String(lama.harga) : "");
  const [catat, setCatat] = useState(lama ? !!lama.kasId : true);
  const [catatan, setCatatan] = useState(jenis === "keluar" ? awal.catatan : (lama?.catatan ?? ""));
  const { kirim, sibuk, galat, setGalat } = useKirim();
  const tambah = jenis === "koreksi" && arah === "tambah";
  const jual = jenis === "keluar" && alasan === "Dijual";
  const tampil = varian.baris.filter((b) => tambah || b.sisa > 0 || (jumlah[b.kunci] ?? "") !== "");

  const dipilih: Barang[] = tampil.flatMap((b) => {
    const n = bacaBatang(jumlah[b.kunci] ?? "") ?? 0;
    return n > 0 ? [{ kunci: b.kunci, jumlah: n, volume: bulat9(n * b.volSatuan), item: varian.item(b, n) }] : [];
  });
  const tambahan = tambah ? varian.susunBaru(baru) : { barang: [] };
  const semua = [...dipilih, ...tambahan.barang];
  const total = semua.reduce((s, b) => ({ jumlah: s.jumlah + b.jumlah, volume: s.volume + b.volume }), { jumlah: 0, volume: 0 });
  const nilai = jual ? nilaiJual(total.volume, parseHarga(harga)) : 0;
  const v = (m3: number) => varian.volume(m3, props.desimal);

  const simpan = () => {
    // A count the field cannot read would otherwise drop out of the record without a word.
    if (tampil.some((b) => (jumlah[b.kunci] ?? "").trim() !== "" && bacaBatang(jumlah[b.kunci]!) === undefined)) {
      return setGalat(`Jumlah ${varian.kata} harus angka bulat.`);
    }
    if (tambahan.galat) return setGalat(tambahan.galat);
    if (semua.length === 0) return setGalat(`Isi jumlah ${varian.kata} minimal pada satu ukuran.`);
    if (!tambah) {
      const lebih = lebihDariSisa(dipilih, (k) => varian.baris.find((b) => b.kunci === k)?.sisa ?? 0);
      if (lebih) {
        const label = varian.baris.find((b) => b.kunci === lebih.baris.kunci)?.label ?? "";
        return setGalat(`Sisa ${label} hanya ${formatJumlah(lebih.sisa)} ${varian.kata}.`);
      }
    }
    if (jual && !pihak.trim()) return setGalat("Isi nama pembeli.");
    const isian: SimpanRekaman["isian"] = {
      tanggal: lama?.tanggal ?? props.sekarang().toISOString(),
      jenis,
      ...(varian.modul ? { modul: varian.modul } : {}),
      hasil: varian.bidang === "hasil" ? semua.map((b) => b.item) : [],
      ...(varian.bidang === "lembar" ? { lembar: semua.map((b) => b.item) } : {}),
      arah: jenis === "koreksi" ? arah : undefined,
      pihak: jual ? pihak.trim() : undefined,
      harga: jual ? parseHarga(harga) : undefined,
      catatan: jenis === "keluar" ? gabungCatatan([alasan, catatan]) : catatan.trim(),
    };
    const pembukuan =
      jual && catat && nilai > 0
        ? { jumlah: nilai, kategori: varian.kategori, catatan: `${pihak.trim()} · ${formatJumlah(total.jumlah)} ${varian.singkat} ${varian.namaBarang}` }
        : undefined;
    void kirim((id) => props.simpan({ isian, id, ...(pembukuan ? { pembukuan } : {}) })).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={jenis === "keluar" ? varian.judulKeluar : varian.judulKoreksi} kirim={simpan} tutup={props.tutup}>
      {jenis === "keluar" ? (
        <fieldset className="buku-pilihan">
          {TEKS_KELUAR.map((a) => (
            <button key={a} type="button" aria-pressed={alasan === a} onClick={() => setAlasan(a)}>
              {a}
            </button>
          ))}
        </fieldset>
      ) : (
        <fieldset className="buku-pilihan">
          <button type="button" aria-pressed={arah === "kurang"} onClick={() => setArah("kurang")}>
            Kurangi stok
          </button>
          <button type="button" aria-pressed={arah === "tambah"} onClick={() => setArah("tambah")}>
            Tambah stok
          </button>
        </fieldset>
      )}
      <fieldset>
        <legend>Jumlah {varian.kata} per ukuran</legend>
        {tampil.length === 0 ? (
          <p className="buku-petunjuk">{tambah ? "Belum ada ukuran; tambahkan ukuran baru di bawah." : `Stok ${varian.namaBarang} kosong.`}</p>
        ) : (
          <table className="buku-tabel">
            <thead>
              <tr>
                <th>Ukuran</th>
                <th className="uang">Sisa</th>
                <th>Jumlah ({varian.singkat})</th>
                {!tambah && <th />}
              </tr>
            </thead>
            <tbody>
              {tampil.map((b) => (
                <tr key={b.kunci}>
                  <td>{b.label}</td>
                  <td className="uang">
                    {formatJumlah(b.sisa)} {varian.singkat} · {v(bulat9(b.sisa * b.volSatuan))} m³
                  </td>
                  <td>
                    <input
                      aria-label={`Jumlah ${b.label}`}
                      inputMode="numeric"
                      value={jumlah[b.kunci] ?? ""}
                      onChange={(e) => setJumlah({ ...jumlah, [b.kunci]: e.target.value })}
                    />
                  </td>
                  {!tambah && (
                    <td>
                      <button type="button" onClick={() => setJumlah({ ...jumlah, [b.kunci]: String(Math.max(0, b.sisa)) })}>
                        Semua
                      </button>
                    </td>
                  )}
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </fieldset>
      {tambah && varian.editorBaru({ baris: baru, ubah: setBaru })}
      <p>
        Total {formatJumlah(total.jumlah)} {varian.singkat} · {v(total.volume)} m³
      </p>
      {jual && (
        <>
          <label>
            Pembeli
            <input list="daftar-pembeli-produksi" placeholder="Nama pembeli" value={pihak} onChange={(e) => setPihak(e.target.value)} />
            <datalist id="daftar-pembeli-produksi">
              {props.pembeli.map((p) => (
                <option key={p} value={p} />
              ))}
            </datalist>
          </label>
          <label>
            Harga per m³ (Rp)
            <input inputMode="numeric" value={harga} onChange={(e) => setHarga(e.target.value)} />
          </label>
          {nilai > 0 && (
            <label className="buku-centang">
              <input type="checkbox" checked={catat} onChange={(e) => setCatat(e.target.checked)} />
              <span>Catat {formatRupiah(nilai)} sebagai kas masuk</span>
            </label>
          )}
        </>
      )}
      <label>
        Catatan
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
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

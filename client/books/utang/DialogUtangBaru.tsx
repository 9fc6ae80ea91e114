// A debt typed by hand, in four kinds: an ordinary debt or receivable, an advance paid to a supplier, or a
// down payment received from a buyer. An open debt of the same party takes the new amount as an addition.
import { useId, useState } from "react";
import { parseJumlah } from "../../format/masukan";
import { hariKalender, tanggalPendek, tanggalPilihanKeIso } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { sisa, type Arah, type TipePihak, type Utang } from "../booking/utang";
import { Dialog } from "../Dialog";
import type { PortBuku } from "../port";
import { useKirim } from "../useKirim";
import { periksaUtangBaru, simpanUtangBaru } from "./aksiUtang";
import { utangTerbukaUntuk, type JenisUtang } from "./tambahUtang";

export type RagamUtang = "utang" | "piutang" | "panjar" | "dpBuyer";

export interface KontakMaster {
  nama?: unknown;
  kode?: unknown;
  nonaktif?: unknown;
  dihapus?: unknown;
}

const JUDUL: Record<RagamUtang, string> = {
  utang: "Catat utang",
  piutang: "Catat piutang",
  panjar: "Catat uang muka (DP) supplier",
  dpBuyer: "Catat DP dari buyer",
};

const PENJELASAN: Partial<Record<RagamUtang, string>> = {
  panjar:
    'Uang muka ke supplier sebelum kayu dikirim. Nanti dipotong di nota pembelian supplier ini (baris "Potong uang muka (DP)").',
  dpBuyer:
    'Uang muka yang dibayar buyer sebelum kayu dikirim. Tercatat sebagai utang kita ke buyer, lalu dipotong di nota penjualan buyer ini (tombol "Potong" di form penjualan). Sisa DP yang tidak terpakai bisa dikembalikan.',
};

const TIPE: { nilai: TipePihak; label: string }[] = [
  { nilai: "supplier", label: "Supplier" },
  { nilai: "buyer", label: "Buyer" },
  { nilai: "karyawan", label: "Karyawan (kasbon)" },
  { nilai: "lainnya", label: "Lainnya" },
];

function jenisDari(ragam: RagamUtang): JenisUtang {
  if (ragam === "panjar") return { arah: "piutang", panjar: true };
  if (ragam === "dpBuyer") return { arah: "utang", dpBuyer: true };
  return { arah: ragam as Arah };
}

function teks(n: unknown): string {
  return typeof n === "string" ? n : "";
}

/** Names the name field suggests: active suppliers by code then name; buyers and employees as stored. */
export function saranNama(tipe: TipePihak, master: Record<"supplier" | "buyer" | "karyawan", readonly KontakMaster[]>): string[] {
  if (tipe === "lainnya") return [];
  const hidup = master[tipe].filter((k) => !k.dihapus && teks(k.nama));
  if (tipe !== "supplier") return hidup.map((k) => teks(k.nama));
  const nomor = (k: KontakMaster) => Number(/\d+/.exec(teks(k.kode))?.[0] ?? Infinity);
  return hidup
    .filter((k) => !k.nonaktif)
    .sort((a, b) => nomor(a) - nomor(b) || teks(a.nama).toLowerCase().localeCompare(teks(b.nama).toLowerCase()))
    .map((k) => teks(k.nama));
}

export function DialogUtangBaru(props: {
  ragam: RagamUtang;
  utang: readonly Utang[];
  master: Record<"supplier" | "buyer" | "karyawan", readonly KontakMaster[]>;
  port: PortBuku;
  sekarang(): Date;
  tutup(): void;
}) {
  const { ragam } = props;
  const jenis = jenisDari(ragam);
  const uangMuka = ragam === "panjar" || ragam === "dpBuyer";
  const [tipe, setTipe] = useState<TipePihak>(
    ragam === "panjar" || ragam === "utang" ? "supplier" : "buyer",
  );
  const [pihak, setPihak] = useState("");
  const [jumlah, setJumlah] = useState("");
  const [bayarAwal, setBayarAwal] = useState("");
  const [tempo, setTempo] = useState("");
  const [catatan, setCatatan] = useState("");
  const [catatKas, setCatatKas] = useState(true);
  const [tambahkan, setTambahkan] = useState(true);
  const { kirim, sibuk, galat, setGalat, idUntuk } = useKirim();
  const idSaran = useId();

  // A new debt whose save went through but reported a failure is not offered as the one to add to: the
  // retry writes it again under its own id.
  const milikSendiri = idUntuk("utang");
  const terbuka = utangTerbukaUntuk(
    props.utang.filter((u) => u.id !== milikSendiri),
    jenis,
    pihak,
  );
  const tambahKe = terbuka && tambahkan ? terbuka : undefined;
  const namaArah = uangMuka ? "uang muka (DP)" : jenis.arah;

  const simpan = () => {
    const isi = {
      jenis,
      tipePihak: tipe,
      pihak,
      jumlah: Math.round(parseJumlah(jumlah)),
      bayarAwal: uangMuka ? 0 : Math.round(parseJumlah(bayarAwal)),
      jatuhTempo: tanggalPilihanKeIso(tempo),
      catatan,
      catatKas: uangMuka && catatKas,
      tambahKe,
      sekarang: props.sekarang(),
    };
    const pesan = periksaUtangBaru(isi);
    if (pesan) return setGalat(pesan);
    void kirim((id) => simpanUtangBaru(props.port, id, isi)).then((ok) => ok && props.tutup());
  };

  return (
    <Dialog judul={JUDUL[ragam]} kirim={simpan} tutup={props.tutup}>
      {PENJELASAN[ragam] && <p className="buku-petunjuk">{PENJELASAN[ragam]}</p>}
      {!uangMuka && (
        <label>
          Jenis pihak
          <select value={tipe} onChange={(e) => setTipe(e.target.value as TipePihak)}>
            {TIPE.map((t) => (
              <option key={t.nilai} value={t.nilai}>
                {t.label}
              </option>
            ))}
          </select>
        </label>
      )}
      <label>
        {ragam === "panjar" ? "Supplier" : ragam === "dpBuyer" ? "Buyer" : "Nama pihak"}
        <input list={idSaran} value={pihak} onChange={(e) => setPihak(e.target.value)} />
      </label>
      <datalist id={idSaran}>
        {saranNama(tipe, props.master).map((n) => (
          <option key={n} value={n} />
        ))}
      </datalist>
      {terbuka && (
        <label className="buku-centang">
          <input type="checkbox" checked={tambahkan} onChange={(e) => setTambahkan(e.target.checked)} />
          <span>
            Tambahkan ke {namaArah} lama {terbuka.pihak}
            <small>
              Sisa sekarang {formatRupiah(sisa(terbuka))} (catatan {tanggalPendek(hariKalender(terbuka.tanggal))}
              {terbuka.catatan ? ` · ${terbuka.catatan}` : ""}). Nominal baru masuk histori {namaArah} pihak ini,
              bukan catatan terpisah.
            </small>
          </span>
        </label>
      )}
      <label>
        {tambahKe ? "Jumlah tambahan (Rp)" : "Jumlah (Rp)"}
        <input inputMode="numeric" value={jumlah} onChange={(e) => setJumlah(e.target.value)} />
      </label>
      {!uangMuka && (
        <label>
          Sudah dibayar / DP (Rp)
          <input inputMode="numeric" value={bayarAwal} onChange={(e) => setBayarAwal(e.target.value)} />
        </label>
      )}
      <label>
        Jatuh tempo
        <input type="date" value={tempo} onChange={(e) => setTempo(e.target.value)} />
      </label>
      <label>
        Catatan
        <input value={catatan} onChange={(e) => setCatatan(e.target.value)} />
      </label>
      {uangMuka && (
        <label className="buku-centang">
          <input type="checkbox" checked={catatKas} onChange={(e) => setCatatKas(e.target.checked)} />
          Catat ke Kas ({ragam === "panjar" ? "keluar · Uang muka (DP) supplier" : "masuk · Uang muka (DP) buyer"})
        </label>
      )}
      {galat && <p role="alert">{galat}</p>}
      <div className="buku-tombol">
        <button type="button" onClick={props.tutup}>
          Batal
        </button>
        <button type="submit" disabled={sibuk}>
          {tambahKe ? "Tambahkan" : "Simpan"}
        </button>
      </div>
    </Dialog>
  );
}

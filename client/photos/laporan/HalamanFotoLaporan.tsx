// "Foto Laporan": one photo of a truck or load turned into a stamped report picture, filled from a saved
// transaction or by hand, downloaded or shared. Nothing here writes to the backend.
import { useEffect, useMemo, useRef, useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import { uuidBaru } from "../../cloud/idPengajuan";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { tanggalJam, keWaktu } from "../../format/tanggal";
import { bacaDesimal } from "../../format/volume";
import { bacaSesi, hapusSesi } from "../../measure/kalkulator/simpanan";
import type { Rekap } from "../../measure/transaksi/rekap";
import { lampiranDari } from "../lampiran";
import { cacheUntuk } from "../penyimpananFoto";
import { asalFoto, PESAN_ASAL } from "./asal";
import { bukaFoto, pesanBuka, PESAN_BUKA, type FotoTerbuka } from "./buka";
import { bagikan, jpeg, pesanUnduh, unduh } from "./ekspor";
import { bacaExif } from "./exif";
import { KOLOM, KOLOM_UBAH, RASIO, TEMPLAT, ukuranKanvas, type IdKolom } from "./kolom";
import { lukisLaporan, type UbinSiap } from "./lukis";
import { mintaLokasi } from "./lokasiPerangkat";
import { KUNCI_MINTA_LAPORAN } from "./minta";
import { muatUbin } from "./muatPeta";
import { nilaiDariTransaksi, nilaiDasar, pilihanTransaksi, type NilaiLaporan } from "./nilai";
import { bacaSetelanPeta, simpanSetelanPeta, tautanPeta, type SetelanPeta } from "./peta";
import { bacaSetelan, MAKS_KUSTOM, simpanSetelan, type SetelanLaporan } from "./setelan";
import { judulGambar, namaBerkas, selTampil, susunBaris, teksKeterangan, teksLokasi, teksWaktu, type Lokasi } from "./tampilan";
import "./fotoLaporan.css";

const PILIH_FOTO_DULU = "Pilih foto dulu: ambil dengan kamera, atau pilih dari komputer / galeri.";

type StatusPeta = "mati" | "memuat" | "siap" | "gagal";
const TEKS_PETA: Record<StatusPeta, string> = {
  mati: "",
  memuat: "Memuat peta…",
  siap: "Peta siap.",
  gagal: "Peta gagal dimuat — laporan tetap dibuat tanpa peta.",
};

export function HalamanFotoLaporan() {
  const cloud = useCloud();
  const desimal = bacaDesimal(usePengaturanDokumen().desimal);
  const [setelan, setSetelan] = useState<SetelanLaporan>(() => bacaSetelan());
  const [setelanPeta, setSetelanPeta] = useState<SetelanPeta>(() => bacaSetelanPeta());
  const [foto, setFoto] = useState<FotoTerbuka>();
  const [waktu, setWaktu] = useState(() => new Date());
  const [pesanWaktu, setPesanWaktu] = useState<string>(PESAN_ASAL.kini);
  const [lokasi, setLokasi] = useState<Lokasi | null>(null);
  const [pesanLokasi, setPesanLokasi] = useState("");
  const [rekapId, setRekapId] = useState("");
  const [ubahan, setUbahan] = useState<Partial<Record<IdKolom, string>>>({});
  const [pesan, setPesan] = useState("");
  const [galat, setGalat] = useState("");
  const [sibuk, setSibuk] = useState(false);
  const kanvas = useRef<HTMLCanvasElement>(null);

  const ubah = (s: Partial<SetelanLaporan>) => setSetelan((lama) => simpanSetelan({ ...lama, ...s }));
  const pilihan = useMemo(() => pilihanTransaksi(cloud.data.riwayat as Rekap[], rekapId), [cloud.data.riwayat, rekapId]);
  // A report asked for from a transaction's detail: taken once the record is in the snapshot, dropped when
  // the loaded snapshot does not hold it.
  useEffect(() => {
    const id = bacaSesi(KUNCI_MINTA_LAPORAN);
    if (!id) return;
    const ada = (cloud.data.riwayat as Rekap[]).some((r) => r.id === id);
    if (!ada && !cloud.dataSiap) return;
    hapusSesi(KUNCI_MINTA_LAPORAN);
    // The request lives in session storage and waits for the snapshot, so it can only be taken here.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    if (ada) setRekapId(id);
  }, [cloud.data.riwayat, cloud.dataSiap]);
  const rekap = pilihan.find((r) => r.id === rekapId);
  const konteks = {
    desimal,
    namaPengguna: String(cloud.sesi?.user.user_metadata?.nama ?? ""),
    namaUsaha: cloud.keanggotaan?.perusahaan.nama ?? "",
  };
  const nilai: NilaiLaporan = {
    ...(rekap ? nilaiDariTransaksi(rekap, konteks) : nilaiDasar(konteks)),
    ...ubahan,
    waktu: teksWaktu(waktu),
    lokasi: lokasi ? teksLokasi(lokasi) : "",
  };
  const sel = selTampil(setelan.kolom, nilai, setelan.custom);
  const baris = susunBaris(sel);
  const judul = judulGambar(setelan.judul, setelan.template === "bingkai", nilai);
  const ukuran = ukuranKanvas(setelan.rasio, foto);

  // Asked once on opening when the place is among the chosen fields.
  const lokasiDipilih = setelan.kolom.includes("lokasi");
  // Each new source of the place (a request, a photo) outdates the answers still on their way.
  const urutanLokasi = useRef(0);
  const pakaiLokasiKini = () => {
    const ke = ++urutanLokasi.current;
    void mintaLokasi().then((h) => {
      if (ke !== urutanLokasi.current) return;
      if (h.lokasi) setLokasi(h.lokasi);
      setPesanLokasi(h.pesan ?? "");
    });
  };
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useEffect(() => (lokasiDipilih ? pakaiLokasiKini() : undefined), []);

  // The map belongs to one tile address and one spot: a result for another is still loading as far as
  // this one is concerned.
  const kunciPeta = setelan.peta && lokasi ? `${setelanPeta.ubin}|${lokasi.lat}|${lokasi.lon}` : "";
  const [hasilPeta, setHasilPeta] = useState<{ kunci: string; ubin?: UbinSiap[] }>({ kunci: "" });
  const peta: { status: StatusPeta; ubin?: UbinSiap[] } = !kunciPeta
    ? { status: "mati" }
    : hasilPeta.kunci !== kunciPeta
      ? { status: "memuat" }
      : hasilPeta.ubin
        ? { status: "siap", ubin: hasilPeta.ubin }
        : { status: "gagal" };
  useEffect(() => {
    if (!kunciPeta || !lokasi) return;
    let batal = false;
    muatUbin(setelanPeta.ubin, lokasi.lat, lokasi.lon).then(
      (ubin) => !batal && setHasilPeta({ kunci: kunciPeta, ubin }),
      () => !batal && setHasilPeta({ kunci: kunciPeta }),
    );
    return () => {
      batal = true;
    };
    // The key holds everything the load depends on.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [kunciPeta]);

  useEffect(() => {
    const k = kanvas.current;
    const ctx = k?.getContext("2d");
    if (!k || !ctx) return;
    k.width = ukuran.width;
    k.height = ukuran.height;
    lukisLaporan(ctx, {
      templat: setelan.template,
      foto: foto && { gambar: foto.gambar, width: foto.width, height: foto.height },
      judul,
      waktu,
      baris,
      ...(peta.status === "siap" ? { ubin: peta.ubin } : {}),
    });
  });

  // A decoded photo holds its pixels until closed: the one replaced, and the last one when the page goes.
  const fotoTerbuka = useRef<FotoTerbuka>(undefined);
  useEffect(() => () => fotoTerbuka.current?.gambar.close(), []);

  // Opening a photo takes a while (a stored one is downloaded first): the one chosen last wins, and one
  // chosen earlier that opens later is let go.
  const urutanFoto = useRef(0);
  const pakaiFoto = async (cara: "kamera" | "berkas", berkas: File, ke = ++urutanFoto.current) => {
    setGalat("");
    setPesan("");
    try {
      const [baru, exif] = await Promise.all([bukaFoto(berkas), cara === "berkas" ? bacaExif(berkas) : Promise.resolve({})]);
      if (ke !== urutanFoto.current) return baru.gambar.close();
      fotoTerbuka.current?.gambar.close();
      fotoTerbuka.current = baru;
      setFoto(baru);
      const asal = asalFoto(cara, exif, new Date());
      setWaktu(asal.waktu);
      setPesanWaktu(asal.pesanWaktu);
      if (asal.lokasi !== undefined) {
        urutanLokasi.current++;
        setLokasi(asal.lokasi);
      }
      if (asal.pesanLokasi !== undefined) setPesanLokasi(asal.pesanLokasi);
      if (cara === "kamera" && lokasiDipilih) pakaiLokasiKini();
    } catch (g) {
      if (ke === urutanFoto.current) setGalat(pesanBuka(g));
    }
  };

  const pakaiLampiran = async (path: string, no: number) => {
    const ke = ++urutanFoto.current;
    setGalat("");
    const url = await cacheUntuk(cloud.klien).muat(path);
    try {
      if (!url) throw new Error(PESAN_BUKA.lampiran);
      const blob = await (await fetch(url)).blob();
      if (ke !== urutanFoto.current) return;
      await pakaiFoto("berkas", new File([blob], `lampiran-${no}.jpg`, { type: blob.type || "image/jpeg" }), ke);
    } catch {
      if (ke === urutanFoto.current) setGalat(PESAN_BUKA.lampiran);
    }
  };

  const keluarkan = async (cara: "unduh" | "bagikan") => {
    setGalat("");
    setPesan("");
    if (!foto) return setGalat(PILIH_FOTO_DULU);
    const k = kanvas.current;
    if (!k) return;
    setSibuk(true);
    try {
      const blob = await jpeg(k);
      const nama = namaBerkas(waktu);
      if (cara === "unduh") {
        unduh(blob, nama);
        setPesan(pesanUnduh(nama));
      } else {
        const keterangan = teksKeterangan({
          judul: setelan.judul,
          sel,
          ...(lokasi && lokasiDipilih ? { tautanPeta: tautanPeta(setelanPeta.tautan, lokasi.lat, lokasi.lon) } : {}),
        });
        const hasil = await bagikan(blob, nama, keterangan);
        if (hasil) setPesan(hasil);
      }
    } catch (g) {
      setGalat(pesanBuka(g));
    } finally {
      setSibuk(false);
    }
  };

  const pilihBerkas = (cara: "kamera" | "berkas", e: React.ChangeEvent<HTMLInputElement>) => {
    const berkas = e.target.files?.[0];
    e.target.value = "";
    if (berkas) void pakaiFoto(cara, berkas);
  };

  const lampiran = rekap ? lampiranDari(rekap).filter((l) => l.path) : [];

  return (
    <section className="foto-laporan">
      <h2>Foto Laporan</h2>
      <div className="foto-laporan-isi">
        <div className="foto-laporan-atur">
          <fieldset>
            <legend>Foto</legend>
            <label className="tombol-berkas">
              Ambil foto
              <input type="file" accept="image/*" capture="environment" onChange={(e) => pilihBerkas("kamera", e)} />
            </label>
            <label className="tombol-berkas">
              Pilih foto
              <input type="file" accept="image/*" onChange={(e) => pilihBerkas("berkas", e)} />
            </label>
            <p className="petunjuk" data-uji="asal-waktu">
              {pesanWaktu}
            </p>
            {pesanLokasi && (
              <p className="petunjuk" data-uji="asal-lokasi">
                {pesanLokasi}
              </p>
            )}
            <button type="button" onClick={pakaiLokasiKini}>
              Pakai lokasi saat ini
            </button>
          </fieldset>

          <fieldset>
            <legend>Data</legend>
            <label>
              Isi dari transaksi
              <select value={rekapId} onChange={(e) => (setRekapId(e.target.value), setUbahan({}))}>
                <option value="">— tanpa transaksi —</option>
                {pilihan.map((r) => (
                  <option key={r.id} value={r.id}>
                    {[r.transaksi?.noNota, r.transaksi?.pihak, tanggalJam(keWaktu(r.tanggal))].filter(Boolean).join(" · ")}
                  </option>
                ))}
              </select>
            </label>
            {lampiran.length > 0 && (
              <div className="foto-laporan-lampiran">
                {lampiran.map((l, i) => (
                  <button key={l.id} type="button" onClick={() => void pakaiLampiran(l.path, i + 1)}>
                    {`Pakai foto lampiran ${i + 1}`}
                  </button>
                ))}
              </div>
            )}
            <label>
              Judul
              <input value={setelan.judul} maxLength={50} placeholder="LAPORAN LAPANGAN" onChange={(e) => ubah({ judul: e.target.value })} />
            </label>
            {KOLOM_UBAH.map((id) => (
              <label key={id}>
                {KOLOM.find((k) => k.id === id)!.label}
                <input value={nilai[id] ?? ""} onChange={(e) => setUbahan((u) => ({ ...u, [id]: e.target.value }))} />
              </label>
            ))}
          </fieldset>

          <fieldset className="foto-laporan-kolom">
            <legend>Kolom yang tampil</legend>
            {KOLOM.map((k) => (
              <label key={k.id}>
                <input
                  type="checkbox"
                  checked={setelan.kolom.includes(k.id)}
                  onChange={(e) => ubah({ kolom: e.target.checked ? [...setelan.kolom, k.id] : setelan.kolom.filter((x) => x !== k.id) })}
                />
                {k.label}
              </label>
            ))}
          </fieldset>

          <fieldset>
            <legend>Isian tambahan</legend>
            {setelan.custom.map((c, i) => (
              <div key={c.id} className="foto-laporan-kustom">
                <input
                  aria-label={`Label isian ${i + 1}`}
                  placeholder="Label"
                  maxLength={30}
                  value={c.label}
                  onChange={(e) => ubah({ custom: setelan.custom.map((x, j) => (j === i ? { ...x, label: e.target.value } : x)) })}
                />
                <input
                  aria-label={`Isi isian ${i + 1}`}
                  placeholder="Isi"
                  maxLength={80}
                  value={c.nilai}
                  onChange={(e) => ubah({ custom: setelan.custom.map((x, j) => (j === i ? { ...x, nilai: e.target.value } : x)) })}
                />
                <button type="button" aria-label={`Hapus isian ${i + 1}`} onClick={() => ubah({ custom: setelan.custom.filter((_, j) => j !== i) })}>
                  ✕
                </button>
              </div>
            ))}
            {setelan.custom.length < MAKS_KUSTOM && (
              <button
                type="button"
                onClick={() => ubah({ custom: [...setelan.custom, { id: uuidBaru(), label: "", nilai: "" }] })}
              >
                + Isian
              </button>
            )}
          </fieldset>

          <fieldset className="foto-laporan-templat">
            <legend>Tampilan</legend>
            {TEMPLAT.map((t) => (
              <button key={t.id} type="button" aria-pressed={setelan.template === t.id} title={t.keterangan} onClick={() => ubah({ template: t.id })}>
                <strong>{t.label}</strong>
                <small>{t.keterangan}</small>
              </button>
            ))}
            <label>
              Rasio
              <select value={setelan.rasio} onChange={(e) => ubah({ rasio: e.target.value as SetelanLaporan["rasio"] })}>
                {RASIO.map((r) => (
                  <option key={r.id} value={r.id}>
                    {r.label}
                  </option>
                ))}
              </select>
            </label>
            <label>
              <input type="checkbox" checked={setelan.peta} onChange={(e) => ubah({ peta: e.target.checked })} />
              Tampilkan gambar peta
            </label>
            {peta.status !== "mati" && (
              <p className="petunjuk" data-uji="status-peta">
                {TEKS_PETA[peta.status]}
              </p>
            )}
            <details>
              <summary>Alamat peta</summary>
              <label>
                Alamat ubin peta
                <input
                  defaultValue={setelanPeta.ubin}
                  onBlur={(e) => setSetelanPeta(simpanSetelanPeta({ ...setelanPeta, ubin: e.target.value }))}
                />
              </label>
              <label>
                Alamat tautan peta
                <input
                  defaultValue={setelanPeta.tautan}
                  onBlur={(e) => setSetelanPeta(simpanSetelanPeta({ ...setelanPeta, tautan: e.target.value }))}
                />
              </label>
            </details>
          </fieldset>
        </div>

        <div className="foto-laporan-pratinjau">
          <canvas ref={kanvas} aria-label="Pratinjau foto laporan" />
          <div className="foto-laporan-aksi">
            <button type="button" className="utama" disabled={sibuk} onClick={() => void keluarkan("unduh")}>
              Unduh JPG
            </button>
            <button type="button" disabled={sibuk} onClick={() => void keluarkan("bagikan")}>
              Bagikan
            </button>
          </div>
          {pesan && <p role="status">{pesan}</p>}
          {galat && (
            <p role="alert" className="galat">
              {galat}
            </p>
          )}
        </div>
      </div>
    </section>
  );
}

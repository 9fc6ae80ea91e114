// The registration form a supplier fills in on their phone. The owner's preview runs the same form with
// no `kirim` and no uploads.
import { useRef, useState, type CSSProperties } from "react";
import { TEMA } from "./katalog";
import { bentukDari, kolomTampil, labelSaatKirim, periksa, type DataPendaftaran, type FotoPendaftaran } from "./isian";
import { inisial, namaTercatat } from "./namaPendaftar";
import { Kolom, Tanya } from "./IsianPendaftaran";
import type { SetelanForm, SlotFoto } from "./setelan";
import "./pendaftaran.css";

export interface InfoForm {
  usaha: string;
  wilayah: string;
  setelan: SetelanForm;
  /** The form accepts photos. */
  foto: boolean;
}

interface Props {
  info: InfoForm;
  /** Sends the registration; absent in the preview. */
  kirim?(data: DataPendaftaran, foto: FotoPendaftaran[]): Promise<void>;
  /** Stores a photo and gives its path; absent in the preview. */
  unggah?(berkas: File): Promise<string>;
  /** The portal's host and path, for the note after sending. */
  alamatPortal: string;
}

export function gayaTema(setelan: SetelanForm): CSSProperties {
  const t = TEMA[setelan.desain.tema];
  return { "--utama": t.utama, "--kedua": t.kedua, "--muda": t.muda, "--latar": t.latar } as CSSProperties;
}

export function FormPendaftaran({ info, kirim, unggah, alamatPortal }: Props) {
  const { setelan } = info;
  const [kolom, setKolom] = useState<Record<string, string>>({ bentuk: "perorangan" });
  const [jawab, setJawab] = useState<Record<string, string>>({});
  const [kodeWilayah, setKodeWilayah] = useState<string>();
  const [setuju, setSetuju] = useState(false);
  const [foto, setFoto] = useState<FotoPendaftaran[]>([]);
  const [pratinjauFoto, setPratinjauFoto] = useState<Record<string, string>>({});
  const [mengunggah, setMengunggah] = useState<Record<string, boolean>>({});
  const [galat, setGalat] = useState("");
  const [mengirim, setMengirim] = useState(false);
  const [terkirim, setTerkirim] = useState(false);
  const [pratinjauLengkap, setPratinjauLengkap] = useState(false);
  // Uploads numbered per slot: only the photo chosen last may fill the slot or end its spinner.
  const unggahanKe = useRef<Record<string, number>>({});

  const bentuk = bentukDari({ kolom });
  const ubah = (id: string, v: string) => setKolom((k) => ({ ...k, [id]: v }));
  const data = (): DataPendaftaran => ({
    kolom: Object.fromEntries(Object.entries(kolom).filter(([, v]) => v.trim())),
    jawab: Object.fromEntries(Object.entries(jawab).filter(([, v]) => v.trim())),
    setuju,
    ...(kodeWilayah ? { kodeWilayah } : {}),
    label: labelSaatKirim(setelan),
  });

  async function pilihFoto(slot: SlotFoto, berkas: File | undefined) {
    if (!berkas) return;
    const lama = pratinjauFoto[slot.id];
    if (lama) URL.revokeObjectURL(lama);
    setPratinjauFoto((p) => ({ ...p, [slot.id]: URL.createObjectURL(berkas) }));
    if (!unggah) {
      setFoto((f) => [...f.filter((x) => x.id !== slot.id), { id: slot.id, path: "" }]);
      return;
    }
    const ke = (unggahanKe.current[slot.id] ?? 0) + 1;
    unggahanKe.current[slot.id] = ke;
    const terkini = () => unggahanKe.current[slot.id] === ke;
    setMengunggah((m) => ({ ...m, [slot.id]: true }));
    setGalat("");
    try {
      const path = await unggah(berkas);
      if (terkini()) setFoto((f) => [...f.filter((x) => x.id !== slot.id), { id: slot.id, path }]);
    } catch (g) {
      if (!terkini()) return;
      setPratinjauFoto((p) => ({ ...p, [slot.id]: "" }));
      setFoto((f) => f.filter((x) => x.id !== slot.id));
      setGalat(g instanceof Error ? g.message : String(g));
    } finally {
      if (terkini()) setMengunggah((m) => ({ ...m, [slot.id]: false }));
    }
  }

  async function kirimForm() {
    const d = data();
    const salah = periksa(setelan, d, info.foto, foto);
    setGalat(salah ?? "");
    if (salah) return;
    if (!kirim) {
      setPratinjauLengkap(true);
      return;
    }
    setMengirim(true);
    try {
      await kirim(d, foto);
      setTerkirim(true);
    } catch (g) {
      setGalat(g instanceof Error ? g.message : String(g));
    } finally {
      setMengirim(false);
    }
  }

  const kelas = `form-daftar kepala-${setelan.desain.kepala} sudut-${setelan.desain.sudut} huruf-${setelan.desain.huruf}`;
  const kepala = (
    <header className="kepala-daftar">
      {setelan.desain.inisial && <span className="lencana-inisial">{inisial(info.usaha)}</span>}
      <p className="usaha-daftar">{[info.usaha, info.wilayah].filter(Boolean).join(" · ")}</p>
      <h1>{setelan.judul}</h1>
      {setelan.pengantar && <p>{setelan.pengantar}</p>}
    </header>
  );

  if (terkirim) {
    const email = (kolom.email ?? "").trim();
    return (
      <div className={kelas} style={gayaTema(setelan)}>
        {kepala}
        <section className="terkirim" role="status">
          <p className="centang">✓</p>
          <h2>Pendaftaran terkirim</h2>
          <p>{setelan.terimaKasih}</p>
          {email && (
            <p>
              Setelah disetujui, buat akun di {alamatPortal} dengan email {email} untuk melihat kiriman dan pembayaran Anda.
            </p>
          )}
          <p>{info.usaha}</p>
        </section>
      </div>
    );
  }

  const tercatat = namaTercatat(kolom.nama ?? "", bentuk, kolom.jenisBadan);
  const sibuk = Object.values(mengunggah).some(Boolean);
  return (
    <div className={kelas} style={gayaTema(setelan)}>
      {kepala}
      <section>
        <h2>{bentuk === "badan" ? "Data badan usaha" : "Data supplier"}</h2>
        {kolomTampil(setelan, bentuk).map((k) => (
          <Kolom key={k.id} k={k} bentuk={bentuk} nilai={kolom[k.id] ?? ""} ubah={ubah} kodeWilayah={kodeWilayah} setKodeWilayah={setKodeWilayah} />
        ))}
        {bentuk === "badan" && tercatat && tercatat !== (kolom.nama ?? "").trim().replace(/\s+/g, " ") && (
          <p className="tercatat">Tercatat sebagai: {tercatat}</p>
        )}
      </section>
      {setelan.tanya.length > 0 && (
        <section>
          <h2>Pertanyaan</h2>
          {setelan.tanya.map((t) => (
            <Tanya key={t.id} t={t} nilai={jawab[t.id] ?? ""} ubah={(v) => setJawab((j) => ({ ...j, [t.id]: v }))} />
          ))}
        </section>
      )}
      {info.foto && setelan.foto.length > 0 && (
        <section>
          <h2>Foto dokumen</h2>
          <div className="petak-foto">
            {setelan.foto.map((slot) => (
              <label key={slot.id} className="petak">
                <input type="file" accept="image/*" hidden aria-label={slot.label} onChange={(e) => void pilihFoto(slot, e.target.files?.[0])} />
                <span className="gambar-petak">
                  {mengunggah[slot.id] ? <span className="pemutar" aria-label="Mengunggah" /> : pratinjauFoto[slot.id] ? <img src={pratinjauFoto[slot.id]} alt="" /> : "📷"}
                </span>
                <span>
                  {slot.label}
                  {slot.wajib ? " *" : ""}
                </span>
                <small>{pratinjauFoto[slot.id] ? "Ketuk untuk ganti" : "Ketuk untuk memotret / memilih"}</small>
              </label>
            ))}
          </div>
          <p className="petunjuk">Foto otomatis dikecilkan sebelum dikirim. Pastikan tulisan terbaca jelas.</p>
        </section>
      )}
      <section>
        {setelan.persetujuan && (
          <label className="setuju">
            <input type="checkbox" checked={setuju} onChange={(e) => setSetuju(e.target.checked)} />
            {setelan.persetujuan}
          </label>
        )}
        {galat && (
          <p className="galat" role="alert">
            {galat}
          </p>
        )}
        {pratinjauLengkap && !galat && <p className="catatan">Pratinjau: isian lengkap. Supplier akan melihat halaman terima kasih setelah mengirim.</p>}
        <button type="button" className="kirim-daftar" disabled={mengirim || sibuk} onClick={() => void kirimForm()}>
          {mengirim ? "Mengirim…" : "Kirim pendaftaran"}
        </button>
        <p className="petunjuk">Data dikirim ke {info.usaha} dan hanya dipakai untuk keperluan pembelian kayu.</p>
      </section>
    </div>
  );
}

// The owner's form designer with a live preview of the unsaved settings.
import { useState } from "react";
import { FormPendaftaran } from "./FormPendaftaran";
import { HURUF, KATALOG, KEPALA, SUDUT, TEMA, TIPE_TANYA } from "./katalog";
import { idBaru, normalkan, type Pertanyaan, type SetelanForm, type SlotFoto } from "./setelan";

interface Props {
  awal: SetelanForm;
  ada: boolean;
  usaha: string;
  wilayah: string;
  alamatPortal: string;
  sibuk: boolean;
  simpan(setelan: SetelanForm): void;
}

const akhiranKolom: Record<string, string> = { wilayah: " · pilihan provinsi → desa", email: " · untuk portal supplier" };

function Pilihan<T extends string>({ judul, daftar, nilai, ubah }: { judul: string; daftar: Record<T, string>; nilai: T; ubah(v: T): void }) {
  return (
    <fieldset className="pilih-toggle">
      <legend>{judul}</legend>
      {(Object.entries(daftar) as [T, string][]).map(([v, teks]) => (
        <button key={v} type="button" aria-pressed={nilai === v} className={nilai === v ? "aktif" : ""} onClick={() => ubah(v)}>
          {teks}
        </button>
      ))}
    </fieldset>
  );
}

export function TabAturForm({ awal, ada, usaha, wilayah, alamatPortal, sibuk, simpan }: Props) {
  const [s, setS] = useState<SetelanForm>(awal);
  const atur = (u: Partial<SetelanForm>) => setS((x) => ({ ...x, ...u }));
  const desain = (u: Partial<SetelanForm["desain"]>) => setS((x) => ({ ...x, desain: { ...x.desain, ...u } }));
  const ubahTanya = (i: number, u: Partial<Pertanyaan>) => atur({ tanya: s.tanya.map((t, j) => (j === i ? { ...t, ...u } : t)) });
  const ubahFoto = (i: number, u: Partial<SlotFoto>) => atur({ foto: s.foto.map((f, j) => (j === i ? { ...f, ...u } : f)) });
  const geser = (i: number, arah: number) => {
    const t = [...s.tanya];
    [t[i], t[i + arah]] = [t[i + arah]!, t[i]!];
    atur({ tanya: t });
  };
  const pratinjau = normalkan(s).setelan;
  const tema = Object.entries(TEMA) as [keyof typeof TEMA, (typeof TEMA)[keyof typeof TEMA]][];

  return (
    <div className="atur-form">
      <div className="perancang">
        <h3>Desain</h3>
        <fieldset className="pilih-toggle">
          <legend>Tema warna</legend>
          {tema.map(([id, t]) => (
            <button key={id} type="button" aria-pressed={s.desain.tema === id} className={s.desain.tema === id ? "aktif" : ""} onClick={() => desain({ tema: id })}>
              <span className="contoh-warna" aria-hidden>
                {[t.utama, t.kedua, t.latar].map((w) => (
                  <i key={w} style={{ background: w }} />
                ))}
              </span>
              {t.label}
            </button>
          ))}
        </fieldset>
        <Pilihan judul="Gaya kepala" daftar={KEPALA} nilai={s.desain.kepala} ubah={(kepala) => desain({ kepala })} />
        <Pilihan judul="Sudut" daftar={SUDUT} nilai={s.desain.sudut} ubah={(sudut) => desain({ sudut })} />
        <Pilihan judul="Huruf judul" daftar={HURUF} nilai={s.desain.huruf} ubah={(huruf) => desain({ huruf })} />
        <label>
          <input type="checkbox" checked={s.desain.inisial} onChange={(e) => desain({ inisial: e.target.checked })} /> Tampilkan lencana inisial usaha
        </label>
        <label className="isian-daftar">
          <span>Judul form</span>
          <input type="text" maxLength={80} value={s.judul} onChange={(e) => atur({ judul: e.target.value })} />
        </label>
        <label className="isian-daftar">
          <span>Kalimat pembuka</span>
          <textarea maxLength={600} value={s.pengantar} onChange={(e) => atur({ pengantar: e.target.value })} />
        </label>

        <h3>Data supplier</h3>
        <table className="tabel-kolom">
          <thead>
            <tr>
              <th>Isian</th>
              <th>Tampil</th>
              <th>Wajib</th>
            </tr>
          </thead>
          <tbody>
            {s.kolom.map((k, i) => {
              const kat = KATALOG.find((x) => x.id === k.id)!;
              const tetap = k.id === "nama";
              const ubah = (u: Partial<typeof k>) => atur({ kolom: s.kolom.map((x, j) => (j === i ? { ...x, ...u } : x)) });
              return (
                <tr key={k.id}>
                  <td>
                    {kat.label}
                    {kat.hanya === "badan" ? " · badan usaha" : (akhiranKolom[k.id] ?? "")}
                  </td>
                  <td>
                    <input type="checkbox" aria-label={`Tampil ${kat.label}`} disabled={tetap} checked={k.tampil} onChange={(e) => ubah({ tampil: e.target.checked, wajib: e.target.checked && k.wajib })} />
                  </td>
                  <td>
                    <input type="checkbox" aria-label={`Wajib ${kat.label}`} disabled={tetap || !k.tampil} checked={k.wajib} onChange={(e) => ubah({ wajib: e.target.checked })} />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>

        <h3>Pertanyaan custom ({s.tanya.length}/20)</h3>
        {s.tanya.map((t, i) => (
          <div key={t.id} className="kartu-tanya">
            <label className="isian-daftar">
              <span>Pertanyaan</span>
              <input type="text" maxLength={120} placeholder="mis. Luas lahan (ha)" value={t.label} onChange={(e) => ubahTanya(i, { label: e.target.value })} />
            </label>
            <label className="isian-daftar">
              <span>Jenis jawaban</span>
              <select value={t.tipe} onChange={(e) => ubahTanya(i, { tipe: e.target.value as Pertanyaan["tipe"] })}>
                {Object.entries(TIPE_TANYA).map(([v, teks]) => (
                  <option key={v} value={v}>
                    {teks}
                  </option>
                ))}
              </select>
            </label>
            {t.tipe === "pilihan" && (
              <label className="isian-daftar">
                <span>Pilihan jawaban (satu per baris, min. 2)</span>
                <textarea value={(t.pilihan ?? []).join("\n")} onChange={(e) => ubahTanya(i, { pilihan: e.target.value.split(/[\n,]/) })} />
              </label>
            )}
            <label className="isian-daftar">
              <span>Keterangan (opsional)</span>
              <input type="text" maxLength={200} value={t.keterangan ?? ""} onChange={(e) => ubahTanya(i, { keterangan: e.target.value })} />
            </label>
            <label>
              <input type="checkbox" checked={t.wajib} onChange={(e) => ubahTanya(i, { wajib: e.target.checked })} /> Wajib dijawab
            </label>
            <button type="button" disabled={i === 0} onClick={() => geser(i, -1)}>
              ↑
            </button>
            <button type="button" disabled={i === s.tanya.length - 1} onClick={() => geser(i, 1)}>
              ↓
            </button>
            <button type="button" aria-label="Hapus pertanyaan" onClick={() => atur({ tanya: s.tanya.filter((_, j) => j !== i) })}>
              ✕
            </button>
          </div>
        ))}
        <button type="button" disabled={s.tanya.length >= 20} onClick={() => atur({ tanya: [...s.tanya, { id: idBaru(s.tanya, "t"), label: "", tipe: "teks", wajib: false }] })}>
          + Pertanyaan
        </button>

        <h3>Foto dokumen ({s.foto.length}/6)</h3>
        {s.foto.map((f, i) => (
          <div key={f.id} className="kartu-tanya">
            <input type="text" maxLength={80} aria-label="Nama foto" placeholder="mis. Foto KTP / NPWP / SHM" value={f.label} onChange={(e) => ubahFoto(i, { label: e.target.value })} />
            <label>
              <input type="checkbox" checked={f.wajib} onChange={(e) => ubahFoto(i, { wajib: e.target.checked })} /> Wajib
            </label>
            <button type="button" aria-label="Hapus foto" onClick={() => atur({ foto: s.foto.filter((_, j) => j !== i) })}>
              ✕
            </button>
          </div>
        ))}
        <button type="button" disabled={s.foto.length >= 6} onClick={() => atur({ foto: [...s.foto, { id: idBaru(s.foto, "f"), label: "", wajib: false }] })}>
          + Foto
        </button>

        <label className="isian-daftar">
          <span>Pernyataan persetujuan (kosongkan bila tidak perlu)</span>
          <textarea maxLength={600} value={s.persetujuan} onChange={(e) => atur({ persetujuan: e.target.value })} />
        </label>
        <label className="isian-daftar">
          <span>Pesan setelah terkirim</span>
          <textarea maxLength={300} value={s.terimaKasih} onChange={(e) => atur({ terimaKasih: e.target.value })} />
        </label>
        <button type="button" className="utama" disabled={sibuk} onClick={() => simpan(s)}>
          {sibuk ? "Menyimpan…" : ada ? "Simpan form" : "Buat form"}
        </button>
      </div>
      <aside className="pratinjau-form" aria-label="Pratinjau">
        <h3>Pratinjau</h3>
        <p className="keterangan">Tampilan di HP supplier · belum tersimpan sampai Simpan form</p>
        <FormPendaftaran info={{ usaha, wilayah, setelan: pratinjau, foto: pratinjau.foto.length > 0 }} alamatPortal={alamatPortal} />
      </aside>
    </div>
  );
}

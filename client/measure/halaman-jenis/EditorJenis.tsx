import { useState } from "react";
import { terjemahkanGalat } from "../../cloud/terjemahGalat";
import type { JenisKayu } from "../jenisKayu";
import {
  addClass,
  addGrade,
  addLength,
  buildSpecies,
  classExample,
  formBaru,
  formDariJenis,
  formVariantLabel,
  MAKS_SPEK,
  MAKS_VARIAN,
  removeVariant,
  rowCount,
  setPerClass,
  type FormJenis,
  type FormKelas,
  type FormVarian,
} from "./formJenis";

const SARAN_GRADE = ["Super", "Standar", "All grade", "Grade A", "Grade B", "Grade C", "Afkir / BS"];
const SARAN_SPEK = ["rotary", "semua spek", "sawmill", "lurus, tanpa busuk hati", "kulit utuh", "bebas pecah ujung"];

export interface EditorJenisProps {
  /** The species to change; absent for a new one. */
  jenis?: JenisKayu;
  /** Writes the record; a rejection keeps the dialog open with its message. */
  onSimpan: (jenis: JenisKayu) => Promise<void>;
  onTutup: () => void;
  idBaru?: () => string;
}

export function EditorJenis({ jenis, onSimpan, onTutup, idBaru = () => crypto.randomUUID() }: EditorJenisProps) {
  const [form, setForm] = useState<FormJenis>(() => (jenis ? formDariJenis(jenis) : formBaru()));
  const [galat, setGalat] = useState("");
  const [sibuk, setSibuk] = useState(false);

  const ubah = (isi: Partial<FormJenis>) => setForm((f) => ({ ...f, ...isi }));
  const ubahVarian = (id: string, isi: Partial<FormVarian>) =>
    setForm((f) => ({ ...f, varian: f.varian.map((v) => (v.id === id ? { ...v, ...isi } : v)) }));
  const ubahKelas = (i: number, isi: (k: FormKelas) => Partial<FormKelas>) =>
    setForm((f) => ({ ...f, kelas: f.kelas.map((k, j) => (j === i ? { ...k, ...isi(k) } : k)) }));

  async function simpan() {
    const hasil = buildSpecies(form, jenis, idBaru);
    if (!hasil.ok) {
      setGalat(hasil.pesan);
      return;
    }
    setGalat("");
    setSibuk(true);
    try {
      await onSimpan(hasil.jenis);
    } catch (e) {
      setGalat(terjemahkanGalat(e));
    } finally {
      setSibuk(false);
    }
  }

  const judul = jenis ? `Ubah ${jenis.nama}` : "Jenis kayu baru";
  return (
    <div role="dialog" aria-modal="true" aria-labelledby="judul-editor-jenis" className="dialog">
      <h2 id="judul-editor-jenis">{judul}</h2>
      <datalist id="saran-grade">
        {SARAN_GRADE.map((s) => (
          <option key={s} value={s} />
        ))}
      </datalist>
      <datalist id="saran-spek">
        {SARAN_SPEK.map((s) => (
          <option key={s} value={s} />
        ))}
      </datalist>

      <label>
        Nama jenis kayu
        <input value={form.nama} placeholder="Log Sengon" onChange={(e) => ubah({ nama: e.target.value })} />
      </label>

      <fieldset>
        <legend>
          Input / kolom ({form.varian.length}/{MAKS_VARIAN})
        </legend>
        {form.varian.length < MAKS_VARIAN && (
          <p>
            <button type="button" onClick={() => setForm((f) => addLength(f))}>
              + Panjang lain
            </button>{" "}
            <button type="button" onClick={() => setForm((f) => addGrade(f))}>
              + Grade (panjang sama)
            </button>
          </p>
        )}
        {form.varian.map((v) => (
          <div key={v.id} className="varian" data-varian={v.id}>
            <label>
              Grade / label (opsional)
              <input list="saran-grade" value={v.label} onChange={(e) => ubahVarian(v.id, { label: e.target.value })} />
            </label>
            <label>
              Panjang cm
              <input inputMode="decimal" value={v.panjang} onChange={(e) => ubahVarian(v.id, { panjang: e.target.value })} />
            </label>
            <label>
              {form.perKelas ? "Harga di luar kelas (Rp/m³)" : "Harga (Rp/m³)"}
              <input inputMode="numeric" value={v.harga} onChange={(e) => ubahVarian(v.id, { harga: e.target.value })} />
            </label>
            <label>
              Spesifikasi, mis. rotary
              <input
                list="saran-spek"
                maxLength={MAKS_SPEK}
                value={v.spek}
                title="Keterangan spesifikasi grade ini — tercetak di PO & daftar harga"
                onChange={(e) => ubahVarian(v.id, { spek: e.target.value })}
              />
            </label>
            <output>{formVariantLabel(form, v)}</output>
            {form.varian.length > 1 && (
              <button type="button" aria-label="Hapus input" onClick={() => setForm((f) => removeVariant(f, v.id))}>
                ×
              </button>
            )}
          </div>
        ))}
        <p className="petunjuk">
          Spesifikasi tiap grade tercetak di PO dan daftar harga, mis. <b>Super (rotary)</b> atau{" "}
          <b>All grade (semua spek)</b>.
        </p>
      </fieldset>

      <label>
        Spesifikasi umum jenis ini (opsional)
        <input
          list="saran-spek"
          maxLength={MAKS_SPEK}
          value={form.spek}
          placeholder="mis. kulit utuh, lurus, bebas pecah ujung"
          onChange={(e) => ubah({ spek: e.target.value })}
        />
      </label>

      <div className="baris-diameter">
        <label>
          Diameter min (cm)
          <input inputMode="decimal" value={form.dMin} onChange={(e) => ubah({ dMin: e.target.value })} />
        </label>
        <label>
          Diameter max (cm)
          <input inputMode="decimal" value={form.dMax} onChange={(e) => ubah({ dMax: e.target.value })} />
        </label>
        <label>
          Langkah (cm)
          <input inputMode="decimal" value={form.langkah} onChange={(e) => ubah({ langkah: e.target.value })} />
        </label>
        <p>{rowCount(form)} baris diameter di tabel.</p>
      </div>

      <label>
        Biaya bongkar muat / BM (Rp per m³, kosongkan bila tidak ada)
        <input inputMode="numeric" value={form.biayaBm} onChange={(e) => ubah({ biayaBm: e.target.value })} />
      </label>

      <label>
        <input type="checkbox" checked={form.perKelas} onChange={(e) => setForm((f) => setPerClass(f, e.target.checked))} />
        Harga berbeda per kelas diameter
      </label>

      {form.perKelas && (
        <div className="kelas">
          <table>
            <thead>
              <tr>
                <th>D min</th>
                <th>D max (kosong = ke atas)</th>
                {form.varian.map((v) => (
                  <th key={v.id}>Harga {formVariantLabel(form, v)}</th>
                ))}
                <th />
              </tr>
            </thead>
            <tbody>
              {form.kelas.map((k, i) => (
                <tr key={i}>
                  <td>
                    <input
                      aria-label="D min"
                      inputMode="decimal"
                      value={k.dMin}
                      onChange={(e) => ubahKelas(i, () => ({ dMin: e.target.value }))}
                    />
                  </td>
                  <td>
                    <input
                      aria-label="D max"
                      inputMode="decimal"
                      value={k.dMax}
                      onChange={(e) => ubahKelas(i, () => ({ dMax: e.target.value }))}
                    />
                  </td>
                  {form.varian.map((v) => (
                    <td key={v.id}>
                      <input
                        aria-label={`Harga ${formVariantLabel(form, v)}`}
                        placeholder="Rp/m³"
                        inputMode="numeric"
                        value={k.harga[v.id] ?? ""}
                        onChange={(e) => ubahKelas(i, (lama) => ({ harga: { ...lama.harga, [v.id]: e.target.value } }))}
                      />
                    </td>
                  ))}
                  <td>
                    <button
                      type="button"
                      aria-label="Hapus kelas"
                      onClick={() => setForm((f) => ({ ...f, kelas: f.kelas.filter((_, j) => j !== i) }))}
                    >
                      ×
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
          <p>
            <button type="button" onClick={() => setForm((f) => addClass(f))}>
              + Kelas
            </button>
            {classExample(form)}
          </p>
        </div>
      )}

      {galat && <p role="alert">{galat}</p>}
      <p className="aksi">
        <button type="button" onClick={onTutup} disabled={sibuk}>
          Batal
        </button>{" "}
        <button type="button" onClick={() => void simpan()} disabled={sibuk}>
          Simpan
        </button>
      </p>
    </div>
  );
}

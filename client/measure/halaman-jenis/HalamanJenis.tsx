import { useState } from "react";
import { terjemahkanGalat } from "../../cloud/terjemahGalat";
import { sortSpecies, type JenisKayu } from "../jenisKayu";
import { usageCount, type RekapJenis } from "../pemakaian";
import { EditorJenis } from "./EditorJenis";
import { classCountText, diameterText, inputTexts } from "./teksDaftar";

export interface HalamanJenisProps {
  jenis: readonly JenisKayu[];
  /** The company's transactions, to tell which species are in use. */
  rekap: readonly RekapJenis[];
  /** Only the company owner changes species; the backend refuses everyone else as well. */
  pemilik: boolean;
  simpan: (jenis: JenisKayu) => Promise<void>;
  hapus: (jenis: JenisKayu) => Promise<void>;
  bukaDokumenLapangan: (jenis: JenisKayu) => void;
  /** Called once a new species is saved (its field-form dialog opens next). */
  setelahJenisBaru?: (jenis: JenisKayu) => void;
  /** Opened from another screen's "+ Tambah jenis kayu". */
  bukaBaru?: boolean;
  konfirmasi?: (pesan: string) => boolean;
  idBaru?: () => string;
}

const HANYA_PEMILIK = "Jenis kayu & harga hanya bisa diubah oleh pemilik.";

type Editor = { jenis?: JenisKayu } | null;

export function HalamanJenis(props: HalamanJenisProps) {
  const { pemilik, konfirmasi = (p) => window.confirm(p) } = props;
  const [editor, setEditor] = useState<Editor>(props.bukaBaru && pemilik ? {} : null);
  const [pesan, setPesan] = useState("");

  async function jalankan(aksi: () => Promise<void>) {
    setPesan("");
    try {
      await aksi();
    } catch (e) {
      setPesan(terjemahkanGalat(e));
    }
  }

  function aturTersembunyi(j: JenisKayu, tersembunyi: boolean) {
    if (!pemilik) return setPesan(HANYA_PEMILIK);
    const baru: JenisKayu = { ...j, tersembunyi: true };
    if (!tersembunyi) delete baru.tersembunyi;
    void jalankan(() => props.simpan(baru));
  }

  function hapus(j: JenisKayu) {
    if (!pemilik) return setPesan(HANYA_PEMILIK);
    if (usageCount(props.rekap, j.id) > 0) {
      return setPesan(`${j.nama} sudah dipakai di transaksi. Sembunyikan saja dari Kalkulator.`);
    }
    if (!konfirmasi(`Hapus jenis "${j.nama}"? Ikut terhapus di semua HP tim.`)) return;
    void jalankan(() => props.hapus(j));
  }

  async function simpanEditor(j: JenisKayu) {
    const baru = !editor?.jenis;
    await props.simpan(j);
    setEditor(null);
    if (baru) props.setelahJenisBaru?.(j);
  }

  const daftar = sortSpecies(props.jenis);
  return (
    <section className="halaman-jenis">
      <h1>Jenis kayu &amp; harga</h1>
      <p>Setiap jenis menjadi satu tab di Kalkulator (web &amp; HP).</p>
      {pemilik ? (
        <button type="button" onClick={() => setEditor({})}>
          + Jenis kayu
        </button>
      ) : (
        <p className="catatan">{HANYA_PEMILIK}</p>
      )}
      {pesan && <p role="alert">{pesan}</p>}

      {daftar.length === 0 ? (
        <p>Belum ada jenis kayu di cloud.</p>
      ) : (
        <table>
          <thead>
            <tr>
              <th>Nama</th>
              <th>Input (panjang · harga)</th>
              <th>Diameter</th>
              <th>Kelas harga</th>
              <th>Dipakai</th>
              <th />
            </tr>
          </thead>
          <tbody>
            {daftar.map((j) => (
              <tr key={j.id} data-jenis={j.id} style={j.tersembunyi ? { opacity: 0.55 } : undefined}>
                <td>
                  <strong>{j.nama}</strong>
                  {j.tersembunyi && <span className="lencana"> disembunyikan</span>}
                  {j.spek && <div className="spek">{j.spek}</div>}
                </td>
                <td>
                  {inputTexts(j).map((t, i) => (
                    <div key={i}>{t}</div>
                  ))}
                </td>
                <td>{diameterText(j)}</td>
                <td>{classCountText(j)}</td>
                <td>{usageCount(props.rekap, j.id)} transaksi</td>
                <td>
                  <button
                    type="button"
                    title="Formulir turus BAP / berita acara pengiriman sesuai format jenis ini"
                    onClick={() => props.bukaDokumenLapangan(j)}
                  >
                    Dokumen lapangan
                  </button>
                  {pemilik && (
                    <>
                      {" "}
                      <button type="button" onClick={() => setEditor({ jenis: j })}>
                        Ubah
                      </button>{" "}
                      <button type="button" onClick={() => aturTersembunyi(j, !j.tersembunyi)}>
                        {j.tersembunyi ? "Tampilkan" : "Sembunyikan"}
                      </button>{" "}
                      <button type="button" onClick={() => hapus(j)}>
                        Hapus
                      </button>
                    </>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}

      {editor && pemilik && (
        <EditorJenis jenis={editor.jenis} onSimpan={simpanEditor} onTutup={() => setEditor(null)} idBaru={props.idBaru} />
      )}
    </section>
  );
}

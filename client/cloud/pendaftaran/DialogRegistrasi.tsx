// "Form registrasi supplier": the submissions to review, the form designer and the link to share. The
// form and the submissions load together.
import { useCallback, useEffect, useMemo, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { bukaLuar } from "../../books/bukaLuar";
import type { AnggotaTim, Supplier } from "../master/rekamanMaster";
import { usePemberitahuan } from "../PemberitahuanProvider";
import { useJalan } from "../useJalan";
import { DialogPendaftaran } from "./DialogPendaftaran";
import { layananForm, type FormSupplier, type Pendaftaran } from "./formSupplier";
import { tautanForm } from "./rute";
import { normalkan, setelanBawaan, type SetelanForm } from "./setelan";
import { supplierDariPendaftaran } from "./setujui";
import { TabAturForm } from "./TabAturForm";
import { TabBagikan } from "./TabBagikan";
import { TabPendaftaran } from "./TabPendaftaran";
import { kirimEmailPortal } from "../master/emailPortal";
import "../../books/buku.css";

export interface DialogRegistrasiProps {
  klien: SupabaseClient;
  pid: string;
  uid: string;
  usaha: string;
  wilayah: string;
  pemilik: boolean;
  bolehTinjau: boolean;
  suppliers: readonly Supplier[];
  tim: readonly AnggotaTim[];
  simpanSupplier(s: Supplier): Promise<unknown>;
  idBaru(): string;
  asalPublik: string;
  alamatPortal: string;
  /** After a review, so the new-submission badge is counted again. */
  onBerubah(): void;
  tutup(): void;
}

type Tab = "daftar" | "atur" | "bagikan";

export function DialogRegistrasi(p: DialogRegistrasiProps) {
  const layanan = useMemo(() => layananForm(p.klien, p.pid), [p.klien, p.pid]);
  const pemberitahuan = usePemberitahuan();
  const aksi = useJalan();
  const [tab, setTab] = useState<Tab>("daftar");
  const [form, setForm] = useState<FormSupplier | null>(null);
  const [daftar, setDaftar] = useState<Pendaftaran[]>([]);
  const [dimuat, setDimuat] = useState(false);
  const [galatMuat, setGalatMuat] = useState<string>();
  const [buka, setBuka] = useState<string>();

  const muat = useCallback(async () => {
    try {
      const [f, d] = await Promise.all([layanan.baca(), layanan.daftar()]);
      setForm(f);
      setDaftar(d);
      setGalatMuat(undefined);
    } catch (g) {
      setGalatMuat(g instanceof Error ? g.message : String((g as { message?: string }).message ?? g));
    } finally {
      setDimuat(true);
    }
  }, [layanan]);
  useEffect(() => {
    // Loading is this dialog's job the moment it opens.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    void muat();
  }, [muat]);

  const baru = daftar.filter((d) => d.status === "baru").length;
  const terbuka = daftar.find((d) => d.id === buka);
  const tautan = form ? tautanForm(p.asalPublik, form.kode) : "";

  const simpanForm = (setelan: SetelanForm, aktif: boolean, sukses: string) =>
    aksi.jalan(async () => {
      const { setelan: rapi, dilewati } = normalkan(setelan);
      setForm(await layanan.simpan(rapi, aktif));
      if (dilewati) pemberitahuan.tambah("info", `${dilewati} pertanyaan dilewati: judul kosong atau pilihan kurang dari 2.`);
    }, { sukses });

  async function setujui(d: Pendaftaran) {
    const hasil = supplierDariPendaftaran(d.data, d.id, p.idBaru(), p.suppliers, p.tim);
    if (!hasil.ok) return;
    const s = hasil.supplier;
    const ok = await aksi.jalan(async () => {
      await p.simpanSupplier(s);
      await layanan.tinjau(d.id, "disetujui", null, s.id, p.uid);
    });
    if (!ok) return;
    setBuka(undefined);
    await muat();
    p.onBerubah();
    if (!s.email) {
      pemberitahuan.tambah("sukses", `${s.nama} terdaftar sebagai supplier (tanpa email: belum bisa masuk portal supplier).`);
      return;
    }
    pemberitahuan.tambah("info", `${s.nama} terdaftar sebagai supplier. Mengirim email ke supplier…`);
    try {
      pemberitahuan.tambah("sukses", await kirimEmailPortal(p.klien, p.pid, s.id));
    } catch (g) {
      const pesan = g instanceof Error ? g.message : String(g);
      pemberitahuan.tambah("galat", `Supplier sudah disetujui, tetapi email ke supplier belum terkirim: ${pesan} Kirim ulang lewat Data master → Supplier → ubah → "Kirim email portal".`);
    }
  }

  async function tolak(d: Pendaftaran) {
    const alasan = window.prompt("Alasan menolak (opsional, hanya untuk catatan internal):");
    if (alasan === null) return;
    if (await aksi.jalan(() => layanan.tinjau(d.id, "ditolak", alasan, null, p.uid), { sukses: "Pendaftaran ditolak." })) {
      setBuka(undefined);
      await muat();
      p.onBerubah();
    }
  }

  async function hapus(d: Pendaftaran) {
    if (!window.confirm("Hapus pendaftaran ini beserta fotonya? Tidak bisa dibatalkan.")) return;
    if (await aksi.jalan(() => layanan.hapus(d), { sukses: "Pendaftaran dihapus." })) {
      setBuka(undefined);
      await muat();
      p.onBerubah();
    }
  }

  return (
    <div className="buku-latar">
      <div role="dialog" aria-modal="true" aria-label="Form registrasi supplier" className="dialog buku-dialog dialog-registrasi">
        <h2>Form registrasi supplier</h2>
        {galatMuat && <p className="galat" role="alert">{galatMuat}</p>}
        <div role="tablist" className="tab-master">
          {([["daftar", `Pendaftaran${baru ? ` (${baru} baru)` : ""}`], ["atur", "Atur form"], ["bagikan", "Bagikan tautan"]] as [Tab, string][]).map(([id, teks]) => (
            <button key={id} type="button" role="tab" aria-selected={tab === id} onClick={() => setTab(id)}>
              {teks}
            </button>
          ))}
        </div>

        {tab === "daftar" && dimuat && <TabPendaftaran daftar={daftar} buka={setBuka} keBagikan={() => setTab("bagikan")} />}

        {tab === "atur" && dimuat && (p.pemilik ? (
          <TabAturForm
            key={form?.diubah ?? "baru"}
            awal={form?.setelan ?? setelanBawaan()}
            ada={!!form}
            usaha={p.usaha}
            wilayah={p.wilayah}
            alamatPortal={p.alamatPortal}
            sibuk={aksi.sibuk}
            simpan={(s) => void simpanForm(s, form?.aktif ?? true, "Form registrasi disimpan.")}
          />
        ) : (
          <p>Hanya pemilik usaha yang bisa mengatur isian form.</p>
        ))}

        {tab === "bagikan" && dimuat && (
          <TabBagikan
            form={form}
            tautan={tautan}
            usaha={p.usaha}
            alamatPortal={p.alamatPortal}
            pemilik={p.pemilik}
            sibuk={aksi.sibuk}
            buat={() => void simpanForm(setelanBawaan(), true, "Form registrasi dibuat.")}
            aturAktif={(aktif) => void simpanForm(form!.setelan, aktif, aktif ? "Form dibuka kembali." : "Form ditutup.")}
            gantiTautan={() => void aksi.jalan(async () => setForm(await layanan.gantiKode()), { sukses: "Tautan baru dibuat. Bagikan ulang ke supplier." })}
            salin={(t) => navigator.clipboard.writeText(t)}
            beritahu={(j, m) => pemberitahuan.tambah(j, m)}
            bukaLuar={(a) => void bukaLuar(a)}
            tanya={(m) => window.confirm(m)}
          />
        )}

        <div className="aksi-dialog">
          <button type="button" onClick={p.tutup}>
            Tutup
          </button>
        </div>
      </div>
      {terbuka && (
        <DialogPendaftaran
          klien={p.klien}
          p={terbuka}
          setelan={form?.setelan}
          suppliers={p.suppliers}
          tim={p.tim}
          bolehTinjau={p.bolehTinjau}
          pemilik={p.pemilik}
          sibuk={aksi.sibuk}
          galat={aksi.galat}
          onSetujui={() => void setujui(terbuka)}
          onTolak={() => void tolak(terbuka)}
          onHapus={() => void hapus(terbuka)}
          tutup={() => setBuka(undefined)}
        />
      )}
    </div>
  );
}

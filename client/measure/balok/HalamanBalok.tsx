// "Kalkulator Balok": sawn timber counted per tab (product) by length × width × thickness. Tabs and sizes
// are shared through the cloud; counts and drafts stay in this browser.
import { useMemo, useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import { useIdPengajuan, useIdRekamanBaru, uuidBaru } from "../../cloud/idPengajuan";
import { DialogCetakBalok, type SumberCetak } from "../../documents/kayu-olahan/DialogCetakBalok";
import type { RekapDokumen } from "../../documents/rekapDokumen";
import { useUsaha } from "../../documents/useUsaha";
import { bacaProfilUsaha, modulTampil } from "../../cloud/organisasi/modul";
import type { Rekaman } from "../../cloud/tabel";
import { formatJumlah } from "../../format/angka";
import { tanggalJam } from "../../format/tanggal";
import { formatRupiah } from "../../format/uang";
import { formatVolume } from "../../format/volume";
import { kirimTeks } from "../kalkulator/bagikan";
import type { JenisTransaksi } from "../kalkulator/serahan";
import { bacaDesimalProfil } from "../transaksi/pengaturan";
import { useFormTransaksi } from "../transaksi/useFormTransaksi";
import { DialogTransaksiBalok } from "./DialogTransaksiBalok";
import { hapusDariDaftar, simpanKeDaftar, type DraftBalok } from "./draft";
import { FormTab, type IsiTab } from "./FormTab";
import { FormUkuran, type IsiUkuran } from "./FormUkuran";
import { aturSel, isianSetelahUbah, isianTanpaUkuran, type IsianBalok } from "./isian";
import { KartuUkuran } from "./KartuUkuran";
import { pesanGagalTab } from "./pesan";
import { bacaDaftarDraft, bacaKeadaan, simpanDaftarDraft, simpanKeadaan, type KeadaanBalok } from "./simpanan";
import { daftarTab, ID_PALET, ukuranPalet, urutBerikut, type TabBalok, type UkuranBalok } from "./tab";
import { teksBagikanBalok } from "./teksBagikan";
import { bagianTerpilih, rekamanBalok, tanyaHargaKosong, type PilihanTab } from "./transaksi";
import { barisProduk, totalTab } from "./volume";

type Form =
  | { jenis: "tab"; tab?: TabBalok }
  | { jenis: "ukuran"; ukuran?: UkuranBalok }
  | { jenis: "transaksi"; transaksi: JenisTransaksi }
  | { jenis: "cetak"; sumber: SumberCetak };

export function HalamanBalok() {
  const cloud = useCloud();
  // A stock entry saved again after a failure keeps its ids, so it is never added twice.
  const pengajuanStok = useIdPengajuan();
  const formTransaksi = useFormTransaksi();
  const [desimal] = useState(() => bacaDesimalProfil());
  const usaha = useUsaha();
  const daftar = useMemo(() => daftarTab(cloud.data.master.balok), [cloud.data.master.balok]);
  const [keadaan, setKeadaanMentah] = useState<KeadaanBalok>(() => bacaKeadaan());
  const [drafts, setDrafts] = useState<DraftBalok[]>(() => bacaDaftarDraft());
  const [form, setForm] = useState<Form | null>(null);
  const [galatTab, setGalatTab] = useState("");
  const [toast, setToast] = useState("");
  const [lipatDraft, setLipatDraft] = useState(true);
  const tab = daftar.find((t) => t.id === keadaan.aktif) ?? daftar[0]!;
  const isian = keadaan.isian[tab.id] ?? {};
  const total = totalTab(tab, isian);
  const pemilik = cloud.keanggotaan?.peran === "pemilik";
  const bolehStok = cloud.boleh("stok") && modulTampil(bacaProfilUsaha(localStorage), "sawmill");
  const adaIsi = daftar.some((t) => totalTab(t, keadaan.isian[t.id] ?? {}).batang > 0);
  const idTransaksi = useIdRekamanBaru(!adaIsi);
  const v = (m3: number) => formatVolume(m3, desimal);

  const tampilkan = (teks: string) => {
    setToast(teks);
    setTimeout(() => setToast((t) => (t === teks ? "" : t)), 3000);
  };
  const setKeadaan = (k: KeadaanBalok) => {
    setKeadaanMentah(k);
    simpanKeadaan(k);
  };
  const isiTab = (id: string, baru: IsianBalok) => setKeadaan({ ...keadaan, isian: { ...keadaan.isian, [id]: baru } });

  async function simpanTab(t: TabBalok): Promise<boolean> {
    setGalatTab("");
    try {
      // The built-in tab becomes a real one once the company stores its first own tab.
      const hanyaBawaan = daftar.length === 1 && daftar[0]!.id === ID_PALET && cloud.data.master.balok.length === 0;
      if (hanyaBawaan && t.id !== ID_PALET) await cloud.simpan("master", { ...daftar[0]! } as Rekaman, "balok");
      await cloud.simpan("master", { ...t } as Rekaman, "balok");
      return true;
    } catch (galat) {
      setGalatTab(pesanGagalTab(galat));
      return false;
    }
  }

  async function simpanFormTab(isi: IsiTab, lama?: TabBalok) {
    const baru: TabBalok = lama
      ? { ...lama, nama: isi.nama, ...(isi.harga ? { harga: isi.harga } : { harga: undefined }) }
      : {
          id: `balok-${uuidBaru()}`,
          nama: isi.nama,
          ukuran: isi.awal === "palet" ? ukuranPalet(() => `uk-${uuidBaru()}`) : [],
          urut: urutBerikut(daftar),
          ...(isi.harga ? { harga: isi.harga } : {}),
        };
    if (!baru.harga) delete baru.harga;
    if (!(await simpanTab(baru))) return;
    if (!lama) setKeadaan({ ...keadaan, aktif: baru.id, draft: undefined });
    setForm(!lama && baru.ukuran.length === 0 ? { jenis: "ukuran" } : null);
  }

  async function hapusTab() {
    if (!window.confirm(`Hapus tab ${tab.nama} beserta ukurannya dari cloud tim (juga hilang di aplikasi HP)?`)) return;
    try {
      await cloud.hapus("master", tab.id, "balok");
    } catch (galat) {
      setGalatTab(pesanGagalTab(galat));
      return;
    }
    const sisa = { ...keadaan.isian };
    delete sisa[tab.id];
    const lain = daftar.find((t) => t.id !== tab.id);
    setKeadaan({ isian: sisa, aktif: lain?.id ?? "" });
    setForm(null);
    tampilkan(lain ? "Tab dihapus" : "Tab dihapus, tab Palet bawaan tampil lagi");
  }

  async function simpanUkuran(isi: IsiUkuran, lama?: UkuranBalok) {
    const u: UkuranBalok = { id: lama?.id ?? `uk-${uuidBaru()}`, ...isi };
    const ukuran = lama ? tab.ukuran.map((x) => (x.id === u.id ? u : x)) : [...tab.ukuran, u];
    if (!(await simpanTab({ ...tab, ukuran }))) return;
    if (lama) isiTab(tab.id, isianSetelahUbah(isian, u));
    setForm(null);
  }

  async function hapusUkuran(u: UkuranBalok) {
    if (!(await simpanTab({ ...tab, ukuran: tab.ukuran.filter((x) => x.id !== u.id) }))) return;
    isiTab(tab.id, isianTanpaUkuran(isian, u.id));
    setForm(null);
  }

  async function geser(i: number, arah: -1 | 1) {
    const ukuran = [...tab.ukuran];
    [ukuran[i], ukuran[i + arah]] = [ukuran[i + arah]!, ukuran[i]!];
    await simpanTab({ ...tab, ukuran });
  }

  function simpanDraft() {
    const lama = drafts.find((d) => d.id === keadaan.draft);
    const draft: DraftBalok = { id: lama?.id ?? `draft-${uuidBaru()}`, tanggal: new Date().toISOString(), tab: structuredClone(tab), isian };
    const baru = simpanKeDaftar(drafts, draft);
    if (!simpanDaftarDraft(baru)) {
      tampilkan("Draft gagal disimpan: penyimpanan browser penuh atau tidak diizinkan.");
      return;
    }
    setDrafts(baru);
    setKeadaan({ ...keadaan, draft: draft.id });
    tampilkan(lama ? "Draft diperbarui" : "Disimpan sebagai draft");
  }

  function hapusDraft(id: string) {
    const baru = hapusDariDaftar(drafts, id);
    if (simpanDaftarDraft(baru)) setDrafts(baru);
  }

  async function bukaDraft(d: DraftBalok) {
    const ada = daftar.find((t) => t.id === d.tab.id);
    const sekarang = keadaan.isian[d.tab.id] ?? {};
    if (Object.keys(sekarang).length > 0 && keadaan.draft !== d.id && !window.confirm(`Ganti isian?\nIsian tab ${d.tab.nama} yang sekarang diganti dengan isi draft.`)) return;
    if (!ada && !(await simpanTab({ ...d.tab, urut: urutBerikut(daftar) }))) return;
    setKeadaan({ isian: { ...keadaan.isian, [d.tab.id]: d.isian }, aktif: d.tab.id, draft: d.id });
    tampilkan(`Draft ${d.tab.nama} dibuka`);
  }

  async function keStok(t: TabBalok, isi: IsianBalok): Promise<boolean> {
    try {
      await pengajuanStok.jalankan((id) =>
        cloud.simpan("produksi", {
          ...cloud.penandaBaru(),
          id: id(`stok:${t.id}`),
          tanggal: new Date().toISOString(),
          jenis: "koreksi",
          arah: "tambah",
          hasil: barisProduk(t, isi).map((b, i) => ({ ...b, id: id(`stok:${t.id}:${i}`) })),
          catatan: `Kalkulator Balok · ${t.nama}`,
        }),
      );
      return true;
    } catch (galat) {
      tampilkan(galat instanceof Error ? galat.message : String(galat));
      return false;
    }
  }

  async function masukStok() {
    if (!(await keStok(tab, isian))) return;
    if (keadaan.draft) hapusDraft(keadaan.draft);
    setKeadaan({ ...keadaan, isian: { ...keadaan.isian, [tab.id]: {} }, draft: undefined });
    tampilkan(`${formatJumlah(total.batang)} btg ${tab.nama} masuk stok olahan`);
  }

  async function lanjutTransaksi(jenis: JenisTransaksi, pilihan: PilihanTab[]) {
    const bagian = bagianTerpilih(pilihan);
    if (bagian.length === 0) return;
    const tanya = tanyaHargaKosong(bagian);
    if (tanya && !window.confirm(tanya)) return;
    setForm(null);
    const dasar = rekamanBalok(bagian, { stempel: cloud.penandaBaru(), id: idTransaksi.ambil(), tanggal: new Date().toISOString() });
    const hasil = await formTransaksi.buka({ jenis, dasar, baru: true, hitunganUbah: false });
    if (!hasil) return;
    idTransaksi.lepas();
    const dipakai = new Set(bagian.map((b) => b.tab.id));
    const isianBaru = Object.fromEntries(Object.entries(keadaan.isian).filter(([id]) => !dipakai.has(id)));
    const draftDipakai = drafts.find((d) => d.id === keadaan.draft && dipakai.has(d.tab.id));
    if (draftDipakai) hapusDraft(draftDipakai.id);
    setKeadaan({ ...keadaan, isian: isianBaru, ...(draftDipakai ? { draft: undefined } : {}) });
    const noNota = (hasil.transaksi as { noNota?: string } | undefined)?.noNota ?? "";
    tampilkan(`${jenis === "pembelian" ? "Pembelian" : "Penjualan"} tersimpan · ${noNota}`);
    setForm({ jenis: "cetak", sumber: { rekap: hasil as RekapDokumen } });
  }

  const teksBagikan = () => teksBagikanBalok(tab, isian, cloud.keanggotaan?.perusahaan.nama ?? "", desimal);

  return (
    <div className="halaman-balok">
      <h1>Kalkulator Balok</h1>
      <p className="kecil">Kubikasi balok / papan: P × L × T × jumlah batang ÷ 1.000.000 (cm → m³)</p>
      <nav className="chip-tab" aria-label="Tab balok">
        {daftar.map((t) => (
          <button key={t.id} type="button" aria-pressed={t.id === tab.id} onClick={() => setKeadaan({ ...keadaan, aktif: t.id, draft: undefined })}>
            {t.nama}
          </button>
        ))}
        <button type="button" onClick={() => setForm({ jenis: "tab" })}>
          + Tab
        </button>
      </nav>
      {galatTab && <p role="alert">{galatTab}</p>}
      <div className="info-tab">
        <strong>{tab.nama}</strong> {tab.ukuran.length} ukuran{tab.harga ? ` · ${formatRupiah(tab.harga)}/m³` : ""}{" "}
        <button type="button" onClick={() => setForm({ jenis: "tab", tab })}>
          Ubah tab
        </button>
        <p className="kecil">Tab &amp; ukuran tersimpan di cloud dan dipakai bersama tim serta aplikasi HP. Isian jumlah batang hanya di browser ini.</p>
      </div>
      {tab.ukuran.length === 0 && <p>Belum ada ukuran di tab ini. Tambahkan panjang, tebal, dan daftar lebar.</p>}
      {tab.ukuran.map((u, i) => (
        <KartuUkuran
          key={u.id}
          ukuran={u}
          isian={isian}
          desimal={desimal}
          ubahSel={(l, n) => isiTab(tab.id, aturSel(isian, u.id, l, n))}
          naik={i > 0 ? () => void geser(i, -1) : undefined}
          turun={i + 1 < tab.ukuran.length ? () => void geser(i, 1) : undefined}
          ubah={() => setForm({ jenis: "ukuran", ukuran: u })}
        />
      ))}
      <button type="button" onClick={() => setForm({ jenis: "ukuran" })}>
        + Tambah ukuran
      </button>

      <aside className="panel-balok" aria-label="Total">
        <p>
          Total {tab.nama} · {formatJumlah(total.batang)} btg
        </p>
        <p className="tebal">{v(total.volume)} m³</p>
        {total.nilai > 0 && <p>{formatRupiah(total.nilai)}</p>}
        <button type="button" disabled={total.batang === 0} onClick={simpanDraft}>
          {keadaan.draft ? "Perbarui draft" : "Simpan sebagai draft"}
        </button>
        {bolehStok && (
          <button type="button" disabled={total.batang === 0} title={`Masuk stok = koreksi tambah stok olahan dengan produk "${tab.nama}", lalu isian dikosongkan.`} onClick={() => void masukStok()}>
            Masuk stok olahan sawmill
          </button>
        )}
        {cloud.boleh("transaksi") && (
          <>
            <button type="button" disabled={!adaIsi} onClick={() => setForm({ jenis: "transaksi", transaksi: "pembelian" })}>
              Simpan pembelian
            </button>
            <button type="button" disabled={!adaIsi} onClick={() => setForm({ jenis: "transaksi", transaksi: "penjualan" })}>
              Simpan penjualan
            </button>
          </>
        )}
        <button
          type="button"
          disabled={!adaIsi}
          title="Invoice, surat jalan, rincian barang, DKO, tanda terima"
          onClick={() => setForm({ jenis: "cetak", sumber: { tab: daftar, isian: keadaan.isian, aktif: tab.id } })}
        >
          Cetak dokumen (surat jalan, invoice…)
        </button>
        <button type="button" onClick={() => void kirimTeks(teksBagikan())}>
          Bagikan WhatsApp
        </button>
        <button
          type="button"
          onClick={() =>
            navigator.clipboard.writeText(teksBagikan()).then(
              () => tampilkan("Ringkasan disalin"),
              () => tampilkan("Gagal menyalin. Pakai tombol WhatsApp."),
            )
          }
        >
          Salin ringkasan
        </button>
        <button
          type="button"
          onClick={() => {
            if (!window.confirm(`Kosongkan isian?\nSemua jumlah batang di tab ${tab.nama} dikosongkan.`)) return;
            setKeadaan({ ...keadaan, isian: { ...keadaan.isian, [tab.id]: {} }, draft: undefined });
            tampilkan("Isian dikosongkan");
          }}
        >
          Kosongkan
        </button>
      </aside>

      <section className="draft-balok">
        <button type="button" aria-expanded={!lipatDraft} onClick={() => setLipatDraft(!lipatDraft)}>
          Draft tersimpan ({drafts.length})
        </button>
        {!lipatDraft && (
          <>
            <ul>
              {drafts.map((d) => {
                const t = totalTab(d.tab, d.isian);
                return (
                  <li key={d.id}>
                    {d.tab.nama} · {tanggalJam(new Date(d.tanggal))} · {formatJumlah(t.batang)} btg · {v(t.volume)} m³
                    {d.id === keadaan.draft && <em> sedang dibuka</em>}
                    <button type="button" onClick={() => void bukaDraft(d)}>
                      Buka
                    </button>
                    {bolehStok && (
                      <button
                        type="button"
                        title="Masuk stok olahan sawmill"
                        onClick={async () => {
                          const teks = `Masuk stok olahan?\n${formatJumlah(t.batang)} btg · ${v(t.volume)} m³ (${d.tab.nama}) ditambahkan ke stok olahan sawmill, lalu draft dihapus.`;
                          if (window.confirm(teks) && (await keStok(d.tab, d.isian))) hapusDraft(d.id);
                        }}
                      >
                        Ke stok
                      </button>
                    )}
                    <button
                      type="button"
                      aria-label="Hapus draft"
                      onClick={() => window.confirm(`Hapus draft ${d.tab.nama} (${tanggalJam(new Date(d.tanggal))}) dari browser ini?`) && hapusDraft(d.id)}
                    >
                      ✕
                    </button>
                  </li>
                );
              })}
            </ul>
            <p className="kecil">Draft hanya tersimpan di browser ini (maksimal 50 draft terbaru), sama seperti draft di HP.</p>
          </>
        )}
      </section>

      {form?.jenis === "tab" && (
        <FormTab
          tab={form.tab}
          galat={galatTab}
          hapus={form.tab && pemilik && !(daftar.length === 1 && cloud.data.master.balok.length === 0) ? () => void hapusTab() : undefined}
          simpan={(isi) => void simpanFormTab(isi, form.tab)}
          tutup={() => setForm(null)}
        />
      )}
      {form?.jenis === "ukuran" && (
        <FormUkuran
          ukuran={form.ukuran}
          simpan={(isi) => void simpanUkuran(isi, form.ukuran)}
          hapus={form.ukuran ? () => void hapusUkuran(form.ukuran!) : undefined}
          tutup={() => setForm(null)}
        />
      )}
      {form?.jenis === "transaksi" && (
        <DialogTransaksiBalok
          jenis={form.transaksi}
          tab={daftar}
          isian={keadaan.isian}
          aktif={tab.id}
          desimal={desimal}
          lanjut={(p) => void lanjutTransaksi(form.transaksi, p)}
          tutup={() => setForm(null)}
        />
      )}
      {form?.jenis === "cetak" && <DialogCetakBalok sumber={form.sumber} usaha={usaha} desimal={desimal} tutup={() => setForm(null)} />}
      {toast && (
        <div role="status" className="toast">
          {toast}
        </div>
      )}
      {formTransaksi.form}
    </div>
  );
}

// "Pengaturan" → "Nota & dokumen": the company header and the printing choices of this browser.
import { useState, type ChangeEvent } from "react";
import { useCloud } from "../cloud/CloudProvider";
import { PilihDesimal } from "../measure/tampilan/PilihDesimal";
import { logoAman } from "./escape";
import { KERTAS, type IdKertas } from "./kertas";
import { LOGO_MAKS_BYTE, PESAN_LOGO_BESAR, simpanPengaturan } from "./pengaturan";
import type { TemplatePembelian } from "./template";
import { usePengaturanDokumen } from "./usePengaturanDokumen";

const KETERANGAN_TEMPLATE: Record<TemplatePembelian, [string, string]> = {
  turus: ["Dengan turus", "Rincian per diameter lengkap dengan tally / turus tulisan tangan."],
  tanpaTurus: ["Tanpa turus", "Sama seperti template 1, tanpa kolom turus."],
  samping: ["Rincian & harga berdampingan", "Rincian kayu dan akumulasi harga disatukan kiri-kanan, lebih hemat kertas."],
};

function bacaBerkas(f: File): Promise<string> {
  return new Promise((selesai, gagal) => {
    const r = new FileReader();
    r.onload = () => selesai(String(r.result));
    r.onerror = () => gagal(r.error);
    r.readAsDataURL(f);
  });
}

export function HalamanNotaDokumen() {
  const perusahaan = useCloud().keanggotaan?.perusahaan;
  const p = usePengaturanDokumen();
  const [galatLogo, setGalatLogo] = useState("");

  const pilihLogo = async (e: ChangeEvent<HTMLInputElement>) => {
    const f = e.target.files?.[0];
    e.target.value = "";
    if (!f) return;
    if (f.size > LOGO_MAKS_BYTE) {
      setGalatLogo(PESAN_LOGO_BESAR);
      return;
    }
    setGalatLogo("");
    simpanPengaturan({ logo: await bacaBerkas(f) });
  };
  const logo = logoAman(p.logo);

  return (
    <section className="pengaturan-dokumen">
      <h2>Nota &amp; dokumen</h2>
      <p className="keterangan">
        Pengaturan ini disimpan di browser ini saja (sama seperti di HP, per perangkat). Nama &amp; alamat usaha diambil dari data perusahaan.
      </p>
      <fieldset>
        <legend>Kepala nota</legend>
        <div className="tebal">{perusahaan?.nama}</div>
        <div>{[perusahaan?.alamat, perusahaan?.kabupaten, perusahaan?.provinsi].filter(Boolean).join(", ")}</div>
        <label>
          Telepon usaha <input value={p.telepon} onChange={(e) => simpanPengaturan({ telepon: e.target.value })} />
        </label>
        <label>
          Email usaha <input type="email" value={p.email} onChange={(e) => simpanPengaturan({ email: e.target.value })} />
        </label>
        <div>
          {logo ? <img src={p.logo} alt="Logo" style={{ height: 46 }} /> : <span>Tanpa logo</span>}
          <label>
            Pilih logo <input type="file" accept="image/png,image/jpeg,image/webp,image/gif" onChange={(e) => void pilihLogo(e)} />
          </label>
          {p.logo && (
            <button type="button" onClick={() => simpanPengaturan({ logo: "" })}>
              Hapus logo
            </button>
          )}
          {galatLogo && <div role="alert">{galatLogo}</div>}
        </div>
      </fieldset>
      <fieldset>
        <legend>Nota</legend>
        <label>
          Kertas bawaan{" "}
          <select value={p.kertasNota} onChange={(e) => simpanPengaturan({ kertasNota: e.target.value as IdKertas })}>
            {KERTAS.map((k) => (
              <option key={k.id} value={k.id}>
                {k.label} · {k.catatan}
              </option>
            ))}
          </select>
        </label>
        <label>
          Template nota pembelian{" "}
          <select value={p.templatePembelian} onChange={(e) => simpanPengaturan({ templatePembelian: e.target.value as TemplatePembelian })}>
            {Object.entries(KETERANGAN_TEMPLATE).map(([id, [label]]) => (
              <option key={id} value={id}>
                {label}
              </option>
            ))}
          </select>
        </label>
        <div className="keterangan">{KETERANGAN_TEMPLATE[p.templatePembelian][1]}</div>
        <label>
          <input
            type="checkbox"
            checked={p.tanpaWatermark !== false}
            onChange={(e) => simpanPengaturan({ tanpaWatermark: e.target.checked })}
          />{" "}
          Tanpa watermark Rimbawan
        </label>
        <div className="keterangan">
          {p.tanpaWatermark !== false
            ? "Nota, dokumen, label, laporan, dan PDF dicetak bersih tanpa tulisan Rimbawan."
            : "Tulisan Rimbawan samar tampil di tengah halaman dan baris kecil di akhir dokumen."}
        </div>
        <label>
          Prefiks nota pembelian{" "}
          <input value={p.prefiksPembelian} onChange={(e) => simpanPengaturan({ prefiksPembelian: e.target.value.toUpperCase() })} />
        </label>
        <label>
          Prefiks nota penjualan{" "}
          <input value={p.prefiksPenjualan} onChange={(e) => simpanPengaturan({ prefiksPenjualan: e.target.value.toUpperCase() })} />
        </label>
        <PilihDesimal nilai={p.desimal} onUbah={(desimal) => simpanPengaturan({ desimal })} />
        <div className="keterangan">
          Nomor nota: PREFIKS-YYMM-0001, urutan dihitung dari transaksi seluruh tim bulan ini. Samakan prefiks dengan HP agar nomor tidak bentrok.
        </div>
        <label>
          <input type="checkbox" checked={p.notaPenyesuaian} onChange={(e) => simpanPengaturan({ notaPenyesuaian: e.target.checked })} /> Tampilkan
          potongan &amp; biaya tambahan di nota
        </label>
        <label>
          <input type="checkbox" checked={p.crossCheck} onChange={(e) => simpanPengaturan({ crossCheck: e.target.checked })} /> Cross check sebelum
          simpan transaksi
        </label>
        <div className="keterangan">
          Setelah menekan Simpan, jumlah jenis kayu, batang, volume, diameter terbesar / terkecil, panjang, pihak, kendaraan, dan total muncul
          satu per satu untuk dicocokkan dengan dokumen lapangan. Setelah tersimpan, halaman cetak langsung terbuka.
        </div>
      </fieldset>
    </section>
  );
}

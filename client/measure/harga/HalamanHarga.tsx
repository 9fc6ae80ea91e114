// The price tools on the company's data: species and buyers from the branch view, writes through the store.
import { useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { terjemahkanGalat } from "../../cloud/terjemahGalat";
import { AlatDaftarHarga, type BuyerHarga } from "../../documents/daftar-harga/AlatDaftarHarga";
import { AlatPo, type SupplierPo } from "../../documents/daftar-harga/AlatPo";
import { escHtml } from "../../documents/daftar-harga/escape";
import type { Kop } from "../../documents/daftar-harga/halaman";
import { bacaProfilHarga, simpanSetelanDaftarHarga } from "../../documents/daftar-harga/profilDokumen";
import { sortSpecies, type JenisKayu } from "../jenisKayu";
import { AturHarga } from "./AturHarga";
import { GeneratorHarga } from "./GeneratorHarga";

export function HalamanHarga() {
  const cloud = useCloud();
  const [profil, setProfil] = useState(() => bacaProfilHarga());
  const jenis = sortSpecies(cloud.data.jenis as unknown as JenisKayu[]);
  const perusahaan = cloud.keanggotaan?.perusahaan;
  const cabang = cloud.cabang.find((c) => c.id === cloud.cabangAktif);
  const kop: Kop = {
    nama: perusahaan?.nama ?? "",
    cabang: cabang?.nama,
    alamat: cabang?.alamat || perusahaan?.alamat,
    lokasi: [perusahaan?.kabupaten, perusahaan?.provinsi].filter(Boolean).join(", "),
    telepon: profil.telepon,
    email: profil.email,
    logo: profil.logo,
  };
  const namaAkun = cloud.sesi?.user.user_metadata?.nama;
  const penandatangan = (typeof namaAkun === "string" && namaAkun.trim()) || perusahaan?.nama || "";
  const pemilik = cloud.keanggotaan?.peran === "pemilik";
  return (
    <GeneratorHarga
      jenis={jenis}
      pemilik={pemilik}
      alat={{
        atur: () => (
          <AturHarga
            jenis={jenis}
            simpan={async (j) => {
              await cloud.simpan("jenis_kayu", j as unknown as Rekaman);
            }}
            pesanGalat={terjemahkanGalat}
          />
        ),
        daftar: () => (
          <AlatDaftarHarga
            esc={escHtml}
            jenis={jenis.filter((j) => !j.tersembunyi)}
            buyer={cloud.data.master.buyer as unknown as BuyerHarga[]}
            kop={kop}
            penandatangan={penandatangan}
            setelan={profil.setelanDaftarHarga}
            ubahSetelan={(s) => {
              simpanSetelanDaftarHarga(s);
              setProfil({ ...profil, setelanDaftarHarga: s });
            }}
          />
        ),
        po: () => (
          <AlatPo
            esc={escHtml}
            jenis={jenis.filter((j) => !j.tersembunyi)}
            supplier={cloud.data.master.supplier as unknown as SupplierPo[]}
            kop={kop}
            pemesan={penandatangan}
            desimal={profil.desimal}
          />
        ),
      }}
    />
  );
}

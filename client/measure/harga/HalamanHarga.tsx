// The price tools on the company's data: species and parties from the branch view, writes through the store,
// the header and choices from the document settings, pages printed through the document printer.
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { terjemahkanGalat } from "../../cloud/terjemahGalat";
import { useJalan } from "../../cloud/useJalan";
import { print } from "../../documents/cetak";
import { AlatDaftarHarga, type BuyerHarga } from "../../documents/daftar-harga/AlatDaftarHarga";
import { AlatPo, type SupplierPo } from "../../documents/daftar-harga/AlatPo";
import { bacaSetelan } from "../../documents/daftar-harga/setelan";
import { simpanPengaturan } from "../../documents/pengaturan";
import { usePengaturanDokumen } from "../../documents/usePengaturanDokumen";
import { useUsaha } from "../../documents/useUsaha";
import { sortSpecies, type JenisKayu } from "../jenisKayu";
import { AturHarga } from "./AturHarga";
import { GeneratorHarga } from "./GeneratorHarga";

export function HalamanHarga() {
  const cloud = useCloud();
  const pengaturan = usePengaturanDokumen();
  const usaha = useUsaha();
  const { jalan } = useJalan();
  const jenis = sortSpecies(cloud.data.jenis as unknown as JenisKayu[]);
  const terlihat = jenis.filter((j) => !j.tersembunyi);
  const namaAkun = cloud.sesi?.user.user_metadata?.nama;
  const penandatangan = (typeof namaAkun === "string" && namaAkun.trim()) || usaha.nama;
  const cetak = (html: string) => void jalan(() => print(html));
  return (
    <GeneratorHarga
      jenis={jenis}
      pemilik={cloud.keanggotaan?.peran === "pemilik"}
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
            jenis={terlihat}
            buyer={cloud.data.master.buyer as unknown as BuyerHarga[]}
            usaha={usaha}
            penandatangan={penandatangan}
            setelan={bacaSetelan(pengaturan.setelanDaftarHarga)}
            ubahSetelan={(s) => simpanPengaturan({ setelanDaftarHarga: s })}
            tanpaWatermark={pengaturan.tanpaWatermark}
            cetak={cetak}
          />
        ),
        po: () => (
          <AlatPo
            jenis={terlihat}
            supplier={cloud.data.master.supplier as unknown as SupplierPo[]}
            usaha={usaha}
            pemesan={penandatangan}
            desimal={pengaturan.desimal}
            tanpaWatermark={pengaturan.tanpaWatermark}
            cetak={cetak}
          />
        ),
      }}
    />
  );
}

// The transaction settings under "Nota & dokumen": the purchase form and the volume costs (shared records
// the owner edits) and the tax rule of this browser.
import { useCloud } from "../../cloud/CloudProvider";
import { uuidBaru } from "../../cloud/idPengajuan";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../../measure/jenisKayu";
import type { BiayaVolume } from "../../measure/transaksi/biayaVolume";
import { SetelanBiayaVolume } from "./SetelanBiayaVolume";
import { SetelanFormPembelian } from "./SetelanFormPembelian";
import { SetelanPph } from "./SetelanPph";
import "./setelan.css";

export function SetelanTransaksi() {
  const cloud = useCloud();
  const setelan = cloud.semua.master.setelan;
  const rekaman = (id: string) => setelan.find((s) => s.id === id);
  // Fields this screen does not edit ride along, so a newer phone app's additions survive.
  const simpan = (id: string, isi: Record<string, unknown>) => cloud.simpan("master", { ...rekaman(id), ...isi, id } as Rekaman, "setelan");
  const pemilik = cloud.keanggotaan?.peran === "pemilik";
  const biaya = rekaman("biaya-volume")?.daftar;
  return (
    <section className="pengaturan-transaksi">
      <SetelanFormPembelian
        form={rekaman("form-pembelian")}
        tambahan={rekaman("form-pembelian-tambahan")}
        pemilik={pemilik}
        simpanForm={(isi) => simpan("form-pembelian", isi)}
        simpanTambahan={(isi) => simpan("form-pembelian-tambahan", isi)}
        idBaru={uuidBaru}
      />
      <SetelanBiayaVolume
        daftar={Array.isArray(biaya) ? (biaya as BiayaVolume[]) : []}
        jenis={(cloud.semua.jenis as unknown as JenisKayu[]).filter((j) => !j.tersembunyi)}
        pemilik={pemilik}
        simpan={(daftar) => simpan("biaya-volume", { daftar })}
        idBaru={uuidBaru}
      />
      <SetelanPph />
    </section>
  );
}

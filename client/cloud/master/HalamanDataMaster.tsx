// The "Data master" page on the company's data: the snapshot's master lists, the team, and whether supplier
// codes may be numbered right now.
import { kirimEmailPortal } from "./emailPortal";
import { useCallback, useEffect, useState } from "react";
import { asalPublik } from "../../bridge/asalPublik";
import type { JenisKayu } from "../../measure/jenisKayu";
import { useCloud } from "../CloudProvider";
import type { Rekaman } from "../tabel";
import { readTeam, useTeam } from "./anggotaTim";
import { readSupplierCodes } from "./kodeBackend";
import { HalamanMaster, type DaftarMaster } from "./HalamanMaster";
import { mayAssignCodes } from "./kodeSupplier";
import { DialogRegistrasi } from "../pendaftaran/DialogRegistrasi";
import { DokumenPendaftaran } from "../pendaftaran/DokumenPendaftaran";
import { useJumlahBaru } from "../pendaftaran/useJumlahBaru";

function useOnline(): boolean {
  const [online, setOnline] = useState(() => navigator.onLine);
  useEffect(() => {
    const ubah = () => setOnline(navigator.onLine);
    window.addEventListener("online", ubah);
    window.addEventListener("offline", ubah);
    return () => {
      window.removeEventListener("online", ubah);
      window.removeEventListener("offline", ubah);
    };
  }, []);
  return online;
}

export function HalamanDataMaster() {
  const cloud = useCloud();
  const { klien, monitor, simpan, hapus, muatUlang } = cloud;
  const pid = cloud.keanggotaan?.perusahaan.id;
  const bacaTim = useCallback((p: string) => readTeam(klien, p), [klien]);
  const tim = useTeam(bacaTim, pid);
  const online = useOnline();
  const [warna, setWarna] = useState(() => monitor.status().warna);
  useEffect(() => monitor.amati((s) => setWarna(s.warna)), [monitor]);

  const simpanMaster = useCallback((r: object, jenis: string) => simpan("master", r as Rekaman, jenis), [simpan]);
  const bacaKode = useCallback(async () => {
    if (!pid) throw new Error("Belum tergabung di perusahaan");
    await muatUlang();
    return readSupplierCodes(klien, pid);
  }, [muatUlang, klien, pid]);
  const [registrasi, setRegistrasi] = useState(false);
  const { jumlah: registrasiBaru, hitungLagi } = useJumlahBaru(klien, pid);
  const usaha = cloud.keanggotaan?.perusahaan;
  return (
    <>
      <HalamanMaster
        master={cloud.data.master as unknown as DaftarMaster}
        jenisKayu={cloud.data.jenis as unknown as JenisKayu[]}
        boleh={cloud.boleh}
        pemilik={cloud.keanggotaan?.peran === "pemilik"}
        tim={tim}
        bolehBeriKode={mayAssignCodes({
          online,
          merah: warna === "merah",
          menunggu: cloud.tertunda.menunggu,
          dimuat: pid !== undefined && !cloud.memuatData && !cloud.galatData,
        })}
        simpan={simpanMaster}
        hapus={(id, jenis) => hapus("master", id, jenis)}
        bacaKode={bacaKode}
        alamatPortal={`${asalPublik()}/supplier/`}
        registrasiBaru={registrasiBaru}
        bukaRegistrasi={() => setRegistrasi(true)}
        kirimEmailPortal={pid ? (id) => kirimEmailPortal(klien, pid, id) : undefined}
        dokumenPendaftaran={(id) => pid && <DokumenPendaftaran klien={klien} pid={pid} pendaftaranId={id} />}
      />
      {registrasi && usaha && cloud.akun && (
        <DialogRegistrasi
          klien={klien}
          pid={usaha.id}
          uid={cloud.akun}
          usaha={usaha.nama}
          wilayah={[usaha.kabupaten, usaha.provinsi].filter(Boolean).join(", ")}
          pemilik={cloud.keanggotaan?.peran === "pemilik"}
          bolehTinjau={cloud.boleh("kontak")}
          suppliers={(cloud.data.master as unknown as DaftarMaster).supplier}
          tim={tim}
          simpanSupplier={(s) => simpanMaster(s, "supplier")}
          idBaru={() => crypto.randomUUID()}
          asalPublik={asalPublik()}
          alamatPortal={`${asalPublik()}/supplier/`}
          onBerubah={hitungLagi}
          tutup={() => setRegistrasi(false)}
        />
      )}
    </>
  );
}

// The debts page on the company's data, as the frame opens it.
import { useCloud } from "../../cloud/CloudProvider";
import { bacaProfilUsaha, modulTampil } from "../../cloud/organisasi/modul";
import type { Utang } from "../booking/utang";
import { usePortBuku } from "../kas/HalamanKasAplikasi";
import { HalamanUtang } from "./HalamanUtang";
import { usePengingat } from "./usePengingat";

function notaPerRekap(riwayat: readonly { id: string; transaksi?: unknown }[]): Map<string, string> {
  const peta = new Map<string, string>();
  for (const r of riwayat) {
    const no = (r.transaksi as { noNota?: unknown } | undefined)?.noNota;
    if (typeof no === "string" && no.trim()) peta.set(r.id, no.trim());
  }
  return peta;
}

export function HalamanUtangAplikasi() {
  const cloud = useCloud();
  const port = usePortBuku();
  const utang = cloud.data.utang as unknown as Utang[];
  const pengingat = usePengingat({ utang, boleh: cloud.boleh("utang"), uid: cloud.akun, kirimNotifikasi: false });
  const k = cloud.keanggotaan;
  const master = cloud.semua.master;
  return (
    <HalamanUtang
      utang={utang}
      master={{ supplier: master.supplier, buyer: master.buyer, karyawan: master.karyawan }}
      nota={notaPerRekap(cloud.data.riwayat)}
      port={port}
      pengingat={pengingat}
      namaPerusahaan={k?.perusahaan.nama ?? ""}
      bolehHapus={k?.peran === "pemilik" || k?.kepala === true}
      panjar={modulTampil(bacaProfilUsaha(localStorage), "panjar")}
    />
  );
}

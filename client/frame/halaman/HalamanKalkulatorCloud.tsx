// The tally calculator on the company's data; a finished tally opens the transaction form.
import { useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { CetakTransaksi } from "../../documents/CetakTransaksi";
import { DialogLabel } from "../../documents/label/DialogLabel";
import type { RekapDokumen } from "../../documents/rekapDokumen";
import { useUsaha } from "../../documents/useUsaha";
import type { JenisKayu } from "../../measure/jenisKayu";
import { HalamanKalkulator } from "../../measure/kalkulator/HalamanKalkulator";
import { bacaDesimalProfil } from "../../measure/transaksi/pengaturan";
import { useFormTransaksi } from "../../measure/transaksi/useFormTransaksi";

export function HalamanKalkulatorCloud() {
  const cloud = useCloud();
  const form = useFormTransaksi();
  const [desimal] = useState(() => bacaDesimalProfil());
  const usaha = useUsaha();
  const [label, setLabel] = useState<Rekaman | null>(null);
  const [cetak, setCetak] = useState<Rekaman | null>(null);
  return (
    <>
      <HalamanKalkulator
        jenis={cloud.data.jenis as unknown as JenisKayu[]}
        // The whole company's transactions: an edit ends when its transaction is gone, not when another
        // branch is chosen for viewing.
        riwayat={cloud.semua.riwayat}
        siap={cloud.dataSiap}
        bolehTransaksi={cloud.boleh("transaksi")}
        pemilik={cloud.keanggotaan?.peran === "pemilik"}
        desimal={desimal}
        penandaBaru={() => cloud.penandaBaru()}
        simpan={form.buka}
        cetak={setCetak}
        formTerbuka={form.terbuka}
        cetakLabel={setLabel}
      />
      {form.form}
      {cetak && <CetakTransaksi rekap={cetak as unknown as RekapDokumen} onTutup={() => setCetak(null)} />}
      {label ? <DialogLabel rekaman={label} usaha={usaha.nama} desimal={desimal} onTutup={() => setLabel(null)} /> : null}
    </>
  );
}

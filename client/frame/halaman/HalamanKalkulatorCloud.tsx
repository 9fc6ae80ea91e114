// The tally calculator on the company's data; a finished tally opens the transaction form.
import { useState } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import type { JenisKayu } from "../../measure/jenisKayu";
import { HalamanKalkulator } from "../../measure/kalkulator/HalamanKalkulator";
import { bacaDesimalProfil } from "../../measure/transaksi/pengaturan";
import { useFormTransaksi } from "../../measure/transaksi/useFormTransaksi";

export function HalamanKalkulatorCloud() {
  const cloud = useCloud();
  const form = useFormTransaksi();
  const [desimal] = useState(() => bacaDesimalProfil());
  return (
    <>
      <HalamanKalkulator
        jenis={cloud.data.jenis as unknown as JenisKayu[]}
        riwayat={cloud.data.riwayat}
        siap={!cloud.memuatData}
        bolehTransaksi={cloud.boleh("transaksi")}
        pemilik={cloud.keanggotaan?.peran === "pemilik"}
        desimal={desimal}
        penandaBaru={() => cloud.penandaBaru()}
        simpan={form.buka}
        // Printing the saved note comes with the documents; until then saving ends here.
        cetak={() => undefined}
        formTerbuka={form.terbuka}
      />
      {form.form}
    </>
  );
}

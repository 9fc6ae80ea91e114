// One submission of a book dialog: its record ids live as long as the dialog, so "Simpan" pressed again after
// a failure writes the same records; the dialog stays open with the error shown.
import { useState } from "react";
import { IdPengajuan } from "../cloud/idPengajuan";
import { useJalan } from "../cloud/useJalan";

export function useKirim(buatId?: () => string) {
  const [pengajuan] = useState(() => new IdPengajuan(buatId));
  const runner = useJalan();
  const kirim = (aksi: (id: (bagian: string) => string) => Promise<unknown>, sukses?: string) =>
    runner.jalan(() => pengajuan.jalankan(aksi), sukses === undefined ? {} : { sukses });
  /** The id this submission gives a part, before it is sent. */
  const idUntuk = (bagian: string) => pengajuan.untuk(bagian);
  return { ...runner, kirim, idUntuk };
}

// Signing out ends the desktop's phone pairing: the phone is told once the channel is joined, and the
// channel is left after the send or after a short wait, whichever comes first.
import type { Pewaktu } from "../../cloud/port";
import { WAKTU } from "./konstanta";
import type { BuatSaluran } from "./saluran";
import { ambilPasanganDesktop } from "./simpananKamera";

export function akhiriPasanganSaatKeluar(simpanan: Storage, buatSaluran: BuatSaluran, pewaktu: Pewaktu): Promise<void> {
  const pasangan = ambilPasanganDesktop(simpanan);
  if (!pasangan) return Promise.resolve();
  return new Promise((selesai) => {
    let pergi = false;
    const tinggalkan = () => {
      if (pergi) return;
      pergi = true;
      batal();
      void saluran.tinggalkan().finally(selesai);
    };
    const batal = pewaktu.setelah(WAKTU.pamitKeluar, tinggalkan);
    const saluran = buatSaluran(pasangan.id, {
      sinyal: () => {},
      status: (s) => {
        if (s === "SUBSCRIBED" && !pergi) void saluran.kirim({ t: "tutup" }).catch(() => {}).finally(tinggalkan);
      },
    });
  });
}

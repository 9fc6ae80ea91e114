// Opens the transaction form on the company's data: the calculator (and later the beam calculator and the
// history's detail dialog) call `buka` and get the saved record back, or undefined when it was cancelled.
import { useCallback, useMemo, useRef, useState, type ReactNode } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import type { Rekaman } from "../../cloud/tabel";
import { bacaDesimal } from "../../format/volume";
import type { Serahan } from "../kalkulator/serahan";
import { FormTransaksi } from "./FormTransaksi";
import { tanyaNomorBackend } from "./nomorBackend";
import { bacaKasOtomatis, bacaPengaturan, KUNCI_PROFIL } from "./pengaturan";

function desimalProfil() {
  try {
    return bacaDesimal((JSON.parse(window.localStorage.getItem(KUNCI_PROFIL) ?? "{}") as { desimal?: unknown }).desimal);
  } catch {
    return bacaDesimal(undefined);
  }
}

export function useFormTransaksi(): { buka(s: Serahan): Promise<Rekaman | undefined>; form: ReactNode; terbuka: boolean } {
  const cloud = useCloud();
  const [serahan, setSerahan] = useState<Serahan | null>(null);
  const selesai = useRef<((r?: Rekaman) => void) | null>(null);
  const pid = cloud.keanggotaan?.perusahaan.id;
  const { klien, monitor } = cloud;
  const tanyaNomor = useMemo(
    () => (pid ? tanyaNomorBackend(klien, pid, () => navigator.onLine && monitor.status().warna !== "merah") : undefined),
    [klien, pid, monitor],
  );

  const buka = useCallback(
    (s: Serahan) =>
      new Promise<Rekaman | undefined>((lepas) => {
        selesai.current?.(undefined);
        selesai.current = lepas;
        setSerahan(s);
      }),
    [],
  );

  const form = serahan ? (
    <FormTransaksi
      key={String(serahan.dasar.id)}
      serahan={serahan}
      semua={cloud.semua}
      data={cloud.data}
      toko={cloud}
      pengaturan={bacaPengaturan()}
      kasOtomatis={bacaKasOtomatis()}
      tanyaNomor={tanyaNomor}
      desimal={desimalProfil()}
      onSelesai={(r) => {
        setSerahan(null);
        selesai.current?.(r);
        selesai.current = null;
      }}
    />
  ) : null;
  return { buka, form, terbuka: serahan !== null };
}

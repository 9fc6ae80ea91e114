// Opens the transaction form on the company's data: the calculator (and later the beam calculator and the
// history's detail dialog) call `buka` and get the saved record back, or undefined when it was cancelled.
import { useCallback, useMemo, useRef, useState, type ReactNode } from "react";
import { useCloud } from "../../cloud/CloudProvider";
import { readTeam, useTeam } from "../../cloud/master/anggotaTim";
import type { Rekaman } from "../../cloud/tabel";
import type { Desimal } from "../../format/volume";
import type { Serahan } from "../kalkulator/serahan";
import { usePortFoto } from "../../photos/usePortFoto";
import { FormTransaksi } from "./FormTransaksi";
import { tanyaNomorBackend } from "./nomorBackend";
import { bacaDesimalProfil, bacaKasOtomatis, bacaPengaturan, type PengaturanTransaksi } from "./pengaturan";

interface Terbuka {
  serahan: Serahan;
  /** The device's choices as they were when the form opened. */
  pengaturan: PengaturanTransaksi;
  kasOtomatis: boolean;
  desimal: Desimal;
}

export function useFormTransaksi(): { buka(s: Serahan): Promise<Rekaman | undefined>; form: ReactNode; terbuka: boolean } {
  const cloud = useCloud();
  const [terbuka, setTerbuka] = useState<Terbuka | null>(null);
  const selesai = useRef<((r?: Rekaman) => void) | null>(null);
  const pid = cloud.keanggotaan?.perusahaan.id;
  const { klien, monitor } = cloud;
  const bacaTim = useMemo(() => (pid: string) => readTeam(klien, pid), [klien]);
  const tim = useTeam(terbuka ? bacaTim : undefined, pid);
  const portFoto = usePortFoto();
  const tanyaNomor = useMemo(
    () => (pid ? tanyaNomorBackend(klien, pid, () => navigator.onLine && monitor.status().warna !== "merah") : undefined),
    [klien, pid, monitor],
  );

  const buka = useCallback(
    (serahan: Serahan) =>
      new Promise<Rekaman | undefined>((lepas) => {
        selesai.current?.(undefined);
        selesai.current = lepas;
        setTerbuka({ serahan, pengaturan: bacaPengaturan(), kasOtomatis: bacaKasOtomatis(), desimal: bacaDesimalProfil() });
      }),
    [],
  );

  const form = terbuka ? (
    <FormTransaksi
      key={String(terbuka.serahan.dasar.id)}
      serahan={terbuka.serahan}
      semua={cloud.semua}
      data={cloud.data}
      toko={cloud}
      pengaturan={terbuka.pengaturan}
      kasOtomatis={terbuka.kasOtomatis}
      tanyaNomor={tanyaNomor}
      tim={tim}
      desimal={terbuka.desimal}
      portFoto={portFoto}
      onSelesai={(r) => {
        setTerbuka(null);
        selesai.current?.(r);
        selesai.current = null;
      }}
    />
  ) : null;
  return { buka, form, terbuka: terbuka !== null };
}

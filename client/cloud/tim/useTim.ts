// The team screen's data: members, the identities the viewer may see and, for the owner, the accounts
// waiting for verification, loaded together. Kept only while the screen is open.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { buatKlienSementara } from "../akun/klien";
import { useCloud } from "../CloudProvider";
import type { AnggotaTim } from "./anggota";
import { backendTim } from "./backendTim";
import type { Identitas } from "./identitas";
import type { PortTim } from "./port";

export interface DataTim {
  memuat: boolean;
  anggota: AnggotaTim[];
  identitas: Map<string, Identitas>;
  menunggu: Set<string>;
  muat(): Promise<void>;
}

export function usePortTim(port?: PortTim): PortTim {
  const { klien, konfigurasi } = useCloud();
  return useMemo(() => port ?? backendTim(klien, () => buatKlienSementara(konfigurasi)), [port, klien, konfigurasi]);
}

export function useTim(port: PortTim, pid: string, pemilik: boolean): DataTim {
  const [isi, setIsi] = useState<Omit<DataTim, "muat">>({ memuat: true, anggota: [], identitas: new Map(), menunggu: new Set() });
  const generasi = useRef(0);

  const muat = useCallback(async () => {
    const ke = ++generasi.current;
    setIsi((s) => ({ ...s, memuat: true }));
    const [anggota, identitas, menunggu] = await Promise.all([
      port.anggota(pid).catch(() => [] as AnggotaTim[]),
      port.identitas(pid).catch(() => new Map<string, Identitas>()),
      pemilik ? port.menunggu(pid).catch(() => new Set<string>()) : Promise.resolve(new Set<string>()),
    ]);
    if (ke === generasi.current) setIsi({ memuat: false, anggota, identitas, menunggu });
  }, [port, pid, pemilik]);

  useEffect(() => {
    // Loading is the effect's purpose; the state it sets comes from the backend's answer.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    void muat();
  }, [muat]);

  return { ...isi, muat };
}

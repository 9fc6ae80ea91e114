// Loads the signed-in user's membership and the company's branch list, with the desktop's local copies
// shown first and used when the network is down, and follows their change events.
import { useCallback, useEffect, useRef, useState } from "react";
import { galatJaringan } from "../galat";
import type { PortLokal } from "../port";
import type { Cabang } from "./cabangAktif";
import { dariBaris, type Keanggotaan } from "./keanggotaan";
import type { PortOrganisasi } from "./port";

export interface Organisasi {
  keanggotaan?: Keanggotaan;
  memuatTim: boolean;
  cabang: Cabang[];
  muatUlangTim(): Promise<void>;
}

interface Lingkungan {
  port: PortOrganisasi;
  /** Desktop only: the host's local values; absent in a browser. */
  lokal?: PortLokal;
  online(): boolean;
}

export function useOrganisasi(uid: string | undefined, ling: Lingkungan): Organisasi {
  const { port, lokal, online } = ling;
  const [tim, setTim] = useState<{ uid?: string; keanggotaan?: Keanggotaan; dariServer: boolean }>({ dariServer: false });
  const [cabang, setCabang] = useState<{ pid?: string; daftar: Cabang[] }>({ daftar: [] });
  const generasi = useRef(0);

  const muatTim = useCallback(
    async (untuk: string) => {
      const g = ++generasi.current;
      const kini = () => g === generasi.current;
      const salinan = lokal?.baca<Keanggotaan>(`tim:${untuk}`).catch(() => undefined);
      void salinan?.then((k) => {
        if (!kini() || !k) return;
        setTim((t) => (t.uid === untuk && t.dariServer ? t : { uid: untuk, keanggotaan: k, dariServer: false }));
      });
      try {
        const k = dariBaris(await port.anggota(untuk));
        if (!kini()) return;
        setTim({ uid: untuk, keanggotaan: k, dariServer: true });
        // No membership on the server clears the copy too: an offline start must not open a company the
        // user was removed from.
        await lokal?.tulis(`tim:${untuk}`, k ?? null);
      } catch (galat) {
        if (!kini()) return;
        const k = lokal && galatJaringan(galat, online()) ? ((await salinan) ?? undefined) : undefined;
        if (kini()) setTim({ uid: untuk, keanggotaan: k, dariServer: true });
      }
    },
    [port, lokal, online],
  );

  useEffect(() => {
    if (uid) void muatTim(uid);
    else generasi.current++;
  }, [uid, muatTim]);

  const berlaku = uid !== undefined && tim.uid === uid;
  const keanggotaan = berlaku ? tim.keanggotaan : undefined;
  const pid = keanggotaan?.perusahaan.id;

  const muatCabang = useCallback(
    async (untuk: string, salinanDulu: boolean) => {
      if (salinanDulu) {
        const s = await lokal?.baca<Cabang[]>(`cabang:${untuk}`).catch(() => undefined);
        if (s) setCabang((c) => (c.pid === untuk ? c : { pid: untuk, daftar: s }));
      }
      try {
        const daftar = await port.cabang(untuk);
        setCabang({ pid: untuk, daftar });
        await lokal?.tulis(`cabang:${untuk}`, daftar);
      } catch {
        // A network failure keeps the stored copy; any other failure keeps the previous list.
      }
    },
    [port, lokal],
  );

  useEffect(() => {
    if (!uid || !pid) return;
    let aktif = true;
    const muat = (salinanDulu: boolean) => aktif && void muatCabang(pid, salinanDulu);
    muat(true);
    const lepas = port.langgan(pid, uid, () => muat(false), () => aktif && void muatTim(uid));
    return () => {
      aktif = false;
      lepas();
    };
  }, [uid, pid, port, muatCabang, muatTim]);

  const muatUlangTim = useCallback(async () => {
    if (!uid) return;
    await muatTim(uid);
    if (pid) await muatCabang(pid, false);
  }, [uid, pid, muatTim, muatCabang]);

  return {
    keanggotaan,
    memuatTim: uid !== undefined && !berlaku,
    cabang: pid && cabang.pid === pid ? cabang.daftar : [],
    muatUlangTim,
  };
}

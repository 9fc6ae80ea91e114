// The calculator's state shared by both layouts: contents, entry-column splits, active tab, undo history and
// the edit of a saved transaction, each kept where it must survive a reload.
import { useCallback, useEffect, useEffectEvent, useMemo, useRef, useState } from "react";
import type { Rekaman } from "../../cloud/tabel";
import type { JenisKayu } from "../jenisKayu";
import type { Tally } from "../tally";
import { nilaiTransaksi, type Rekap } from "../transaksi/rekap";
import { aturJumlah, normaliseIsi, urutkanTab, type IsiKalkulator } from "./isian";
import type { KolomJenis } from "./kolom";
import { catatUbah, riwayatKosong, ulangi, urungkan, type RiwayatUbah } from "./riwayatUbah";
import {
  bacaSesi,
  hapusSesi,
  KUNCI_KETUK,
  KUNCI_KOLOM,
  KUNCI_MINTA_UBAH,
  KUNCI_TAB,
  KUNCI_TALLY,
  KUNCI_UBAH,
  pulihkanDariDesktop,
  type Penyimpan,
} from "./simpanan";
import { tulisTertunda, type TulisTertunda } from "./tulisTertunda";
import { bagianRekap, isiUntukUbah, type KeadaanUbah } from "./ubahHitungan";

export const PESAN_GAGAL_SIMPAN_LOKAL =
  "Isian Kalkulator tidak bisa disimpan di browser ini (penyimpanan penuh atau dimatikan). Isian hilang bila halaman dimuat ulang.";

function objek<T>(nilai: unknown): T | undefined {
  return nilai && typeof nilai === "object" && !Array.isArray(nilai) ? (nilai as T) : undefined;
}

function bacaUbah(p: Penyimpan): KeadaanUbah | undefined {
  const u = objek<KeadaanUbah>(p.baca(KUNCI_UBAH));
  if (!u || typeof u.rekapId !== "string") return undefined;
  const keadaan: KeadaanUbah = { rekapId: u.rekapId, cadangan: objek(u.cadangan) ?? {} };
  if (typeof u.semula === "number" && Number.isFinite(u.semula)) keadaan.semula = u.semula;
  return keadaan;
}

export interface OpsiKalkulator {
  jenis: readonly JenisKayu[];
  urutanTab?: readonly string[];
  riwayat: readonly Rekaman[];
  /** The snapshot is fully loaded: only then may an edit end because its transaction is gone. */
  siap: boolean;
  penyimpan: Penyimpan;
  /** Shown once when the browser refuses to keep the tally. */
  beriTahu: (pesan: string) => void;
}

export function useKalkulator(o: OpsiKalkulator) {
  const { penyimpan: p, beriTahu } = o;
  const [isiMentah, setIsiMentah] = useState<IsiKalkulator>(() => objek<IsiKalkulator>(p.baca(KUNCI_TALLY)) ?? {});
  const [kolom, setKolom] = useState<Record<string, KolomJenis>>(() => objek(p.baca(KUNCI_KOLOM)) ?? {});
  const [aktifId, setAktifId] = useState<string | undefined>(() => {
    const t = p.baca(KUNCI_TAB);
    return typeof t === "string" ? t : undefined;
  });
  const [ketuk, setKetuk] = useState(() => p.baca(KUNCI_KETUK) === 1);
  const [ubah, setUbah] = useState<KeadaanUbah | undefined>(() => bacaUbah(p));
  // A species hidden elsewhere while its transaction is being edited stays a tab until the edit ends: saving
  // builds the record from the tabs, and would drop that species' logs.
  const jenisUbah = useMemo(() => {
    const r = ubah ? o.riwayat.find((x) => x.id === ubah.rekapId) : undefined;
    return r ? bagianRekap(r).map((b) => b.jenisId) : [];
  }, [ubah, o.riwayat]);
  const tab = useMemo(() => urutkanTab(o.jenis, o.urutanTab, jenisUbah), [o.jenis, o.urutanTab, jenisUbah]);
  const [riwayatUbah, setRiwayatUbah] = useState<RiwayatUbah>(riwayatKosong);
  const sudahDiberitahu = useRef(false);

  const isi = useMemo(() => normaliseIsi(o.jenis, isiMentah), [o.jenis, isiMentah]);
  const aktif = tab.find((j) => j.id === aktifId) ?? tab[0];

  const tulis = useCallback(
    (kunci: string, nilai: unknown) => {
      if (p.tulis(kunci, nilai) || sudahDiberitahu.current) return;
      sudahDiberitahu.current = true;
      beriTahu(PESAN_GAGAL_SIMPAN_LOKAL);
    },
    [p, beriTahu],
  );

  // The tally's writer; one replaced along with `tulis` writes what it still holds as it goes. Set up before
  // the effect below runs, as effects run in order.
  const tunda = useRef<TulisTertunda>(null);
  useEffect(() => {
    const t = tulisTertunda(tulis);
    const sembunyi = () => {
      if (document.visibilityState === "hidden") t.tuntaskan();
    };
    window.addEventListener("pagehide", t.tuntaskan);
    document.addEventListener("visibilitychange", sembunyi);
    tunda.current = t;
    return () => {
      window.removeEventListener("pagehide", t.tuntaskan);
      document.removeEventListener("visibilitychange", sembunyi);
      t.tuntaskan();
    };
  }, [tulis]);

  // Only changes are written: writing back what was just read would, on the desktop, overwrite the host's copy
  // with the empty contents of a web view that lost its storage, before that copy could be restored.
  const awal = useRef<{ isi?: IsiKalkulator; kolom?: Record<string, KolomJenis> }>({ isi: isiMentah, kolom });
  useEffect(() => {
    if (isiMentah === awal.current.isi) return;
    awal.current.isi = undefined;
    tunda.current!.tulis(KUNCI_TALLY, isiMentah);
  }, [isiMentah]);
  useEffect(() => {
    if (kolom === awal.current.kolom) return;
    awal.current.kolom = undefined;
    tulis(KUNCI_KOLOM, kolom);
  }, [tulis, kolom]);

  // The desktop's own copy fills in what the web view forgot across a restart.
  useEffect(() => {
    let hidup = true;
    void pulihkanDariDesktop(p).then((ada) => {
      if (!ada || !hidup) return;
      setIsiMentah(objek<IsiKalkulator>(p.baca(KUNCI_TALLY)) ?? {});
      setKolom(objek(p.baca(KUNCI_KOLOM)) ?? {});
      setUbah(bacaUbah(p));
      const t = p.baca(KUNCI_TAB);
      if (typeof t === "string") setAktifId(t);
      setKetuk(p.baca(KUNCI_KETUK) === 1);
    });
    return () => {
      hidup = false;
    };
  }, [p]);

  const pilihTab = useCallback(
    (id: string) => {
      setAktifId(id);
      tulis(KUNCI_TAB, id);
    },
    [tulis],
  );

  const aturKetuk = useCallback(
    (nyala: boolean) => {
      setKetuk(nyala);
      tulis(KUNCI_KETUK, nyala ? 1 : 0);
    },
    [tulis],
  );

  /** Replaces the contents as one undo step (or as part of the step of the cell being typed into). */
  const ganti = useCallback(
    (baru: IsiKalkulator, selKetik?: string) => {
      setRiwayatUbah((r) => catatUbah(r, isiMentah, selKetik));
      setIsiMentah(baru);
    },
    [isiMentah],
  );

  // Changes start from the normalised tally, so an older key ("30" beside "v1|30") cannot add to a new count.
  const aturSel = useCallback(
    (jenisId: string, kunci: string, jumlah: number, selKetik?: string) =>
      ganti(aturJumlah({ ...isiMentah, [jenisId]: isi[jenisId] ?? {} }, jenisId, kunci, jumlah), selKetik),
    [ganti, isiMentah, isi],
  );

  const aturTally = useCallback(
    (jenisId: string, tally: Tally, split?: KolomJenis | null) => {
      ganti({ ...isiMentah, [jenisId]: tally });
      if (split !== undefined) {
        setKolom((k) => {
          const baru = { ...k };
          if (split) baru[jenisId] = split;
          else delete baru[jenisId];
          return baru;
        });
      }
    },
    [ganti, isiMentah],
  );

  const kosongkan = useCallback(
    (ids: readonly string[]) => {
      const baru = { ...isiMentah };
      for (const id of ids) delete baru[id];
      ganti(baru);
      setKolom((k) => {
        const sisa = { ...k };
        for (const id of ids) delete sisa[id];
        return sisa;
      });
    },
    [ganti, isiMentah],
  );

  const langkahUrungkan = useCallback((): boolean => {
    const h = urungkan(riwayatUbah, isiMentah);
    if (!h) return false;
    setRiwayatUbah(h.riwayat);
    setIsiMentah(h.keadaan);
    return true;
  }, [riwayatUbah, isiMentah]);

  const langkahUlangi = useCallback((): boolean => {
    const h = ulangi(riwayatUbah, isiMentah);
    if (!h) return false;
    setRiwayatUbah(h.riwayat);
    setIsiMentah(h.keadaan);
    return true;
  }, [riwayatUbah, isiMentah]);

  /** Ends an edit: the contents set aside come back. */
  const akhiriUbah = useCallback(() => {
    if (ubah) setIsiMentah(ubah.cadangan);
    setUbah(undefined);
    p.hapus(KUNCI_UBAH);
    setRiwayatUbah(riwayatKosong());
  }, [p, ubah]);

  // What an edit sets aside is read when the edit starts; the request is not looked for again on every count.
  const isiSekarang = useEffectEvent(() => isiMentah);

  // An edit requested by another screen, taken once the transaction is in the snapshot.
  useEffect(() => {
    const id = bacaSesi(KUNCI_MINTA_UBAH);
    if (!id) return;
    const r = o.riwayat.find((x) => x.id === id);
    if (!r) {
      if (o.siap) hapusSesi(KUNCI_MINTA_UBAH);
      return;
    }
    hapusSesi(KUNCI_MINTA_UBAH);
    const muatan = isiUntukUbah(r, tab);
    if (!muatan) return;
    const lama = bacaUbah(p);
    // An unfinished edit of the same transaction keeps the total it began with.
    const semula = lama?.rekapId === id && lama.semula !== undefined ? lama.semula : nilaiTransaksi(r as Rekap);
    const keadaan: KeadaanUbah = { rekapId: id, cadangan: lama?.cadangan ?? isiSekarang(), semula };
    tulis(KUNCI_UBAH, keadaan);
    // The request comes from session storage and waits for the snapshot, so it can only be taken here.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setUbah(keadaan);
    setIsiMentah(muatan);
    setRiwayatUbah(riwayatKosong());
    const pertama = tab.find((j) => j.id in muatan);
    if (pertama) pilihTab(pertama.id);
  }, [o.riwayat, o.siap, tab, p, tulis, pilihTab]);

  const rekapUbah = ubah ? o.riwayat.find((r) => r.id === ubah.rekapId) : undefined;

  // The edited transaction was deleted elsewhere: give the user's own contents back.
  useEffect(() => {
    // eslint-disable-next-line react-hooks/set-state-in-effect
    if (ubah && o.siap && !rekapUbah) akhiriUbah();
  }, [ubah, o.siap, rekapUbah, akhiriUbah]);

  return {
    tab,
    aktif,
    isi,
    kolom,
    ketuk,
    ubah,
    rekapUbah,
    riwayatUbah,
    pilihTab,
    aturKetuk,
    aturSel,
    aturTally,
    kosongkan,
    urungkan: langkahUrungkan,
    ulangi: langkahUlangi,
    akhiriUbah,
    resetRiwayat: () => setRiwayatUbah(riwayatKosong()),
  };
}

export type Kalkulator = ReturnType<typeof useKalkulator>;

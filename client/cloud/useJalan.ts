// The action runner every screen uses for saves, deletes and backend calls: a busy flag, the last error in
// Indonesian, and a notice either way.
import { useCallback, useState } from "react";
import { usePemberitahuan } from "./PemberitahuanProvider";
import { terjemahkanGalat } from "./terjemahGalat";

export function pesanUntukPengguna(galat: unknown): string {
  // Host commands reject with finished Indonesian texts; they are shown as they are.
  return typeof galat === "string" ? galat : terjemahkanGalat(galat);
}

export function useJalan() {
  const pemberitahuan = usePemberitahuan();
  const [sibuk, setSibuk] = useState(false);
  const [galat, setGalat] = useState<string | undefined>(undefined);
  const jalan = useCallback(
    async (aksi: () => Promise<unknown>, opsi: { sukses?: string } = {}): Promise<boolean> => {
      setSibuk(true);
      setGalat(undefined);
      try {
        await aksi();
        if (opsi.sukses !== undefined) pemberitahuan.tambah("sukses", opsi.sukses);
        return true;
      } catch (g) {
        const pesan = pesanUntukPengguna(g);
        setGalat(pesan);
        pemberitahuan.tambah("galat", pesan);
        return false;
      } finally {
        setSibuk(false);
      }
    },
    [pemberitahuan],
  );
  return { sibuk, galat, setGalat, jalan };
}

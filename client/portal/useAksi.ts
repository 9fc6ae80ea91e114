// A busy flag and the last failure, worded for suppliers, around one card's actions.
import { useCallback, useState } from "react";
import { kataGalatPortal } from "./galatPortal";

export function useAksi() {
  const [sibuk, setSibuk] = useState(false);
  const [galat, setGalat] = useState<string>();
  const jalan = useCallback(async (aksi: () => Promise<void>): Promise<boolean> => {
    setSibuk(true);
    setGalat(undefined);
    try {
      await aksi();
      return true;
    } catch (g) {
      setGalat(kataGalatPortal(g));
      return false;
    } finally {
      setSibuk(false);
    }
  }, []);
  return { sibuk, galat, setGalat, jalan };
}

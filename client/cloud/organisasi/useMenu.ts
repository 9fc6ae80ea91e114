// The menu of the signed-in user for the application frame: the visible entries with their group
// headings, and the page an address fragment opens.
import { useMemo } from "react";
import { useCloud } from "../CloudProvider";
import { halamanDari, menuTampil, type KonteksMenu } from "./menu";
import { bacaProfilUsaha } from "./modul";
import { useAdminPlatform } from "./useAdminPlatform";

export function useMenu() {
  const { pengguna, semua, versiSetelan } = useCloud();
  const adminPlatform = useAdminPlatform();
  const adaUpah = semua.upah.length > 0;
  return useMemo(() => {
    // The profile is a device setting: read again whenever another account's settings came back.
    void versiSetelan;
    const k: KonteksMenu = { pengguna, profil: bacaProfilUsaha(localStorage), adaUpah, adminPlatform: adminPlatform === true };
    return { entri: menuTampil(k), halaman: (fragmen: string) => halamanDari(fragmen, k) };
  }, [pengguna, adaUpah, adminPlatform, versiSetelan]);
}

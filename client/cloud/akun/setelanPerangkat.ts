// Device settings belong to the account that made them: when another account signs in on this machine,
// the previous account's values are set aside and the new account's own come back.

export const KUNCI_SETELAN_AKUN = [
  "rimbawan-web-tally",
  "rimbawan-web-tab-kalkulator",
  "rimbawan-web-kolom-tally",
  "rimbawan-web-mode-ketuk",
  // An unfinished change of a saved tally, with the calculator's own counts set aside meanwhile.
  "rimbawan-web-ubah-hitungan",
  "rimbawan-web-profil",
  "rimbawan-web-prefiks-pembelian",
  "rimbawan-web-prefiks-penjualan",
  "rimbawan-web-kas-otomatis",
  "rimbawan-web-dok-lapangan",
  "rimbawan-web-pengingat-tempo",
  "rimbawan-web-foto-laporan",
] as const;

export const KUNCI_PEMILIK = "rimbawan-web-pemilik-data";
export const KUNCI_PERNAH_MASUK = "rimbawan-web-pernah-masuk";
export const kunciParkir = (uid: string) => `rimbawan-web-akun:${uid}`;

export type Simpanan = Pick<Storage, "getItem" | "setItem" | "removeItem">;

function bacaParkir(s: Simpanan, uid: string): Record<string, string> | undefined {
  const teks = s.getItem(kunciParkir(uid));
  if (!teks) return undefined;
  try {
    const isi: unknown = JSON.parse(teks);
    return typeof isi === "object" && isi !== null ? (isi as Record<string, string>) : undefined;
  } catch {
    return undefined;
  }
}

function pasangParkir(s: Simpanan, parkir: Record<string, string> | undefined) {
  for (const k of KUNCI_SETELAN_AKUN) {
    const nilai = parkir?.[k];
    if (typeof nilai === "string") s.setItem(k, nilai);
    else s.removeItem(k);
  }
}

/**
 * The same storage, with each change of a mirrored key copied to the host's store too. The desktop fills in
 * from those copies what its web view lost across a restart, so they must follow an account switch, or the
 * next account would be handed the last one's values back.
 */
export function denganCermin(
  s: Simpanan,
  dicermin: readonly string[],
  tulis: (kunci: string, nilai: unknown) => void,
): Simpanan {
  const cermin = (kunci: string, teks: string | null) => {
    if (!dicermin.includes(kunci)) return;
    let nilai: unknown = null;
    try {
      nilai = teks === null ? null : JSON.parse(teks);
    } catch {
      // Text the store cannot read back as a value: its copy goes.
    }
    tulis(kunci, nilai);
  };
  return {
    getItem: (k) => s.getItem(k),
    setItem: (k, v) => {
      s.setItem(k, v);
      cermin(k, v);
    },
    removeItem: (k) => {
      s.removeItem(k);
      cermin(k, null);
    },
  };
}

/** Runs when the signed-in user id settles to `uid` (undefined: nobody). Gives whether anything changed. */
export function gantiPemilikSetelan(s: Simpanan, uid: string | undefined): boolean {
  try {
    const pemilik = s.getItem(KUNCI_PEMILIK) ?? undefined;
    if (uid === pemilik) return false;
    if (pemilik !== undefined) {
      const kini: Record<string, string> = {};
      for (const k of KUNCI_SETELAN_AKUN) {
        const nilai = s.getItem(k);
        if (nilai !== null) kini[k] = nilai;
      }
      s.setItem(kunciParkir(pemilik), JSON.stringify(kini));
      pasangParkir(s, uid ? bacaParkir(s, uid) : undefined);
    } else {
      const parkir = bacaParkir(s, uid!);
      if (parkir) pasangParkir(s, parkir);
    }
    if (uid) {
      s.removeItem(kunciParkir(uid));
      s.setItem(KUNCI_PEMILIK, uid);
    } else {
      s.removeItem(KUNCI_PEMILIK);
    }
    return true;
  } catch {
    // A full or blocked storage leaves the settings as they are.
    return false;
  }
}

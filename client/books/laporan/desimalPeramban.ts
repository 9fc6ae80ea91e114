// The volume decimals of this browser, kept in the document settings.
import { bacaDesimal, type Desimal } from "../../format/volume";

export function desimalPeramban(simpanan: Pick<Storage, "getItem"> = localStorage): Desimal {
  try {
    const profil = JSON.parse(simpanan.getItem("rimbawan-web-profil") ?? "{}") as { desimal?: unknown } | null;
    return bacaDesimal(profil?.desimal);
  } catch {
    return bacaDesimal(undefined);
  }
}

// Turning a registration into a supplier: the clash that blocks approval and the record it creates.
import { normaliseSupplier, validateSupplier } from "../master/aturanSupplier";
import { nextCode } from "../master/kodeSupplier";
import type { AnggotaTim, Supplier } from "../master/rekamanMaster";
import { catatanPersetujuan, keSupplier, type DataPendaftaran } from "./isian";

export type HasilSetujui = { ok: true; supplier: Supplier } | { ok: false; pesan: string };

/** The supplier the registration becomes, or the rule of the master data it breaks. */
export function supplierDariPendaftaran(
  d: DataPendaftaran,
  pendaftaranId: string,
  idBaru: string,
  suppliers: readonly Supplier[],
  tim: readonly AnggotaTim[],
): HasilSetujui {
  const draft = keSupplier(d);
  const catatan = catatanPersetujuan(d, (id) => id);
  const supplier = normaliseSupplier(
    { ...draft, id: idBaru, portal: !!draft.email, pendaftaranId, ...(catatan ? { catatan } : {}) },
    undefined,
    nextCode(suppliers),
  );
  const pesan = validateSupplier(supplier, { suppliers, tim });
  return pesan ? { ok: false, pesan } : { ok: true, supplier };
}

export const teksTidakBisa = (pesan: string) => `Tidak bisa disetujui: ${pesan} Hubungi pendaftar atau tolak pendaftaran ini.`;

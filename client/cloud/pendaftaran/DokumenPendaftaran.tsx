// In the dialog of a supplier approved from a registration: the photos it was sent with, labelled by
// the slot labels the registrant saw.
import { useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { FotoTerdaftar } from "./FotoTerdaftar";
import { layananForm, type Pendaftaran } from "./formSupplier";

export function DokumenPendaftaran({ klien, pid, pendaftaranId }: { klien: SupabaseClient; pid: string; pendaftaranId: string }) {
  const [p, setP] = useState<Pendaftaran | null>(null);
  useEffect(() => {
    let hidup = true;
    void layananForm(klien, pid).satu(pendaftaranId).then((x) => hidup && setP(x));
    return () => {
      hidup = false;
    };
  }, [klien, pid, pendaftaranId]);
  if (!p?.foto.length) return null;
  return (
    <fieldset>
      <legend>Dokumen dari form registrasi</legend>
      <FotoTerdaftar klien={klien} foto={p.foto} label={p.data.label} />
    </fieldset>
  );
}

// The count of submissions waiting for review, for the button that opens the review dialog.
import { useCallback, useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";
import { layananForm } from "./formSupplier";

export function useJumlahBaru(klien: SupabaseClient, pid: string | undefined) {
  const [jumlah, setJumlah] = useState(0);
  const hitungLagi = useCallback(() => {
    if (pid) void layananForm(klien, pid).hitungBaru().then(setJumlah);
  }, [klien, pid]);
  useEffect(hitungLagi, [hitungLagi]);
  return { jumlah, hitungLagi };
}

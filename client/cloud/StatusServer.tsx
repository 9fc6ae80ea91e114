import { useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";

type Status = "memeriksa" | "menjawab" | "diam";

const teks: Record<Status, string> = {
  memeriksa: "Memeriksa server…",
  menjawab: "Server menjawab",
  diam: "Server tidak menjawab",
};

// The auth service's health endpoint answers without a session, so it tells whether the backend is up.
async function periksa(url: string, kunci: string): Promise<Status> {
  try {
    const jawaban = await fetch(`${url}/auth/v1/health`, { headers: { apikey: kunci } });
    return jawaban.ok ? "menjawab" : "diam";
  } catch {
    return "diam";
  }
}

export function StatusServer(props: { klien: SupabaseClient; url: string; kunci: string }) {
  const [status, setStatus] = useState<Status>("memeriksa");
  useEffect(() => {
    let aktif = true;
    void periksa(props.url, props.kunci).then((s) => aktif && setStatus(s));
    return () => {
      aktif = false;
    };
  }, [props.url, props.kunci]);
  return (
    <p role="status" data-status={status}>
      {teks[status]} <small>({props.url})</small>
    </p>
  );
}

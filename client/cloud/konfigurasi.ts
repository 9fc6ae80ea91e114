// Where the backend is. The same build runs in a browser (served by the backend) and inside the desktop host,
// so the address cannot be baked in: each server answers "/konfigurasi.json" at its root, which every page (the
// supplier portal under "/supplier/" too) reaches. A build made for a hosted project may carry the address in
// VITE_SUPABASE_URL / VITE_SUPABASE_ANON_KEY instead.

export interface Konfigurasi {
  supabaseUrl: string;
  supabaseAnonKey: string;
}

type Fetch = (input: string) => Promise<Response>;

function sah(nilai: unknown): nilai is Konfigurasi {
  if (typeof nilai !== "object" || nilai === null) return false;
  const k = nilai as Record<string, unknown>;
  return (
    typeof k.supabaseUrl === "string" &&
    /^https?:\/\//.test(k.supabaseUrl) &&
    typeof k.supabaseAnonKey === "string" &&
    k.supabaseAnonKey !== ""
  );
}

export async function muatKonfigurasi(
  ambil: Fetch,
  cadangan: Partial<Konfigurasi>,
): Promise<Konfigurasi> {
  try {
    const jawaban = await ambil("/konfigurasi.json");
    if (jawaban.ok) {
      const isi: unknown = await jawaban.json();
      if (sah(isi)) return { supabaseUrl: isi.supabaseUrl, supabaseAnonKey: isi.supabaseAnonKey };
    }
  } catch {
    // No konfigurasi.json on this server: fall back to what the build carries.
  }
  if (sah(cadangan)) return cadangan;
  throw new Error("Alamat server belum diatur: konfigurasi.json tidak ada atau tidak sah.");
}

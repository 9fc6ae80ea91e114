// The broadcast channel both ends signal over: "kamera-<link id>", without self-delivery and with every
// send acknowledged, so a lost send is known.
import type { SupabaseClient } from "@supabase/supabase-js";
import { PERISTIWA, PESAN_KAMERA } from "./konstanta";
import { namaKanal } from "./idKamera";

export type Sinyal = Record<string, unknown> & { t: string };
export type StatusSaluran = "SUBSCRIBED" | "CHANNEL_ERROR" | "TIMED_OUT" | "CLOSED";

export interface PenanganSaluran {
  sinyal(isi: Sinyal): void;
  status(s: StatusSaluran): void;
}

export interface Saluran {
  /** Fails with the Indonesian text when the backend does not acknowledge the send. */
  kirim(isi: Sinyal): Promise<void>;
  tinggalkan(): Promise<void>;
}

export type BuatSaluran = (id: string, penangan: PenanganSaluran) => Saluran;

export function saluranSupabase(klien: SupabaseClient): BuatSaluran {
  return (id, penangan) => {
    const kanal = klien.channel(namaKanal(id), { config: { broadcast: { self: false, ack: true } } });
    kanal.on("broadcast", { event: PERISTIWA }, (m) => {
      const isi: unknown = m.payload;
      if (isi && typeof isi === "object" && typeof (isi as Sinyal).t === "string") penangan.sinyal(isi as Sinyal);
    });
    kanal.subscribe((s) => penangan.status(s as StatusSaluran));
    return {
      async kirim(isi) {
        const jawab = await kanal.send({ type: "broadcast", event: PERISTIWA, payload: isi });
        if (jawab !== "ok") throw new Error(PESAN_KAMERA.kirimGagal);
      },
      async tinggalkan() {
        await klien.removeChannel(kanal);
      },
    };
  };
}

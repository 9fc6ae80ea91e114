// The desktop's update banner: download progress, then a dialog once a verified release is ready.
import { useEffect, useState } from "react";
import { invokeHost, listenHost, penandaDesktop } from "./desktop";
import { barisKemajuan, type KemajuanPembaruan, type StatusPembaruan } from "./pembaruan";
import "./panelBawah.css";

function teksGalat(galat: unknown): string {
  return typeof galat === "string" ? galat : galat instanceof Error ? galat.message : String(galat);
}

export function BannerPembaruan() {
  const [siap, setSiap] = useState<StatusPembaruan | null>(null);
  const [kemajuan, setKemajuan] = useState<KemajuanPembaruan | null>(null);
  const [nanti, setNanti] = useState(false);
  const [memasang, setMemasang] = useState(false);
  const [galat, setGalat] = useState<string | undefined>(undefined);

  useEffect(() => {
    const invoke = invokeHost();
    const listen = listenHost();
    if (!penandaDesktop() || !invoke) return;
    let hidup = true;
    const berhenti: (() => void)[] = [];
    const langgan = (peristiwa: string, f: (payload: unknown) => void) => {
      if (!listen) return;
      void listen(peristiwa, (k) => hidup && f(k.payload)).then((lepas) => {
        // A subscription that completes after the banner went away ends at once.
        if (hidup) berhenti.push(lepas);
        else lepas();
      });
    };
    void Promise.resolve(invoke("status_pembaruan")).then(
      (status) => hidup && status && setSiap(status as StatusPembaruan),
      () => undefined,
    );
    langgan("pembaruan-siap", (status) => {
      setSiap(status as StatusPembaruan);
      setKemajuan(null);
      setNanti(false);
    });
    langgan("pembaruan-kemajuan", (k) => setKemajuan(k as KemajuanPembaruan));
    return () => {
      hidup = false;
      for (const lepas of berhenti) lepas();
    };
  }, []);

  if (!penandaDesktop()) return null;
  if (!siap) {
    const baris = barisKemajuan(kemajuan);
    return baris ? (
      <div className="panel-bawah" role="status">
        <small>{baris}</small>
      </div>
    ) : null;
  }
  if (nanti) return null;

  const pasang = async () => {
    setGalat(undefined);
    setMemasang(true);
    try {
      await invokeHost()?.("pasang_pembaruan");
    } catch (g) {
      setGalat(teksGalat(g));
    } finally {
      setMemasang(false);
    }
  };

  return (
    <div className="panel-bawah" role="dialog" aria-label="Pembaruan tersedia">
      <h2>Rimbawan Desktop {siap.versi} siap dipasang</h2>
      <p>
        Versi Anda {siap.versi_kini}. Aplikasi akan tertutup sebentar lalu terbuka lagi. Data dan perubahan offline
        tetap aman.
      </p>
      {siap.catatan && <div className="catatan-rilis">{siap.catatan}</div>}
      {galat !== undefined && <p role="alert">Gagal memasang: {galat}</p>}
      <div className="tombol-panel">
        <button type="button" disabled={memasang} onClick={() => setNanti(true)}>
          Nanti
        </button>
        <button type="button" disabled={memasang} onClick={() => void pasang()}>
          {memasang ? "Memasang…" : "Mulai ulang & perbarui"}
        </button>
      </div>
    </div>
  );
}

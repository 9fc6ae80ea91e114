// The header's connection indicator: a coloured dot, the number of changes not yet in the cloud, and a panel
// with the details, the refused changes and a button to check again.
import { useEffect, useRef, useState } from "react";
import { useCloud } from "./CloudProvider";
import type { StatusKoneksi } from "./statusKoneksi";
import "./indikatorKoneksi.css";

const LABEL: Record<StatusKoneksi["warna"], string> = { hijau: "Online", merah: "Offline", kuning: "Tidak stabil" };

function labelWarna(s: StatusKoneksi): string {
  return s.warna === "kuning" && s.dicek === undefined ? "Memeriksa" : LABEL[s.warna];
}

function jam(ms: number): string {
  const w = new Date(ms);
  return [w.getHours(), w.getMinutes(), w.getSeconds()].map((n) => String(n).padStart(2, "0")).join(":");
}

export function IndikatorKoneksi(props: { lebar?: boolean }) {
  const { monitor, tertunda, buang, muatUlang } = useCloud();
  const [status, setStatus] = useState(() => monitor.status());
  const [terbuka, setTerbuka] = useState(false);
  const wadah = useRef<HTMLDivElement>(null);
  const warnaLalu = useRef(status.warna);

  useEffect(() => monitor.amati(setStatus), [monitor]);
  useEffect(() => {
    // Back from red: deliver what waited and fetch what others changed meanwhile.
    if (warnaLalu.current === "merah" && status.warna !== "merah") void muatUlang();
    warnaLalu.current = status.warna;
  }, [status.warna, muatUlang]);
  useEffect(() => {
    if (!terbuka) return;
    const tekan = (e: PointerEvent) => {
      if (!wadah.current?.contains(e.target as Node)) setTerbuka(false);
    };
    const tombol = (e: KeyboardEvent) => e.key === "Escape" && setTerbuka(false);
    document.addEventListener("pointerdown", tekan);
    document.addEventListener("keydown", tombol);
    return () => {
      document.removeEventListener("pointerdown", tekan);
      document.removeEventListener("keydown", tombol);
    };
  }, [terbuka]);

  const jumlah = tertunda.menunggu + tertunda.gagal.length;
  return (
    <div className="indikator-koneksi" ref={wadah}>
      <button
        type="button"
        data-warna={status.warna}
        aria-label={`Status koneksi: ${status.judul}`}
        title={status.judul}
        aria-expanded={terbuka}
        onClick={() => setTerbuka((t) => !t)}
      >
        <span className="titik" aria-hidden="true" />
        {props.lebar && <span>{labelWarna(status)}</span>}
        {jumlah > 0 && (
          <span className="lencana" title="Perubahan yang belum terkirim ke cloud">
            {jumlah}
          </span>
        )}
      </button>
      {terbuka && (
        <div role="dialog" aria-label="Status koneksi" className="panel-koneksi">
          <p data-warna={status.warna}>
            <span className="titik" aria-hidden="true" /> <strong>{status.judul}</strong>
          </p>
          <p>{status.rincian}</p>
          {tertunda.menunggu > 0 && (
            <p>{tertunda.menunggu} perubahan tersimpan di komputer ini, menunggu dikirim ke cloud.</p>
          )}
          {tertunda.gagal.length > 0 && (
            <ul>
              {tertunda.gagal.map((e) => (
                <li key={e.no}>
                  {e.p.aksi === "hapus" ? "Hapus data" : "Simpan data"} ({e.p.tabel}) ditolak server: {e.galat}{" "}
                  <button type="button" onClick={() => void buang(e.no)}>
                    Buang
                  </button>
                </li>
              ))}
            </ul>
          )}
          <ul className="legenda">
            <li data-warna="hijau"><span className="titik" aria-hidden="true" /> Terhubung ke internet & cloud</li>
            <li data-warna="kuning"><span className="titik" aria-hidden="true" /> Lambat / tidak stabil</li>
            <li data-warna="merah"><span className="titik" aria-hidden="true" /> Internet mati / cloud tidak terhubung</li>
          </ul>
          <p>
            {status.dicek !== undefined ? `Dicek ${jam(status.dicek)}` : "Belum dicek"}{" "}
            <button type="button" disabled={status.memeriksa} onClick={() => void monitor.periksa()}>
              {status.memeriksa ? "Memeriksa…" : "Periksa ulang"}
            </button>
          </p>
        </div>
      )}
    </div>
  );
}

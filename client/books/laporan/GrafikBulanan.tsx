// A six-month bar chart: one group of bars per month, the selected month's figures in a line under it.
import { useLayoutEffect, useRef, useState } from "react";
import type { Bulan } from "./bulanan";
import { DASAR_Y, susunGrafik, TINGGI, X_LABEL_SUMBU } from "./geometriGrafik";
import { uangSingkat } from "./skala";

export interface Seri {
  label: string;
  warna: string;
  nilai(b: Bulan): number;
}

export function GrafikBulanan(props: {
  judul: string;
  bulan: readonly Bulan[];
  seri: readonly Seri[];
  format(n: number): string;
  /** The extra figure of the selected month: its label and text, and whether it is negative. */
  tambahan(b: Bulan): { label: string; teks: string; negatif: boolean };
  kosong: string;
  /** Axis labels; short money unless given. */
  formatSumbu?: (n: number) => string;
  children?: React.ReactNode;
}) {
  const wadah = useRef<HTMLDivElement>(null);
  const [lebarWadah, setLebarWadah] = useState<number | undefined>(undefined);
  const [pilih, setPilih] = useState(props.bulan.length - 1);
  useLayoutEffect(() => {
    const el = wadah.current;
    if (!el) return;
    const ukur = () => setLebarWadah(el.clientWidth);
    ukur();
    if (typeof ResizeObserver === "undefined") return;
    const amat = new ResizeObserver(ukur);
    amat.observe(el);
    return () => amat.disconnect();
  }, []);
  const nilai = props.bulan.map((b) => props.seri.map((s) => s.nilai(b)));
  const ada = nilai.some((n) => n.some((v) => v > 0));
  const g = susunGrafik(lebarWadah, nilai);
  const sumbu = props.formatSumbu ?? uangSingkat;
  const terpilih = props.bulan[Math.min(pilih, props.bulan.length - 1)];
  const extra = terpilih && props.tambahan(terpilih);
  return (
    <section className="kartu grafik-bulanan" aria-label={props.judul}>
      <header className="buku-kepala">
        <h3>{props.judul}</h3>
        {props.children}
      </header>
      <div ref={wadah}>
        {!ada ? (
          <p className="buku-petunjuk">{props.kosong}</p>
        ) : (
          <svg width={g.lebar} height={TINGGI} viewBox={`0 0 ${g.lebar} ${TINGGI}`} role="img" aria-label={props.judul}>
            {g.garis.map((l) => (
              <g key={l.y}>
                <line x1={52} x2={g.lebar} y1={l.y} y2={l.y} className="grafik-garis" />
                {l.berlabel && (
                  <text x={X_LABEL_SUMBU} y={l.y + 4} textAnchor="end" className="grafik-sumbu">
                    {sumbu(l.nilai)}
                  </text>
                )}
              </g>
            ))}
            {g.kelompok.map((k, i) => (
              <g
                key={props.bulan[i]!.kunci}
                tabIndex={0}
                role="button"
                aria-label={props.bulan[i]!.labelPanjang}
                aria-pressed={i === pilih}
                onMouseEnter={() => setPilih(i)}
                onFocus={() => setPilih(i)}
                onClick={() => setPilih(i)}
              >
                <rect x={k.x} y={0} width={k.lebar} height={TINGGI} fill="transparent" />
                {k.batang.map((b, j) => (
                  <rect key={j} x={b.x} y={b.y} width={b.lebar} height={b.tinggi} fill={props.seri[j]!.warna} opacity={i === pilih ? 1 : 0.75} />
                ))}
                <text x={k.tengah} y={DASAR_Y + 18} textAnchor="middle" className="grafik-bulan" data-pilih={i === pilih || undefined}>
                  {props.bulan[i]!.label}
                </text>
              </g>
            ))}
          </svg>
        )}
      </div>
      {ada && terpilih && extra && (
        <p className="grafik-rinci">
          <strong>{terpilih.labelPanjang}</strong>
          {props.seri.map((s) => (
            <span key={s.label}>
              <i style={{ background: s.warna }} /> {s.label}: {props.format(s.nilai(terpilih))}
            </span>
          ))}
          <span data-negatif={extra.negatif || undefined}>
            {extra.label}: {extra.teks}
          </span>
        </p>
      )}
      <p className="buku-petunjuk">6 bulan terakhir · arahkan / klik bulan</p>
    </section>
  );
}

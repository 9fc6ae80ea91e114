// One diameter row of the wide table. Rows and their cells are memoised: a keystroke re-renders the cell and the
// row it changed and the totals, not the other rows of a 500-row table.
import { memo, useCallback, type KeyboardEvent } from "react";
import { formatDiameter } from "../../format/ukuran";
import { formatVolume, formatVolumeBatang, type Desimal } from "../../format/volume";
import { variants, variantLabel, type JenisKayu } from "../jenisKayu";
import { tallyVolume } from "../rumus";
import { SelJumlah } from "./SelJumlah";

/** The table's handlers; one stable object, so rows need not re-render when the page does. */
export interface AksiBaris {
  ubah(d: number, varian: number, jumlah: number, diketik?: boolean): void;
  tombol(e: KeyboardEvent<HTMLInputElement | HTMLButtonElement>, d: number, varian: number): void;
  daftar(d: number, varian: number, el: HTMLInputElement | HTMLButtonElement | null): void;
  fokus(): void;
}

export interface BarisLebarProps {
  d: number;
  jenis: JenisKayu;
  jumlah: readonly number[];
  ketuk: boolean;
  versi: number;
  desimal: Desimal;
  volumeMaks: number;
  aksi: AksiBaris;
}

interface SelLebarProps {
  d: number;
  vi: number;
  label: string;
  n: number;
  ketuk: boolean;
  versi: number;
  aksi: AksiBaris;
}

// A cell of its own, so a keystroke re-renders the one cell it changed rather than every count of its row.
const SelLebar = memo(function SelLebar({ d, vi, label, n, ketuk, versi, aksi }: SelLebarProps) {
  const daftar = useCallback((el: HTMLInputElement | HTMLButtonElement | null) => aksi.daftar(d, vi, el), [aksi, d, vi]);
  return (
    <td>
      <div className="isi-sel">
        {ketuk ? (
          <button
            type="button"
            ref={daftar}
            aria-label={label}
            onClick={(e) => aksi.ubah(d, vi, n + (e.shiftKey ? -1 : 1))}
            onContextMenu={(e) => {
              e.preventDefault();
              aksi.ubah(d, vi, n - 1);
            }}
            onKeyDown={(e) => aksi.tombol(e, d, vi)}
          >
            {n > 0 ? n : "·"}
          </button>
        ) : (
          <>
            <button type="button" tabIndex={-1} aria-label={`Kurangi ${label}`} onClick={() => aksi.ubah(d, vi, n - 1)}>
              −
            </button>
            <SelJumlah
              inputRef={daftar}
              label={label}
              jumlah={n}
              versi={versi}
              onFocus={aksi.fokus}
              onUbah={(baru) => aksi.ubah(d, vi, baru, true)}
              onKeyDown={(e) => aksi.tombol(e, d, vi)}
            />
            <button type="button" tabIndex={-1} aria-label={`Tambah ${label}`} onClick={() => aksi.ubah(d, vi, n + 1)}>
              +
            </button>
          </>
        )}
      </div>
    </td>
  );
});

function BarisLebarAsli({ d, jenis, jumlah, ketuk, versi, desimal, volumeMaks, aksi }: BarisLebarProps) {
  const vs = variants(jenis);
  const batang = jumlah.reduce((a, b) => a + b, 0);
  const volume = vs.reduce((t, v, i) => t + jumlah[i]! * tallyVolume(d, v.panjang), 0);
  return (
    <tr data-diameter={d}>
      <th scope="row">{formatDiameter(d)}</th>
      {vs.map((v, vi) => (
        <SelLebar
          key={v.id}
          d={d}
          vi={vi}
          label={`D ${formatDiameter(d)}${vs.length > 1 ? ` ${variantLabel(v, vs)}` : ""}`}
          n={jumlah[vi]!}
          ketuk={ketuk}
          versi={versi}
          aksi={aksi}
        />
      ))}
      <td>
        <span className="isi-sel">{batang > 0 ? batang : "–"}</span>
      </td>
      <td>
        <span className="isi-sel">{batang > 0 ? formatVolume(volume, desimal) : "–"}</span>
        {/* Scaled rather than sized, so a new largest row repaints the bars without laying the table out again. */}
        {batang > 0 && volumeMaks > 0 && <span className="batang-volume" style={{ transform: `scaleX(${volume / volumeMaks})` }} />}
      </td>
      <td>{vs.map((v) => formatVolumeBatang(tallyVolume(d, v.panjang), desimal)).join(" / ")}</td>
    </tr>
  );
}

function sama(a: BarisLebarProps, b: BarisLebarProps): boolean {
  return (
    a.d === b.d &&
    a.jenis === b.jenis &&
    a.ketuk === b.ketuk &&
    a.versi === b.versi &&
    a.desimal === b.desimal &&
    a.volumeMaks === b.volumeMaks &&
    a.aksi === b.aksi &&
    a.jumlah.length === b.jumlah.length &&
    a.jumlah.every((n, i) => n === b.jumlah[i])
  );
}

export const BarisLebar = memo(BarisLebarAsli, sama);

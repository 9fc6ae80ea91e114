// One size: its widths as rows with a count cell each, the volume per row and the subtotal.
import type { KeyboardEvent } from "react";
import { formatJumlah } from "../../format/angka";
import { formatVolume, type Desimal } from "../../format/volume";
import { SelJumlah } from "../kalkulator/SelJumlah";
import { jumlahSel, type IsianBalok } from "./isian";
import { teksAngka, teksUkuran, type UkuranBalok } from "./tab";
import { totalUkuran, volumeSel } from "./volume";

/** Enter moves to the next count cell of the page (sizes, then widths); after the last one focus leaves. */
function keSelBerikut(e: KeyboardEvent<HTMLInputElement>): void {
  if (e.key !== "Enter") return;
  e.preventDefault();
  const sel = [...document.querySelectorAll<HTMLInputElement>("input[data-sel^='balok:']")];
  const i = sel.indexOf(e.currentTarget);
  if (i >= 0 && i + 1 < sel.length) sel[i + 1]!.focus();
  else e.currentTarget.blur();
}

export function KartuUkuran(props: {
  ukuran: UkuranBalok;
  isian: IsianBalok;
  desimal: Desimal;
  ubahSel(lebar: number, n: number): void;
  naik?(): void;
  turun?(): void;
  ubah?(): void;
}) {
  const u = props.ukuran;
  const total = totalUkuran(u, props.isian);
  return (
    <section className="kartu-ukuran" aria-label={teksUkuran(u)}>
      <header>
        <strong>{teksUkuran(u)}</strong>
        {props.naik && (
          <button type="button" aria-label="Naikkan ukuran" onClick={props.naik}>
            ▲
          </button>
        )}
        {props.turun && (
          <button type="button" aria-label="Turunkan ukuran" onClick={props.turun}>
            ▼
          </button>
        )}
        {props.ubah && (
          <button type="button" onClick={props.ubah}>
            Ubah
          </button>
        )}
      </header>
      <table>
        <thead>
          <tr>
            <th>Lebar</th>
            <th>Batang</th>
            <th>Volume (m³)</th>
          </tr>
        </thead>
        <tbody>
          {u.lebar.map((l) => {
            const n = jumlahSel(props.isian, u.id, l);
            return (
              <tr key={l}>
                <td>L {teksAngka(l)}</td>
                <td title="Boleh hitungan, mis. 10+5 atau 4x6+2">
                  <SelJumlah
                    jumlah={n}
                    label={`${teksUkuran(u)} L ${teksAngka(l)}`}
                    dataSel={`balok:${u.id}|${l}`}
                    onUbah={(x) => props.ubahSel(l, x)}
                    onKeyDown={keSelBerikut}
                    operatorSentuh
                  />
                </td>
                <td>{formatVolume(volumeSel(u.panjang, l, u.tebal, n), props.desimal)}</td>
              </tr>
            );
          })}
        </tbody>
        <tfoot>
          <tr>
            <td colSpan={2}>Subtotal · {formatJumlah(total.batang)} btg</td>
            <td>{formatVolume(total.volume, props.desimal)}</td>
          </tr>
        </tfoot>
      </table>
    </section>
  );
}

import { useState, type KeyboardEvent, type Ref } from "react";
import { adalahEkspresi, bersihkanSel, hitungSel, tambahOperator } from "./ekspresi";
import "./selJumlah.css";

const OPERATOR_SENTUH = [
  ["+", "+"],
  ["-", "−"],
  ["×", "×"],
  ["÷", "÷"],
] as const;

/** A screen driven by touch, where no keyboard offers the operators. */
export function layarSentuh(): boolean {
  return typeof window.matchMedia === "function" && window.matchMedia("(pointer: coarse)").matches;
}

export interface SelJumlahProps {
  jumlah: number;
  label: string;
  /** Called with the count the typed text gives; a text that does not evaluate changes nothing. */
  onUbah: (jumlah: number) => void;
  onKeyDown?: (e: KeyboardEvent<HTMLInputElement>) => void;
  onFocus?: () => void;
  onBlur?: () => void;
  /** Changes whenever undo or redo replaced the contents, so the typed text gives way to the count. */
  versi?: number;
  inputRef?: Ref<HTMLInputElement>;
  dataSel?: string;
  /** On touch screens the focused cell offers + − × ÷ buttons. */
  operatorSentuh?: boolean;
}

/** A count cell that accepts small sums such as 10+10 and shows "= 20" beside them. */
export function SelJumlah({ inputRef, ...props }: SelJumlahProps) {
  const [ketik, setKetik] = useState<{ teks: string; versi?: number } | null>(null);
  const [fokus, setFokus] = useState(false);
  // Typed text stands only while it still says the stored count (or does not evaluate); a count changed
  // elsewhere, by undo or by another control, shows instead.
  const sah = ketik && ketik.versi === props.versi && [null, props.jumlah].includes(hitungSel(ketik.teks));
  const teks = sah ? ketik.teks : null;
  const hasil = teks !== null && adalahEkspresi(teks) ? hitungSel(teks) : null;
  return (
    <span className="sel-jumlah">
      <input
        ref={inputRef}
        aria-label={props.label}
        data-sel={props.dataSel}
        inputMode="numeric"
        autoComplete="off"
        value={teks ?? (props.jumlah > 0 ? String(props.jumlah) : "")}
        // Focus is kept only where it shows the operator buttons: elsewhere moving between cells renders nothing.
        onFocus={() => {
          if (props.operatorSentuh) setFokus(true);
          props.onFocus?.();
        }}
        onBlur={() => {
          setKetik(null);
          if (props.operatorSentuh) setFokus(false);
          props.onBlur?.();
        }}
        onChange={(e) => {
          const bersih = bersihkanSel(e.target.value);
          setKetik({ teks: bersih, versi: props.versi });
          const n = hitungSel(bersih);
          if (n !== null && n !== props.jumlah) props.onUbah(n);
        }}
        onKeyDown={props.onKeyDown}
      />
      {hasil !== null && <output className="hasil-sel">= {hasil}</output>}
      {props.operatorSentuh && fokus && layarSentuh() && (
        <span className="operator-sentuh">
          {OPERATOR_SENTUH.map(([op, tampil]) => (
            <button
              key={op}
              type="button"
              tabIndex={-1}
              aria-label={`Operator ${tampil}`}
              // Pressing a button must not take the focus from the cell, or the typed text would be dropped.
              onPointerDown={(e) => e.preventDefault()}
              onMouseDown={(e) => e.preventDefault()}
              onClick={() => setKetik({ teks: tambahOperator(teks ?? (props.jumlah > 0 ? String(props.jumlah) : ""), op), versi: props.versi })}
            >
              {tampil}
            </button>
          ))}
        </span>
      )}
    </span>
  );
}

import { useEffect, useState } from "react";

export interface IsiToast {
  teks: string;
  /** Change toasts offer undo. */
  urungkan?: boolean;
  /** Tells apart two toasts with the same text, so each gets its full time. */
  ke: number;
}

export const LAMA_TOAST_MS = 4500;

/** A short notice at the bottom that disappears after 4.5 seconds. */
export function Toast(props: { isi: IsiToast | null; onUrungkan: () => void }) {
  const [tutup, setTutup] = useState<number | null>(null);
  const isi = props.isi;
  useEffect(() => {
    if (!isi) return;
    const t = setTimeout(() => setTutup(isi.ke), LAMA_TOAST_MS);
    return () => clearTimeout(t);
  }, [isi]);
  if (!isi || tutup === isi.ke) return null;
  return (
    <div role="status" className="toast">
      {isi.teks}
      {isi.urungkan && (
        <button type="button" onClick={props.onUrungkan}>
          Urungkan
        </button>
      )}
    </div>
  );
}

// The A4 preview of a price tool with its print button; the overflow note comes from the laid-out page.
import { useState } from "react";
import { kertas } from "../kertas";
import { Pratinjau, PESAN_MELEBIHI } from "../Pratinjau";

export function PratinjauA4(props: { html?: string; cetak?: () => void }) {
  const [melebihi, setMelebihi] = useState(false);
  return (
    <div className="pratinjau-a4">
      <button type="button" disabled={!props.html || !props.cetak} onClick={props.cetak}>
        Cetak / simpan PDF
      </button>
      {props.html ? (
        <>
          {melebihi && <p className="catatan">{PESAN_MELEBIHI}</p>}
          <Pratinjau html={props.html} kertas={kertas("a4")} onMelebihi={setMelebihi} />
        </>
      ) : (
        <p>Lengkapi isian untuk melihat pratinjau dokumen.</p>
      )}
    </div>
  );
}

// "✉ Kirim email portal" under the portal access switch of the supplier dialog.
import { useState } from "react";
import { bisaKirimEmailPortal } from "./emailPortal";
import type { Supplier } from "./rekamanMaster";

export function TombolEmailPortal(props: {
  tersimpan?: Supplier;
  draft: Pick<Supplier, "portal" | "email">;
  kirim: (supplierId: string) => Promise<string>;
}) {
  const [sibuk, setSibuk] = useState(false);
  const [hasil, setHasil] = useState<{ ok: boolean; pesan: string }>();
  if (!props.draft.portal) return null;
  if (!props.tersimpan || !bisaKirimEmailPortal(props.tersimpan, props.draft)) {
    return <p className="petunjuk">Simpan dulu, lalu buka lagi untuk mengirim email panduan masuk portal ke supplier.</p>;
  }
  const id = props.tersimpan.id;
  const kirim = async () => {
    setSibuk(true);
    setHasil(undefined);
    try {
      setHasil({ ok: true, pesan: await props.kirim(id) });
    } catch (g) {
      setHasil({ ok: false, pesan: g instanceof Error ? g.message : String(g) });
    } finally {
      setSibuk(false);
    }
  };
  return (
    <div className="email-portal">
      <button type="button" disabled={sibuk} onClick={kirim}>
        {sibuk ? "Mengirim…" : "✉ Kirim email portal"}
      </button>{" "}
      <span className="petunjuk">Pemberitahuan & panduan masuk portal ke {props.tersimpan.email?.trim()}</span>
      {hasil && <p role={hasil.ok ? "status" : "alert"}>{hasil.pesan}</p>}
    </div>
  );
}

// The attachment strip of a saved record in a modal, for list screens whose rows carry photos.
import type { Lampiran } from "./lampiran";
import { StripLampiran } from "./StripLampiran";

export function DialogLampiran(props: {
  judul: string;
  lampiran: Lampiran[];
  onSimpan(lampiran: Lampiran[]): Promise<void>;
  bolehUbah: boolean;
  tutup(): void;
}) {
  return (
    <div className="foto-latar">
      <div role="dialog" aria-modal="true" aria-label={props.judul} className="dialog foto-dialog" onKeyDown={(e) => e.key === "Escape" && props.tutup()}>
        <StripLampiran lampiran={props.lampiran} onSimpan={props.onSimpan} bolehUbah={props.bolehUbah} />
        <button type="button" onClick={props.tutup}>Tutup</button>
      </div>
    </div>
  );
}

import { labelPeran, type DataBingkai } from "./dataBingkai";

export function LencanaAkun(props: { data: DataBingkai; besar?: boolean }) {
  const { email, peran, kepala, namaPerusahaan } = props.data;
  const label = labelPeran(peran, kepala);
  return (
    <div
      className={props.besar ? "lencana-akun besar" : "lencana-akun"}
      title={`${email}\n${label} · ${namaPerusahaan}`}
    >
      <span className="inisial" aria-hidden="true">
        {email.charAt(0).toUpperCase()}
      </span>
      <span className="rincian">
        <span className="email">{email}</span>
        <span className="peran">{label}</span>
        {props.besar && <span className="perusahaan">{namaPerusahaan}</span>}
      </span>
    </div>
  );
}

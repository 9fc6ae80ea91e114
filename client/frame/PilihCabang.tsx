import type { DataBingkai } from "./dataBingkai";

/** Only for companies with several branches; a pinned member sees just their branch, fixed. */
export function PilihCabang(props: { data: DataBingkai; label?: string }) {
  const { cabang, cabangAktif, cabangTerkunci, pilihCabang } = props.data;
  if (cabang.length <= 1) return null;
  const pilihan = cabangTerkunci ? cabang.filter((c) => c.id === cabangAktif) : cabang;
  return (
    <select
      className="pilih-cabang"
      aria-label={props.label ?? "Cabang"}
      value={cabangAktif}
      disabled={cabangTerkunci}
      onChange={(e) => pilihCabang(e.target.value)}
    >
      {!cabangTerkunci && <option value="">Semua cabang</option>}
      {pilihan.map((c) => (
        <option key={c.id} value={c.id}>
          {c.nama}
        </option>
      ))}
    </select>
  );
}

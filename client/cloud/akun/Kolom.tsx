// A labelled input of the account and company forms.
import type { InputHTMLAttributes } from "react";

export function Kolom(props: { label: string } & InputHTMLAttributes<HTMLInputElement>) {
  const { label, ...masukan } = props;
  return (
    <label className="akun-kolom">
      <span>{label}</span>
      <input {...masukan} />
    </label>
  );
}

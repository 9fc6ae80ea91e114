import type { FormEvent, ReactNode } from "react";

/** A modal form of the book pages: its title names it, Escape and "Batal" close it. */
export function Dialog(props: {
  judul: string;
  kirim?(): void;
  tutup(): void;
  children: ReactNode;
}) {
  const kirim = (e: FormEvent) => {
    e.preventDefault();
    props.kirim?.();
  };
  return (
    <div className="buku-latar">
      <div
        role="dialog"
        aria-modal="true"
        aria-label={props.judul}
        className="dialog buku-dialog"
        onKeyDown={(e) => e.key === "Escape" && props.tutup()}
      >
        <form onSubmit={kirim}>
          <h2>{props.judul}</h2>
          {props.children}
        </form>
      </div>
    </div>
  );
}

// The date of a batch or drying run: today (or the stored date when editing), yesterday, or two days ago.
export type PilihanTanggal = 0 | 1 | 2;

export function tanggalPilihan(pilihan: PilihanTanggal, sekarang: Date, tersimpan?: string): string {
  if (pilihan === 0 && tersimpan) return tersimpan;
  return new Date(sekarang.getTime() - pilihan * 86_400_000).toISOString();
}

export function PilihTanggal(props: { nilai: PilihanTanggal; ubah(p: PilihanTanggal): void; tetap: boolean }) {
  const label = [props.tetap ? "Tetap" : "Hari ini", "Kemarin", "2 hari lalu"];
  return (
    <fieldset className="buku-pilihan">
      <legend>Tanggal</legend>
      {label.map((l, i) => (
        <button key={l} type="button" aria-pressed={props.nilai === i} onClick={() => props.ubah(i as PilihanTanggal)}>
          {l}
        </button>
      ))}
    </fieldset>
  );
}

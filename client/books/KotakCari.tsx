export function KotakCari(props: { nilai: string; ubah(teks: string): void; petunjuk: string }) {
  return (
    <input
      type="search"
      aria-label="Cari"
      placeholder={props.petunjuk}
      value={props.nilai}
      onChange={(e) => props.ubah(e.target.value)}
    />
  );
}

export function Logo(props: { ukuran?: number }) {
  const u = props.ukuran ?? 32;
  return (
    <svg className="logo" width={u} height={u} viewBox="0 0 32 32" role="img" aria-label="Rimbawan">
      <rect width="32" height="32" rx="7" fill="var(--aksen)" />
      <path d="M16 5 7 18h5l-4 6h16l-4-6h5z" fill="var(--di-aksen)" />
      <rect x="14.5" y="24" width="3" height="4" fill="var(--di-aksen)" />
    </svg>
  );
}

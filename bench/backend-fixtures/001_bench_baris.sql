-- 100,000 rows shaped like a synced table, for the backend benchmarks.
create table public.bench_baris (
  perusahaan_id text not null,
  id text not null,
  data jsonb not null,
  diubah timestamptz not null,
  dihapus timestamptz,
  primary key (perusahaan_id, id)
);
insert into public.bench_baris (perusahaan_id, id, data, diubah)
select 'p1', lpad(i::text, 8, '0'),
  jsonb_build_object('id', lpad(i::text, 8, '0'), 'tanggal', '2026-03-04', 'supplier', 'Supplier ' || (i % 97),
    'jenis', 'Meranti', 'volume', round((i % 1000) / 7.0, 3), 'harga', 1250000 + i, 'catatan', repeat('x', 60)),
  timestamptz '2026-01-01' + i * interval '1 second'
from generate_series(1, 100000) as i;
create table public.bench_upsert (like public.bench_baris including all);
analyze public.bench_baris;

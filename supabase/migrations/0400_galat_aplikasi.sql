-- The web client's own error reports. Clients only add rows; reading them is for the operator (service
-- role). A report names a company only when the caller belongs to it, so nobody can file reports in
-- another company's name. Rows are snapshots: a report that grew is sent again with its full count, so
-- aggregate by (tanda, versi) with max(jumlah), not sum.
create table if not exists public.galat_aplikasi (
  id bigint generated always as identity primary key,
  perusahaan_id uuid references public.perusahaan (id) on delete cascade,
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  diterima timestamptz not null default now(),
  tanda text not null check (char_length(tanda) between 1 and 16),
  sumber text not null check (sumber in ('global', 'janji', 'tampilan')),
  fatal boolean not null default false,
  pesan text not null check (char_length(pesan) <= 500),
  stack text not null default '' check (char_length(stack) <= 4000),
  layar text not null default '' check (char_length(layar) <= 60),
  versi text not null default '' check (char_length(versi) <= 20),
  platform text not null default '' check (char_length(platform) <= 40),
  perangkat text not null default '' check (char_length(perangkat) <= 80),
  dev boolean not null default false,
  pertama timestamptz not null,
  terakhir timestamptz not null,
  jumlah integer not null check (jumlah >= 1)
);
create index if not exists galat_aplikasi_tanda on public.galat_aplikasi (tanda, versi);

alter table public.galat_aplikasi enable row level security;

grant insert (perusahaan_id, tanda, sumber, fatal, pesan, stack, layar, versi, platform, perangkat, dev,
              pertama, terakhir, jumlah)
  on public.galat_aplikasi to authenticated;

drop policy if exists galat_aplikasi_lapor on public.galat_aplikasi;

create policy galat_aplikasi_lapor on public.galat_aplikasi for insert to authenticated
  with check (user_id = auth.uid() and (perusahaan_id is null or hak.anggota_dari(perusahaan_id)));

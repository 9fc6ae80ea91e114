-- Companies (the tenants), their branches and their members, and the rights questions every policy
-- asks about the caller. Rights are decided here; the client only hides what it would be refused.

create table if not exists public.perusahaan (
  id uuid primary key default gen_random_uuid(),
  nama text not null constraint perusahaan_nama_check check (char_length(btrim(nama)) between 1 and 80),
  cabang text not null default '' check (char_length(cabang) <= 60),
  provinsi text not null default '' check (char_length(provinsi) <= 60),
  kabupaten text not null default '' check (char_length(kabupaten) <= 60),
  alamat text not null default '' check (char_length(alamat) <= 160),
  petugas_lihat_semua boolean not null default false,
  -- Shown to outsiders in the supplier portal, so only a small image data URL is accepted.
  logo text not null default '' constraint perusahaan_logo_check check (
    logo = '' or (char_length(logo) <= 180000 and logo ~ '^data:image/(png|jpeg|webp);base64,[A-Za-z0-9+/]+=*$')
  ),
  dibuat timestamptz not null default now()
);

-- The first branch by (dibuat, id) is the main branch; it is created with the company.
create table if not exists public.cabang (
  id uuid primary key default gen_random_uuid(),
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  nama text not null constraint cabang_nama_check check (char_length(btrim(nama)) between 1 and 60),
  alamat text not null default '' check (char_length(alamat) <= 160),
  dibuat timestamptz not null default now(),
  unique (perusahaan_id, id)
);
create unique index if not exists cabang_nama_unik on public.cabang (perusahaan_id, lower(btrim(nama)));
create index if not exists cabang_urutan on public.cabang (perusahaan_id, dibuat, id);

create table if not exists public.anggota (
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  peran text not null check (peran in ('pemilik', 'petugas')),
  nama text not null default '' check (char_length(nama) <= 100),
  email text not null default '',
  bergabung timestamptz not null default now(),
  -- Null means the main branch. A deleted branch's members fall back to it.
  cabang_id uuid,
  kepala_cabang boolean not null default false,
  -- Null means every key but gaji, which is only ever granted by name.
  akses text[] constraint anggota_akses_check check (
    akses <@ array['dashboard', 'calculator', 'transaksi', 'riwayat', 'kontak', 'kendaraan', 'stok',
                   'pengeluaran', 'kas', 'utang', 'upah', 'laporan', 'gaji']
  ),
  primary key (perusahaan_id, user_id),
  foreign key (perusahaan_id, cabang_id) references public.cabang (perusahaan_id, id) on delete set null (cabang_id)
);
create unique index if not exists anggota_satu_pemilik on public.anggota (perusahaan_id) where peran = 'pemilik';
create index if not exists anggota_pengguna on public.anggota (user_id, bergabung);

-- Single-use invitation codes; read and consumed only by the procedures.
create table if not exists public.undangan (
  kode text primary key,
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  dibuat_oleh uuid not null,
  dibuat timestamptz not null default now(),
  berlaku_sampai timestamptz not null default now() + interval '7 days',
  dipakai_oleh uuid references auth.users (id) on delete set null,
  dipakai timestamptz
);

-- The caller's rights. SECURITY DEFINER so that policies on anggota can ask about anggota without
-- recursing into its own policies; each function answers only about the caller (auth.uid()).
-- Kept out of the exposed schema: policies call them, clients have no reason to.
create schema if not exists hak;
grant usage on schema hak to authenticated;

create or replace function hak.anggota_dari(pid uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (select 1 from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid())
$$;

create or replace function hak.pemilik_dari(pid uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (
    select 1 from public.anggota a
    where a.perusahaan_id = pid and a.user_id = auth.uid() and a.peran = 'pemilik'
  )
$$;

create or replace function hak.kepala_dari(pid uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (
    select 1 from public.anggota a
    where a.perusahaan_id = pid and a.user_id = auth.uid() and a.peran = 'petugas' and a.kepala_cabang
  )
$$;

create or replace function hak.cabang_utama(pid uuid) returns uuid
language sql stable security definer set search_path = '' as $$
  select c.id from public.cabang c where c.perusahaan_id = pid order by c.dibuat, c.id limit 1
$$;

-- The caller's branch, the main branch when none is set.
create or replace function hak.cabang_saya(pid uuid) returns uuid
language sql stable security definer set search_path = '' as $$
  select coalesce(a.cabang_id, hak.cabang_utama(pid))
  from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid()
$$;

-- Owners and branch heads hold every key; staff hold their list, or all keys when it is null.
-- gaji is the exception: only the owner and lists that name it have it.
create or replace function hak.punya_akses(pid uuid, kunci text) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce((
    select case
      when kunci = 'gaji' then a.peran = 'pemilik' or kunci = any (coalesce(a.akses, '{}'))
      when a.peran = 'pemilik' or a.kepala_cabang or a.akses is null then true
      else kunci = any (a.akses)
    end
    from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid()
  ), false)
$$;

-- Transactions: staff who are not branch heads see only their own (and creator-less) rows unless
-- the company lets them see everything.
create or replace function hak.lihat_rekap(pid uuid, pembuat uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce((
    select a.peran = 'pemilik' or a.kepala_cabang or p.petugas_lihat_semua
           or pembuat is null or pembuat = a.user_id
    from public.anggota a join public.perusahaan p on p.id = a.perusahaan_id
    where a.perusahaan_id = pid and a.user_id = auth.uid()
  ), false)
$$;

-- Named one by one: a second run of this file must not open functions later files keep closed.
revoke execute on function hak.anggota_dari, hak.pemilik_dari, hak.kepala_dari, hak.cabang_utama,
  hak.cabang_saya, hak.punya_akses, hak.lihat_rekap from public;
grant execute on function hak.anggota_dari, hak.pemilik_dari, hak.kepala_dari, hak.cabang_utama,
  hak.cabang_saya, hak.punya_akses, hak.lihat_rekap to authenticated;

alter table public.perusahaan enable row level security;
alter table public.cabang enable row level security;
alter table public.anggota enable row level security;
alter table public.undangan enable row level security;

revoke all on public.perusahaan, public.cabang, public.anggota, public.undangan from anon, authenticated;

-- A company is created only by buat_perusahaan and never deleted by a client.
grant select on public.perusahaan to authenticated;
grant update (nama, cabang, provinsi, kabupaten, alamat, logo, petugas_lihat_semua) on public.perusahaan to authenticated;
drop policy if exists perusahaan_baca on public.perusahaan;
create policy perusahaan_baca on public.perusahaan for select to authenticated
  using (hak.anggota_dari(id));
drop policy if exists perusahaan_ubah on public.perusahaan;
create policy perusahaan_ubah on public.perusahaan for update to authenticated
  using (hak.pemilik_dari(id)) with check (hak.pemilik_dari(id));

-- The owner keeps the branches; the main branch cannot be deleted (the delete removes no row).
grant select, delete on public.cabang to authenticated;
grant insert (perusahaan_id, nama, alamat) on public.cabang to authenticated;
grant update (nama, alamat) on public.cabang to authenticated;
drop policy if exists cabang_baca on public.cabang;
create policy cabang_baca on public.cabang for select to authenticated
  using (hak.anggota_dari(perusahaan_id));
drop policy if exists cabang_tambah on public.cabang;
create policy cabang_tambah on public.cabang for insert to authenticated
  with check (hak.pemilik_dari(perusahaan_id));
drop policy if exists cabang_ubah on public.cabang;
create policy cabang_ubah on public.cabang for update to authenticated
  using (hak.pemilik_dari(perusahaan_id)) with check (hak.pemilik_dari(perusahaan_id));
drop policy if exists cabang_hapus on public.cabang;
create policy cabang_hapus on public.cabang for delete to authenticated
  using (hak.pemilik_dari(perusahaan_id) and id <> hak.cabang_utama(perusahaan_id));

-- Members see their team. Only the owner changes or removes staff rows, never the owner's own row,
-- and only branch, head flag and access; memberships are made only by the procedures.
grant select, delete on public.anggota to authenticated;
grant update (cabang_id, kepala_cabang, akses) on public.anggota to authenticated;
drop policy if exists anggota_baca on public.anggota;
create policy anggota_baca on public.anggota for select to authenticated
  using (hak.anggota_dari(perusahaan_id));
drop policy if exists anggota_ubah on public.anggota;
create policy anggota_ubah on public.anggota for update to authenticated
  using (peran = 'petugas' and hak.pemilik_dari(perusahaan_id))
  with check (peran = 'petugas' and hak.pemilik_dari(perusahaan_id));
drop policy if exists anggota_keluarkan on public.anggota;
create policy anggota_keluarkan on public.anggota for delete to authenticated
  using (peran = 'petugas' and hak.pemilik_dari(perusahaan_id));

do $$
declare
  t text;
begin
  foreach t in array array['cabang', 'anggota'] loop
    if not exists (select 1 from pg_publication_tables p
                   where p.pubname = 'supabase_realtime' and p.schemaname = 'public' and p.tablename = t) then
      execute format('alter publication supabase_realtime add table public.%I', t);
    end if;
  end loop;
end
$$;

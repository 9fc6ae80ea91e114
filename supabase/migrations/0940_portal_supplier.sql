-- The supplier portal: an ordinary account sees the records one or more companies keep about it as
-- their supplier. An account is linked to a supplier only while three things hold: its e-mail is
-- confirmed, the supplier carries that e-mail, and the company has switched the supplier's portal
-- access on. klaim_akun_supplier makes the links and every portal read checks all three again, so
-- switching access off, or changing either e-mail, ends access at the next read.

create table if not exists public.akun_supplier (
  user_id uuid not null references auth.users (id) on delete cascade,
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  supplier_id text not null,
  dibuat timestamptz not null default now(),
  primary key (user_id, perusahaan_id, supplier_id)
);
create index if not exists akun_supplier_supplier on public.akun_supplier (perusahaan_id, supplier_id);
alter table public.akun_supplier enable row level security;
revoke all on public.akun_supplier from anon, authenticated;

-- Suppliers are found by e-mail across all companies when an account claims its links.
create index if not exists master_email_supplier on public.master (lower(btrim(data->>'email')))
  where jenis = 'supplier' and dihapus is null;

-- The caller's e-mail, lower-cased, only when it is confirmed.
create or replace function hak.email_terverifikasi() returns text
language sql stable security definer set search_path = '' as $$
  select lower(btrim(u.email)) from auth.users u
  where u.id = auth.uid() and u.email_confirmed_at is not null and coalesce(btrim(u.email), '') <> ''
$$;

-- Whether a supplier record is open to the portal account with this (lower-cased) e-mail.
create or replace function hak.supplier_terbuka(data jsonb, email text) returns boolean
language sql immutable set search_path = '' as $$
  select coalesce(email, '') <> '' and data->'portal' = 'true'::jsonb
    and lower(btrim(coalesce(data->>'email', ''))) = email
$$;

-- The suppliers the caller is linked to and may still see.
create or replace function hak.supplier_saya()
returns table (perusahaan_id uuid, supplier_id text, data jsonb)
language sql stable security definer set search_path = '' as $$
  select m.perusahaan_id, m.id, m.data
  from public.akun_supplier k
  join public.master m on m.perusahaan_id = k.perusahaan_id and m.id = k.supplier_id
  where k.user_id = auth.uid() and m.jenis = 'supplier' and m.dihapus is null
    and hak.supplier_terbuka(m.data, hak.email_terverifikasi())
$$;

create or replace function public.klaim_akun_supplier() returns integer
language plpgsql volatile security definer set search_path = '' as $$
declare
  v_email text := hak.email_terverifikasi();
  jumlah integer;
begin
  if auth.uid() is null then
    raise exception 'Masuk dulu untuk membuka portal supplier.' using errcode = '42501';
  end if;
  -- Links that no longer hold are dropped, so that the account's usage stays true for clean-ups.
  delete from public.akun_supplier k
  where k.user_id = auth.uid() and not exists (
    select 1 from public.master m
    where m.perusahaan_id = k.perusahaan_id and m.id = k.supplier_id and m.jenis = 'supplier'
      and m.dihapus is null and hak.supplier_terbuka(m.data, v_email)
  );
  insert into public.akun_supplier (user_id, perusahaan_id, supplier_id)
  select auth.uid(), m.perusahaan_id, m.id from public.master m
  where m.jenis = 'supplier' and m.dihapus is null and lower(btrim(m.data->>'email')) = v_email
    and hak.supplier_terbuka(m.data, v_email)
  on conflict do nothing;
  select count(*) into jumlah from hak.supplier_saya();
  return jumlah;
end
$$;

-- A JSON array value, or an empty array for anything else.
create or replace function hak.daftar_json(v jsonb) returns jsonb
language sql immutable set search_path = '' as $$
  select case when jsonb_typeof(v) = 'array' then v else '[]'::jsonb end
$$;

create or replace function hak.waktu_iso(t timestamptz) returns text
language sql immutable set search_path = '' as $$
  select to_char(t at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"')
$$;

-- The supplier's deliveries: transactions of kind pembelian under its code, newest first. Drafts,
-- sales, stock corrections and purchases under the walk-in code never show.
create or replace function hak.kiriman_portal(pid uuid, p_kode text) returns jsonb
language sql stable security definer set search_path = '' as $$
  select coalesce(jsonb_agg(k.isi order by k.tanggal desc, k.id), '[]'::jsonb)
  from (
    select r.id, r.tanggal, jsonb_strip_nulls(jsonb_build_object(
      'id', r.id,
      'tanggal', coalesce(r.data->>'tanggal', hak.waktu_iso(r.tanggal)),
      'noNota', r.data#>>'{transaksi,noNota}',
      'jenis', (
        select string_agg(j.data->>'nama', ', ' order by s.n)
        from jsonb_array_elements(case
          when jsonb_array_length(hak.daftar_json(r.data->'bagian')) > 0 then r.data->'bagian'
          else jsonb_build_array(jsonb_build_object('jenisId', r.data->'jenisId'))
        end) with ordinality s (e, n)
        join public.jenis_kayu j on j.perusahaan_id = pid and j.id = s.e->>'jenisId'
      ),
      'noMobil', r.data#>>'{transaksi,noMobil}',
      'sopir', r.data#>>'{transaksi,sopir}',
      'rincian', (
        select coalesce(jsonb_agg(jsonb_strip_nulls(jsonb_build_object(
          'label', b->'label', 'varian', b->'varian', 'batang', b->'batang', 'volume', b->'volume',
          'harga', b->'harga', 'nilai', b->'nilai')) order by x.n), '[]'::jsonb)
        from jsonb_array_elements(hak.daftar_json(r.data->'rincian')) with ordinality x (b, n)
      ),
      'nilai', r.data->'nilai',
      'nilaiAkhir', r.data->'nilaiAkhir',
      -- Rows the mill pays are outside the supplier's total, so they are not shown to it.
      'penyesuaian', (
        select coalesce(jsonb_agg(jsonb_build_object(
          'label', p->'label', 'jenis', p->'jenis', 'jumlah', p->'jumlah') order by x.n), '[]'::jsonb)
        from jsonb_array_elements(hak.daftar_json(r.data#>'{transaksi,penyesuaian}')) with ordinality x (p, n)
        where coalesce(p->'pabrik', 'false'::jsonb) <> 'true'::jsonb
      )
    )) as isi
    from public.rekap r
    where r.perusahaan_id = pid and r.dihapus is null and r.data->>'status' = 'pembelian'
      and p_kode <> '' and p_kode <> 'UMUM'
      and upper(btrim(coalesce(r.data#>>'{transaksi,kodePihak}', ''))) = p_kode
  ) k
$$;

-- The supplier's debts and advances: those of its deliveries, and supplier entries under its name
-- (lower-cased) that belong to no transaction: advances and debts typed by hand.
create or replace function hak.utang_portal(pid uuid, p_nama text, p_kiriman jsonb) returns jsonb
language sql stable security definer set search_path = '' as $$
  select coalesce(jsonb_agg(jsonb_strip_nulls(jsonb_build_object(
    'id', u.id,
    'arah', u.data->'arah',
    'jumlah', u.data->'jumlah',
    'tanggal', coalesce(u.data->>'tanggal', hak.waktu_iso(u.tanggal)),
    'catatan', u.data->'catatan',
    'panjar', u.data->'panjar',
    'rekapId', u.data->'rekapId',
    'pembayaran', (
      select coalesce(jsonb_agg(jsonb_build_object(
        'id', b->'id', 'tanggal', b->'tanggal', 'jumlah', b->'jumlah', 'catatan', b->'catatan') order by x.n), '[]'::jsonb)
      from jsonb_array_elements(hak.daftar_json(u.data->'pembayaran')) with ordinality x (b, n)
    )
  )) order by u.tanggal desc, u.id), '[]'::jsonb)
  from public.utang u
  where u.perusahaan_id = pid and u.dihapus is null and u.data->>'tipePihak' = 'supplier'
    and case
      when coalesce(u.data->>'rekapId', '') <> '' then exists (
        select 1 from jsonb_array_elements(p_kiriman) k where k->>'id' = u.data->>'rekapId')
      else p_nama <> '' and p_nama <> 'umum' and lower(btrim(coalesce(u.data->>'pihak', ''))) = p_nama
    end
$$;

-- The registered profile, without the company's own notes, prices and settings about the supplier.
create or replace function hak.profil_portal(data jsonb) returns jsonb
language sql immutable set search_path = '' as $$
  select coalesce(jsonb_object_agg(e.key, e.value), '{}'::jsonb)
  from jsonb_each(data) e
  where e.key in ('kode', 'nama', 'bentuk', 'jenisBadan', 'pemilik', 'telepon', 'email', 'nik', 'npwp',
                  'nib', 'alamat', 'wilayah', 'asalKayu', 'alasHak', 'bank', 'noRekening', 'atasNama')
$$;

create or replace function public.portal_supplier() returns jsonb
language sql stable security definer set search_path = '' as $$
  select coalesce(jsonb_agg(jsonb_build_object(
    'pid', s.perusahaan_id,
    'usaha', p.nama,
    'wilayah', coalesce(nullif(btrim(p.kabupaten), ''), btrim(p.provinsi)),
    'profil', hak.profil_portal(s.data),
    'utang', hak.utang_portal(s.perusahaan_id, lower(btrim(coalesce(s.data->>'nama', ''))), k.kiriman),
    'kiriman', k.kiriman
  ) order by p.nama, s.perusahaan_id, s.supplier_id), '[]'::jsonb)
  from hak.supplier_saya() s
  join public.perusahaan p on p.id = s.perusahaan_id
  cross join lateral (
    select hak.kiriman_portal(s.perusahaan_id, upper(btrim(coalesce(s.data->>'kode', '')))) as kiriman
  ) k
$$;

-- The company's species with their prices, and the supplier's own prices while it has them on.
create or replace function public.harga_portal_supplier() returns jsonb
language sql stable security definer set search_path = '' as $$
  select coalesce(jsonb_agg(jsonb_build_object(
    'pid', s.perusahaan_id,
    'khusus', coalesce(s.data->'hargaKhusus' = 'true'::jsonb, false),
    'harga', case when s.data->'hargaKhusus' = 'true'::jsonb then hak.daftar_json(s.data->'harga') else '[]'::jsonb end,
    'jenis', (
      select coalesce(jsonb_agg(jsonb_strip_nulls(jsonb_build_object(
        'id', j.id,
        'nama', j.data->'nama',
        'diubah', hak.waktu_iso(j.diubah),
        'harga', j.data->'harga',
        'panjang', j.data->'panjang',
        'varian', j.data->'varian',
        'hargaKelas', j.data->'hargaKelas'
      )) order by j.data->>'nama', j.id), '[]'::jsonb)
      from public.jenis_kayu j
      where j.perusahaan_id = s.perusahaan_id and j.dihapus is null
    )
  ) order by s.perusahaan_id, s.supplier_id), '[]'::jsonb)
  from hak.supplier_saya() s
$$;

create or replace function public.merek_portal_supplier() returns jsonb
language sql stable security definer set search_path = '' as $$
  select coalesce(jsonb_agg(jsonb_build_object('pid', p.id, 'nama', p.nama, 'logo', p.logo) order by p.nama, p.id), '[]'::jsonb)
  from public.perusahaan p
  where p.id in (select s.perusahaan_id from hak.supplier_saya() s)
$$;

-- What the undang-supplier server function may mail: only a member holding kontak may ask, and only
-- for a live supplier of that company with portal access on and an e-mail. The function itself
-- rate-limits and sends; this check is the same on every backend.
create or replace function public.undang_supplier_periksa(pid uuid, p_supplier text) returns jsonb
language plpgsql stable security definer set search_path = '' as $$
declare
  d jsonb;
  v_email text;
begin
  if not hak.punya_akses(pid, 'kontak') then
    raise exception 'Tidak punya akses ke data supplier usaha ini.' using errcode = '42501';
  end if;
  select m.data into d from public.master m
  where m.perusahaan_id = pid and m.id = p_supplier and m.jenis = 'supplier' and m.dihapus is null;
  if d is null then
    raise exception 'Supplier tidak ditemukan.' using errcode = 'P0002';
  end if;
  if d->'portal' is distinct from 'true'::jsonb then
    raise exception 'Akses portal supplier ini belum dinyalakan.' using errcode = '22023';
  end if;
  v_email := lower(btrim(coalesce(d->>'email', '')));
  if v_email !~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$' then
    raise exception 'Email supplier belum diisi dengan benar.' using errcode = '22023';
  end if;
  return jsonb_build_object('email', v_email, 'nama', btrim(coalesce(d->>'nama', '')));
end
$$;

-- Deleting a supplier ends its links, and removes its portal account when nothing else uses it:
-- never an account that is a team member anywhere, nor one another supplier record still gives
-- portal access, and only accounts that signed up as suppliers.
create or replace function hak.hapus_akun_portal() returns trigger
language plpgsql security definer set search_path = '' as $$
declare
  v_email text := lower(btrim(coalesce(old.data->>'email', '')));
begin
  -- The outer delete still sees the links the first step removes, hence the last exclusion.
  with lepas as (
    delete from public.akun_supplier k
    where k.perusahaan_id = new.perusahaan_id and k.supplier_id = new.id
    returning k.user_id
  ), calon as (
    select user_id from lepas
    union
    select u.id from auth.users u
    where old.data->'portal' = 'true'::jsonb and v_email <> '' and lower(btrim(u.email)) = v_email
  )
  delete from auth.users u
  where u.id in (select user_id from calon)
    and u.raw_user_meta_data->>'peran' = 'supplier'
    and not exists (select 1 from public.anggota a where a.user_id = u.id)
    and not exists (
      select 1 from public.akun_supplier k
      where k.user_id = u.id and (k.perusahaan_id, k.supplier_id) <> (new.perusahaan_id, new.id)
    )
    and not exists (
      select 1 from public.master m
      where m.jenis = 'supplier' and m.dihapus is null and hak.supplier_terbuka(m.data, lower(btrim(u.email)))
    );
  return null;
end
$$;

create or replace trigger master_hapus_akun_portal
  after update of dihapus on public.master
  for each row when (old.dihapus is null and new.dihapus is not null and new.jenis = 'supplier')
  execute function hak.hapus_akun_portal();

revoke execute on function hak.email_terverifikasi, hak.supplier_terbuka, hak.supplier_saya, hak.daftar_json,
  hak.waktu_iso, hak.kiriman_portal, hak.utang_portal, hak.profil_portal, hak.hapus_akun_portal from public, anon;
grant execute on function hak.email_terverifikasi, hak.supplier_terbuka, hak.supplier_saya, hak.daftar_json,
  hak.waktu_iso, hak.kiriman_portal, hak.utang_portal, hak.profil_portal, hak.hapus_akun_portal
  to authenticated, service_role;
revoke execute on function public.klaim_akun_supplier, public.portal_supplier, public.harga_portal_supplier,
  public.merek_portal_supplier, public.undang_supplier_periksa from public, anon;
grant execute on function public.klaim_akun_supplier, public.portal_supplier, public.harga_portal_supplier,
  public.merek_portal_supplier, public.undang_supplier_periksa to authenticated;

-- Public supplier registration: one form per company, reachable by anyone who holds its link code,
-- and the submissions it collects for review. The public never touches the tables: it reads the form
-- and sends through the two procedures below, which check everything the page checked again, and it
-- uploads photos only into the folder of an open form that asks for them.

create table if not exists public.form_supplier (
  perusahaan_id uuid primary key references public.perusahaan (id) on delete cascade,
  -- The link code is a bearer secret: 12 random bytes from the cryptographic source.
  kode text not null unique default encode(extensions.gen_random_bytes(12), 'hex')
    constraint form_supplier_kode_check check (kode ~ '^[0-9a-f]{24}$'),
  aktif boolean not null default true,
  setelan jsonb not null default '{}' constraint form_supplier_setelan_check check (
    jsonb_typeof(setelan) = 'object' and octet_length(setelan::text) <= 65536
  ),
  diubah timestamptz not null default now()
);

create table if not exists public.pendaftaran_supplier (
  id uuid primary key default gen_random_uuid(),
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  data jsonb not null default '{}' check (jsonb_typeof(data) = 'object'),
  foto jsonb not null default '[]' check (jsonb_typeof(foto) = 'array'),
  status text not null default 'baru' check (status in ('baru', 'disetujui', 'ditolak')),
  catatan text check (char_length(catatan) <= 600),
  supplier_id text check (char_length(supplier_id) <= 200),
  dibuat timestamptz not null default now(),
  ditinjau timestamptz,
  ditinjau_oleh uuid
);
create index if not exists pendaftaran_supplier_daftar on public.pendaftaran_supplier (perusahaan_id, dibuat desc);

alter table public.form_supplier enable row level security;
alter table public.pendaftaran_supplier enable row level security;
revoke all on public.form_supplier, public.pendaftaran_supplier from anon, authenticated;

-- Members read the form (the share tab shows the link); only the owner designs, opens, closes and
-- replaces it. The company a form belongs to never changes.
grant select on public.form_supplier to authenticated;
grant insert (perusahaan_id, kode, aktif, setelan, diubah) on public.form_supplier to authenticated;
-- perusahaan_id is in the update list only because an upsert sets every sent column; the trigger
-- below keeps it fixed.
grant update (perusahaan_id, kode, aktif, setelan, diubah) on public.form_supplier to authenticated;
drop policy if exists form_supplier_baca on public.form_supplier;
create policy form_supplier_baca on public.form_supplier for select to authenticated
  using (hak.anggota_dari(perusahaan_id));
drop policy if exists form_supplier_buat on public.form_supplier;
create policy form_supplier_buat on public.form_supplier for insert to authenticated
  with check (hak.pemilik_dari(perusahaan_id));
drop policy if exists form_supplier_ubah on public.form_supplier;
create policy form_supplier_ubah on public.form_supplier for update to authenticated
  using (hak.pemilik_dari(perusahaan_id)) with check (hak.pemilik_dari(perusahaan_id));

create or replace function public.form_supplier_tetap() returns trigger
language plpgsql set search_path = '' as $$
begin
  if new.perusahaan_id <> old.perusahaan_id then
    raise exception 'Form tidak bisa dipindah ke usaha lain.' using errcode = '42501';
  end if;
  return new;
end
$$;
create or replace trigger form_supplier_tetap before update on public.form_supplier
  for each row execute function public.form_supplier_tetap();

-- Submissions hold personal data: read and reviewed with the master-data key, deleted by the owner.
-- Rows are created only by kirim_pendaftaran_supplier.
grant select, delete on public.pendaftaran_supplier to authenticated;
grant update (status, catatan, supplier_id, ditinjau, ditinjau_oleh) on public.pendaftaran_supplier to authenticated;
drop policy if exists pendaftaran_baca on public.pendaftaran_supplier;
create policy pendaftaran_baca on public.pendaftaran_supplier for select to authenticated
  using (hak.punya_akses(perusahaan_id, 'kontak'));
drop policy if exists pendaftaran_tinjau on public.pendaftaran_supplier;
create policy pendaftaran_tinjau on public.pendaftaran_supplier for update to authenticated
  using (hak.punya_akses(perusahaan_id, 'kontak')) with check (hak.punya_akses(perusahaan_id, 'kontak'));
drop policy if exists pendaftaran_hapus on public.pendaftaran_supplier;
create policy pendaftaran_hapus on public.pendaftaran_supplier for delete to authenticated
  using (hak.pemilik_dari(perusahaan_id));

-- The reviewer and the review time are the server's, whatever the client sends.
create or replace function public.pendaftaran_supplier_ditinjau() returns trigger
language plpgsql set search_path = '' as $$
begin
  new.ditinjau := now();
  new.ditinjau_oleh := auth.uid();
  return new;
end
$$;
create or replace trigger pendaftaran_supplier_ditinjau before update on public.pendaftaran_supplier
  for each row execute function public.pendaftaran_supplier_ditinjau();

-- A form accepts photos when it has at least one photo slot.
create or replace function hak.form_terima_foto(setelan jsonb) returns boolean
language sql immutable set search_path = '' as $$
  select jsonb_typeof(setelan -> 'foto') = 'array' and jsonb_array_length(setelan -> 'foto') > 0
$$;

-- An upload path "<company id>/<link code>/<uuid>.jpg" of an open form that accepts photos.
create or replace function hak.unggah_pendaftaran(name text) returns boolean
language sql stable security definer set search_path = '' as $$
  select name ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}/[0-9a-f]{24}/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.jpg$'
     and exists (
       select 1 from public.form_supplier f
       where f.perusahaan_id = (split_part(name, '/', 1))::uuid and f.kode = split_part(name, '/', 2)
         and f.aktif and hak.form_terima_foto(f.setelan)
     )
$$;

-- The company folder of a registration photo, when the caller holds the master-data key there.
create or replace function hak.baca_pendaftaran(name text) returns boolean
language sql stable security definer set search_path = '' as $$
  select case
    when split_part(name, '/', 1) ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    then hak.punya_akses((split_part(name, '/', 1))::uuid, 'kontak')
    else false
  end
$$;

create or replace function hak.hapus_pendaftaran(name text) returns boolean
language sql stable security definer set search_path = '' as $$
  select case
    when split_part(name, '/', 1) ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    then hak.pemilik_dari((split_part(name, '/', 1))::uuid)
    else false
  end
$$;

revoke execute on function hak.form_terima_foto, hak.unggah_pendaftaran, hak.baca_pendaftaran,
  hak.hapus_pendaftaran from public;
grant usage on schema hak to anon;
grant execute on function hak.form_terima_foto, hak.unggah_pendaftaran to anon, authenticated;
grant execute on function hak.baca_pendaftaran, hak.hapus_pendaftaran to authenticated;

-- Insert only: an upload never overwrites, so a photo already sent cannot be swapped.
drop policy if exists pendaftaran_unggah on storage.objects;
create policy pendaftaran_unggah on storage.objects for insert to anon, authenticated
  with check (bucket_id = 'pendaftaran' and hak.unggah_pendaftaran(name));
-- The upload reads its own new row back (RETURNING), which row-level security checks as a read. The
-- public may see only the object its own transaction just created, never the form's other photos.
drop policy if exists pendaftaran_unggah_baru on storage.objects;
create policy pendaftaran_unggah_baru on storage.objects for select to anon, authenticated
  using (bucket_id = 'pendaftaran' and created_at = now() and hak.unggah_pendaftaran(name));
drop policy if exists pendaftaran_baca on storage.objects;
create policy pendaftaran_baca on storage.objects for select to authenticated
  using (bucket_id = 'pendaftaran' and hak.baca_pendaftaran(name));
drop policy if exists pendaftaran_hapus on storage.objects;
create policy pendaftaran_hapus on storage.objects for delete to authenticated
  using (bucket_id = 'pendaftaran' and hak.hapus_pendaftaran(name));

-- The open form behind a link code: the company, its place and the settings; nothing for an unknown
-- code or a closed form.
create or replace function public.form_supplier_publik(p_kode text) returns jsonb
language sql stable security definer set search_path = '' as $$
  select jsonb_build_object(
    'pid', f.perusahaan_id,
    'usaha', p.nama,
    'wilayah', concat_ws(', ', nullif(btrim(p.kabupaten), ''), nullif(btrim(p.provinsi), '')),
    'setelan', f.setelan,
    'foto', hak.form_terima_foto(f.setelan)
  )
  from public.form_supplier f join public.perusahaan p on p.id = f.perusahaan_id
  where f.kode = p_kode and f.aktif
$$;

-- The fields a submission may carry, and the most submissions one form takes in an hour.
create or replace function hak.kolom_pendaftaran() returns text[]
language sql immutable set search_path = '' as $$
  select array['bentuk', 'jenisBadan', 'nama', 'pemilik', 'telepon', 'email', 'nik', 'npwp', 'nib',
               'alamat', 'wilayah', 'asalKayu', 'alasHak', 'bank', 'noRekening', 'atasNama']
$$;

-- Every value of a map is a text of at most `maks` characters under a key of at most 40.
create or replace function hak.peta_teks(peta jsonb, maks int) returns boolean
language sql immutable set search_path = '' as $$
  select jsonb_typeof(peta) = 'object' and not exists (
    select 1 from jsonb_each(peta) e
    where char_length(e.key) > 40 or jsonb_typeof(e.value) <> 'string' or char_length(e.value #>> '{}') > maks
  )
$$;

create or replace function public.kirim_pendaftaran_supplier(p_kode text, p_data jsonb, p_foto jsonb) returns void
language plpgsql security definer set search_path = '' as $$
declare
  f public.form_supplier;
  kolom jsonb := coalesce(p_data -> 'kolom', '{}');
  jawab jsonb := coalesce(p_data -> 'jawab', '{}');
  label jsonb := coalesce(p_data -> 'label', '{}');
  foto jsonb := coalesce(p_foto, '[]');
  slot text[];
  folder text;
  e jsonb;
begin
  select * into f from public.form_supplier where kode = p_kode and aktif;
  if not found then
    raise exception 'Form pendaftaran sudah ditutup atau tidak berlaku.' using errcode = 'P0001';
  end if;
  if p_data is null or jsonb_typeof(p_data) <> 'object' or octet_length(p_data::text) > 32768
     or not hak.peta_teks(kolom, 600) or not hak.peta_teks(jawab, 600) or not hak.peta_teks(label, 120)
     or exists (select 1 from jsonb_object_keys(kolom) k where k <> all (hak.kolom_pendaftaran()))
     or btrim(coalesce(kolom ->> 'nama', '')) = ''
     or coalesce(kolom ->> 'bentuk', 'perorangan') not in ('perorangan', 'badan')
     or jsonb_typeof(coalesce(p_data -> 'setuju', 'false')) <> 'boolean'
     or (p_data ? 'kodeWilayah' and (jsonb_typeof(p_data -> 'kodeWilayah') <> 'string'
         or char_length(p_data ->> 'kodeWilayah') > 13))
     or exists (select 1 from jsonb_object_keys(p_data) k where k not in ('kolom', 'jawab', 'setuju', 'kodeWilayah', 'label'))
  then
    raise exception 'Isian pendaftaran tidak valid.' using errcode = '22023';
  end if;

  -- Photos: only to a form that asks for them, one per slot, each a file already uploaded into this
  -- form's own folder.
  select coalesce(array_agg(s ->> 'id'), '{}') into slot
  from jsonb_array_elements(case when jsonb_typeof(f.setelan -> 'foto') = 'array' then f.setelan -> 'foto' else '[]' end) s;
  folder := f.perusahaan_id::text || '/' || f.kode || '/';
  if jsonb_typeof(foto) <> 'array' or jsonb_array_length(foto) > cardinality(slot) then
    raise exception 'Foto pendaftaran tidak valid.' using errcode = '22023';
  end if;
  for e in select * from jsonb_array_elements(foto) loop
    if jsonb_typeof(e) <> 'object' or (e ->> 'id') is null or (e ->> 'id') <> all (slot)
       or coalesce(e ->> 'path', '') !~ ('^' || folder || '[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.jpg$')
       or not exists (select 1 from storage.objects o where o.bucket_id = 'pendaftaran' and o.name = e ->> 'path')
    then
      raise exception 'Foto pendaftaran tidak valid.' using errcode = '22023';
    end if;
  end loop;
  if (select count(distinct x ->> 'id') <> count(*) or count(distinct x ->> 'path') <> count(*)
      from jsonb_array_elements(foto) x) then
    raise exception 'Foto pendaftaran tidak valid.' using errcode = '22023';
  end if;

  -- A flood from one link stops here rather than filling the review list.
  if (select count(*) from public.pendaftaran_supplier p
      where p.perusahaan_id = f.perusahaan_id and p.dibuat > now() - interval '1 hour') >= 60 then
    raise exception 'Terlalu banyak pendaftaran. Coba lagi nanti.' using errcode = 'P0001';
  end if;

  insert into public.pendaftaran_supplier (perusahaan_id, data, foto, status)
  values (f.perusahaan_id, p_data, foto, 'baru');
end
$$;

revoke execute on function public.form_supplier_publik, public.kirim_pendaftaran_supplier from public;
grant execute on function public.form_supplier_publik, public.kirim_pendaftaran_supplier to anon, authenticated;
revoke execute on function public.pendaftaran_supplier_ditinjau, public.form_supplier_tetap from public;
revoke execute on function hak.kolom_pendaftaran, hak.peta_teks from public;

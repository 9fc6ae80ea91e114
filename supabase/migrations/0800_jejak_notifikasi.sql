-- The team activity log and the notifications it raises. Triggers on the synced tables and on anggota
-- write both; clients only read them. The log is append-only for clients and is seen by the owner and
-- branch heads. A notification is seen, marked and deleted only by its recipient.

create table if not exists public.jejak (
  id bigint generated always as identity primary key,
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  waktu timestamptz not null default now(),
  pelaku uuid,
  pelaku_nama text not null default '',
  cabang_nama text not null default '',
  tabel text not null,
  aksi text not null check (aksi in ('tambah', 'ubah', 'hapus', 'bayar', 'draft', 'keluar')),
  ref_id text not null default '',
  judul text not null,
  isi text not null default ''
);
create index if not exists jejak_urutan on public.jejak (perusahaan_id, waktu desc, id desc);

create table if not exists public.notifikasi (
  id bigint generated always as identity primary key,
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  penerima uuid not null references auth.users (id) on delete cascade,
  tabel text not null,
  aksi text not null,
  ref_id text not null default '',
  judul text not null,
  isi text not null default '',
  pelaku_nama text not null default '',
  cabang_nama text not null default '',
  dibuat timestamptz not null default now(),
  dibaca timestamptz
);
create index if not exists notifikasi_penerima on public.notifikasi (penerima, perusahaan_id, dibuat desc);

alter table public.jejak enable row level security;
alter table public.notifikasi enable row level security;
revoke all on public.jejak, public.notifikasi from anon, authenticated;

grant select on public.jejak to authenticated;
drop policy if exists jejak_baca on public.jejak;
create policy jejak_baca on public.jejak for select to authenticated
  using (hak.pemilik_dari(perusahaan_id) or hak.kepala_dari(perusahaan_id));

-- Deleting is confined to the caller's own notifications here, whatever filter the client sends.
grant select, delete on public.notifikasi to authenticated;
drop policy if exists notifikasi_baca on public.notifikasi;
create policy notifikasi_baca on public.notifikasi for select to authenticated
  using (penerima = auth.uid() and hak.anggota_dari(perusahaan_id));
drop policy if exists notifikasi_hapus on public.notifikasi;
create policy notifikasi_hapus on public.notifikasi for delete to authenticated
  using (penerima = auth.uid());

-- Marks one of the caller's notifications read, or all of them when p_id is null.
create or replace function public.baca_notifikasi(p_id bigint default null) returns void
language sql security definer set search_path = '' as $$
  update public.notifikasi set dibaca = now()
  where penerima = auth.uid() and dibaca is null and (p_id is null or id = p_id)
$$;
revoke execute on function public.baca_notifikasi from public, anon;
grant execute on function public.baca_notifikasi to authenticated;

-- What a table's rows are called in titles. The client's marks and routes read these words.
create or replace function hak.label_tabel(tabel text, jenis text) returns text
language sql immutable set search_path = '' as $$
  select case tabel
    when 'rekap' then case jenis when 'penjualan' then 'Nota penjualan' when 'koreksi' then 'Koreksi stok'
      else 'Transaksi' end
    when 'kas' then 'Kas'
    when 'utang' then 'Utang/piutang'
    when 'upah' then 'Upah'
    when 'produksi' then 'Produksi'
    when 'gaji' then 'Gaji'
    when 'jenis_kayu' then 'Jenis kayu'
    when 'master' then 'Data master'
    when 'anggota' then 'Anggota'
    else tabel
  end
$$;

-- A short description of a record from the fields it commonly has.
create or replace function hak.isi_jejak(data jsonb, cadangan text) returns text
language sql immutable set search_path = '' as $$
  select left(coalesce(
    nullif(data #>> '{transaksi,noNota}', ''), nullif(data ->> 'nama', ''), nullif(data ->> 'keterangan', ''),
    nullif(data ->> 'pihak', ''), cadangan), 200)
$$;

create or replace function hak.catat_jejak() returns trigger
language plpgsql security definer set search_path = '' as $$
declare
  baris jsonb := case when tg_op = 'DELETE' then to_jsonb(old) else to_jsonb(new) end;
  lama jsonb := case when tg_op = 'UPDATE' then to_jsonb(old) end;
  pid uuid := (baris ->> 'perusahaan_id')::uuid;
  tabel text := tg_table_name;
  data jsonb := coalesce(baris -> 'data', '{}');
  jenis text := coalesce(case when tg_table_name = 'rekap' then data ->> 'status' end, data ->> 'jenis', '');
  ref text := coalesce(baris ->> 'id', baris ->> 'user_id', '');
  cabang uuid := (baris ->> 'cabang_id')::uuid;
  aksi text;
  kata text;
  judul text;
  isi text;
  nama_pelaku text;
  nama_cabang text;
  pelaku uuid := auth.uid();
begin
  if tg_op = 'INSERT' then
    aksi := case when jenis = 'draft' and tabel = 'rekap' then 'draft' else 'tambah' end;
  elsif tg_op = 'DELETE' then
    aksi := case when tabel = 'anggota' then 'keluar' else 'hapus' end;
  elsif baris ->> 'dihapus' is not null and lama ->> 'dihapus' is null then
    aksi := 'hapus';
  elsif baris - 'diubah' is not distinct from lama - 'diubah' then
    return null;
  else
    aksi := 'ubah';
  end if;

  kata := case aksi when 'tambah' then 'ditambahkan' when 'draft' then 'disimpan sebagai draft'
    when 'hapus' then 'dihapus' when 'keluar' then 'keluar dari tim' else 'diubah' end;
  judul := hak.label_tabel(tabel, jenis) || ' ' || kata;
  if tabel = 'kas' and jenis = 'masuk' then
    judul := 'Kas masuk ' || kata;
  end if;
  isi := case when tabel = 'anggota' then coalesce(nullif(baris ->> 'nama', ''), baris ->> 'email', '')
    else hak.isi_jejak(data, ref) end;

  select coalesce(nullif(a.nama, ''), a.email) into nama_pelaku
    from public.anggota a where a.perusahaan_id = pid and a.user_id = pelaku;
  nama_pelaku := coalesce(nama_pelaku, case when pelaku is null then 'Sistem' else '' end);
  select c.nama into nama_cabang from public.cabang c
    where c.perusahaan_id = pid and c.id = coalesce(cabang, hak.cabang_utama(pid));

  -- A company being deleted takes its log with it; nothing to record.
  if not exists (select 1 from public.perusahaan p where p.id = pid) then
    return null;
  end if;

  insert into public.jejak (perusahaan_id, pelaku, pelaku_nama, cabang_nama, tabel, aksi, ref_id, judul, isi)
  values (pid, pelaku, nama_pelaku, coalesce(nama_cabang, ''), tabel, aksi, ref, judul, isi);

  -- Notifications go to the owner and the heads of the record's branch, never to the one who acted.
  -- Salary records are the owner's alone; master data changes are only logged.
  if tabel in ('jenis_kayu', 'master') or (aksi = 'tambah' and tabel not in ('rekap', 'kas', 'utang')) then
    return null;
  end if;
  insert into public.notifikasi (perusahaan_id, penerima, tabel, aksi, ref_id, judul, isi, pelaku_nama, cabang_nama)
  select pid, a.user_id, tabel, aksi, ref, judul, isi, nama_pelaku, coalesce(nama_cabang, '')
  from public.anggota a
  where a.perusahaan_id = pid and a.user_id is distinct from pelaku
    and (a.peran = 'pemilik'
         or (tabel <> 'gaji' and a.kepala_cabang
             and coalesce(a.cabang_id, hak.cabang_utama(pid)) = coalesce(cabang, hak.cabang_utama(pid))));
  return null;
end
$$;
revoke execute on function hak.catat_jejak, hak.label_tabel, hak.isi_jejak from public;

do $$
declare
  t text;
begin
  foreach t in array array['jenis_kayu', 'master', 'rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji'] loop
    execute format('create or replace trigger zz_jejak after insert or update on public.%I
                    for each row execute function hak.catat_jejak()', t);
  end loop;
end
$$;
create or replace trigger zz_jejak after insert or delete on public.anggota
  for each row execute function hak.catat_jejak();

-- Keeps one year of log; run daily by the operator's scheduler with the service role.
create or replace function public.hapus_jejak_lama() returns bigint
language sql security definer set search_path = '' as $$
  with hapus as (delete from public.jejak where waktu < now() - interval '1 year' returning 1)
  select count(*) from hapus
$$;
revoke execute on function public.hapus_jejak_lama from public, anon, authenticated;
grant execute on function public.hapus_jejak_lama to service_role;

do $$
begin
  if not exists (select 1 from pg_publication_tables p
                 where p.pubname = 'supabase_realtime' and p.schemaname = 'public' and p.tablename = 'notifikasi') then
    alter publication supabase_realtime add table public.notifikasi;
  end if;
end
$$;

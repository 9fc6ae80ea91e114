-- The eight synced tables: every record of a company as JSON in data, keyed by (perusahaan_id, id),
-- the conflict target of every save. Six are branch tables with a date, a branch and a creator.
-- dihapus is set only by hapus_sinkron, which also logs the deletion in terhapus.

create table if not exists public.jenis_kayu (
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  id text not null check (char_length(id) between 1 and 200),
  data jsonb not null check (jsonb_typeof(data) = 'object'),
  diubah timestamptz not null,
  dihapus timestamptz,
  primary key (perusahaan_id, id)
);

create table if not exists public.master (
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  id text not null check (char_length(id) between 1 and 200),
  jenis text not null constraint master_jenis_check check (
    jenis in ('supplier', 'buyer', 'karyawan', 'kendaraan', 'balok', 'setelan')
  ),
  data jsonb not null check (jsonb_typeof(data) = 'object'),
  diubah timestamptz not null,
  dihapus timestamptz,
  primary key (perusahaan_id, id)
);

-- The composite key to cabang keeps a row's branch inside its company and makes deleting a branch
-- that any row (live or deleted) still names fail with 23503.
do $$
declare
  t text;
begin
  foreach t in array array['rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji'] loop
    execute format($ddl$
      create table if not exists public.%1$I (
        perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
        id text not null check (char_length(id) between 1 and 200),
        tanggal timestamptz not null,
        cabang_id uuid,
        data jsonb not null check (jsonb_typeof(data) = 'object'),
        diubah timestamptz not null,
        dihapus timestamptz,
        dibuat_oleh uuid,
        primary key (perusahaan_id, id),
        constraint %1$s_cabang_fkey foreign key (perusahaan_id, cabang_id)
          references public.cabang (perusahaan_id, id)
      );
      create index if not exists %1$s_cabang on public.%1$I (perusahaan_id, cabang_id);
    $ddl$, t);
  end loop;
end
$$;

-- Deletion log: its change events tell clients to reload; clients never read or write it.
create table if not exists public.terhapus (
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  tabel text not null,
  id text not null,
  jenis text,
  dihapus timestamptz not null,
  oleh uuid,
  primary key (perusahaan_id, tabel, id)
);

-- Who may read a row: members of its company; salaries only with the gaji right; transactions as
-- hak.lihat_rekap says.
create or replace function hak.boleh_baca(pid uuid, tabel text, pembuat uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select hak.anggota_dari(pid)
    and case tabel
      when 'gaji' then hak.punya_akses(pid, 'gaji')
      when 'rekap' then hak.lihat_rekap(pid, pembuat)
      else true
    end
$$;

-- Who may write a row, by table and by the row's kind (master jenis, transaction status). A table
-- is writable with any of the keys whose screens write it, including the automatic bookings other
-- screens make (a purchase books cash and a debt, a wage payment books cash, …).
create or replace function hak.boleh_tulis(pid uuid, tabel text, jenis text) returns boolean
language sql stable security definer set search_path = '' as $$
  select hak.anggota_dari(pid) and case tabel
    when 'jenis_kayu' then hak.pemilik_dari(pid)
    when 'master' then case jenis
      when 'setelan' then hak.pemilik_dari(pid)
      when 'balok' then hak.punya_akses(pid, 'calculator')
      when 'kendaraan' then hak.punya_akses(pid, 'kendaraan') or hak.punya_akses(pid, 'transaksi')
                            or hak.punya_akses(pid, 'kas')
      when 'karyawan' then hak.punya_akses(pid, 'kontak') or hak.punya_akses(pid, 'upah')
                           or hak.punya_akses(pid, 'gaji')
      else hak.punya_akses(pid, 'kontak') or hak.punya_akses(pid, 'transaksi')
    end
    when 'rekap' then case jenis
      when 'draft' then hak.punya_akses(pid, 'calculator') or hak.punya_akses(pid, 'transaksi')
      when 'koreksi' then hak.punya_akses(pid, 'stok')
      else hak.punya_akses(pid, 'transaksi')
    end
    when 'kas' then hak.punya_akses(pid, 'kas') or hak.punya_akses(pid, 'pengeluaran')
                    or hak.punya_akses(pid, 'transaksi') or hak.punya_akses(pid, 'utang')
                    or hak.punya_akses(pid, 'upah') or hak.punya_akses(pid, 'stok')
                    or hak.punya_akses(pid, 'gaji')
    when 'utang' then hak.punya_akses(pid, 'utang') or hak.punya_akses(pid, 'transaksi')
                      or hak.punya_akses(pid, 'kas') or hak.punya_akses(pid, 'gaji')
    when 'upah' then hak.punya_akses(pid, 'upah')
    when 'produksi' then hak.punya_akses(pid, 'stok')
    when 'gaji' then hak.punya_akses(pid, 'gaji')
    else false
  end
$$;

-- Who may delete a live row through hapus_sinkron: the owner anything; a branch head the rows of
-- their own branch (a row without a branch belongs to the main branch); anyone else only rows they
-- created themselves and may write, and of transactions only drafts. Species and master records
-- are the owner's alone; salaries always need the gaji right.
create or replace function hak.boleh_hapus(pid uuid, tabel text, cabang uuid, pembuat uuid, jenis text) returns boolean
language sql stable security definer set search_path = '' as $$
  select case
    when hak.pemilik_dari(pid) then true
    when tabel in ('jenis_kayu', 'master') then false
    when tabel = 'gaji' and not hak.punya_akses(pid, 'gaji') then false
    when hak.kepala_dari(pid) and coalesce(cabang, hak.cabang_utama(pid)) = hak.cabang_saya(pid) then true
    else pembuat = auth.uid() and (tabel <> 'rekap' or jenis = 'draft') and hak.boleh_tulis(pid, tabel, jenis)
  end
$$;

revoke execute on function hak.boleh_baca, hak.boleh_tulis, hak.boleh_hapus from public;
grant execute on function hak.boleh_baca, hak.boleh_tulis, hak.boleh_hapus to authenticated;

-- A row keeps its company and id. On branch tables the creator is the caller who inserted it,
-- whatever the client sent, and only the owner moves a row to another branch (a branch head could
-- otherwise pull a row into their branch and delete it).
create or replace function hak.jaga_baris_sinkron() returns trigger
language plpgsql set search_path = '' as $$
begin
  if tg_op = 'UPDATE' and (new.perusahaan_id <> old.perusahaan_id or new.id <> old.id) then
    raise exception 'Perusahaan dan id sebuah data tidak bisa diubah.' using errcode = '42501';
  end if;
  return new;
end
$$;

create or replace function hak.isi_pembuat() returns trigger
language plpgsql set search_path = '' as $$
begin
  if tg_op = 'INSERT' then
    new.dibuat_oleh := auth.uid();
  else
    new.dibuat_oleh := old.dibuat_oleh;
    if coalesce(new.cabang_id, hak.cabang_utama(new.perusahaan_id))
         is distinct from coalesce(old.cabang_id, hak.cabang_utama(old.perusahaan_id))
       and not hak.pemilik_dari(new.perusahaan_id) then
      raise exception 'Hanya pemilik yang bisa memindahkan data ke cabang lain.' using errcode = '42501';
    end if;
  end if;
  return new;
end
$$;

revoke execute on function hak.jaga_baris_sinkron, hak.isi_pembuat from public;
grant execute on function hak.jaga_baris_sinkron, hak.isi_pembuat to authenticated;

-- Policies. Writes never set dihapus (deleting is hapus_sinkron's), an update must be allowed on
-- the row as it was and as it becomes, and rows a caller cannot read cannot be overwritten.
-- Clients never delete rows.
do $$
declare
  t text;
  pembuat text;
  jenis text;
begin
  foreach t in array array['jenis_kayu', 'master', 'rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji'] loop
    pembuat := case when t in ('jenis_kayu', 'master') then 'null::uuid' else 'dibuat_oleh' end;
    jenis := case t when 'master' then 'jenis' when 'rekap' then 'data->>''status''' else 'null::text' end;
    execute format($pol$
      alter table public.%1$I enable row level security;
      revoke all on public.%1$I from anon, authenticated;
      grant select, insert, update on public.%1$I to authenticated;
      create or replace trigger jaga_baris before update on public.%1$I
        for each row execute function hak.jaga_baris_sinkron();
      drop policy if exists baca on public.%1$I;
      create policy baca on public.%1$I for select to authenticated
        using (hak.boleh_baca(perusahaan_id, %2$L, %3$s));
      drop policy if exists tambah on public.%1$I;
      create policy tambah on public.%1$I for insert to authenticated
        with check (dihapus is null and hak.boleh_tulis(perusahaan_id, %2$L, %4$s));
      drop policy if exists ubah on public.%1$I;
      create policy ubah on public.%1$I for update to authenticated
        using (hak.boleh_baca(perusahaan_id, %2$L, %3$s) and hak.boleh_tulis(perusahaan_id, %2$L, %4$s))
        with check (dihapus is null and hak.boleh_tulis(perusahaan_id, %2$L, %4$s));
    $pol$, t, t, pembuat, jenis);
    if pembuat = 'dibuat_oleh' then
      execute format(
        'create or replace trigger isi_pembuat before insert or update on public.%I for each row execute function hak.isi_pembuat()',
        t);
    end if;
  end loop;
end
$$;

alter table public.terhapus enable row level security;
revoke all on public.terhapus from anon, authenticated;
grant select on public.terhapus to authenticated;
drop policy if exists baca on public.terhapus;
create policy baca on public.terhapus for select to authenticated
  using (hak.anggota_dari(perusahaan_id) and (tabel <> 'gaji' or hak.punya_akses(perusahaan_id, 'gaji')));

do $$
declare
  t text;
begin
  foreach t in array array['jenis_kayu', 'master', 'rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji', 'terhapus'] loop
    if not exists (select 1 from pg_publication_tables p
                   where p.pubname = 'supabase_realtime' and p.schemaname = 'public' and p.tablename = t) then
      execute format('alter publication supabase_realtime add table public.%I', t);
    end if;
  end loop;
end
$$;

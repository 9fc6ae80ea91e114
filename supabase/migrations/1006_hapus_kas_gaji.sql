-- Cancelling a salary payment deletes the cash entry the payment booked, and any member with the gaji
-- right may cancel, not only the one who paid, as with wages under the upah key. hapus_sinkron therefore
-- also tells the delete rule when a cash row is a salary payment: its category is "Gaji karyawan" and a
-- live salary slip of the company names it as the entry that paid it. Such a row, and no other cash row,
-- is deletable under the gaji right. The client deletes the cash entry before it returns the slip's
-- deductions to the advances and the slip to draft, so the slip still names it.
create or replace function public.hapus_sinkron(pid uuid, p_tabel text, baris jsonb) returns text[]
language plpgsql security definer set search_path = '' as $$
declare
  elemen jsonb;
  rid text;
  kapan timestamptz;
  ada integer;
  r record;
  ditolak text[] := '{}';
begin
  if auth.uid() is null or not hak.anggota_dari(pid) then
    raise exception 'Bukan anggota perusahaan ini.' using errcode = '42501';
  end if;
  if p_tabel is null or p_tabel not in ('jenis_kayu', 'master', 'rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji') then
    raise exception 'Tabel tidak dikenal: %', coalesce(p_tabel, 'null') using errcode = '22023',
      hint = 'Tabel: jenis_kayu, master, rekap, kas, utang, upah, produksi, gaji.';
  end if;
  if baris is null or jsonb_typeof(baris) <> 'array' then
    raise exception 'baris harus berupa daftar {id, jenis, dihapus}.' using errcode = '22023';
  end if;

  for elemen in select value from jsonb_array_elements(baris) loop
    if jsonb_typeof(elemen) <> 'object' or jsonb_typeof(elemen -> 'id') is distinct from 'string'
       or elemen ->> 'id' = '' then
      raise exception 'Setiap baris perlu id berupa teks: %', elemen using errcode = '22023';
    end if;
    rid := elemen ->> 'id';
    kapan := coalesce((elemen ->> 'dihapus')::timestamptz, now());

    execute format(
      'select %s as cabang_id, %s as pembuat, %s as jenis, dihapus from public.%I
        where perusahaan_id = $1 and id = $2 for update',
      case when p_tabel in ('jenis_kayu', 'master') then 'null::uuid' else 'cabang_id' end,
      case when p_tabel in ('jenis_kayu', 'master') then 'null::uuid' else 'dibuat_oleh' end,
      case p_tabel
        when 'master' then 'jenis'
        when 'rekap' then 'data->>''status'''
        when 'kas' then 'case when data->>''kategori'' = ''Upah karyawan'' and exists (
            select 1 from public.upah u where u.perusahaan_id = $1 and u.dihapus is null
              and u.data->''dibayar''->>''kasId'' = $2) then ''upah''
          when data->>''kategori'' = ''Gaji karyawan'' and exists (
            select 1 from public.gaji g where g.perusahaan_id = $1 and g.dihapus is null
              and g.data->''dibayar''->>''kasId'' = $2) then ''gaji'' end'
        else 'null::text' end,
      p_tabel)
    into r using pid, rid;
    get diagnostics ada = row_count;
    continue when ada = 0 or r.dihapus is not null;

    if not hak.boleh_hapus(pid, p_tabel, r.cabang_id, r.pembuat, r.jenis) then
      ditolak := ditolak || rid;
      continue;
    end if;

    execute format('update public.%I set dihapus = $3 where perusahaan_id = $1 and id = $2', p_tabel)
      using pid, rid, kapan;
    insert into public.terhapus (perusahaan_id, tabel, id, jenis, dihapus, oleh)
    values (pid, p_tabel, rid, case when p_tabel = 'master' then r.jenis end, kapan, auth.uid())
    on conflict (perusahaan_id, tabel, id)
      do update set jenis = excluded.jenis, dihapus = excluded.dihapus, oleh = excluded.oleh;
  end loop;
  return ditolak;
end
$$;

-- As before, plus: a salary payment's cash entry (kind "gaji" from hapus_sinkron) under the gaji right.
create or replace function hak.boleh_hapus(pid uuid, tabel text, cabang uuid, pembuat uuid, jenis text) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce(case
    when hak.pemilik_dari(pid) then true
    when tabel in ('jenis_kayu', 'master') then false
    when tabel = 'gaji' and not hak.punya_akses(pid, 'gaji') then false
    when tabel = 'kas' and jenis = 'upah' and hak.punya_akses(pid, 'upah') then true
    when tabel = 'kas' and jenis = 'gaji' and hak.punya_akses(pid, 'gaji') then true
    when hak.kepala_dari(pid) and coalesce(cabang, hak.cabang_utama(pid)) = hak.cabang_saya(pid) then true
    else pembuat = auth.uid() and (tabel <> 'rekap' or jenis = 'draft') and hak.boleh_tulis(pid, tabel, jenis)
  end, false)
$$;

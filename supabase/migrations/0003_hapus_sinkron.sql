-- Deleting synced records: marks rows deleted (they drop out of the next snapshot), logs them in
-- terhapus and gives back the ids the caller may not delete. A row that is missing or already
-- deleted is not refused, so the same delete may be delivered twice. Bad input fails the whole
-- call; nothing is half done.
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
      case p_tabel when 'master' then 'jenis' when 'rekap' then 'data->>''status''' else 'null::text' end,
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

revoke execute on function public.hapus_sinkron from public, anon;
grant execute on function public.hapus_sinkron to authenticated;

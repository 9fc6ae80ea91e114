-- A cash close is logged as such: the title begins "Tutup kas" and the detail says "cocok" when the counted
-- money matched the record, which is what the notification marks read. Other cash entries keep their titles.

create or replace function hak.rupiah_teks(n numeric) returns text
language sql immutable set search_path = '' as $$
  select 'Rp ' || replace(to_char(abs(round(n)), 'FM999,999,999,999,999,990'), ',', '.')
$$;

-- "Fisik Rp 1.250.000 · cocok", or the difference as "lebih"/"kurang" and the reason; null when the close
-- holds no readable amounts.
create or replace function hak.isi_tutup_kas(tutup jsonb) returns text
language sql immutable set search_path = '' as $$
  select case when jsonb_typeof(tutup -> 'fisik') = 'number' and jsonb_typeof(tutup -> 'saldo') = 'number' then
    concat_ws(' · ',
      'Fisik ' || hak.rupiah_teks((tutup ->> 'fisik')::numeric),
      case sign(round((tutup ->> 'fisik')::numeric - (tutup ->> 'saldo')::numeric))
        when 0 then 'cocok'
        when 1 then 'lebih ' || hak.rupiah_teks((tutup ->> 'fisik')::numeric - (tutup ->> 'saldo')::numeric)
        else 'kurang ' || hak.rupiah_teks((tutup ->> 'fisik')::numeric - (tutup ->> 'saldo')::numeric) end,
      nullif(left(btrim(tutup ->> 'alasan'), 100), ''))
  end
$$;
revoke execute on function hak.rupiah_teks, hak.isi_tutup_kas from public;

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
  if tabel = 'kas' and jsonb_typeof(data -> 'tutup') = 'object' then
    judul := case aksi when 'tambah' then 'Tutup kas' else 'Tutup kas ' || kata end;
    isi := coalesce(hak.isi_tutup_kas(data -> 'tutup'), isi);
  end if;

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


-- The rights questions again, answered the same way but cheaper. As SQL functions with SECURITY
-- DEFINER they were neither inlined nor kept planned, so every row check planned its queries
-- anew; row-level checks on large reads and the realtime check of each subscriber paid for it.
-- PL/pgSQL keeps each function's plans for the session. The rules are those of the earlier
-- migrations, unchanged; SECURITY DEFINER stays so that policies on anggota can ask about anggota.

create or replace function hak.anggota_dari(pid uuid) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return exists (select 1 from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid());
end
$$;

create or replace function hak.pemilik_dari(pid uuid) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return exists (
    select 1 from public.anggota a
    where a.perusahaan_id = pid and a.user_id = auth.uid() and a.peran = 'pemilik'
  );
end
$$;

create or replace function hak.kepala_dari(pid uuid) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return exists (
    select 1 from public.anggota a
    where a.perusahaan_id = pid and a.user_id = auth.uid() and a.peran = 'petugas' and a.kepala_cabang
  );
end
$$;

create or replace function hak.cabang_utama(pid uuid) returns uuid
language plpgsql stable security definer set search_path = '' as $$
begin
  return (select c.id from public.cabang c where c.perusahaan_id = pid order by c.dibuat, c.id limit 1);
end
$$;

create or replace function hak.cabang_saya(pid uuid) returns uuid
language plpgsql stable security definer set search_path = '' as $$
begin
  return (
    select coalesce(a.cabang_id, hak.cabang_utama(pid))
    from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid()
  );
end
$$;

create or replace function hak.punya_akses(pid uuid, kunci text) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return coalesce((
    select case
      when kunci = 'gaji' then a.peran = 'pemilik' or kunci = any (coalesce(a.akses, '{}'))
      when a.peran = 'pemilik' or a.kepala_cabang or a.akses is null then true
      else kunci = any (a.akses)
    end
    from public.anggota a where a.perusahaan_id = pid and a.user_id = auth.uid()
  ), false);
end
$$;

create or replace function hak.lihat_rekap(pid uuid, pembuat uuid) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return coalesce((
    select a.peran = 'pemilik' or a.kepala_cabang or p.petugas_lihat_semua
           or pembuat is null or pembuat = a.user_id
    from public.anggota a join public.perusahaan p on p.id = a.perusahaan_id
    where a.perusahaan_id = pid and a.user_id = auth.uid()
  ), false);
end
$$;

-- Read rights ask about the caller's membership once: a non-member is refused before the table
-- rule is looked at, as the and of the earlier form did.
create or replace function hak.boleh_baca(pid uuid, tabel text, pembuat uuid) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  if not hak.anggota_dari(pid) then
    return false;
  end if;
  return case tabel
    when 'gaji' then hak.punya_akses(pid, 'gaji')
    when 'rekap' then hak.lihat_rekap(pid, pembuat)
    else true
  end;
end
$$;

create or replace function hak.boleh_tulis(pid uuid, tabel text, jenis text) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  if not hak.anggota_dari(pid) then
    return false;
  end if;
  return case tabel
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
  end;
end
$$;

create or replace function hak.boleh_hapus(pid uuid, tabel text, cabang uuid, pembuat uuid, jenis text) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return coalesce(case
    when hak.pemilik_dari(pid) then true
    when tabel in ('jenis_kayu', 'master') then false
    when tabel = 'gaji' and not hak.punya_akses(pid, 'gaji') then false
    when hak.kepala_dari(pid) and coalesce(cabang, hak.cabang_utama(pid)) = hak.cabang_saya(pid) then true
    else pembuat = auth.uid() and (tabel <> 'rekap' or jenis = 'draft') and hak.boleh_tulis(pid, tabel, jenis)
  end, false);
end
$$;

create or replace function hak.anggota_berkas(name text) returns boolean
language plpgsql stable security definer set search_path = '' as $$
begin
  return case
    when array_length(storage.foldername(name), 1) = 1
     and (storage.foldername(name))[1] ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    then hak.anggota_dari(((storage.foldername(name))[1])::uuid)
    else false
  end;
end
$$;

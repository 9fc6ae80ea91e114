-- Second versions of the branch-table triggers and of the delete rule.
--
-- Triggers fire in name order. The key guard (jaga_baris) must run before the creator and branch
-- trigger, so that moving a row to another company is refused as such and not as a move between
-- branches: the creator trigger, first named isi_pembuat, becomes pembuat.
do $$
declare
  t text;
begin
  foreach t in array array['rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji'] loop
    execute format($ddl$
      drop trigger if exists isi_pembuat on public.%1$I;
      create or replace trigger pembuat before insert or update on public.%1$I
        for each row execute function hak.isi_pembuat();
    $ddl$, t);
  end loop;
end
$$;

-- The branch rule binds signed-in callers; the service role (server functions) is trusted and
-- reaches the rights schema like any caller of these triggers.
create or replace function hak.isi_pembuat() returns trigger
language plpgsql set search_path = '' as $$
begin
  if tg_op = 'INSERT' then
    new.dibuat_oleh := auth.uid();
  else
    new.dibuat_oleh := old.dibuat_oleh;
    if auth.uid() is not null
       and coalesce(new.cabang_id, hak.cabang_utama(new.perusahaan_id))
         is distinct from coalesce(old.cabang_id, hak.cabang_utama(old.perusahaan_id))
       and not hak.pemilik_dari(new.perusahaan_id) then
      raise exception 'Hanya pemilik yang bisa memindahkan data ke cabang lain.' using errcode = '42501';
    end if;
  end if;
  return new;
end
$$;

grant usage on schema hak to service_role;
-- The rights functions made so far, by name; later files grant their own.
grant execute on function hak.anggota_dari, hak.pemilik_dari, hak.kepala_dari, hak.cabang_utama,
  hak.cabang_saya, hak.punya_akses, hak.lihat_rekap, hak.boleh_baca, hak.boleh_tulis, hak.boleh_hapus,
  hak.jaga_baris_sinkron, hak.isi_pembuat to service_role;

-- The delete rule answers true or false, never null: a row without a creator or a transaction
-- without a status would otherwise fall through hapus_sinkron's refusal test and be deleted.
create or replace function hak.boleh_hapus(pid uuid, tabel text, cabang uuid, pembuat uuid, jenis text) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce(case
    when hak.pemilik_dari(pid) then true
    when tabel in ('jenis_kayu', 'master') then false
    when tabel = 'gaji' and not hak.punya_akses(pid, 'gaji') then false
    when hak.kepala_dari(pid) and coalesce(cabang, hak.cabang_utama(pid)) = hak.cabang_saya(pid) then true
    else pembuat = auth.uid() and (tabel <> 'rekap' or jenis = 'draft') and hak.boleh_tulis(pid, tabel, jenis)
  end, false)
$$;

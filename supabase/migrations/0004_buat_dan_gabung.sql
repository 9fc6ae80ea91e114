-- Creating a company and joining one with an invitation code: the only ways a membership comes to
-- be. Sign-up metadata (peran, perusahaan_id, ditambahkan_oleh) is never read here: it is written
-- by whoever signs up and grants nothing.

-- The company, its main branch and the caller as owner, all at once.
create or replace function public.buat_perusahaan(
  p_nama text,
  p_nama_saya text default '',
  p_cabang text default '',
  p_provinsi text default '',
  p_kabupaten text default '',
  p_alamat text default ''
) returns uuid
language plpgsql security definer set search_path = '' as $$
declare
  pengguna uuid := auth.uid();
  pid uuid;
begin
  if pengguna is null then
    raise exception 'Masuk dulu untuk membuat usaha.' using errcode = '42501';
  end if;
  if coalesce(btrim(p_nama), '') = '' then
    raise exception 'Nama usaha wajib diisi.' using errcode = '23502';
  end if;

  insert into public.perusahaan (nama, cabang, provinsi, kabupaten, alamat)
  values (btrim(p_nama), coalesce(btrim(p_cabang), ''), coalesce(btrim(p_provinsi), ''),
          coalesce(btrim(p_kabupaten), ''), coalesce(btrim(p_alamat), ''))
  returning id into pid;

  insert into public.cabang (perusahaan_id, nama, alamat)
  values (pid, coalesce(nullif(btrim(p_cabang), ''), 'Utama'), coalesce(btrim(p_alamat), ''));

  insert into public.anggota (perusahaan_id, user_id, peran, nama, email)
  select pid, u.id, 'pemilik', coalesce(btrim(p_nama_saya), ''), coalesce(u.email, '')
  from auth.users u where u.id = pengguna;
  if not found then
    raise exception 'Akun tidak ditemukan.' using errcode = '42501';
  end if;
  return pid;
end
$$;

-- A fresh single-use code for the owner's company, valid for seven days. Ten characters from an
-- alphabet without look-alikes (I, O, 0, 1) give 50 bits, too many to guess within that time.
create or replace function public.buat_undangan(p_perusahaan uuid) returns text
language plpgsql volatile security definer set search_path = '' as $$
declare
  huruf constant text := 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
  acak bytea;
  kode text;
begin
  if auth.uid() is null or not hak.pemilik_dari(p_perusahaan) then
    raise exception 'Hanya pemilik usaha yang bisa membuat kode undangan.' using errcode = '42501';
  end if;
  loop
    acak := extensions.gen_random_bytes(10);
    -- 256 is a multiple of 32, so every letter is equally likely.
    select string_agg(substr(huruf, get_byte(acak, i) % 32 + 1, 1), '' order by i)
      into kode from generate_series(0, 9) i;
    begin
      insert into public.undangan (kode, perusahaan_id, dibuat_oleh) values (kode, p_perusahaan, auth.uid());
      return kode;
    exception when unique_violation then
      -- Another code by chance: draw again.
    end;
  end loop;
end
$$;

-- Joins the caller to the code's company as staff of the main branch with the default keys, and
-- consumes the code. The same caller repeating a join with their own used code gets the same answer.
create or replace function public.gabung_dengan_kode(p_kode text, p_nama_saya text) returns uuid
language plpgsql security definer set search_path = '' as $$
declare
  pengguna uuid := auth.uid();
  u public.undangan;
begin
  if pengguna is null then
    raise exception 'Masuk dulu untuk bergabung.' using errcode = '42501';
  end if;
  if coalesce(btrim(p_nama_saya), '') = '' then
    raise exception 'Nama Anda wajib diisi.' using errcode = '23502';
  end if;

  select * into u from public.undangan where kode = upper(btrim(coalesce(p_kode, ''))) for update;
  if found and u.dipakai_oleh = pengguna then
    return u.perusahaan_id;
  end if;
  if not found or u.dipakai is not null or u.berlaku_sampai <= now() then
    raise exception 'Kode undangan tidak dikenal atau sudah tidak berlaku.' using errcode = 'P0001',
      hint = 'Minta kode baru ke pemilik usaha.';
  end if;
  if exists (select 1 from public.anggota a where a.perusahaan_id = u.perusahaan_id and a.user_id = pengguna) then
    raise exception 'Akun ini sudah tergabung di usaha tersebut.' using errcode = 'P0001';
  end if;

  insert into public.anggota (perusahaan_id, user_id, peran, nama, email)
  select u.perusahaan_id, x.id, 'petugas', btrim(p_nama_saya), coalesce(x.email, '')
  from auth.users x where x.id = pengguna;
  if not found then
    raise exception 'Akun tidak ditemukan.' using errcode = '42501';
  end if;
  update public.undangan set dipakai_oleh = pengguna, dipakai = now() where kode = u.kode;
  return u.perusahaan_id;
end
$$;

revoke execute on function public.buat_perusahaan, public.buat_undangan, public.gabung_dengan_kode from public, anon;
grant execute on function public.buat_perusahaan, public.buat_undangan, public.gabung_dengan_kode to authenticated;

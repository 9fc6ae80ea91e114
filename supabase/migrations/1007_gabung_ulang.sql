-- Repeating one's own join with a used code answers as the first join did, so that a join whose answer
-- was lost can be sent again. That holds only while the membership stands: a member the owner removed
-- who enters the old code again was told they had joined while no membership was made. The code is
-- then used up like any other.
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
  if found and u.dipakai_oleh = pengguna
     and exists (select 1 from public.anggota a where a.perusahaan_id = u.perusahaan_id and a.user_id = pengguna) then
    return u.perusahaan_id;
  end if;
  if not found or u.dipakai is not null or u.berlaku_sampai <= now() then
    raise exception 'Kode undangan tidak dikenal atau sudah tidak berlaku.' using errcode = 'P0001',
      hint = 'Minta kode baru ke pemilik usaha.';
  end if;
  if exists (select 1 from public.anggota a where a.perusahaan_id = u.perusahaan_id and a.user_id = pengguna) then
    raise exception 'Akun ini sudah tergabung di usaha tersebut.' using errcode = 'P0001';
  end if;
  if exists (select 1 from public.anggota a where a.user_id = pengguna) then
    raise exception 'Akun ini sudah tergabung di usaha lain.' using errcode = 'P0001',
      hint = 'Satu akun hanya untuk satu usaha: masuk dengan akun lain untuk bergabung.';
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

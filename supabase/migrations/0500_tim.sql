-- The team screen's backend: employee numbers and job titles, each member's personal identity, and
-- staff accounts the owner creates directly with an initial password. Sign-up metadata of such an
-- account (ditambahkan_oleh, perusahaan_id) is written by whoever signs up and is never read here:
-- the owner prepares the address first, and only an account created after that joins.

alter table public.anggota
  add column if not exists no_karyawan text not null default '' check (char_length(no_karyawan) <= 40),
  add column if not exists jabatan text not null default '' check (char_length(jabatan) <= 60);
create unique index if not exists anggota_no_karyawan_unik on public.anggota (perusahaan_id, lower(no_karyawan))
  where no_karyawan <> '';

-- One identity per membership; it goes with the membership.
create table if not exists public.identitas_anggota (
  perusahaan_id uuid not null,
  user_id uuid not null,
  data jsonb not null default '{}' check (jsonb_typeof(data) = 'object'),
  diubah timestamptz not null default now(),
  primary key (perusahaan_id, user_id),
  foreign key (perusahaan_id, user_id) references public.anggota (perusahaan_id, user_id) on delete cascade
);

-- Addresses the owner prepared for a direct add, and the account that came of it. Read and written
-- only by the procedures; it is what lets a cancel delete an account, and only this company's.
create table if not exists public.anggota_langsung (
  perusahaan_id uuid not null references public.perusahaan (id) on delete cascade,
  email text not null,
  disiapkan_oleh uuid not null,
  disiapkan timestamptz not null default now(),
  user_id uuid unique references auth.users (id) on delete cascade,
  primary key (perusahaan_id, email)
);

alter table public.identitas_anggota enable row level security;
alter table public.anggota_langsung enable row level security;
revoke all on public.identitas_anggota, public.anggota_langsung from anon, authenticated;

-- The caller heads the branch of this member: a staff member (not a head, not the caller) whose
-- branch, the main one when unset, is the caller's.
create or replace function hak.kepala_atas(pid uuid, pengguna uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select hak.kepala_dari(pid) and exists (
    select 1 from public.anggota a
    where a.perusahaan_id = pid and a.user_id = pengguna and a.user_id <> auth.uid()
      and a.peran = 'petugas' and not a.kepala_cabang
      and coalesce(a.cabang_id, hak.cabang_utama(pid)) = hak.cabang_saya(pid)
  )
$$;

-- A member's identity is seen by the member, the owner and the head of the member's branch.
create or replace function hak.lihat_identitas(pid uuid, pengguna uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select (pengguna = auth.uid() and hak.anggota_dari(pid)) or hak.pemilik_dari(pid) or hak.kepala_atas(pid, pengguna)
$$;

revoke execute on function hak.kepala_atas, hak.lihat_identitas from public;
grant execute on function hak.kepala_atas, hak.lihat_identitas to authenticated, service_role;

grant select on public.identitas_anggota to authenticated;
drop policy if exists identitas_baca on public.identitas_anggota;
create policy identitas_baca on public.identitas_anggota for select to authenticated
  using (hak.lihat_identitas(perusahaan_id, user_id));

create or replace function hak.wajib_pemilik(pid uuid) returns void
language plpgsql stable security definer set search_path = '' as $$
begin
  if auth.uid() is null or not hak.pemilik_dari(pid) then
    raise exception 'Hanya pemilik usaha yang bisa mengatur anggota tim.' using errcode = '42501';
  end if;
end
$$;
revoke execute on function hak.wajib_pemilik from public;

-- Staff still waiting for e-mail verification (accounts the owner created directly).
create or replace function public.anggota_menunggu_verifikasi(pid uuid) returns table (user_id uuid)
language plpgsql stable security definer set search_path = '' as $$
begin
  perform hak.wajib_pemilik(pid);
  return query
    select a.user_id from public.anggota a join auth.users u on u.id = a.user_id
    where a.perusahaan_id = pid and a.peran = 'petugas' and u.email_confirmed_at is null
    order by a.bergabung;
end
$$;

-- Employee number and job title: the owner for anyone, a branch head for the staff of the branch.
-- Numbers are unique in a company; the client recognises NO_KARYAWAN_DIPAKAI.
create or replace function public.atur_karyawan(pid uuid, p_user uuid, p_no text, p_jabatan text) returns void
language plpgsql security definer set search_path = '' as $$
begin
  if auth.uid() is null or not (hak.pemilik_dari(pid) or hak.kepala_atas(pid, p_user)) then
    raise exception 'Hanya pemilik atau kepala cabangnya yang bisa mengubah data karyawan.' using errcode = '42501';
  end if;
  update public.anggota
    set no_karyawan = coalesce(btrim(p_no), ''), jabatan = coalesce(btrim(p_jabatan), '')
    where perusahaan_id = pid and user_id = p_user;
  if not found then
    raise exception 'Anggota tidak ditemukan.' using errcode = 'P0001';
  end if;
exception when unique_violation then
  raise exception 'NO_KARYAWAN_DIPAKAI' using errcode = '23505';
end
$$;

-- The caller's own name and identity. Checked here as well as in the form, since others read it.
create or replace function public.simpan_identitas_saya(pid uuid, p_nama text, p_data jsonb) returns void
language plpgsql security definer set search_path = '' as $$
declare
  nama_baru text := coalesce(btrim(p_nama), '');
  isi jsonb := '{}';
  kunci text;
  nilai text;
  tanggal date;
begin
  if auth.uid() is null or not hak.anggota_dari(pid) then
    raise exception 'Akun ini bukan anggota usaha tersebut.' using errcode = '42501';
  end if;
  if char_length(nama_baru) > 100 then
    raise exception 'Nama terlalu panjang.' using errcode = '22023';
  end if;
  if p_data is null or jsonb_typeof(p_data) <> 'object'
     or exists (select 1 from jsonb_each(p_data) e
                where e.key not in ('jenis_kelamin', 'tempat_lahir', 'tanggal_lahir', 'hp', 'alamat')
                   or jsonb_typeof(e.value) <> 'string') then
    raise exception 'Data identitas tidak valid.' using errcode = '22023';
  end if;
  foreach kunci in array array['jenis_kelamin', 'tempat_lahir', 'tanggal_lahir', 'hp', 'alamat'] loop
    nilai := btrim(coalesce(p_data ->> kunci, ''));
    if char_length(nilai) > 200 then
      raise exception 'Data identitas terlalu panjang.' using errcode = '22023';
    end if;
    isi := isi || jsonb_build_object(kunci, nilai);
  end loop;
  if isi ->> 'jenis_kelamin' not in ('', 'L', 'P') then
    raise exception 'Jenis kelamin tidak valid.' using errcode = '22023';
  end if;
  if isi ->> 'hp' <> '' and regexp_replace(isi ->> 'hp', '[^0-9+]', '', 'g') !~ '^\+?[0-9]{9,15}$' then
    raise exception 'Nomor HP harus 9–15 angka, mis. 081234567890.' using errcode = '22023';
  end if;
  if isi ->> 'tanggal_lahir' <> '' then
    begin
      tanggal := (isi ->> 'tanggal_lahir')::date;
    exception when others then
      tanggal := null;
    end;
    if isi ->> 'tanggal_lahir' !~ '^\d{4}-\d{2}-\d{2}$' or tanggal is null
       or to_char(tanggal, 'YYYY-MM-DD') <> isi ->> 'tanggal_lahir'
       or tanggal > current_date or tanggal < date '1900-01-01' then
      raise exception 'Tanggal lahir tidak valid.' using errcode = '22023';
    end if;
  end if;

  update public.anggota set nama = nama_baru where perusahaan_id = pid and user_id = auth.uid();
  insert into public.identitas_anggota (perusahaan_id, user_id, data, diubah)
  values (pid, auth.uid(), isi, now())
  on conflict (perusahaan_id, user_id) do update set data = excluded.data, diubah = excluded.diubah;
end
$$;

-- Direct add, first step: the owner names the address before the account is signed up.
create or replace function public.siapkan_anggota_langsung(pid uuid, p_email text) returns void
language plpgsql security definer set search_path = '' as $$
declare
  alamat text := lower(btrim(coalesce(p_email, '')));
begin
  perform hak.wajib_pemilik(pid);
  if alamat !~ '^[^\s@]+@[^\s@]+\.[^\s@]+$' then
    raise exception 'Isi email petugas yang valid.' using errcode = '22023';
  end if;
  insert into public.anggota_langsung (perusahaan_id, email, disiapkan_oleh)
  values (pid, alamat, auth.uid())
  on conflict (perusahaan_id, email) do update
    set disiapkan = now(), disiapkan_oleh = excluded.disiapkan_oleh
    where public.anggota_langsung.user_id is null;
end
$$;

-- Direct add, last step: the account signed up for the prepared address within a quarter of an
-- hour after it was prepared, by this owner's screen (its sign-up metadata names this company and
-- owner), joins as staff. The metadata alone grants nothing; it keeps a person who signs up on their
-- own after an owner prepared their address from being pulled into that company. An address that
-- already had an account never joins this way.
create or replace function public.tambah_anggota_langsung(pid uuid, p_email text, p_nama text, p_jabatan text, p_cabang uuid)
returns void
language plpgsql security definer set search_path = '' as $$
declare
  alamat text := lower(btrim(coalesce(p_email, '')));
  siap public.anggota_langsung;
  akun uuid;
begin
  perform hak.wajib_pemilik(pid);
  if coalesce(btrim(p_nama), '') = '' then
    raise exception 'Isi nama petugas.' using errcode = '23502';
  end if;
  select * into siap from public.anggota_langsung l
    where l.perusahaan_id = pid and l.email = alamat and l.user_id is null for update;
  if not found then
    raise exception 'Email ini belum disiapkan untuk ditambahkan langsung.' using errcode = 'P0001';
  end if;
  select u.id into akun from auth.users u
    where lower(u.email) = alamat
      and u.created_at >= siap.disiapkan and u.created_at <= siap.disiapkan + interval '15 minutes'
      and u.raw_user_meta_data ->> 'perusahaan_id' = pid::text
      and u.raw_user_meta_data ->> 'ditambahkan_oleh' = auth.uid()::text
      and not exists (select 1 from public.anggota a where a.user_id = u.id);
  if akun is null then
    raise exception 'Email ini sudah punya akun Rimbawan. Petugas itu bergabung memakai kode undangan.'
      using errcode = 'P0001';
  end if;
  insert into public.anggota (perusahaan_id, user_id, peran, nama, email, cabang_id, jabatan)
  values (pid, akun, 'petugas', btrim(p_nama), alamat, p_cabang, coalesce(btrim(p_jabatan), ''));
  update public.anggota_langsung set user_id = akun where perusahaan_id = pid and anggota_langsung.email = siap.email;
end
$$;

-- Cancelling a staff member who has not verified yet: the membership goes, and the account too when
-- it is still unverified and was created by this company's direct add. Nothing else is deleted.
create or replace function public.batalkan_anggota_langsung(pid uuid, p_user uuid) returns void
language plpgsql security definer set search_path = '' as $$
begin
  perform hak.wajib_pemilik(pid);
  delete from public.anggota a where a.perusahaan_id = pid and a.user_id = p_user and a.peran = 'petugas';
  if not found then
    raise exception 'Anggota tidak ditemukan.' using errcode = 'P0001';
  end if;
  delete from auth.users u
    where u.id = p_user and u.email_confirmed_at is null
      and exists (select 1 from public.anggota_langsung l where l.perusahaan_id = pid and l.user_id = p_user)
      and not exists (select 1 from public.anggota a where a.user_id = p_user);
end
$$;

revoke execute on function public.anggota_menunggu_verifikasi, public.atur_karyawan, public.simpan_identitas_saya,
  public.siapkan_anggota_langsung, public.tambah_anggota_langsung, public.batalkan_anggota_langsung from public, anon;
grant execute on function public.anggota_menunggu_verifikasi, public.atur_karyawan, public.simpan_identitas_saya,
  public.siapkan_anggota_langsung, public.tambah_anggota_langsung, public.batalkan_anggota_langsung to authenticated;

-- Signing a browser in from a phone that is already signed in. The browser asks for a request and
-- polls it with its secret; the phone scans the request's id, the user picks the number the browser
-- shows, and only then does the browser's next poll get a one-time sign-in token, once. The browser
-- side runs only through the login-qr server function (service role); the phone side is called by
-- the signed-in phone app.

create table if not exists public.login_qr (
  id uuid primary key default gen_random_uuid(),
  -- sha256 of the browser's secret; the secret itself is never stored.
  rahasia_hash text not null,
  kode text not null check (kode ~ '^[0-9]{2}$'),
  perangkat text not null default '' check (char_length(perangkat) <= 120),
  status text not null default 'menunggu'
    check (status in ('menunggu', 'dipindai', 'disetujui', 'masuk', 'ditolak')),
  -- The phone account that scanned it; only that account may answer.
  user_id uuid references auth.users (id) on delete cascade,
  dibuat timestamptz not null default now(),
  berlaku_sampai timestamptz not null default now() + interval '120 seconds'
);
create index if not exists login_qr_dibuat on public.login_qr (dibuat);
alter table public.login_qr enable row level security;
revoke all on public.login_qr from anon, authenticated, service_role;

create or replace function public.login_qr_buat(p_perangkat text) returns jsonb
language plpgsql volatile security definer set search_path = '' as $$
declare
  rahasia text := encode(extensions.gen_random_bytes(32), 'hex');
  kode text := lpad((get_byte(extensions.gen_random_bytes(1), 0) % 90 + 10)::text, 2, '0');
  r public.login_qr;
begin
  -- Old requests are of no use to anyone.
  delete from public.login_qr where dibuat < now() - interval '1 day';
  insert into public.login_qr (rahasia_hash, kode, perangkat)
  values (encode(extensions.digest(rahasia, 'sha256'), 'hex'), kode, left(coalesce(p_perangkat, ''), 120))
  returning * into r;
  return jsonb_build_object('id', r.id, 'rahasia', rahasia, 'kode', r.kode,
    'berlaku_detik', extract(epoch from r.berlaku_sampai - r.dibuat)::int);
end
$$;

-- The browser's poll. An approved request releases a magic-link token hash exactly once.
create or replace function public.login_qr_status(p_id uuid, p_rahasia text) returns jsonb
language plpgsql volatile security definer set search_path = '' as $$
declare
  r public.login_qr;
  token text;
begin
  select * into r from public.login_qr
  where id = p_id and rahasia_hash = encode(extensions.digest(coalesce(p_rahasia, ''), 'sha256'), 'hex')
  for update;
  if not found then
    raise exception 'Permintaan login tidak dikenal.' using errcode = 'P0002';
  end if;
  if r.status in ('masuk', 'ditolak') then
    return jsonb_build_object('status', r.status);
  end if;
  if r.berlaku_sampai <= now() then
    return jsonb_build_object('status', 'kedaluwarsa');
  end if;
  if r.status <> 'disetujui' then
    return jsonb_build_object('status', r.status);
  end if;
  token := encode(extensions.gen_random_bytes(32), 'hex');
  insert into auth.one_time_tokens (user_id, token_type, token_hash, relates_to)
  select u.id, 'magiclink', encode(extensions.digest(token, 'sha256'), 'hex'), coalesce(u.email, '')
  from auth.users u where u.id = r.user_id
  on conflict (user_id, token_type) do update
    set token_hash = excluded.token_hash, relates_to = excluded.relates_to, created_at = now();
  update public.login_qr set status = 'masuk' where id = r.id;
  return jsonb_build_object('status', 'masuk', 'token_hash', token);
end
$$;

-- The phone scanned the QR: it learns which browser asks and the numbers to choose from.
create or replace function public.login_qr_pindai(p_id uuid) returns jsonb
language plpgsql volatile security definer set search_path = '' as $$
declare
  r public.login_qr;
  pilihan text[];
begin
  if auth.uid() is null then
    raise exception 'Masuk dulu di HP.' using errcode = '42501';
  end if;
  update public.login_qr set status = 'dipindai', user_id = auth.uid()
  where id = p_id and berlaku_sampai > now()
    and (status = 'menunggu' or (status = 'dipindai' and user_id = auth.uid()))
  returning * into r;
  if not found then
    raise exception 'QR tidak dikenal, sudah dipakai, atau kedaluwarsa.' using errcode = 'P0002';
  end if;
  select array_agg(k order by gen_random_uuid()) into pilihan
  from (select r.kode as k
        union
        select lpad((10 + (r.kode::int - 10 + n * 30) % 90)::text, 2, '0') from generate_series(1, 2) n) x;
  return jsonb_build_object('perangkat', r.perangkat, 'pilihan', to_jsonb(pilihan));
end
$$;

-- The phone's answer: the right number approves, a wrong one (or no) refuses the request for good.
create or replace function public.login_qr_jawab(p_id uuid, p_kode text) returns text
language plpgsql volatile security definer set search_path = '' as $$
declare
  hasil text;
begin
  if auth.uid() is null then
    raise exception 'Masuk dulu di HP.' using errcode = '42501';
  end if;
  update public.login_qr
  set status = case when p_kode is not null and p_kode = kode then 'disetujui' else 'ditolak' end
  where id = p_id and user_id = auth.uid() and status = 'dipindai' and berlaku_sampai > now()
  returning status into hasil;
  if hasil is null then
    raise exception 'QR tidak dikenal, sudah dipakai, atau kedaluwarsa.' using errcode = 'P0002';
  end if;
  return hasil;
end
$$;

revoke execute on function public.login_qr_buat(text), public.login_qr_status(uuid, text),
  public.login_qr_pindai(uuid), public.login_qr_jawab(uuid, text) from public, anon, authenticated;
grant execute on function public.login_qr_buat(text), public.login_qr_status(uuid, text) to service_role;
grant execute on function public.login_qr_pindai(uuid), public.login_qr_jawab(uuid, text) to authenticated;

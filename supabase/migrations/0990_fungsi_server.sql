-- The login-qr and undang-supplier server functions, whole, as procedures: request parsing, rate
-- limits, refusals with their HTTP status and text, and what to ask the auth service to mail. The
-- built-in backend and a hosted project's edge functions are thin shells over these, so both answer
-- alike. An answer is {"status": <http status>, "isi": <json body>}.

-- Fixed-window request counters per key, shared by every process that serves the functions.
create table if not exists public.batas_fungsi (
  kunci text primary key,
  mulai timestamptz not null default now(),
  jumlah integer not null default 1
);
create index if not exists batas_fungsi_mulai on public.batas_fungsi (mulai);
alter table public.batas_fungsi enable row level security;
revoke all on public.batas_fungsi from anon, authenticated, service_role;

-- True when another request under the key fits p_batas per p_detik seconds; counts it.
create or replace function hak.boleh_lagi(p_kunci text, p_batas integer, p_detik integer) returns boolean
language plpgsql volatile security definer set search_path = '' as $$
declare
  n integer;
begin
  -- No window is longer than a day, so older counters only take room.
  delete from public.batas_fungsi where mulai < now() - interval '1 day';
  insert into public.batas_fungsi as b (kunci) values (p_kunci)
  on conflict (kunci) do update set
    mulai = case when b.mulai <= now() - make_interval(secs => p_detik) then now() else b.mulai end,
    jumlah = case when b.mulai <= now() - make_interval(secs => p_detik) then 1 else b.jumlah + 1 end
  returning jumlah into n;
  return n <= p_batas;
end
$$;

create or replace function hak.jawaban_galat(p_status integer, p_pesan text) returns jsonb
language sql immutable set search_path = '' as $$
  select jsonb_build_object('status', p_status, 'isi', jsonb_build_object('galat', p_pesan))
$$;

-- A request body as a JSON object, or null when it is not one.
create or replace function hak.isi_permintaan(p_isi text) returns jsonb
language plpgsql immutable set search_path = '' as $$
declare
  v jsonb;
begin
  v := p_isi::jsonb;
  return case when jsonb_typeof(v) = 'object' then v end;
exception when others then
  return null;
end
$$;

-- A string member of a request, or '' for anything else.
create or replace function hak.teks_isi(p_isi jsonb, p_nama text) returns text
language sql immutable set search_path = '' as $$
  select case when jsonb_typeof(p_isi->p_nama) = 'string' then p_isi->>p_nama else '' end
$$;

-- login-qr: {"aksi": "buat", "perangkat"} or {"aksi": "status", "id", "rahasia"} from a browser
-- that is not signed in, rate-limited per client address.
create or replace function public.fungsi_login_qr(p_isi text, p_alamat text) returns jsonb
language plpgsql volatile security definer set search_path = '' as $$
declare
  isi jsonb := hak.isi_permintaan(p_isi);
  aksi text := hak.teks_isi(isi, 'aksi');
  alamat text := coalesce(p_alamat, '');
begin
  if isi is null then
    return hak.jawaban_galat(400, 'Permintaan tidak sah.');
  end if;
  if aksi = 'buat' then
    if not hak.boleh_lagi('login-qr:buat:' || alamat, 30, 300) then
      return hak.jawaban_galat(429, 'Terlalu sering meminta QR. Tunggu sebentar lalu coba lagi.');
    end if;
    return jsonb_build_object('status', 200, 'isi', public.login_qr_buat(hak.teks_isi(isi, 'perangkat')));
  end if;
  if aksi = 'status' then
    -- A poll every two seconds fits well inside this; guessing secrets does not.
    if not hak.boleh_lagi('login-qr:status:' || alamat, 600, 300) then
      return hak.jawaban_galat(429, 'Terlalu sering. Tunggu sebentar.');
    end if;
    begin
      return jsonb_build_object('status', 200, 'isi',
        public.login_qr_status(hak.teks_isi(isi, 'id')::uuid, hak.teks_isi(isi, 'rahasia')));
    exception
      when sqlstate 'P0002' then
        return hak.jawaban_galat(404, sqlerrm);
      when invalid_text_representation then
        return hak.jawaban_galat(400, 'Permintaan tidak sah.');
    end;
  end if;
  return hak.jawaban_galat(400, 'Aksi tidak dikenal.');
end
$$;

-- undang-supplier: {"pid", "supplierId"} from a signed-in member. A permitted request answers
-- status 200 with the answer to give once the mail is sent, plus "kirim": the auth service path and
-- body to post as an administrator (an invitation when the e-mail has no confirmed account, a
-- sign-in link otherwise), and "gagal": the answers when the auth service refuses ("sering" for its
-- own rate limit, "kirim" for anything else).
create or replace function public.fungsi_undang_supplier(p_isi text) returns jsonb
language plpgsql volatile security definer set search_path = '' as $$
declare
  isi jsonb := hak.isi_permintaan(p_isi);
  pid text := hak.teks_isi(isi, 'pid');
  supplier jsonb;
  v_email text;
  jenis text;
  kirim jsonb;
begin
  if auth.uid() is null or auth.role() is distinct from 'authenticated' then
    return hak.jawaban_galat(401, 'Masuk dulu untuk mengirim email portal.');
  end if;
  if isi is null then
    return hak.jawaban_galat(400, 'Permintaan tidak sah.');
  end if;
  begin
    supplier := public.undang_supplier_periksa(pid::uuid, hak.teks_isi(isi, 'supplierId'));
  exception
    when sqlstate '42501' then
      return hak.jawaban_galat(403, sqlerrm);
    when sqlstate 'P0002' then
      return hak.jawaban_galat(404, sqlerrm);
    when sqlstate '22023' then
      return hak.jawaban_galat(400, sqlerrm);
    when invalid_text_representation then
      return hak.jawaban_galat(400, 'Permintaan tidak sah.');
  end;
  -- Counted only for permitted requests, so outsiders cannot use up a member's allowance.
  if not hak.boleh_lagi('undang-supplier:pengirim:' || auth.uid(), 20, 3600) then
    return hak.jawaban_galat(429, 'Terlalu sering mengirim email portal. Tunggu sebentar lalu coba lagi.');
  end if;
  if not hak.boleh_lagi('undang-supplier:usaha:' || pid, 60, 3600) then
    return hak.jawaban_galat(429, 'Terlalu sering mengirim email portal. Tunggu sebentar lalu coba lagi.');
  end if;
  v_email := supplier->>'email';
  if exists (select 1 from auth.users u
             where lower(btrim(u.email)) = v_email and u.email_confirmed_at is not null) then
    jenis := 'pemberitahuan';
    kirim := jsonb_build_object('jalur', '/auth/v1/otp',
      'isi', jsonb_build_object('email', v_email, 'create_user', false));
  else
    jenis := 'undangan';
    kirim := jsonb_build_object('jalur', '/auth/v1/invite',
      'isi', jsonb_build_object('email', v_email, 'data', jsonb_build_object(
        'peran', 'supplier', 'portal_supplier', true, 'nama', supplier->>'nama')));
  end if;
  return jsonb_build_object(
    'status', 200,
    'isi', jsonb_build_object('jenis', jenis, 'email', v_email),
    'kirim', kirim,
    'gagal', jsonb_build_object(
      'sering', hak.jawaban_galat(429,
        'Email portal ke ' || v_email || ' baru saja dikirim. Tunggu sebentar lalu coba lagi.'),
      'kirim', hak.jawaban_galat(502, 'Email portal gagal dikirim. Coba lagi nanti.')));
end
$$;

revoke execute on function hak.boleh_lagi, hak.jawaban_galat, hak.isi_permintaan, hak.teks_isi
  from public, anon, authenticated;
revoke execute on function public.fungsi_login_qr, public.fungsi_undang_supplier from public, anon, authenticated;
grant execute on function public.fungsi_login_qr to service_role;
-- Anyone may call it: it refuses callers that are not signed in with its own answer.
grant execute on function public.fungsi_undang_supplier to anon, authenticated;

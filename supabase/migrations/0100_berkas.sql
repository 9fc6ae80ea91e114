-- File buckets. lampiran holds record photos under "<company id>/<attachment id>.jpg": the
-- company's members read, add, replace and remove them. pendaftaran holds the photos of public
-- supplier registrations; it stays closed until the registration forms grant uploads.

insert into storage.buckets (id, name, public, file_size_limit, allowed_mime_types) values
  ('lampiran', 'lampiran', false, 2097152, array['image/jpeg']),
  ('pendaftaran', 'pendaftaran', false, 2097152, array['image/jpeg'])
on conflict (id) do nothing;

-- A member of the company named by the object's single folder. The folder is checked to be a
-- UUID before the cast, so a stray name is refused rather than failing the statement.
create or replace function hak.anggota_berkas(name text) returns boolean
language sql stable security definer set search_path = '' as $$
  select case
    when array_length(storage.foldername(name), 1) = 1
     and (storage.foldername(name))[1] ~ '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    then hak.anggota_dari(((storage.foldername(name))[1])::uuid)
    else false
  end
$$;
revoke execute on function hak.anggota_berkas from public;
grant execute on function hak.anggota_berkas to authenticated;

drop policy if exists lampiran_baca on storage.objects;

create policy lampiran_baca on storage.objects for select to authenticated
  using (bucket_id = 'lampiran' and hak.anggota_berkas(name));
drop policy if exists lampiran_tambah on storage.objects;
create policy lampiran_tambah on storage.objects for insert to authenticated
  with check (bucket_id = 'lampiran' and hak.anggota_berkas(name));
drop policy if exists lampiran_ganti on storage.objects;
create policy lampiran_ganti on storage.objects for update to authenticated
  using (bucket_id = 'lampiran' and hak.anggota_berkas(name))
  with check (bucket_id = 'lampiran' and hak.anggota_berkas(name));
drop policy if exists lampiran_hapus on storage.objects;
create policy lampiran_hapus on storage.objects for delete to authenticated
  using (bucket_id = 'lampiran' and hak.anggota_berkas(name));

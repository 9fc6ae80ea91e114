-- The highest note number in use for a period ("RB-P-2611"): the number after "<period>-" in the
-- transaction's transaksi.noNota, over every live transaction of the company (stock corrections
-- left out), 0 when there is none. Any member may ask, so staff who see only their own
-- transactions still number after the rest of the team. The prefix is matched literally.
create or replace function public.nomor_nota_terakhir(pid uuid, p_periode text) returns bigint
language plpgsql stable security definer set search_path = '' as $$
declare
  awalan text := p_periode || '-';
  terbesar bigint;
begin
  if auth.uid() is null or not hak.anggota_dari(pid) then
    raise exception 'Bukan anggota perusahaan ini.' using errcode = '42501';
  end if;
  if coalesce(p_periode, '') = '' or char_length(p_periode) > 40 then
    raise exception 'Periode nomor nota tidak valid: %', coalesce(p_periode, 'null') using errcode = '22023',
      hint = 'Contoh: RB-P-2611.';
  end if;

  select max(substr(nota, char_length(awalan) + 1)::bigint) into terbesar
  from (
    select btrim(r.data -> 'transaksi' ->> 'noNota') as nota
    from public.rekap r
    where r.perusahaan_id = pid and r.dihapus is null
      and coalesce(r.data ->> 'status', '') <> 'koreksi'
  ) n
  where left(nota, char_length(awalan)) = awalan
    and substr(nota, char_length(awalan) + 1) ~ '^[0-9]{1,18}$';
  return coalesce(terbesar, 0);
end
$$;

revoke execute on function public.nomor_nota_terakhir from public, anon;
grant execute on function public.nomor_nota_terakhir to authenticated;

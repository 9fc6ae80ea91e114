-- Test fixture: every version of a transaction row as the backend applied it, in commit order, so the
-- reliability test can tell an older write landing after a newer one.
create table public.uji_catatan_rekap (
  urut bigserial primary key,
  id text not null,
  versi integer,
  dihapus boolean not null
);

create function public.uji_catat_rekap() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  insert into public.uji_catatan_rekap (id, versi, dihapus)
  values (new.id, (new.data ->> 'versi')::integer, new.dihapus is not null);
  return new;
end
$$;

create trigger uji_catat_rekap after insert or update on public.rekap
  for each row execute function public.uji_catat_rekap();

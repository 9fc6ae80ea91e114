-- Row triggers fire in name order. The key guard (jaga_baris) must run before the creator and
-- branch trigger, so that moving a row to another company is refused as such and not as a move
-- between branches.
do $$
declare
  t text;
begin
  foreach t in array array['rekap', 'kas', 'utang', 'upah', 'produksi', 'gaji'] loop
    execute format('alter trigger isi_pembuat on public.%I rename to pembuat', t);
  end loop;
end
$$;

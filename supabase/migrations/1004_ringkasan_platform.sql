-- The platform console's figures across all companies, for listed operators only. Counts, company
-- names and times and nothing else: no member's e-mail or name, no amount of any company's books.
-- A company's last change is the latest of its creation and every save or delete of its records
-- (soft-deleted rows count as changed when they were deleted; they are never counted as records).
create or replace function public.ringkasan_platform() returns jsonb
language plpgsql stable security definer set search_path = '' as $$
begin
  if not public.saya_admin_platform() then
    raise exception 'Hanya admin platform yang bisa melihat ringkasan platform.' using errcode = '42501';
  end if;
  return jsonb_build_object(
    'perusahaan', (select count(*) from public.perusahaan),
    'anggota', (select count(*) from public.anggota),
    'akun', (select count(*) from auth.users),
    'daftar', coalesce((
      select jsonb_agg(jsonb_build_object(
          'nama', p.nama,
          'anggota', coalesce(a.jumlah, 0),
          'cabang', coalesce(c.jumlah, 0),
          'transaksi', coalesce(r.hidup, 0),
          'transaksi_30_hari', coalesce(r.baru, 0),
          'diubah', greatest(p.dibuat, u.terakhir)
        ) order by greatest(p.dibuat, u.terakhir) desc, p.nama, p.id)
      from public.perusahaan p
      left join (select perusahaan_id, count(*) as jumlah from public.anggota group by 1) a on a.perusahaan_id = p.id
      left join (select perusahaan_id, count(*) as jumlah from public.cabang group by 1) c on c.perusahaan_id = p.id
      left join (
        select perusahaan_id,
               count(*) as hidup,
               count(*) filter (where tanggal > now() - interval '30 days') as baru
        from public.rekap where dihapus is null group by 1
      ) r on r.perusahaan_id = p.id
      left join (
        select perusahaan_id, max(greatest(diubah, dihapus)) as terakhir
        from (
          select perusahaan_id, diubah, dihapus from public.jenis_kayu
          union all select perusahaan_id, diubah, dihapus from public.master
          union all select perusahaan_id, diubah, dihapus from public.rekap
          union all select perusahaan_id, diubah, dihapus from public.kas
          union all select perusahaan_id, diubah, dihapus from public.utang
          union all select perusahaan_id, diubah, dihapus from public.upah
          union all select perusahaan_id, diubah, dihapus from public.produksi
          union all select perusahaan_id, diubah, dihapus from public.gaji
        ) semua group by 1
      ) u on u.perusahaan_id = p.id
    ), '[]'::jsonb)
  );
end
$$;
revoke execute on function public.ringkasan_platform() from public, anon;
grant execute on function public.ringkasan_platform() to authenticated;

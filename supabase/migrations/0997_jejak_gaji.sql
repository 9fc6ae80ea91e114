-- Salary records are confidential to the gaji right, and their log entries tell which employee's salary
-- was set or paid and by whom. A branch head therefore reads them only when granted gaji, as with the
-- records themselves and their notifications; every other entry stays open to the owner and branch heads.

drop policy if exists jejak_baca on public.jejak;
create policy jejak_baca on public.jejak for select to authenticated
  using ((hak.pemilik_dari(perusahaan_id) or hak.kepala_dari(perusahaan_id))
         and (tabel <> 'gaji' or hak.punya_akses(perusahaan_id, 'gaji')));

-- A delete is announced with the row's key only, unless the table logs its whole old row. Branches and
-- notifications are keyed by id alone, so their deletes carried neither the company nor the recipient:
-- no subscription filter on those matched, and no read right could be checked, so nobody heard of them
-- and other devices kept showing a deleted branch or notification. Both tables log the whole old row.

alter table public.cabang replica identity full;
alter table public.notifikasi replica identity full;

-- Operators of the hosted service, who get the platform console instead of the no-company screen.
-- Only the operator adds rows (service role); clients can neither read nor write the list, and ask
-- only about themselves.
create table if not exists public.admin_platform (
  user_id uuid primary key references auth.users (id) on delete cascade,
  dibuat timestamptz not null default now()
);
alter table public.admin_platform enable row level security;
revoke all on public.admin_platform from anon, authenticated;
grant select, insert, delete on public.admin_platform to service_role;

create or replace function public.saya_admin_platform() returns boolean
language sql stable security definer set search_path = '' as $$
  select auth.uid() is not null
     and exists (select 1 from public.admin_platform a where a.user_id = auth.uid())
$$;
revoke execute on function public.saya_admin_platform() from public, anon;
grant execute on function public.saya_admin_platform() to authenticated;

-- Realtime: which subscribers may see a changed row. The backend reads changes from the
-- supabase_realtime publication by logical decoding and asks this function once per change, with
-- the claims of every subscriber whose subscription matches. Each subscriber's SELECT rights are
-- evaluated on the row image of the change itself (not on whatever the table holds by then): the
-- table's row-level policies for the subscriber's role, run under the subscriber's claims, and the
-- column privileges of that role. Runs as the calling login role, which switches to each
-- subscriber's API role in turn.

grant usage on schema realtime to authenticator;

create or replace function realtime.check_change(rel regclass, rec jsonb, old jsonb, subs jsonb)
returns jsonb
language plpgsql volatile
set search_path = ''
as $$
declare
  relname text;
  rls boolean;
  cols text;
  image jsonb := coalesce(rec, old);
  typed jsonb;
  typed_old jsonb;
  columns jsonb;
  role_query jsonb := '{}';   -- role -> query text, or null when the role sees nothing
  role_hidden jsonb := '{}';  -- role -> columns the role may not select
  s record;
  q text;
  ok boolean;
  visible jsonb := '[]';
  permissive text;
  restrictive text;
  hidden text[];
  bypass boolean;
begin
  select c.relname, c.relrowsecurity into relname, rls from pg_catalog.pg_class c where c.oid = rel;
  select string_agg(format('(($1->>%L)::%s) as %I', a.attname,
                           pg_catalog.format_type(a.atttypid, a.atttypmod), a.attname), ', '
                    order by a.attnum),
         jsonb_agg(jsonb_build_object('name', a.attname, 'type', t.typname) order by a.attnum)
    into cols, columns
    from pg_catalog.pg_attribute a join pg_catalog.pg_type t on t.oid = a.atttypid
   where a.attrelid = rel and a.attnum > 0 and not a.attisdropped;

  -- Values arrive as text; the row image gives them their column types, and only the columns
  -- the change carried are kept (an unchanged large value is not sent again by the decoder).
  if rec is not null then
    execute format('select to_jsonb(r) from (select %s) as r', cols) using rec into typed;
    select coalesce(jsonb_object_agg(k, v), '{}') into typed
      from jsonb_each(typed) e(k, v) where rec ? k;
  end if;
  if old is not null then
    execute format('select to_jsonb(r) from (select %s) as r', cols) using old into typed_old;
    select coalesce(jsonb_object_agg(k, v), '{}') into typed_old
      from jsonb_each(typed_old) e(k, v) where old ? k;
  end if;

  for s in
    select (e.ordinality - 1)::int as i, e.value ->> 'role' as r, e.value -> 'claims' as c
      from jsonb_array_elements(subs) with ordinality e
  loop
    if not role_query ? s.r then
      select coalesce(array_agg(a.attname::text order by a.attnum), '{}') into hidden
        from pg_catalog.pg_attribute a
       where a.attrelid = rel and a.attnum > 0 and not a.attisdropped
         and not pg_catalog.has_column_privilege(s.r, rel, a.attnum, 'SELECT');
      select r.rolbypassrls into bypass from pg_catalog.pg_roles r where r.rolname = s.r;
      if coalesce(array_length(hidden, 1), 0) =
         (select count(*) from pg_catalog.pg_attribute a
           where a.attrelid = rel and a.attnum > 0 and not a.attisdropped) then
        q := null;
      elsif not rls or bypass then
        q := 'select true';
      else
        select string_agg('(' || pg_catalog.pg_get_expr(p.polqual, p.polrelid) || ')', ' or ')
                 filter (where p.polpermissive and p.polqual is not null),
               string_agg('(' || pg_catalog.pg_get_expr(p.polqual, p.polrelid) || ')', ' and ')
                 filter (where not p.polpermissive and p.polqual is not null)
          into permissive, restrictive
          from pg_catalog.pg_policy p
         where p.polrelid = rel and p.polcmd in ('r', '*')
           and (p.polroles = '{0}'
                or exists (select 1 from unnest(p.polroles) pr
                            where pg_catalog.pg_has_role(s.r, pr, 'MEMBER')));
        if permissive is null then
          q := null;  -- no policy grants reading: row-level security denies by default
        else
          q := format('select coalesce((%s) and (%s), false) from (select %s) as %I',
                      permissive, coalesce(restrictive, 'true'), cols, relname);
        end if;
      end if;
      role_query := role_query || jsonb_build_object(s.r, q);
      role_hidden := role_hidden || jsonb_build_object(s.r, to_jsonb(hidden));
    end if;

    q := role_query ->> s.r;
    continue when q is null;
    ok := false;
    begin
      perform pg_catalog.set_config('role', s.r, true);
      perform pg_catalog.set_config('request.jwt.claims', s.c::text, true);
      perform pg_catalog.set_config('request.jwt.claim.sub', coalesce(s.c ->> 'sub', ''), true);
      perform pg_catalog.set_config('request.jwt.claim.role', s.r, true);
      execute q using image into ok;
    exception when others then
      ok := false;  -- a policy that fails for this subscriber shows nothing
    end;
    perform pg_catalog.set_config('role', 'none', true);
    if ok then
      visible := visible || jsonb_build_object('i', s.i, 'hidden', role_hidden -> s.r);
    end if;
  end loop;

  return jsonb_build_object('record', typed, 'old_record', typed_old, 'columns', columns,
                            'visible', visible);
end
$$;

revoke execute on function realtime.check_change from public;
grant execute on function realtime.check_change to authenticator;

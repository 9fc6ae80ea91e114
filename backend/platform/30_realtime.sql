-- Realtime: which subscribers may see a changed row. The backend reads changes from the
-- supabase_realtime publication by logical decoding and asks this function once per change, with
-- the claims of every subscriber whose subscription matches. Each subscriber's SELECT rights are
-- evaluated on the row image of the change itself (not on whatever the table holds by then): the
-- table's row-level policies for the subscriber's role, run under the subscriber's claims, and the
-- column privileges of that role. Runs as the calling login role, which switches to each
-- subscriber's API role in turn; the subscribers of one role are checked together.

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
  g record;
  q text;
  qual text;
  n int;
  seen int[];  -- the subscribers of one role that may see the row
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

  for g in
    select e.value ->> 'role' as r,
           array_agg((e.ordinality - 1)::int order by e.ordinality) as idx,
           array_agg((e.value -> 'claims')::text order by e.ordinality) as claims,
           array_agg(coalesce(e.value -> 'claims' ->> 'sub', '') order by e.ordinality) as subs
      from jsonb_array_elements(subs) with ordinality e
     group by e.value ->> 'role'
  loop
    select coalesce(array_agg(a.attname::text order by a.attnum), '{}') into hidden
      from pg_catalog.pg_attribute a
     where a.attrelid = rel and a.attnum > 0 and not a.attisdropped
       and not pg_catalog.has_column_privilege(g.r, rel, a.attnum, 'SELECT');
    select r.rolbypassrls into bypass from pg_catalog.pg_roles r where r.rolname = g.r;
    continue when coalesce(array_length(hidden, 1), 0) =
      (select count(*) from pg_catalog.pg_attribute a
        where a.attrelid = rel and a.attnum > 0 and not a.attisdropped);
    if not rls or bypass then
      seen := g.idx;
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
                          where pg_catalog.pg_has_role(g.r, pr, 'MEMBER')));
      -- No policy grants reading: row-level security denies by default.
      continue when permissive is null;
      qual := format('coalesce((%s) and (%s), false)', permissive, coalesce(restrictive, 'true'));
      seen := null;
      perform pg_catalog.set_config('role', g.r, true);
      perform pg_catalog.set_config('request.jwt.claim.role', g.r, true);
      -- All subscribers of the role in one statement: each candidate row first takes on its
      -- subscriber's claims, then the policies are evaluated for it. A subquery in a policy
      -- would be evaluated once for all of them, so such policies are checked one by one.
      if qual !~* '\mselect\M' then
        begin
          execute format(
            'select coalesce(array_agg(_rt.i), ''{}'') from (select %s) as %I,'
            ' unnest($2::int[], $3::text[], $4::text[]) as _rt(i, claims, sub)'
            ' where case when pg_catalog.set_config(''request.jwt.claims'', _rt.claims, true) is null'
            ' or pg_catalog.set_config(''request.jwt.claim.sub'', _rt.sub, true) is null'
            ' then false else %s end',
            cols, relname, qual)
            using image, g.idx, g.claims, g.subs into seen;
        exception when others then
          seen := null;  -- some subscriber's check failed: find out whose, one by one
        end;
      end if;
      if seen is null then
        seen := '{}';
        q := format('select %s from (select %s) as %I', qual, cols, relname);
        for n in 1 .. array_length(g.idx, 1) loop
          ok := false;
          begin
            perform pg_catalog.set_config('request.jwt.claims', g.claims[n], true);
            perform pg_catalog.set_config('request.jwt.claim.sub', g.subs[n], true);
            execute q using image into ok;
          exception when others then
            ok := false;  -- a policy that fails for this subscriber shows nothing
          end;
          if ok then
            seen := seen || g.idx[n];
          end if;
        end loop;
      end if;
      perform pg_catalog.set_config('role', 'none', true);
    end if;
    select coalesce(visible || jsonb_agg(jsonb_build_object('i', i, 'hidden', to_jsonb(hidden))), visible)
      into visible from unnest(seen) as i;
  end loop;

  return jsonb_build_object('record', typed, 'old_record', typed_old, 'columns', columns,
                            'visible', visible);
end
$$;

revoke execute on function realtime.check_change from public;
grant execute on function realtime.check_change to authenticator;

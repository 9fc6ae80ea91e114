-- PKCE sign-in flows, which span two requests: the flow state a hosted project keeps, and the link
-- between a mailed token and its flow. Every statement is idempotent.

do $$
begin
  create type auth.code_challenge_method as enum ('s256', 'plain');
exception
  when duplicate_object then null;
end
$$;

-- One row per mailed PKCE link: the client's challenge, and the code the link hands out. Only a
-- hash of that code is kept in auth_code.
create table if not exists auth.flow_state (
  id uuid primary key default gen_random_uuid(),
  user_id uuid references auth.users (id) on delete cascade,
  auth_code text not null,
  code_challenge_method auth.code_challenge_method not null,
  code_challenge text not null,
  provider_type text not null,
  provider_access_token text,
  provider_refresh_token text,
  created_at timestamptz default now(),
  updated_at timestamptz default now(),
  authentication_method text not null,
  auth_code_issued_at timestamptz
);
create index if not exists idx_auth_code on auth.flow_state (auth_code);
create index if not exists idx_user_id_auth_method on auth.flow_state (user_id, authentication_method);
create index if not exists flow_state_created_at_idx on auth.flow_state (created_at desc);
comment on table auth.flow_state is 'stores metadata for pkce logins';

-- The mailed link that belongs to a flow, so a link is PKCE exactly when it was issued as one.
alter table auth.one_time_tokens
  add column if not exists flow_state_id uuid references auth.flow_state (id) on delete set null;

revoke all on auth.flow_state from anon, authenticated;

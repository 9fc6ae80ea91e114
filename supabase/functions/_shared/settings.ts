// What the functions need from the project they run in. A hosted project provides the first three
// to every function; the portal address is a secret set once per project.
export interface Settings {
  /** The project's base address (…/rest/v1 and …/auth/v1 live under it). */
  url: string;
  anonKey: string;
  serviceRoleKey: string;
  /** Where the supplier portal's mailed links lead: the app's public origin followed by "/supplier/". */
  portalUrl: string;
}

export function settingsFromEnv(get: (name: string) => string | undefined): Settings {
  const need = (name: string) => {
    const v = get(name);
    if (!v) throw new Error(`${name} is not set`);
    return v;
  };
  return {
    url: need("SUPABASE_URL").replace(/\/+$/, ""),
    anonKey: need("SUPABASE_ANON_KEY"),
    serviceRoleKey: need("SUPABASE_SERVICE_ROLE_KEY"),
    portalUrl: need("RIMBAWAN_PORTAL_URL"),
  };
}

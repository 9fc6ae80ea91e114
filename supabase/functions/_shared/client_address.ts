// The address login-qr's rate limits count under. Behind the project's gateway the connection comes
// from the gateway, which appends the client's address to X-Forwarded-For; entries before it are
// whatever the client sent, so only the last one is trusted.
export function clientAddress(req: Request, connection: string): string {
  const forwarded = req.headers.get("x-forwarded-for");
  const last = forwarded?.split(",").at(-1)?.trim();
  return last || connection;
}

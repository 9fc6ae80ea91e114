// login-qr on a hosted project; the logic is shared with the built-in backend through the database.
import { clientAddress } from "../_shared/client_address.ts";
import { loginQr } from "../_shared/login_qr.ts";
import { settingsFromEnv } from "../_shared/settings.ts";

const handler = loginQr(settingsFromEnv((name) => Deno.env.get(name)));

Deno.serve((req, info) => handler(req, clientAddress(req, info.remoteAddr.hostname)));

// undang-supplier on a hosted project; the logic is shared with the built-in backend through the database.
import { settingsFromEnv } from "../_shared/settings.ts";
import { undangSupplier } from "../_shared/undang_supplier.ts";

Deno.serve(undangSupplier(settingsFromEnv((name) => Deno.env.get(name))));

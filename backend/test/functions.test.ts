import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { FunctionsHttpError } from "@supabase/supabase-js";
import { startBackend, type Backend } from "./support/backend.ts";
import { clientFor } from "./support/minted_users.ts";

describe("server functions gateway", () => {
  let backend: Backend;
  before(async () => {
    backend = await startBackend();
  });
  after(async () => {
    await backend?.stop();
  });

  it("is wired: an unknown function is a 404 the client reports as an HTTP error", async () => {
    const { error } = await (await clientFor(backend, null)).functions.invoke("tidak-ada", { body: {} });
    assert.ok(error instanceof FunctionsHttpError);
    assert.equal((error.context as Response).status, 404);
    const res = await fetch(`${backend.url}/functions/v1/tidak-ada`, { method: "POST" });
    assert.equal(res.status, 404);
  });
});

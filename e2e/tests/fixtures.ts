import { test as base } from "@playwright/test";
import { startBackend, type Backend } from "../../backend/test/support/backend.ts";

// One backend per worker: starting PostgreSQL is the slow part, tests share it and create their own data.
export const test = base.extend<object, { backend: Backend }>({
  backend: [
    async ({}, use) => {
      const backend = await startBackend();
      await use(backend);
      await backend.stop();
    },
    { scope: "worker" },
  ],
});

export { expect } from "@playwright/test";

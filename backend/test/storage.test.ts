import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { randomUUID } from "node:crypto";
import { request } from "node:http";
import type { SupabaseClient } from "@supabase/supabase-js";
import { startBackend, type Backend } from "./support/backend.ts";
import { clientFor, mintCompany, mintUser, type MintedUser } from "./support/minted_users.ts";

const jpeg = (fill: number, size = 2048) => {
  const b = Buffer.alloc(size, fill);
  b[0] = 0xff;
  b[1] = 0xd8;
  return b;
};

describe("storage", () => {
  let backend: Backend;
  let anggotaA: MintedUser, anggotaB: MintedUser;
  let perusahaanA: string;
  let a: SupabaseClient, b: SupabaseClient, anon: SupabaseClient;

  before(async () => {
    backend = await startBackend();
    anggotaA = mintUser(backend, "a@contoh.id");
    anggotaB = mintUser(backend, "b@contoh.id");
    perusahaanA = mintCompany(backend, "Kayu A", [[anggotaA, "pemilik", null]]);
    mintCompany(backend, "Kayu B", [[anggotaB, "pemilik", null]]);
    [a, b, anon] = await Promise.all([clientFor(backend, anggotaA), clientFor(backend, anggotaB), clientFor(backend, null)]);
  });
  after(async () => {
    await backend?.stop();
  });

  const photo = () => `${perusahaanA}/${randomUUID()}.jpg`;
  const upload = (c: SupabaseClient, path: string, body: Buffer | Blob, upsert = true) =>
    c.storage.from("lampiran").upload(path, body, { contentType: "image/jpeg", upsert, cacheControl: "31536000" });

  it("stores, replaces and serves a member's photo, raw or as a form", async () => {
    for (const asForm of [false, true]) {
      const path = photo();
      const first = jpeg(1);
      const up = await upload(a, path, asForm ? new Blob([first], { type: "image/jpeg" }) : first);
      assert.equal(up.error, null);
      assert.equal(up.data?.path, path);
      assert.equal(up.data?.fullPath, `lampiran/${path}`);

      const got = await a.storage.from("lampiran").download(path);
      assert.equal(got.error, null);
      assert.deepEqual(Buffer.from(await got.data!.arrayBuffer()), first);
      assert.equal(got.data!.type, "image/jpeg");

      const twice = await upload(a, path, jpeg(2), false);
      assert.equal((twice.error as { statusCode?: string } | null)?.statusCode, "409");
      assert.equal((await upload(a, path, jpeg(3))).error, null);
      const replaced = await a.storage.from("lampiran").download(path);
      assert.deepEqual(Buffer.from(await replaced.data!.arrayBuffer()), jpeg(3));

      const body = (fill: number) => (asForm ? new Blob([jpeg(fill)], { type: "image/jpeg" }) : jpeg(fill));
      const updated = await a.storage.from("lampiran").update(path, body(4), { contentType: "image/jpeg" });
      assert.equal(updated.error, null);
      const again = await a.storage.from("lampiran").download(path);
      assert.deepEqual(Buffer.from(await again.data!.arrayBuffer()), jpeg(4));
      // Only an existing file is updated.
      const missing = await a.storage.from("lampiran").update(photo(), body(5), { contentType: "image/jpeg" });
      assert.equal((missing.error as { statusCode?: string } | null)?.statusCode, "404");
    }
  });

  it("keeps a company's files from other companies and from anonymous callers", async () => {
    const path = photo();
    assert.equal((await upload(a, path, jpeg(4))).error, null);

    const read = await b.storage.from("lampiran").download(path);
    assert.ok(read.error);
    assert.equal(await b.storage.from("lampiran").exists(path).then((r) => r.data), false);
    const signed = await b.storage.from("lampiran").createSignedUrl(path, 60);
    assert.ok(signed.error);
    const overwrite = await upload(b, path, jpeg(5));
    assert.equal((overwrite.error as { statusCode?: string } | null)?.statusCode, "403");
    const updated = await b.storage.from("lampiran").update(path, jpeg(5), { contentType: "image/jpeg" });
    assert.equal((updated.error as { statusCode?: string } | null)?.statusCode, "404");
    const removed = await b.storage.from("lampiran").remove([path]);
    assert.deepEqual(removed.data, []);
    assert.equal((await anon.storage.from("lampiran").download(path)).data, null);
    const anonUpload = await upload(anon, `${perusahaanA}/${randomUUID()}.jpg`, jpeg(6));
    assert.equal((anonUpload.error as { statusCode?: string } | null)?.statusCode, "403");
    // The public address is refused for a private bucket.
    const pub = await fetch(a.storage.from("lampiran").getPublicUrl(path).data.publicUrl);
    assert.equal(pub.status, 400);

    const still = await a.storage.from("lampiran").download(path);
    assert.deepEqual(Buffer.from(await still.data!.arrayBuffer()), jpeg(4));
  });

  it("refuses files over the bucket's limit or of another type, and the closed bucket", async () => {
    const big = await upload(a, photo(), jpeg(7, 2_200_000));
    assert.equal((big.error as { statusCode?: string } | null)?.statusCode, "413");
    const png = await a.storage.from("lampiran").upload(photo(), jpeg(8), { contentType: "image/png" });
    assert.equal((png.error as { statusCode?: string } | null)?.statusCode, "415");
    const closed = await a.storage.from("pendaftaran").upload(`${perusahaanA}/kode/${randomUUID()}.jpg`, jpeg(9), {
      contentType: "image/jpeg",
    });
    assert.equal((closed.error as { statusCode?: string } | null)?.statusCode, "403");
    const missing = await a.storage.from("tidak-ada").upload(photo(), jpeg(9), { contentType: "image/jpeg" });
    assert.match(missing.error?.message ?? "", /Bucket not found/);
  });

  it("serves a signed URL for exactly its object and nothing else", async () => {
    const path = photo();
    const other = photo();
    assert.equal((await upload(a, path, jpeg(10))).error, null);
    assert.equal((await upload(a, other, jpeg(11))).error, null);
    const { data, error } = await a.storage.from("lampiran").createSignedUrl(path, 60);
    assert.equal(error, null);
    const ok = await fetch(data!.signedUrl);
    assert.equal(ok.status, 200);
    assert.deepEqual(Buffer.from(await ok.arrayBuffer()), jpeg(10));

    const token = new URL(data!.signedUrl).searchParams.get("token")!;
    const base = `${backend.url}/storage/v1/object/sign/lampiran`;
    for (const [url, why] of [
      [`${base}/${other}?token=${token}`, "another object"],
      [`${base}/${path}?token=${token.slice(0, -3)}abc`, "a forged signature"],
      [`${base}/${path}?token=${backend.anonKey}`, "an API key"],
      [`${base}/${path}`, "no token"],
    ]) {
      assert.equal((await fetch(url)).status, 400, why);
    }
    const many = await a.storage.from("lampiran").createSignedUrls([path, `${perusahaanA}/hilang.jpg`], 60);
    assert.deepEqual(many.data?.map((m) => m.error === null), [true, false]);
    // An expiry that is no number of seconds a grant can have is refused, however it is written.
    for (const lama of [0, -5, 0.5, 1e300, 2 ** 64, 10 * 365 * 24 * 3600 + 1]) {
      const { error } = await a.storage.from("lampiran").createSignedUrl(path, lama);
      assert.equal((error as { statusCode?: string } | null)?.statusCode, "400", String(lama));
    }
  });

  it("refuses path tricks before anything is stored", async () => {
    const headers = { apikey: backend.anonKey, authorization: `Bearer ${anggotaA.token}`, "content-type": "image/jpeg" };
    // node:http sends the path as written; fetch would normalise dot segments away first.
    const post = (path: string) =>
      new Promise<{ status: number; body: { code?: string } }>((resolve, reject) => {
        const url = new URL(backend.url);
        const req = request({ host: url.hostname, port: url.port, method: "POST", path, headers }, (res) => {
          let text = "";
          res.on("data", (c) => (text += c));
          res.on("end", () => resolve({ status: res.statusCode!, body: JSON.parse(text) }));
        });
        req.on("error", reject);
        req.end(jpeg(12));
      });
    const tricks = [
      `${perusahaanA}/../../keys.json`,
      `${perusahaanA}/..%2F..%2Fkeys.json`,
      `${perusahaanA}/%2e%2e/x.jpg`,
      `${perusahaanA}/./x.jpg`,
      `${perusahaanA}//x.jpg`,
      `${perusahaanA}/x%00.jpg`,
      `${perusahaanA}/x%5C..%5Cy.jpg`,
      `${perusahaanA}/${"a".repeat(256)}.jpg`,
      `${perusahaanA}/${"a/".repeat(520)}x.jpg`,
    ];
    for (const trick of tricks) {
      const res = await post(`/storage/v1/object/lampiran/${trick}`);
      assert.equal(res.status, 400, trick);
      assert.equal(res.body.code, "InvalidKey", trick);
    }
  });

  it("removes a member's photos by name and skips the rest", async () => {
    const path = photo();
    assert.equal((await upload(a, path, jpeg(13))).error, null);
    const { data, error } = await a.storage.from("lampiran").remove([path, `${perusahaanA}/hilang.jpg`]);
    assert.equal(error, null);
    assert.deepEqual(data?.map((o) => o.name), [path]);
    const gone = await a.storage.from("lampiran").download(path);
    assert.equal((gone.error as { statusCode?: string } | null)?.statusCode, "404");
  });
});

import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { createClient, type RealtimeChannel, type SupabaseClient } from "@supabase/supabase-js";
import WebSocket from "ws";
import { startBackend, type Backend } from "./support/backend.ts";
import { clientFor, mintCompany, mintUser, sql, type MintedUser } from "./support/minted_users.ts";

type Change = { eventType: string; table: string; new: Record<string, unknown>; old: Record<string, unknown> };

function subscribed(channel: RealtimeChannel): Promise<string> {
  return new Promise((resolve) => {
    channel.subscribe((status) => {
      if (status !== "CLOSED") resolve(status);
    });
  });
}

/** Collects what arrives and waits for a matching item. */
class Inbox<T> {
  items: T[] = [];
  private waiters: (() => void)[] = [];
  push = (item: T) => {
    this.items.push(item);
    for (const w of this.waiters.splice(0)) w();
  };
  async waitFor(match: (item: T) => boolean, what: string, ms = 5000): Promise<T> {
    const deadline = Date.now() + ms;
    for (;;) {
      const found = this.items.find(match);
      if (found) return found;
      const left = deadline - Date.now();
      if (left <= 0) throw new Error(`timed out waiting for ${what}; got ${JSON.stringify(this.items)}`);
      await new Promise<void>((resolve) => {
        const t = setTimeout(resolve, left);
        this.waiters.push(() => {
          clearTimeout(t);
          resolve();
        });
      });
    }
  }
}

const hex32 = () => crypto.randomUUID().replaceAll("-", "");

describe("realtime", () => {
  let backend: Backend;
  let pemilikA: MintedUser, petugasA: MintedUser, pemilikB: MintedUser;
  let perusahaanA: string, perusahaanB: string;
  const clients: SupabaseClient[] = [];
  const client = async (user: MintedUser | null, vsn: "1.0.0" | "2.0.0" = "2.0.0") => {
    const c = await clientFor(backend, user, vsn);
    clients.push(c);
    return c;
  };

  before(async () => {
    backend = await startBackend();
    pemilikA = mintUser(backend, "pemilik-a@contoh.id");
    petugasA = mintUser(backend, "petugas-a@contoh.id");
    pemilikB = mintUser(backend, "pemilik-b@contoh.id");
    perusahaanA = mintCompany(backend, "Kayu A", [[pemilikA, "pemilik", null], [petugasA, "petugas", ["kas"]]]);
    perusahaanB = mintCompany(backend, "Kayu B", [[pemilikB, "pemilik", null]]);
  });
  after(async () => {
    for (const c of clients) await c.removeAllChannels();
    await backend?.stop();
  });

  for (const vsn of ["1.0.0", "2.0.0"] as const) {
    it(`delivers a company's changes only to those who may read them (vsn ${vsn})`, async () => {
      const owner = new Inbox<Change>();
      const staff = new Inbox<Change>();
      const outsider = new Inbox<Change>();
      const filter = `perusahaan_id=eq.${perusahaanA}`;
      const own = (await client(pemilikA, vsn)).channel(`web-data-${perusahaanA}-${vsn}`);
      for (const table of ["kas", "gaji", "terhapus"]) {
        own.on("postgres_changes", { event: "*", schema: "public", table, filter }, owner.push);
      }
      // Staff without the gaji right subscribe to salaries with the right filter: a filter is
      // not a permission.
      const staffChannel = (await client(petugasA, vsn)).channel(`staf-${vsn}`)
        .on("postgres_changes", { event: "*", schema: "public", table: "gaji", filter }, staff.push)
        .on("postgres_changes", { event: "INSERT", schema: "public", table: "kas", filter }, staff.push);
      // Another company's owner asks for A's rows, and for everything.
      const spy = (await client(pemilikB, vsn)).channel(`mata-${vsn}`)
        .on("postgres_changes", { event: "*", schema: "public", table: "kas", filter }, outsider.push)
        .on("postgres_changes", { event: "*", schema: "public", table: "*" }, outsider.push);
      assert.deepEqual(
        await Promise.all([subscribed(own), subscribed(staffChannel), subscribed(spy)]),
        ["SUBSCRIBED", "SUBSCRIBED", "SUBSCRIBED"],
      );

      const id = `kas-${vsn}`;
      sql(backend, `
        insert into public.kas (perusahaan_id, id, tanggal, data, diubah)
          values ('${perusahaanA}', '${id}', now(), '{"jumlah": 1500, "catatan": "solar"}', now());
        update public.kas set data = '{"jumlah": 2000}' where perusahaan_id = '${perusahaanA}' and id = '${id}';
        insert into public.gaji (perusahaan_id, id, tanggal, data, diubah)
          values ('${perusahaanA}', 'gaji-${vsn}', now(), '{"jumlah": 9}', now());
        delete from public.kas where perusahaan_id = '${perusahaanA}' and id = '${id}';
        insert into public.kas (perusahaan_id, id, tanggal, data, diubah)
          values ('${perusahaanB}', 'penanda-${vsn}', now(), '{}', now());`);

      const inserted = await owner.waitFor((c) => c.eventType === "INSERT" && c.table === "kas", "kas insert");
      assert.equal(inserted.new.id, id);
      assert.deepEqual(inserted.new.data, { jumlah: 1500, catatan: "solar" });
      assert.deepEqual(inserted.old, {});
      const updated = await owner.waitFor((c) => c.eventType === "UPDATE", "kas update");
      assert.deepEqual(updated.new.data, { jumlah: 2000 });
      assert.deepEqual(updated.old, { perusahaan_id: perusahaanA, id });
      await owner.waitFor((c) => c.eventType === "INSERT" && c.table === "gaji", "gaji insert");
      const deleted = await owner.waitFor((c) => c.eventType === "DELETE", "kas delete");
      assert.deepEqual(deleted.old, { perusahaan_id: perusahaanA, id });
      assert.deepEqual(deleted.new, {});

      // Each connection gets its events in commit order, so once a later event is in, an earlier
      // one that was sent would be too.
      await staff.waitFor((c) => c.table === "kas", "staff kas insert");
      await outsider.waitFor((c) => c.new.id === `penanda-${vsn}`, "B's own row");
      assert.deepEqual(staff.items.map((c) => `${c.table} ${c.eventType}`), ["kas INSERT"]);
      // B's owner also hears of the notifications B's own row raised for them; nothing of A's arrives.
      assert.ok(outsider.items.every((c) => (c.new.perusahaan_id ?? c.old.perusahaan_id) === perusahaanB));
      assert.deepEqual(
        outsider.items.filter((c) => c.table === "kas").map((c) => c.new.id ?? c.old.id),
        [`penanda-${vsn}`],
      );
      assert.equal(owner.items.length, 4);
    });
  }

  it("checks every subscriber against the row's read policies under their own claims", () => {
    // One table per kind of policy; each case lists which of the subscribers may see the row.
    const [u1, u2, u3] = [crypto.randomUUID(), crypto.randomUUID(), crypto.randomUUID()];
    const cases: [string, string, number[]][] = [
      ["uji_rt_milik", "pemilik = auth.uid()", [0]],
      // A subquery that depends on the caller, not on the row.
      ["uji_rt_izin", `exists (select 1 from public.uji_rt_boleh b where b.user_id = auth.uid())`, [1, 2]],
      // Fails for a subscriber whose claim is not a number: only that one is left out.
      ["uji_rt_lantai", "(auth.jwt() ->> 'lantai')::int > 0", [0, 2]],
    ];
    sql(backend, `create table public.uji_rt_boleh (user_id uuid primary key);
      insert into public.uji_rt_boleh values ('${u2}'), ('${u3}');
      grant select on public.uji_rt_boleh to authenticated;`);
    const subs = JSON.stringify([[u1, "1"], [u2, "x"], [u3, "2"]].map(([sub, lantai]) =>
      ({ role: "authenticated", claims: { sub, role: "authenticated", lantai } })));
    for (const [table, policy, visible] of cases) {
      sql(backend, `create table public.${table} (id int primary key, pemilik uuid);
        alter table public.${table} enable row level security;
        grant select on public.${table} to authenticated;
        create policy baca on public.${table} for select to authenticated using (${policy});`);
      const result = JSON.parse(sql(backend, `select realtime.check_change('public.${table}'::regclass,
        '{"id": "1", "pemilik": "${u1}"}', null, '${subs}')`));
      assert.deepEqual(result.visible.map((v: { i: number }) => v.i).sort(), visible, table);
    }
  });

  it("answers a join with its subscription ids in order and refuses bad filters", async () => {
    const c = await client(pemilikA);
    const ok = c.channel("urutan")
      .on("postgres_changes", { event: "INSERT", schema: "public", table: "kas" }, () => {})
      .on("postgres_changes", { event: "DELETE", schema: "public", table: "utang", filter: "id=eq.x" }, () => {});
    assert.equal(await subscribed(ok), "SUBSCRIBED");
    const bad = c.channel("salah")
      .on("postgres_changes", { event: "*", schema: "public", table: "kas", filter: "perusahaan_id=like" }, () => {});
    assert.equal(await subscribed(bad), "CHANNEL_ERROR");
    await c.removeAllChannels();
  });

  it("lets anonymous callers use camera channels and nothing else", async () => {
    const anon = await client(null);
    const cases: [string, (ch: RealtimeChannel) => RealtimeChannel, string][] = [
      [`kamera-${hex32()}`, (ch) => ch, "SUBSCRIBED"],
      [`web-data-${perusahaanA}`, (ch) => ch, "CHANNEL_ERROR"],
      [`kamera-${hex32().slice(1)}`, (ch) => ch, "CHANNEL_ERROR"],
      [`kamera-${hex32().toUpperCase()}`, (ch) => ch, "CHANNEL_ERROR"],
      [
        `kamera-${hex32()}`,
        (ch) => ch.on("postgres_changes", { event: "*", schema: "public", table: "kas" }, () => {}),
        "CHANNEL_ERROR",
      ],
    ];
    for (const [name, setup, expected] of cases) {
      const channel = setup(anon.channel(name));
      assert.equal(await subscribed(channel), expected, name);
      await anon.removeChannel(channel);
    }
  });

  for (const vsn of ["1.0.0", "2.0.0"] as const) {
    it(`relays broadcasts with acknowledgement between a phone and a desktop (vsn ${vsn})`, async () => {
      const name = `kamera-${hex32()}`;
      const config = { config: { broadcast: { self: false, ack: true } } };
      const phone = (await client(null, vsn)).channel(name, config);
      const desktop = (await client(pemilikA, vsn)).channel(name, config);
      const atDesktop = new Inbox<Record<string, unknown>>();
      const atPhone = new Inbox<Record<string, unknown>>();
      desktop.on("broadcast", { event: "sinyal" }, (m) => atDesktop.push(m.payload));
      phone.on("broadcast", { event: "sinyal" }, (m) => atPhone.push(m.payload));
      assert.deepEqual(await Promise.all([subscribed(phone), subscribed(desktop)]), ["SUBSCRIBED", "SUBSCRIBED"]);

      const chunk = "A".repeat(65_536);
      assert.equal(await phone.send({ type: "broadcast", event: "sinyal", payload: { t: "halo", dari: "1a2b" } }), "ok");
      assert.equal(await phone.send({ type: "broadcast", event: "sinyal", payload: { t: "data", d: chunk } }), "ok");
      assert.equal(await desktop.send({ type: "broadcast", event: "sinyal", payload: { t: "siap", untuk: "1a2b" } }), "ok");
      await atDesktop.waitFor((p) => p.t === "data", "relayed chunk");
      assert.deepEqual(atDesktop.items, [{ t: "halo", dari: "1a2b" }, { t: "data", d: chunk }]);
      await atPhone.waitFor((p) => p.t === "siap", "answer");
      assert.deepEqual(atPhone.items, [{ t: "siap", untuk: "1a2b" }]);
    });
  }

  it("delivers broadcasts sent without a socket, to camera channels only for anonymous callers", async () => {
    const name = `kamera-${hex32()}`;
    const desktop = (await client(pemilikA)).channel(name);
    const atDesktop = new Inbox<Record<string, unknown>>();
    desktop.on("broadcast", { event: "sinyal" }, (m) => atDesktop.push(m.payload));
    assert.equal(await subscribed(desktop), "SUBSCRIBED");

    const phone = (await client(null)).channel(name);
    assert.deepEqual(await phone.httpSend("sinyal", { t: "tutup" }), { success: true });
    const batch = await fetch(`${backend.url}/realtime/v1/api/broadcast`, {
      method: "POST",
      headers: { apikey: backend.anonKey, "content-type": "application/json" },
      body: JSON.stringify({ messages: [{ topic: name, event: "sinyal", payload: { t: "halo" }, private: false }] }),
    });
    assert.equal(batch.status, 202);
    await atDesktop.waitFor((p) => p.t === "halo", "batch message");
    assert.deepEqual(atDesktop.items, [{ t: "tutup" }, { t: "halo" }]);

    await assert.rejects((await client(null)).channel(`web-data-${perusahaanA}`).httpSend("x", {}));
  });

  it("refuses a flood of broadcasts from one connection", async () => {
    const ws = new WebSocket(`${backend.url.replace("http", "ws")}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=1.0.0`);
    await new Promise((resolve) => ws.once("open", resolve));
    const replies = new Inbox<{ ref: string; payload: { status: string } }>();
    ws.on("message", (m) => replies.push(JSON.parse(m.toString())));
    const topic = `realtime:kamera-${hex32()}`;
    ws.send(JSON.stringify({ topic, event: "phx_join", ref: "0", join_ref: "0", payload: { config: { broadcast: { ack: true } } } }));
    await replies.waitFor((r) => r.ref === "0", "join");
    for (let i = 1; i <= 600; i++) {
      ws.send(JSON.stringify({ topic, event: "broadcast", ref: String(i), join_ref: "0", payload: { type: "broadcast", event: "sinyal", payload: { i } } }));
    }
    await replies.waitFor((r) => r.ref === "600", "the last answer");
    const refused = replies.items.filter((r) => r.payload.status === "error").length;
    // At most the burst goes through at once; the rest is refused, not queued.
    assert.ok(refused >= 100 && refused <= 400, `refused ${refused}`);
    ws.close();
  });

  it("follows a refreshed token and closes the channel on a bad one", async () => {
    // The client asks for the token again on every heartbeat, so the swap goes through it.
    const session = { ...pemilikA };
    const c = await client(session);
    const inbox = new Inbox<Change>();
    const system = new Inbox<{ status: string; message: string }>();
    const channel = c.channel("segar")
      .on("postgres_changes", { event: "INSERT", schema: "public", table: "kas" }, inbox.push)
      .on("system", {}, system.push);
    assert.equal(await subscribed(channel), "SUBSCRIBED");
    // Now the channel holds B's owner's token: A's rows stop, B's arrive.
    session.token = pemilikB.token;
    await c.realtime.setAuth(session.token);
    // The socket handles its frames in order: once a later join is answered, the token is in.
    assert.equal(await subscribed(c.channel("segar-urutan")), "SUBSCRIBED");
    sql(backend, `
      insert into public.kas (perusahaan_id, id, tanggal, data, diubah) values ('${perusahaanA}', 'segar-a', now(), '{}', now());
      insert into public.kas (perusahaan_id, id, tanggal, data, diubah) values ('${perusahaanB}', 'segar-b', now(), '{}', now());`);
    await inbox.waitFor((e) => e.new.id === "segar-b", "B's row");
    assert.deepEqual(inbox.items.map((e) => e.new.id), ["segar-b"]);

    session.token = `${pemilikB.token.slice(0, -4)}AAAA`;
    await c.realtime.setAuth(session.token);
    const refused = await system.waitFor((m) => m.status === "error", "refusal");
    assert.match(refused.message, /Invalid token/);
  });

  it("brings a signed-up owner the change events of the company made over REST", async () => {
    const c = createClient(backend.url, backend.anonKey, {
      auth: { persistSession: false, autoRefreshToken: false },
      realtime: { transport: WebSocket as never },
    });
    clients.push(c);
    const { data: signUp, error } = await c.auth.signUp({ email: "pemilik-baru@contoh.id", password: "rahasia-123" });
    assert.equal(error, null);
    assert.ok(signUp.session);
    assert.equal((await c.rpc("buat_perusahaan", { p_nama: "Kayu Baru", p_nama_saya: "Budi" })).error, null);
    const { data: perusahaan } = await c.from("perusahaan").select("id").single();
    const inbox = new Inbox<Change>();
    const channel = c.channel("cabang-baru").on(
      "postgres_changes",
      { event: "INSERT", schema: "public", table: "cabang", filter: `perusahaan_id=eq.${perusahaan!.id}` },
      inbox.push,
    );
    assert.equal(await subscribed(channel), "SUBSCRIBED");
    assert.equal((await c.from("cabang").insert({ perusahaan_id: perusahaan!.id, nama: "Gudang Timur" })).error, null);
    const event = await inbox.waitFor((e) => e.new.nama === "Gudang Timur", "the new branch");
    assert.equal(event.new.perusahaan_id, perusahaan!.id);
  });

  it("tells a company's members of a deleted branch or notification under the filters the app uses", async () => {
    // Tables whose key is the id alone: a delete must still carry the column the filter names,
    // and only to those who could read the row; the outsider asks with the same filter.
    const cabang = sql(backend, `insert into public.cabang (perusahaan_id, nama)
      values ('${perusahaanA}', 'Gudang Hapus') returning id`).trim();
    const notifikasi = sql(backend, `insert into public.notifikasi (perusahaan_id, penerima, tabel, aksi, judul)
      values ('${perusahaanA}', '${pemilikA.id}', 'kas', 'tambah', 'Kas baru') returning id`).trim();
    const cases: [string, string, string, string][] = [
      ["cabang", `perusahaan_id=eq.${perusahaanA}`, `delete from public.cabang where id = '${cabang}'`, cabang],
      ["notifikasi", `penerima=eq.${pemilikA.id}`, `delete from public.notifikasi where id = ${notifikasi}`, notifikasi],
    ];
    const member = new Inbox<Change>();
    const outsider = new Inbox<Change>();
    const own = (await client(pemilikA)).channel("hapus-anggota");
    const spy = (await client(pemilikB)).channel("hapus-luar");
    for (const [table, filter] of cases) {
      own.on("postgres_changes", { event: "DELETE", schema: "public", table, filter }, member.push);
      spy.on("postgres_changes", { event: "DELETE", schema: "public", table, filter }, outsider.push);
    }
    assert.deepEqual(await Promise.all([subscribed(own), subscribed(spy)]), ["SUBSCRIBED", "SUBSCRIBED"]);
    sql(backend, cases.map(([, , del]) => `${del};`).join("\n"));
    for (const [table, , , id] of cases) {
      const event = await member.waitFor((e) => e.table === table, `${table} delete`);
      assert.equal(String(event.old.id), id, table);
    }
    // One event goes out to all its subscribers at once, so the outsider's would be in by now.
    await new Promise((resolve) => setTimeout(resolve, 200));
    assert.deepEqual(outsider.items, []);
  });

  it("keeps delivering to others while one subscriber stops reading", async () => {
    // A raw socket that joins and then never reads again.
    const stalled = new WebSocket(
      `${backend.url.replace("http", "ws")}/realtime/v1/websocket?apikey=${backend.anonKey}&vsn=1.0.0`,
    );
    await new Promise((resolve) => stalled.once("open", resolve));
    const joined = new Promise((resolve) => stalled.once("message", resolve));
    stalled.send(JSON.stringify({
      topic: "realtime:macet", event: "phx_join", ref: "1", join_ref: "1",
      payload: {
        access_token: pemilikA.token,
        config: { postgres_changes: [{ event: "*", schema: "public", table: "utang" }] },
      },
    }));
    await joined;
    stalled.pause();

    const inbox = new Inbox<Change>();
    const channel = (await client(pemilikA)).channel("lancar")
      .on("postgres_changes", { event: "INSERT", schema: "public", table: "utang" }, inbox.push);
    assert.equal(await subscribed(channel), "SUBSCRIBED");
    // About 12 MB of events, far more than the stalled socket's buffers take.
    sql(backend, `insert into public.utang (perusahaan_id, id, tanggal, data, diubah)
      select '${perusahaanA}', 'utang-' || g, now(), jsonb_build_object('isi', repeat('x', 60000)), now()
      from generate_series(1, 200) g`);
    await inbox.waitFor((e) => e.new.id === "utang-200", "the last row", 20_000);
    assert.equal(inbox.items.length, 200);
    stalled.terminate();
  });
});

// Adds up the JUnit files of all suites into the one closing line "N passed, N failed".
// A suite that exited non-zero without a recorded failure (it crashed or never started) counts as one failure.
import { readFileSync, existsSync } from "node:fs";
import { join } from "node:path";

const [dir, ...suites] = process.argv.slice(2);
let passed = 0;
let failed = 0;
let skipped = 0;

for (const entry of suites) {
  const [name, code] = entry.split("=");
  const file = join(dir, `${name}.xml`);
  let suiteFailed = 0;
  if (existsSync(file)) {
    const xml = readFileSync(file, "utf8");
    for (const m of xml.matchAll(/<testcase\b([^>]*?)(\/>|>([\s\S]*?)<\/testcase>)/g)) {
      const body = m[3] ?? "";
      if (/<(failure|error)\b/.test(body) || /status="fail/.test(m[1])) suiteFailed++;
      else if (/<skipped\b/.test(body) || /status="(notrun|disabled)"/.test(m[1])) skipped++;
      else passed++;
    }
  }
  if (Number(code) !== 0 && suiteFailed === 0) {
    console.error(`${name}: exited with ${code} without a recorded failure`);
    suiteFailed = 1;
  }
  failed += suiteFailed;
}
console.log(`${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ""));
process.exit(failed > 0 ? 1 : 0);

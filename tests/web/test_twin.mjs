// The page and the headless core, given the same seeded random gestures, must end each
// gesture in the same state and raise the same message boxes. The gestures and the core's
// answers come from spectrolab-web-twin (tests/web/twin.cpp); the page receives them as
// real mouse events in headless chromium at zoom 1.
//
// The page names its bench number (?bench=SEED), so that a switch to free measurement draws
// the same bench on both sides; the first seed runs again in free measurement. Every run
// is made in each language, named to both sides (?lang= and --lang).
//
//   node tests/web/test_twin.mjs [SEED ...]     (WEB_TWIN_GESTURES per seed, default 300)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PAGE, ROOT, answerBox, boxShown, fail, open, run, settled, state, waitUntil } from './lib.mjs';

const TWIN = process.env.SPECTROLAB_TWIN || path.join(ROOT, 'build/release/tests/spectrolab-web-twin');
const GESTURES = Number(process.env.WEB_TWIN_GESTURES || 300);
const seeds = process.argv.slice(2).length ? process.argv.slice(2) : ['1', '3'];

// The first difference between two states, as a path and both values.
function difference(a, b, where = '') {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null)
    return a === b ? null : `${where}: page ${JSON.stringify(a)}, core ${JSON.stringify(b)}`;
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    const d = difference(a[key], b[key], `${where}/${key}`);
    if (d) return d;
  }
  return null;
}

const runs = [...seeds.map((seed) => ({ seed, mode: '' })), { seed: seeds[0], mode: 'free' }]
  .flatMap((r) => ['zh', 'en'].map((lang) => ({ ...r, lang })));
for (const { seed, mode, lang } of runs) {
  await run(`twin-seed-${seed}${mode ? '-' + mode : ''}-${lang}`, async (page) => {
    const bench = String(Number(seed) % 10000);
    const args = ['--lang', lang, seed, String(GESTURES), bench, ...(mode ? [mode] : [])];
    const lines = execFileSync(TWIN, args, { encoding: 'utf8', maxBuffer: 1 << 30 }).trim().split('\n');
    const expected = lines.map((l) => JSON.parse(l));
    await open(page, `${pathToFileURL(PAGE).href}?bench=${bench}&lang=${lang}${mode ? '&mode=' + mode : ''}`);
    // The bench opens with a press on the title window over bare bench, as in the core.
    await page.mouse.move(1000, 740);
    await page.mouse.down();
    await page.mouse.up();
    await settled(page);
    let d = difference(await state(page), expected[0].state);
    if (d) fail(`at start: ${d}`);

    const buttons = { 1: 'left', 2: 'right', 4: 'middle' };
    for (let i = 1; i < expected.length; i++) {
      const { gesture, steps, boxes, state: core } = expected[i];
      const seen = [];
      for (const [kind, x, y, button] of steps) {
        const open = await boxShown(page);
        if (kind === 'move' && !open) await page.mouse.move(x, y);
        if (kind === 'down' && !open) await page.mouse.down({ button: buttons[button] });
        if (kind === 'up') await page.mouse.up({ button: buttons[button] });
        if (kind === 'wheel' && !open) await page.mouse.wheel(0, -100 * button);
        await waitUntil('the gesture to be taken', () => page.evaluate(() => window.spectrolab.settled() || document.getElementById('box').open));
      }
      while (await boxShown(page)) seen.push(await answerBox(page));
      await settled(page);
      const context = `seed ${seed}, gesture ${i} (${gesture})`;
      if (JSON.stringify(seen) !== JSON.stringify(boxes))
        fail(`${context}: the page showed ${JSON.stringify(seen)}, the core ${JSON.stringify(boxes)}`);
      d = difference(await state(page), core);
      if (d) fail(`${context}: ${d}`);
    }
  });
}

// The page's figures beside their floors, in headless chromium from file URLs:
//   1. navigation to the title window's first drawn frame, against a blank page that
//      draws one canvas (goal: at most 200 ms above it);
//   2. the answer to a telescope press: the mouse event to the end of the frame it drew
//      (goal: under 4 ms), and to the next animation frame, when the browser shows it;
//   3. the peak memory (PSS) of the tab's processes while the page runs the experiment,
//      against the blank page (goal: at most 30 MB more);
//   4. where the tab's memory goes: its renderer's PSS after a garbage collection, split
//      into the browser's own code and data paged in, anonymous memory (the decoded
//      pictures, the canvases, the wasm's memory and compiled code, the heaps) and the
//      rest, and the JavaScript heap, on the title, on the bench and after the lamp and
//      the grating, beside the blank page; then the page's own renderer alone, its
//      anonymous memory split into the wasm's linear memory, compiled code, the
//      compositor's shared copies and the rest, beside what the page says it holds;
//   5. what the wasm costs wherever it runs: the peak of the page's own renderer under
//      V8's switches for its compilers (measuring runs only: the page needs none), and a
//      floor for any wasm page, a blank page that compiles and instantiates this wasm
//      (nothing run) and fills one canvas.
//
//   node perf/web.mjs [RUNS]    (perf/web.sh builds the page first)
//
// PERF_WEB_BEFORE names another build of the page (say, of the previous commit) measured
// in the same run for 1, 3 and 4, for a before and after. PERF_WEB_SECTIONS (say, 3,4)
// runs only those sections.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PAGE, launch, settled, waitUntil } from '../tests/web/lib.mjs';

const RUNS = Number(process.argv[2] || 15);
const BLANK = path.join(os.tmpdir(), `spectrolab-blank-${process.pid}.html`);
const blankPage = (script) => `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title>
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{display:block;width:100vw;height:100vh}</style>
</head><body><canvas></canvas><script>(async () => {
${script}
const c = document.querySelector('canvas');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const g = c.getContext('2d', { alpha: false });
g.fillStyle = '#dfe9f1'; g.fillRect(0, 0, c.width, c.height);
performance.mark('first-frame');
})();</script></body></html>`;
fs.writeFileSync(BLANK, blankPage(''));
// The same blank page, after compiling and instantiating the page's wasm (written beside the
// page by its build) with every import a function that does nothing; none of it runs.
const WASM_FLOOR = path.join(os.tmpdir(), `spectrolab-wasm-floor-${process.pid}.html`);
const WASM = path.join(path.dirname(PAGE), 'spectrolab.wasm');
if (fs.existsSync(WASM)) fs.writeFileSync(WASM_FLOOR, blankPage(`
const text = atob('${fs.readFileSync(WASM).toString('base64')}');
const code = new Uint8Array(text.length);
for (let i = 0; i < text.length; i++) code[i] = text.charCodeAt(i);
const compiled = await WebAssembly.compile(code);
const imports = {};
for (const { module, name } of WebAssembly.Module.imports(compiled)) (imports[module] ||= {})[name] = () => 0;
window.instance = await WebAssembly.instantiate(compiled, imports);`));
const pages = { blank: pathToFileURL(BLANK).href, spectrolab: pathToFileURL(PAGE).href,
  'wasm floor': pathToFileURL(WASM_FLOOR).href };
const BEFORE = process.env.PERF_WEB_BEFORE;
if (BEFORE) pages.before = pathToFileURL(BEFORE).href;
const measured = Object.keys(pages).filter((name) => name !== 'blank' && name !== 'wasm floor');
const SECTIONS = (process.env.PERF_WEB_SECTIONS || '1,2,3,4,5').split(',').map(Number);

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const ms = (x) => `${x.toFixed(1)} ms`;

// Navigation start to the first frame drawn with all its pictures, as the page marks it.
async function firstFrame(page, url) {
  await page.goto(url);
  return waitUntil('the first frame', () => page.evaluate(() => {
    const mark = performance.getEntriesByName('first-frame')[0];
    return mark && mark.startTime;
  }));
}

// The browser's processes and their descendants, by the profile they were started with.
function processes(profile) {
  const all = fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p)).map((pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      // A renderer's title is rewritten into one string: join it again to read it.
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0').join(' ');
      return { pid, ppid: stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1], cmdline };
    } catch {
      return null;
    }
  }).filter(Boolean);
  const ours = new Set(all.filter((p) => p.cmdline.includes(`--user-data-dir=${profile}`) &&
    !p.cmdline.includes('--type=')).map((p) => p.pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const p of all) if (!ours.has(p.pid) && ours.has(p.ppid)) ours.add(p.pid), grown = true;
  }
  return all.filter((p) => ours.has(p.pid));
}
const pss = (pid) => {
  try {
    return Number(/^Pss:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]) / 1024;
  } catch {
    return 0;
  }
};

// The renderers; of them, the page's own: neither the browser's own user interface
// (--top-chrome-webui) nor a spare one started ahead, so the largest of the others.
const renderers = (list) => list.filter((p) => p.cmdline.includes('--type=renderer'));
const pageRenderer = (list) => renderers(list).filter((p) => !p.cmdline.includes('webui'))
  .map((p) => ({ ...p, pss: pss(p.pid) })).sort((a, b) => b.pss - a.pss)[0];

// Peak PSS while the body runs, sampled every 20 ms: the renderers (the tab), the page's own
// renderer, and every process of the browser, whose list is read again every 20 samples.
// `args`: a measuring run's switches.
async function peakMemory(name, body, args = []) {
  const browser = await launch({ args });
  const peak = { tab: 0, page: 0, all: 0 };
  let list = [], samples = 0;
  const sample = () => {
    if (samples++ % 20 === 0) list = processes(browser.profile);
    peak.tab = Math.max(peak.tab, renderers(list).reduce((s, p) => s + pss(p.pid), 0));
    peak.page = Math.max(peak.page, pageRenderer(list)?.pss || 0);
    peak.all = Math.max(peak.all, list.reduce((s, p) => s + pss(p.pid), 0));
  };
  const timer = setInterval(sample, 20);
  try {
    await firstFrame(browser.page, pages[name]);
    await body(browser.page);
    sample();
  } finally {
    clearInterval(timer);
    await browser.close();
  }
  return peak;
}

// A walk through the experiment's heaviest drawing: the bench, the lamp, the grating and
// the telescope round to both ends and back.
async function experiment(page) {
  const press = async (x, y, button = 'left') => {
    await page.mouse.move(x, y);
    await page.mouse.down({ button });
    await page.mouse.up({ button });
    await settled(page);
  };
  await press(640, 512);
  await press(180, 380);
  await press(340, 148);
  for (let i = 0; i < 12; i++) await press(...TUI[(await position(page))], 'left');
  for (let i = 0; i < 20; i++) await press(...TUI[(await position(page))], 'right');
}
const position = async (page) => page.evaluate(() => window.spectrolab.fingerprint().telescopePosition);
const TUI = [null, [492, 160], [520, 164], [536, 172], [588, 224], [632, 304], [628, 328],
  [632, 336], [632, 336], [621, 380], [636, 404], [636, 436], [621, 464], [620, 468],
  [628, 476], [624, 500], [568, 576], [520, 624], [508, 648], [484, 652]];

console.log(`== machine: ${os.cpus().length} x ${os.cpus()[0].model}, load ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}`);
console.log(`== page: ${PAGE}, ${(fs.statSync(PAGE).size / 1e6).toFixed(2)} MB (goal 2 MB)`);

if (SECTIONS.includes(1)) // --- 1. First frame, alternating the two pages, a fresh tab each run. ---
{
  const browser = await launch();
  const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
  for (let i = 0; i < RUNS + 1; i++) {
    for (const name of Object.keys(pages)) {
      const page = await browser.context.newPage();
      const t = await firstFrame(page, pages[name]);
      if (i > 0) times[name].push(t);  // the first round warms the browser up
      await page.close();
    }
  }
  await browser.close();
  const b = median(times.blank);
  for (const name of measured) {
    const s = median(times[name]);
    console.log(`1. navigation to the first drawn frame, median of ${RUNS}: blank ${ms(b)}, ` +
      `${name} ${ms(s)}: ${ms(s - b)} above the floor (goal 200 ms), x${(s / b).toFixed(2)}`);
  }
}

if (SECTIONS.includes(2)) // --- 2. Answer to a telescope press, with the lamp lit and the grating on. ---
{
  const browser = await launch();
  const page = browser.page;
  await firstFrame(page, pages.spectrolab);
  await experiment(page);  // ends at position 1 with the grating on, lamp lit
  await page.evaluate(() => {
    // The canvas's own listener draws the frame before the window's sees the event.
    window.answers = [];
    window.addEventListener('mousedown', (e) => {
      const drawn = performance.now() - e.timeStamp;
      requestAnimationFrame(() => window.answers.push([drawn, performance.now() - e.timeStamp]));
    });
  });
  for (let i = 0; i < RUNS * 2; i++) {
    const at = await position(page);
    await page.mouse.move(...TUI[at]);
    await page.mouse.down({ button: at < 19 && i % 36 < 18 ? 'left' : 'right' });
    await page.mouse.up({ button: at < 19 && i % 36 < 18 ? 'left' : 'right' });
    await settled(page);
    await waitUntil('the answer', () => page.evaluate((n) => window.answers.length > n, i));
  }
  const answers = await page.evaluate(() => window.answers);
  await browser.close();
  const drawn = median(answers.map((a) => a[0])), shown = median(answers.map((a) => a[1]));
  console.log(`2. telescope press, median of ${answers.length}: drawn ${ms(drawn)} after the event ` +
    `(goal 4 ms, x${(drawn / 4).toFixed(2)} of it); next animation frame ${ms(shown)} ` +
    `(x${(shown / 16.7).toFixed(2)} of a 60 Hz frame)`);
}

if (SECTIONS.includes(3)) // --- 3. Peak memory of the tab. ---
{
  const blank = await peakMemory('blank', async () => {});
  const mb = (x) => `${x.toFixed(1)} MB`;
  for (const name of measured) {
    const peak = await peakMemory(name, experiment);
    console.log(`3. peak PSS, the tab's renderer: blank ${mb(blank.tab)}, ${name} ${mb(peak.tab)}: ` +
      `+${mb(peak.tab - blank.tab)} (goal +30 MB)`);
    console.log(`   the page's own renderer: blank ${mb(blank.page)}, ${name} ${mb(peak.page)}: ` +
      `+${mb(peak.page - blank.page)}`);
    console.log(`   every process of the browser: blank ${mb(blank.all)}, ${name} ${mb(peak.all)}: ` +
      `+${mb(peak.all - blank.all)}`);
  }
}

if (SECTIONS.includes(4)) // --- 4. Where the tab's memory goes. ---
{
  // The renderer's PSS by kind of mapping, in MB; with `wasm` (the linear memory's bytes),
  // anonymous memory split further: the mapping of exactly that size is the wasm's memory,
  // an executable one compiled code (the wasm's and the JavaScript's), the rest heaps and
  // pixels; and shared memory (the compositor's copies) apart from the other files.
  const kinds = (pid, wasm = 0) => {
    const out = { code: 0, anonymous: 0, other: 0, wasm: 0, compiled: 0, shared: 0 };
    let kind = 'other';
    for (const line of fs.readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
      const head = /^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$/.exec(line);
      if (head) {
        const name = head[4];
        kind = !name || name === '[heap]' ? 'anonymous' : /\.so|chromium/.test(name) ? 'code' : 'other';
        if (!wasm) continue;
        if (kind === 'anonymous' && parseInt(head[2], 16) - parseInt(head[1], 16) === wasm) kind = 'wasm';
        else if (kind === 'anonymous' && head[3].includes('x')) kind = 'compiled';
        else if (/^\/memfd:|^\/dev\/shm/.test(name)) kind = 'shared';
        continue;
      }
      const pss = /^Pss:\s+(\d+)/.exec(line);
      if (pss) out[kind] += Number(pss[1]) / 1024;
    }
    return out;
  };
  const walk = async (name) => {
    const browser = await launch();
    const cdp = await browser.context.newCDPSession(browser.page);
    const rows = [];
    const stage = async (what) => {
      await cdp.send('HeapProfiler.collectGarbage');
      const heap = await cdp.send('Runtime.getHeapUsage');
      const total = { code: 0, anonymous: 0, other: 0 };
      for (const p of processes(browser.profile).filter((p) => p.cmdline.includes('--type=renderer')))
        try {
          for (const [k, v] of Object.entries(kinds(p.pid))) total[k] += v;
        } catch {}  // a process gone meanwhile
      // The page's own renderer, and what the page says it holds (a page built before it
      // said so: nothing).
      const held = await browser.page.evaluate(() => window.spectrolab?.memory?.() || null);
      const own = pageRenderer(processes(browser.profile));
      rows.push({ what, ...total, js: heap.usedSize / 2 ** 20, held,
        own: own && kinds(own.pid, held?.wasm || 1) });
    };
    try {
      await firstFrame(browser.page, pages[name]);
      await stage('first frame');
      if (name !== 'blank') {
        const press = async (x, y) => {
          await browser.page.mouse.click(x, y);
          await settled(browser.page);
        };
        await press(640, 512);
        await stage('bench');
        await press(180, 380);
        await press(340, 148);
        await stage('lamp lit, grating on');
      }
    } finally {
      await browser.close();
    }
    return rows;
  };
  const [floor] = await walk('blank');
  const line = (name, r) => {
    const all = r.code + r.anonymous + r.other;
    const over = (x, y) => `${x.toFixed(1)} (${x - y >= 0 ? '+' : ''}${(x - y).toFixed(1)})`;
    console.log(`   ${(name + ', ' + r.what).padEnd(34)} ${over(all, floor.code + floor.anonymous + floor.other).padEnd(15)}` +
      ` code ${over(r.code, floor.code).padEnd(14)} anonymous ${over(r.anonymous, floor.anonymous).padEnd(14)}` +
      ` other ${over(r.other, floor.other).padEnd(12)} JS heap ${over(r.js, floor.js)}`);
  };
  console.log('4. the renderer\'s PSS after a garbage collection, MB (over the blank page):');
  line('blank', floor);
  const walks = [];
  for (const name of measured) {
    walks.push([name, await walk(name)]);
    for (const r of walks.at(-1)[1]) line(name, r);
  }
  const sum = (o) => Object.values(o).reduce((a, b) => a + b, 0);
  const f = (x) => x.toFixed(1);
  const own = (name, r) => {
    const o = r.own, h = r.held;
    console.log(`   ${(name + ', ' + r.what).padEnd(34)} ${f(sum(o)).padEnd(6)} code ${f(o.code).padEnd(5)} ` +
      `anonymous ${f(o.anonymous + o.wasm + o.compiled).padEnd(5)} (wasm memory ${f(o.wasm)}, compiled code ` +
      `${f(o.compiled)}, the rest ${f(o.anonymous)}) shared ${f(o.shared)} other ${f(o.other)}` +
      (h ? `; the page holds wasm ${f(h.wasm / 2 ** 20)}, pictures ${f(h.pictures / 2 ** 20)}, ` +
        `canvases ${f(h.canvases / 2 ** 20)}` : ''));
  };
  console.log('   the page\'s own renderer alone, MB:');
  own('blank', floor);
  for (const [name, rows] of walks) for (const r of rows) own(name, r);
}

if (SECTIONS.includes(5)) // --- 5. What the wasm costs wherever it runs. ---
{
  const mb = (x) => `${x.toFixed(1)} MB`;
  console.log('5. peak PSS of the page\'s own renderer, over the blank page under the same switches:');
  for (const [what, args] of [['as launched', []], ['Liftoff only', ['--js-flags=--liftoff-only']],
    ['TurboFan only', ['--js-flags=--no-liftoff']], ['lazy compilation', ['--js-flags=--wasm-lazy-compilation']]]) {
    const blank = await peakMemory('blank', async () => {}, args);
    const peak = await peakMemory('spectrolab', experiment, args);
    console.log(`   ${what.padEnd(17)} blank ${mb(blank.page)}, spectrolab ${mb(peak.page)}: +${mb(peak.page - blank.page)}`);
    if (args.length) continue;
    const floor = await peakMemory('wasm floor', async () => {});
    console.log(`   the wasm floor (a blank page that compiles and instantiates this wasm): ${mb(floor.page)}: ` +
      `+${mb(floor.page - blank.page)}; the tab's renderers +${mb(floor.tab - blank.tab)}`);
  }
}
fs.rmSync(BLANK, { force: true });
fs.rmSync(WASM_FLOOR, { force: true });

// Shared steps of the page's tests and benchmarks: Debian's chromium, headless, with a
// fresh profile and no network; the page opened from its file; screenshots read back as
// pixels; conditions waited for with generous deadlines, never fixed sleeps.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const require = createRequire(path.join(path.dirname(new URL(import.meta.url).pathname), '../../web/'));
const { chromium } = require('playwright-core');

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
export const PAGE = process.env.SPECTROLAB_HTML || path.join(ROOT, 'build/web/spectrolab.html');
export const OUT = process.env.WEB_OUT || path.join(ROOT, 'build/web/test-output');

export const CHROMIUM_ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync'];

export function fail(message) {
  throw new Error(message);
}

// A browser with a profile of its own, removed again by close(); offline and running
// scripts unless asked, its languages (navigator.languages) Chinese unless asked; `args`
// adds command-line switches (a measuring run's, never one the page needs).
export async function launch({ width = 1024, height = 768, dpr = 1, offline = true, javaScript = true,
  locale = 'zh-CN', args = [] } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'spectrolab-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: [...CHROMIUM_ARGS, ...args],
    viewport: { width, height }, deviceScaleFactor: dpr, offline, javaScriptEnabled: javaScript, locale,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page: context.pages()[0] || await context.newPage(), close, profile };
}

// Retries a condition until it holds; its last value when it does.
export async function waitUntil(what, condition, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Opens the page from its file; resolves once the title window's first frame is drawn.
export async function open(page, url = pathToFileURL(PAGE).href) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.goto(url);
  await waitUntil('the title window', () => page.evaluate(() => !!window.spectrolab && window.spectrolab.settled()));
  return errors;
}

export const settled = (page) =>
  waitUntil('the page to settle', () => page.evaluate(() => window.spectrolab.settled()));

// A press and release of one button at a point of the page, with no message box to follow.
export async function pressAt(page, x, y, button = 'left') {
  await page.mouse.move(x, y);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
  await settled(page);
  const box = await boxShown(page);
  if (box) fail(`an unexpected message box '${box.title}: ${box.prompt}' after a press at ${x},${y}`);
}

export const state = (page) => page.evaluate(() => window.spectrolab.fingerprint());

// The open message box's title and text, or null.
export const boxShown = (page) => page.evaluate(() => {
  const box = document.getElementById('box');
  return box.open ? { title: box.querySelector('h1').textContent, prompt: box.querySelector('p').textContent } : null;
});

// Presses keys one after another, each once its work is done or waits for the box it opened.
export async function pressKeys(page, ...names) {
  for (const name of names) {
    await page.keyboard.press(name);
    await waitUntil(`${name} handled`, () => page.evaluate(() =>
      window.spectrolab.settled() || document.getElementById('box').open));
  }
}
export const times = (name, n) => Array(n).fill(name);

// Waits for a box, closes it with its button (by the keyboard, so the mouse stays where
// it was) and returns what it said.
export async function answerBox(page) {
  const shown = await waitUntil('a message box', () => boxShown(page));
  await page.keyboard.press('Enter');
  await waitUntil('the message box to close', async () => !(await boxShown(page)));
  await settled(page);
  return shown;
}

// --- Screenshots as pixels. ---

// Decodes the PNG files chromium writes: 8-bit RGB or RGBA, not interlaced.
export function decodePng(buffer) {
  const width = buffer.readUInt32BE(16), height = buffer.readUInt32BE(20);
  const depth = buffer[24], type = buffer[25];
  if (depth !== 8 || (type !== 2 && type !== 6) || buffer[28] !== 0) fail('an unexpected PNG format');
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < buffer.length;) {
    const length = buffer.readUInt32BE(at), kind = buffer.toString('latin1', at + 4, at + 8);
    if (kind === 'IDAT') chunks.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + predictor) & 0xff;
    }
    for (let x = 0; x < width; x++) line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    previous = line;
  }
  return { width, height, rgb };
}

// A screenshot of the page, kept in OUT under the name, as pixels.
export async function shot(page, name) {
  fs.mkdirSync(OUT, { recursive: true });
  const file = path.join(OUT, `${name}.png`);
  await page.screenshot({ path: file });
  return { file, ...decodePng(fs.readFileSync(file)) };
}

// The colour at a pixel as "rrggbb".
export function pixel(image, x, y) {
  const i = (y * image.width + x) * 3;
  return [0, 1, 2].map((c) => image.rgb[i + c].toString(16).padStart(2, '0')).join('');
}

// The columns (or rows) of an area where a colour is found, "first-last", or "" if none.
function extent(image, colour, left, top, width, height, pick) {
  let lo = Infinity, hi = -Infinity;
  for (let y = top; y < top + height; y++)
    for (let x = left; x < left + width; x++)
      if (pixel(image, x, y) === colour) {
        const v = pick === 'x' ? x : y;
        lo = Math.min(lo, v);
        hi = Math.max(hi, v);
      }
  return lo === Infinity ? '' : `${lo}-${hi}`;
}
export const colsOf = (image, colour, ...area) => extent(image, colour, ...area, 'x');
export const rowsOf = (image, colour, ...area) => extent(image, colour, ...area, 'y');

// How many pixels of an area are dark: how much is written there.
export function ink(image, left, top, width, height) {
  let n = 0;
  for (let y = top; y < top + height; y++)
    for (let x = left; x < left + width; x++) {
      const i = (y * image.width + x) * 3;
      if ((image.rgb[i] + image.rgb[i + 1] + image.rgb[i + 2]) / 3 < 128) n++;
    }
  return n;
}

// Runs a test body with a browser, closing it whatever happens; a failure ends the
// process with status 1 and names what failed.
export async function run(name, body, options) {
  const browser = await launch(options);
  try {
    await body(browser.page, browser);
    console.log(`${name}: ok`);
  } catch (e) {
    console.error(`FAIL ${name}: ${e.message}`);
    await browser.page.screenshot({ path: path.join(OUT, `${name}-failure.png`) }).catch(() => {});
    process.exitCode = 1;
  } finally {
    await browser.close();
  }
}

// The page at the edges of what a browser offers: canvases of a few device pixels, where
// every frame is still drawn without an error and the test hook tells the truth while a
// box is open; a page of 10000 x 10000 CSS pixels at three device pixels each, where the
// canvas keeps no more pixels than a browser draws and still shows the bench; and a
// browser that runs no script, where the page says that it needs one. Every error on the
// console fails.
import { pathToFileURL } from 'node:url';
import { PAGE, answerBox, boxShown, fail, ink, open, run, settled, shot, state, waitUntil } from './lib.mjs';

// Two animation frames: a resize has been laid out and drawn.
const drawn = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
const noErrors = (errors, where) => {
  if (errors.length) fail(`${where}: ${errors[0]}`);
};

for (const dpr of [1, 0.5]) {
  await run(`tiny canvases at ${dpr} device pixels a CSS pixel`, async (page) => {
    const errors = await open(page);
    await page.mouse.click(20, 20);
    await settled(page);
    if (!(await state(page)).benchShown) fail('the bench did not open');
    for (const [width, height] of [[64, 48], [32, 24], [16, 12], [10, 10], [8, 8], [6, 5], [5, 5], [4, 4],
      [3, 3], [2, 2], [1, 1], [300, 2], [2, 300]]) {
      await page.setViewportSize({ width, height });
      await drawn(page);
      await settled(page);
      noErrors(errors, `at ${width} x ${height}`);
    }

    // Presses at 10 x 10, point by point, until one opens a box: the frame the handler
    // draws before it waits is drawn whole, and the page is not settled while the box
    // is open.
    await page.setViewportSize({ width: 10, height: 10 });
    await drawn(page);
    let opened = null;
    for (let y = 1; y < 10 && !opened; y++) {
      for (let x = 0; x < 10 && !opened; x++) {
        await page.mouse.click(x, y);
        await waitUntil('the press to be taken', () =>
          page.evaluate(() => window.spectrolab.settled() || document.getElementById('box').open));
        opened = await boxShown(page);
      }
    }
    if (!opened) fail('no press at 10 x 10 opened a box');
    noErrors(errors, 'the press that opened the box');
    await drawn(page);
    if (await page.evaluate(() => window.spectrolab.settled())) fail('settled while the box is open');
    await answerBox(page);
    noErrors(errors, 'after the box');
  }, { dpr });
}

// A page of 30000 x 30000 device pixels: the canvas keeps at most 16384 a side and
// 8192 x 8192 in all, and shows the field of view where the fitted zoom puts it.
await run('a huge page', async (page) => {
  const errors = await open(page);
  await page.mouse.click(20, 20);
  await settled(page);
  await drawn(page);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('view1');
    const zoom = Math.min(c.clientWidth / 1024, c.clientHeight / 768);
    const scale = c.width / c.clientWidth;  // canvas pixels a CSS pixel
    const x = Math.round(((c.clientWidth - 1024 * zoom) / 2 + 800 * zoom) * scale);
    const y = Math.round(((c.clientHeight - 768 * zoom) / 2 + 460 * zoom) * scale);
    const [r, g, b] = c.getContext('2d').getImageData(x, y, 1, 1).data;
    return { width: c.width, height: c.height, css: c.clientWidth, field: [r, g, b].join(',') };
  });
  if (canvas.css !== 10000) fail(`the canvas is ${canvas.css} CSS pixels wide`);
  if (canvas.width > 16384 || canvas.height > 16384 || canvas.width * canvas.height > 8192 * 8192)
    fail(`a canvas of ${canvas.width} x ${canvas.height}`);
  if (canvas.width < 8000) fail(`a canvas of ${canvas.width} x ${canvas.height}: fewer pixels than it may keep`);
  if (canvas.field !== '192,192,192') fail(`the field of view is ${canvas.field}, not grey`);
  noErrors(errors, 'the huge page');
}, { width: 10000, height: 10000, dpr: 3 });

// Without scripts: one line that says the page needs them.
await run('no scripts', async (page) => {
  await page.goto(pathToFileURL(PAGE).href);
  const said = await page.evaluate(() => document.body.innerText);
  if (!said.includes('JavaScript')) fail(`the page says '${said.slice(0, 80)}'`);
  const s = await shot(page, 'no-scripts');
  if (ink(s, 0, 0, s.width, Math.min(s.height, 200)) < 200) fail('the line is not drawn');
}, { javaScript: false });

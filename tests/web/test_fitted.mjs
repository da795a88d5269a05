// The page fitted to a browser of another shape and at two device pixels a CSS pixel: the
// design area at the zoom the desktop uses, centred, the margins the bench's paper
// running on without a seam, the mouse mapped back through the same zoom, and a resize
// followed. Served over HTTP here, as any static server would serve the file.
import fs from 'node:fs';
import http from 'node:http';
import { PAGE, colsOf, fail, open, pixel, run, settled, shot, state } from './lib.mjs';

// A static server on the loopback address for the one file, for the life of the test.
const server = http.createServer((request, response) => {
  response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
  fs.createReadStream(PAGE).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/spectrolab.html`;

// The zoom and the design area's top left corner for a page of this size.
const fitted = (width, height) => {
  const zoom = Math.min(width / 1024, height / 768);
  return { zoom, left: (width - 1024 * zoom) / 2, top: (height - 768 * zoom) / 2 };
};

// How far a column of device pixels differs from another, on average over its channels.
function columnDistance(image, a, b, top, bottom) {
  let sum = 0;
  for (let y = top; y < bottom; y++)
    for (let c = 0; c < 3; c++)
      sum += Math.abs(image.rgb[(y * image.width + a) * 3 + c] - image.rgb[(y * image.width + b) * 3 + c]);
  return sum / ((bottom - top) * 3);
}

const DPR = 2;
try {
  await run('fitted', async (page) => {
    await open(page, url);
    await page.mouse.click(20, 20);  // on the margin: still the title window's surface
    await settled(page);
    if (!(await state(page)).benchShown) fail('a press on the margin did not open the bench');

    for (const [width, height] of [[1280, 720], [800, 700]]) {
      await page.setViewportSize({ width, height });
      await settled(page);
      const { zoom, left, top } = fitted(width, height);
      const device = (x, y) => [Math.round((left + x * zoom) * DPR), Math.round((top + y * zoom) * DPR)];
      // The canvas lays out again on the resize's next frame.
      await page.waitForFunction(([w, h]) => document.querySelector('#view1').width === w &&
        document.querySelector('#view1').height === h, [width * DPR, height * DPR]);
      const s = await shot(page, `fitted-${width}x${height}`);
      if (s.width !== width * DPR) fail(`a screenshot ${s.width} pixels wide at ${width} x ${DPR}`);
      const [fx, fy] = device(800, 460);
      if (pixel(s, fx, fy) !== 'c0c0c0') fail(`no field of view at ${fx},${fy} for ${width}x${height}`);
      // The 2-pixel hair at 837 stays a sharp line of whole device pixels at any zoom.
      const [, hy] = device(837, 400);
      const hair = colsOf(s, '000000', device(820, 0)[0], hy, Math.round(40 * zoom * DPR), 1);
      if (!hair) fail(`no sharp black hair at ${width}x${height}`);

      // The margins: paper, not a flat fill, mirrored at the design area's edges.
      const [edgeX] = device(0, 0), [, edgeY] = device(0, 0), [, bottom] = device(0, 768);
      const margin = edgeX > 0 ? 'left' : 'top';
      if (margin === 'left') {
        if (edgeX < 8) fail('the left margin is too narrow to look at');
        const mirrored = columnDistance(s, edgeX - 1, edgeX, edgeY + 10, bottom - 10);
        const elsewhere = columnDistance(s, edgeX - 1, edgeX + 40, edgeY + 10, bottom - 10);
        if (mirrored > 2 || mirrored >= elsewhere) fail(`a seam at the left edge (${mirrored} vs ${elsewhere})`);
      }
      const flat = new Set();
      for (let i = 0; i < Math.max(s.width, s.height); i += 7)
        flat.add(margin === 'left' ? pixel(s, 3, i % s.height) : pixel(s, i % s.width, 3));
      if (flat.size < 8) fail(`the ${margin} margin is nearly flat: ${flat.size} colours`);

      // The mouse maps back through the same zoom: the lamp's switch at 180,380.
      const lit = (await state(page)).controls.glow[0];
      await page.mouse.click(left + 180 * zoom, top + 380 * zoom);
      await settled(page);
      if ((await state(page)).controls.glow[0] === lit) fail(`the lamp's switch missed at ${width}x${height}`);
    }
  }, { width: 1280, height: 720, dpr: DPR, offline: false });
} finally {
  server.close();
}

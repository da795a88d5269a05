// Every picture file the generator wrote travels in the page, and Chromium decodes what the
// page packed to the generator's pixels: exactly for every picture at actual size and
// every drawing at 2x; a photograph's 2x file, which the page may pack lossy, within a
// loss far below its own JPEG's (a PSNR of 40 dB or more over the whole picture, and no
// channel of any pixel off by more than 48).
import fs from 'node:fs';
import path from 'node:path';
import { PAGE, fail, launch } from './lib.mjs';

const PICTURES = process.env.SPECTROLAB_PICTURES || path.join(path.dirname(PAGE), 'pictures');
const TYPES = { jpg: 'image/jpeg', gif: 'image/gif', png: 'image/png' };

const html = fs.readFileSync(PAGE, 'utf8');
const json = /<script type="application\/json" id="assets">(.*?)<\/script>/s.exec(html);
if (!json) fail('the page has no assets block');
const packed = JSON.parse(json[1]).files;
const drawn = fs.readdirSync(PICTURES).filter((f) => /\.(jpg|gif|png)$/.test(f)).sort();
const names = Object.keys(packed).sort();
if (drawn.join() !== names.join())
  fail(`the page packs ${names.length} pictures, the generator drew ${drawn.length}: ` +
    `missing ${drawn.filter((f) => !packed[f]).join(' ') || 'none'}, ` +
    `extra ${names.filter((f) => !drawn.includes(f)).join(' ') || 'none'}`);

const browser = await launch();
const problems = [];
let lossy = 0;
try {
  for (const file of drawn) {
    const original = [TYPES[file.split('.').pop()], fs.readFileSync(path.join(PICTURES, file)).toString('base64')];
    const result = await browser.page.evaluate(async ([a, b]) => {
      const pixels = async ([type, base64]) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([data], { type }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const ctx = canvas.getContext('2d');
        ctx.drawImage(bitmap, 0, 0);
        return { width: bitmap.width, height: bitmap.height, data: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.width !== y.width || x.height !== y.height)
        return { size: `${x.width}x${x.height} drawn, ${y.width}x${y.height} packed` };
      let differ = 0, worst = 0, squares = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        let off = 0;
        for (let c = 0; c < 4; c++) {
          const d = Math.abs(x.data[i + c] - y.data[i + c]);
          off = Math.max(off, d);
          if (c < 3) squares += d * d;
        }
        if (off) differ++;
        worst = Math.max(worst, off);
      }
      const mse = squares / (x.width * x.height * 3);
      return { differ, worst, psnr: mse ? 10 * Math.log10((255 * 255) / mse) : Infinity };
    }, [original, packed[file]]);
    if (result.size) {
      problems.push(`${file}: ${result.size}`);
      continue;
    }
    const photoAt2x = /@2x\.jpg$/.test(file);
    if (!photoAt2x && result.differ)
      problems.push(`${file}: ${result.differ} pixels differ (by up to ${result.worst}), packed as ${packed[file][0]}`);
    if (photoAt2x && (result.psnr < 40 || result.worst > 48))
      problems.push(`${file}: PSNR ${result.psnr.toFixed(1)} dB, a channel off by ${result.worst}`);
    if (result.differ) lossy++;
  }
} finally {
  await browser.close();
}
if (problems.length) fail(`pictures not as drawn:\n  ${problems.join('\n  ')}`);
console.log(`pictures: ok (${drawn.length} pictures, ${lossy} of them 2x photographs packed lossy)`);

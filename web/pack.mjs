// Packs the page into one file: the template with the module's script, the page's script,
// and a JSON block of every picture file the generator wrote (1x and any 2x), the wasm and
// the font, base64.
//
// Each picture travels in the smallest of these forms, by what it is, never by its name,
// so that a picture the generator adds flows through unchanged:
//   - at actual size, the pixels exactly: the generator's file, or lossless WebP of it
//     when that is smaller (a GIF nearly always is); a PNG stays a PNG, as cursors are
//     PNG data URLs;
//   - a photograph's 2x file (JPEG) may also be WebP at a quality that keeps it sharp,
//     when that at least halves it (a small plate of lettering gains too little to lose
//     any of its edges): it is only drawn on dense screens, where its pixels are never
//     seen one for one.
// The wasm and the font are gzipped; the page inflates them with DecompressionStream.
//
//   node pack.mjs --module spectrolab.js --wasm spectrolab.wasm --pictures DIR
//                 --font song.otf --template page.html --script page.js --out spectrolab.html
//                 [--work DIR]   (where the WebP files are written; default beside --out)
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['module', 'wasm', 'pictures', 'font', 'template', 'script', 'out']) {
  if (!args[name]) {
    console.error(`pack.mjs: --${name} is missing`);
    process.exit(2);
  }
}
const work = args.work || path.join(path.dirname(args.out), 'packed');
fs.mkdirSync(work, { recursive: true });

const TYPES = { jpg: 'image/jpeg', gif: 'image/gif', png: 'image/png', webp: 'image/webp' };
// The quality of a photograph's 2x WebP: tens of decibels of PSNR above the JPEG's own
// loss (tests/web/test_pictures.mjs holds it to that).
const FINE_PHOTO_QUALITY = '90';

// The WebP forms worth trying for a file, as [tool, arguments before the input, the
// share of the file's size it must come under].
function candidates(file) {
  const extension = path.extname(file).slice(1);
  const fine = /@2x\.\w+$/.test(file);
  if (extension === 'gif') return [['gif2webp', ['-quiet', '-q', '100', '-m', '6'], 1]];
  if (extension === 'jpg' && fine)
    return [['cwebp', ['-quiet', '-q', FINE_PHOTO_QUALITY, '-m', '6', '-sharp_yuv'], 0.5]];
  if (extension === 'jpg') return [['cwebp', ['-quiet', '-lossless', '-exact', '-z', '9'], 1]];
  return [];
}

// A WebP is made again only when its source's bytes or the way it is made changed.
function webp(source, tool, options) {
  const hash = crypto.createHash('sha256').update(fs.readFileSync(source)).update([tool, ...options].join(' '));
  const out = path.join(work, `${hash.digest('hex').slice(0, 32)}.webp`);
  if (!fs.existsSync(out)) {
    execFileSync(tool, [...options, source, '-o', `${out}.part`], { stdio: ['ignore', 'ignore', 'inherit'] });
    fs.renameSync(`${out}.part`, out);
  }
  return out;
}

const files = {};
const summary = { files: 0, before: 0, after: 0 };
for (const file of fs.readdirSync(args.pictures).sort()) {
  const extension = path.extname(file).slice(1);
  if (!['jpg', 'gif', 'png'].includes(extension)) continue;
  const source = path.join(args.pictures, file);
  let best = { type: TYPES[extension], bytes: fs.readFileSync(source) };
  const size = best.bytes.length;
  for (const [tool, options, share] of candidates(file)) {
    const bytes = fs.readFileSync(webp(source, tool, options));
    if (bytes.length < best.bytes.length && bytes.length <= share * size) best = { type: TYPES.webp, bytes };
  }
  files[file] = [best.type, best.bytes.toString('base64')];
  summary.files++;
  summary.before += fs.statSync(source).size;
  summary.after += best.bytes.length;
}
if (!summary.files) {
  console.error(`pack.mjs: no pictures in ${args.pictures}`);
  process.exit(1);
}
const gzip = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).toString('base64');
const assets = JSON.stringify({ files, wasm: gzip(args.wasm), font: gzip(args.font) });

// Inside a script element nothing may close it early.
const script = (file) => fs.readFileSync(file, 'utf8').replace(/<\/(script)/gi, '<\\/$1');
const parts = { '@ASSETS@': assets, '@MODULE@': script(args.module), '@SCRIPT@': script(args.script) };
const html = fs.readFileSync(args.template, 'utf8').replace(/@ASSETS@|@MODULE@|@SCRIPT@/g, (m) => parts[m]);
fs.writeFileSync(args.out, html);
console.log(`${args.out}: ${fs.statSync(args.out).size} bytes; ${summary.files} pictures, ` +
  `${summary.before} bytes as drawn, ${summary.after} packed`);

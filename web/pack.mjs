// Packs the page into one file: the template with the module (its wasm already inlined),
// the page's script, every picture file the generator wrote (1x and any 2x, byte for byte)
// and the font, base64 in a JSON block.
//
//   node pack.mjs --module spectrolab.js --pictures DIR --font song.otf \
//                 --template page.html --script page.js --out spectrolab.html
import fs from 'node:fs';
import path from 'node:path';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['module', 'pictures', 'font', 'template', 'script', 'out']) {
  if (!args[name]) {
    console.error(`pack.mjs: --${name} is missing`);
    process.exit(2);
  }
}

const files = {};
for (const file of fs.readdirSync(args.pictures).sort()) {
  if (/\.(jpg|gif|png)$/.test(file)) files[file] = fs.readFileSync(path.join(args.pictures, file)).toString('base64');
}
if (!Object.keys(files).length) {
  console.error(`pack.mjs: no pictures in ${args.pictures}`);
  process.exit(1);
}
const assets = JSON.stringify({ files, font: fs.readFileSync(args.font).toString('base64') });

// Inside a script element nothing may close it early.
const script = (file) => fs.readFileSync(file, 'utf8').replace(/<\/(script)/gi, '<\\/$1');
const parts = { '@ASSETS@': assets, '@MODULE@': script(args.module), '@SCRIPT@': script(args.script) };
const html = fs.readFileSync(args.template, 'utf8').replace(/@ASSETS@|@MODULE@|@SCRIPT@/g, (m) => parts[m]);
fs.writeFileSync(args.out, html);
console.log(`${args.out}: ${fs.statSync(args.out).size} bytes`);

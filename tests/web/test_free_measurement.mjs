// Free measurement in the page, the same run as the desktop's end-to-end test: on bench
// 1234 (?mode=free&bench=1234), turn the telescope by its arm to each prism face and to
// the green first order either side of the straight-through beam, fine-adjust until the
// image stands on the vertical hair (read from the screenshot's pixels), and click a
// vernier window. The notebook's apex angle and spacing match what --answers prints.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PAGE, ROOT, fail, open, pressAt, run, settled, shot } from './lib.mjs';

const PROGRAM = process.env.SPECTROLAB || path.join(ROOT, 'build/release/spectrolab');
const BENCH = 1234;
const STAGE = [372.5, 404.5];  // where the telescope turns
const HAIR = 837;
const SCREW = [499, 519];  // the fine-adjust screw
const UPPER_WINDOW = [366, 309];

const answers = execFileSync(PROGRAM, ['--answers', String(BENCH)], { encoding: 'utf8' });
const trueApex = Number(answers.match(/^apex angle .*\(([\d.]+) deg\)/m)[1]);
const trueSpacing = Number(answers.match(/^grating spacing d = ([\d.]+) nm/m)[1]);
const green = answers.match(/^ +546\.07 +\+1 +(\d+)°([\d.]+)′/m);
const greenAngle = Number(green[1]) + Number(green[2]) / 60;
const normal = 90 - trueApex / 2;

await run('free-measurement', async (page) => {
  let angle = 0;  // degrees, as far as the drags went
  const press = (x, y, button) => pressAt(page, x, y, button);
  // Takes hold of the arm 170 pixels out and drags it round the stage.
  const onArm = (a) => [STAGE[0] + 170 * Math.cos((a * Math.PI) / 180), STAGE[1] + 170 * Math.sin((a * Math.PI) / 180)].map(Math.round);
  const dragTo = async (target) => {
    await page.mouse.move(...onArm(angle));
    await page.mouse.down();
    for (let i = 1; i <= 12; i++) await page.mouse.move(...onArm(angle + ((target - angle) * i) / 12));
    await page.mouse.up();
    await settled(page);
    angle = target;
  };
  // The centroid of the pixels of a row across the field that `pick` chooses, weighted.
  const centre = (image, row, pick, weight) => {
    let s = 0, n = 0;
    for (let x = 762; x < 912; x++) {
      const i = (row * image.width + x) * 3;
      const [r, g, b] = [image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]];
      if (pick(r, g, b)) {
        const w = weight(r, g, b);
        s += w * (x + 0.5);
        n += w;
      }
    }
    return n > 0 ? s / n : null;
  };
  const setOnHair = async (name, row, pick, weight, perMinute) => {
    for (let tries = 0; ; tries++) {
      const c = centre(await shot(page, name), row, pick, weight);
      if (c === null) fail(`${name}: nothing in the field on row ${row}`);
      // The page draws a line on whole pixels: a one-pixel line cannot straddle the
      // two-pixel hair, and stands on it when within half a pixel of its middle.
      const clicks = Math.abs(c - HAIR) <= 0.5 ? 0 : Math.round((c - HAIR) / perMinute);
      if (clicks === 0) return console.log(`${name} on the hair at ${c.toFixed(2)}`);
      if (tries > 8) fail(`${name}: the image will not settle on the hair (at ${c})`);
      for (let k = 0; k < Math.abs(clicks); k++) await press(...SCREW, clicks > 0 ? 'left' : 'right');
    }
  };
  const record = () => press(...UPPER_WINDOW);

  await open(page, `${pathToFileURL(PAGE).href}?mode=free&bench=${BENCH}`);
  await press(640, 512);

  const orange = (r, g, b) => r > 150 && r > g && b < 150;
  await press(120, 155);  // the prism in the tray
  await dragTo(-normal);
  await setOnHair('face-1', 441, orange, (r) => r, 4 / 3);
  await record();
  await dragTo(normal);
  await setOnHair('face-2', 374, orange, (r) => r, 4 / 3);
  await record();

  const greenish = (r, g, b) => g > 40 && g > 2 * r && g > 2 * b;
  await press(180, 380);  // the lamp
  await press(340, 148);  // the grating
  await dragTo(greenAngle);
  await setOnHair('green-plus', 400, greenish, (r, g) => g - 14, 2 / 3);
  await record();
  await dragTo(-greenAngle);
  await setOnHair('green-minus', 400, greenish, (r, g) => g - 14, 2 / 3);
  await record();
  await shot(page, 'notebook');

  const results = await page.evaluate(() => window.spectrolab.results());
  console.log(results.trim());
  const apex = Number((results.match(/^apex ([\d.]+)/m) || [])[1]);
  const spacing = Number((results.match(/^spacing ([\d.]+)/m) || [])[1]);
  if (!(Math.abs(apex - trueApex) * 60 < 1)) fail(`apex angle ${apex}, the bench's is ${trueApex}`);
  if (!(Math.abs(spacing / trueSpacing - 1) < 0.001)) fail(`spacing ${spacing}, the bench's is ${trueSpacing}`);
});

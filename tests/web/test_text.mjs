// Every text the page shows, drawn by the page's own step for a line, inks only the box
// the program's measure gives it: in both languages, at zoom 1 (1024 x 768) and at 1.875
// (1920 x 1440), on the title window, the bench at start, with the lamp lit and the grating
// at position 12, the magnifier over the upper vernier window, and a reading written in the
// notebook. A caption with a halo is ringed exactly its offset, max(1, round(zoom)) device
// pixels, beyond its own ink on every side.
import { pathToFileURL } from 'node:url';
import { PAGE, fail, open, run, settled } from './lib.mjs';

// A point of the telescope's handle at positions 10 and 11, the lamp switch, the grating
// on its tray and the upper vernier window, in pixels of the design area.
const HANDLE = { 10: [636, 404], 11: [636, 436] };
const LAMP = [180, 380], GRATING = [340, 148], UPPER_VERNIER = [364, 308];

for (const [zoom, lang] of [1, 1.875].flatMap((z) => [[z, 'zh'], [z, 'en']])) {
  await run(`text-at-${zoom}-${lang}`, async (page) => {
    const at = ([x, y]) => [x * zoom, y * zoom];
    const press = async (point, button = 'left') => {
      await page.mouse.move(...at(point));
      await page.mouse.down({ button });
      await page.mouse.up({ button });
      await settled(page);
    };
    const check = async (where, some = true) => {
      const texts = await page.evaluate(() => window.spectrolab.textInk());
      if (some && !texts.length) fail(`${where}: no text shown`);
      const off = Math.max(1, Math.round(zoom));
      for (const t of texts) {
        if (t.outside) fail(`${where}: "${t.text}" inks ${t.outside} pixels outside its box`);
        if (t.halo && (t.halo.off !== off || t.halo.beyond.some((b) => b !== off)))
          fail(`${where}: the halo of "${t.text}" reaches ${t.halo.beyond} beyond its ink, drawn ${t.halo.off} off`);
      }
      haloed += texts.filter((t) => t.halo).length;
      return texts.length;
    };

    let haloed = 0;
    await open(page, `${pathToFileURL(PAGE).href}?lang=${lang}`);
    await check('the title window', false);  // its texts are lettered into its picture
    await press([640, 512]);
    const atStart = await check('the bench at start');
    await press(LAMP);
    await press(GRATING);
    for (const from of [10, 11]) await press(HANDLE[from]);
    await page.mouse.move(...at(UPPER_VERNIER));
    await settled(page);
    if ((await check('the magnifier at 12')) <= atStart) fail('the magnifier shows no figures');
    await press(UPPER_VERNIER);
    await check('a reading in the notebook');
    if (!haloed) fail('no caption with a halo shown');
  }, { width: 1024 * zoom, height: 768 * zoom });
}

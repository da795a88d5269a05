// The page's language: ?lang= chooses it, else the browser's first language by the locale
// rule; the document's language, the tab's title and the screen reader's names follow it.
// The switch changes it while the experiment runs: on the title by the mouse, a screen
// reader's click and Ctrl+L, on the bench by the keys, and by Ctrl+L on the bench with the
// prism on and a box open: the box keeps what it says, the
// bench behind it is told anew, the next box comes in the new language, and the state and
// the kept notebook stay as they were.
import { pathToFileURL } from 'node:url';
import { PAGE, answerBox, boxShown, fail, open, pressAt, pressKeys, run, settled, state, waitUntil } from './lib.mjs';

const expect = (what, got, wanted) => {
  if (JSON.stringify(got) !== JSON.stringify(wanted))
    fail(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
};

// What the page shows of its language, beside the bench's own state.
const SPOKEN = {
  zh: { tag: 'zh-CN', title: '分光计的调节和使用', start: '开始', lamp: '汞灯开关', switch: '语言：中文' },
  en: { tag: 'en', title: 'Adjusting and Using a Spectrometer', start: 'Start', lamp: 'Mercury lamp switch',
    switch: 'Language: English' },
};
const spoken = (page) => page.evaluate(() => ({
  tag: document.documentElement.lang,
  report: document.getElementById('report').lang,
  title: document.title,
  label: document.getElementById('app').getAttribute('aria-label'),
  names: [...document.querySelectorAll('#parts [aria-label]')].map((e) => e.getAttribute('aria-label')),
}));
async function expectSpoken(page, lang, where) {
  const s = await spoken(page), want = SPOKEN[lang];
  expect(`${where}: the document's language`, [s.tag, s.report], [want.tag, want.tag]);
  expect(`${where}: the tab's title and the application's name`, [s.title, s.label], [want.title, want.title]);
  expect(`${where}: the language the bench speaks`, (await state(page)).language, lang);
  const name = (await state(page)).benchShown ? want.lamp : want.start;
  if (!s.names.includes(name)) fail(`${where}: the screen reader finds no '${name}' among ${s.names.join(', ')}`);
}

// The browser's languages, the address's ?lang= and the language the page comes up in.
const CHOICES = [
  { locale: 'en-US', query: '', lang: 'en' },
  { locale: 'de-DE', query: '', lang: 'en' },
  { locale: 'zh-TW', query: '', lang: 'zh' },
  { locale: 'en-GB', query: '?lang=zh', lang: 'zh' },
  { locale: 'zh-CN', query: '?lang=en', lang: 'en' },
  { locale: 'zh-CN', query: '?lang=fr', lang: 'zh' },
  { locale: 'en-US', query: '?lang=', lang: 'en' },
];
for (const { locale, query, lang } of CHOICES) {
  await run(`language-${locale}${query.replace(/\W+/g, '-')}`, async (page) => {
    const errors = await open(page, pathToFileURL(PAGE).href + query);
    await expectSpoken(page, lang, `${locale} ${query}, the title`);
    await pressAt(page, 640, 512);
    await expectSpoken(page, lang, `${locale} ${query}, the bench`);
    if (errors.length) fail(`page errors: ${errors.join('; ')}`);
  }, { locale });
}

// What must not change when the language does: everything the fingerprint holds but the
// captions, the drawing lists and the language itself.
const kept = ({ controls, titleDrawing, benchDrawing, language, ...variables }) =>
  ({ ...variables, shown: Object.fromEntries(Object.entries(controls).map(([k, v]) => [k, v[0]])) });
const keptNotebook = (page) => page.evaluate(() => localStorage.getItem('spectrolab.notebook'));

await run('language-switch', async (page) => {
  const errors = await open(page);
  // The switch on the title by the mouse, a screen reader's click and Ctrl+L, and on the
  // bench by the keys of its focus order; each from the language the one before left.
  const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  const WAYS = [
    ['the mouse on the title', 'en', () => pressAt(page, 267, 182)],
    ['a reader\'s click on the title', 'zh', () => page.locator(`#parts [aria-label="${SPOKEN.en.switch}"]`).evaluate((e) => e.click())],
    ['Ctrl+L on the title', 'en', () => pressKeys(page, 'Control+L')],
    ['Tab and Enter on the bench', 'zh', async () => {
      await pressAt(page, 640, 512);
      for (let i = 0; i < 20 && (await focused()) !== SPOKEN.en.switch; i++) await pressKeys(page, 'Tab');
      await pressKeys(page, 'Enter');
    }],
  ];
  for (const [way, lang, use] of WAYS) {
    await use();
    await waitUntil(way, async () => (await state(page)).language === lang);
    await expectSpoken(page, lang, `the switch by ${way}`);
  }

  // The lamp, the prism, the telescope right to 2 (the first face), the cross image
  // levelled by screw a and raised by the elevation screw, and a reading of the upper
  // window; the prism a second time: a box.
  await pressAt(page, 180, 380);
  await pressAt(page, 148, 156);
  for (const [x, y] of [[636, 404], [632, 304], [588, 224], [536, 172]]) await pressAt(page, x, y, 'right');
  for (const [[x, y], n] of [[[284, 508], 5], [[484, 216], 6]])
    for (let i = 0; i < n; i++) await pressAt(page, x, y, 'right');
  await page.mouse.move(364, 308);
  await pressAt(page, 364, 308);
  await page.mouse.move(148, 156);
  await settled(page);
  const before = await state(page);
  expect('the reading written down', before.notebookRecords, 1);
  const notebook = await keptNotebook(page);
  await page.mouse.click(148, 156);
  const box = await waitUntil('the warning', () => boxShown(page));
  expect('the warning', box, { title: '警告', prompt: '三棱镜已经放上了' });

  // Ctrl+L with the box open: the bench behind it speaks English, the box stays.
  await page.keyboard.press('Control+L');
  await waitUntil('English behind the box', async () => (await state(page)).language === 'en');
  expect('the open box', await boxShown(page), box);
  await expectSpoken(page, 'en', 'Ctrl+L with the box open');
  const during = await state(page);
  expect('the state behind the box', kept(during), kept(before));
  if (JSON.stringify(during.controls) === JSON.stringify(before.controls)) fail('no caption changed');
  expect('the kept notebook', await keptNotebook(page), notebook);
  expect('the box closed with its button', await answerBox(page), box);

  // The next box speaks English; Ctrl+L without a box brings everything back as it was.
  await page.mouse.click(148, 156);
  expect('the next warning', await answerBox(page),
    { title: 'Warning', prompt: 'The prism is already on the table.' });
  await page.keyboard.press('Control+L');
  await settled(page);
  await expectSpoken(page, 'zh', 'Ctrl+L back');
  expect('the bench in Chinese again', await state(page), before);
  expect('the kept notebook at the end', await keptNotebook(page), notebook);
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
});

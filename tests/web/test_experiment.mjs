// The whole experiment in the page, opened from its file with no network, at 1024 x 768
// and one device pixel a CSS pixel, so that the zoom is 1 and the pixels stand where the
// desktop's end-to-end test finds them: the title window, the lamp, the prism's cross
// image levelled and raised, a warning answered, the grating's slit and spectrum, the
// vernier windows; the cursors, the context menu, the message boxes' modality, and a
// handler's fault. Every step keeps a screenshot in build/web/test-output.
import { answerBox, boxShown, colsOf, fail, ink, open, pixel, pressAt, rowsOf, run, settled, shot, state, waitUntil } from './lib.mjs';

const CROSS = 'c04000';  // the reflected cross image
const FIELD = [720, 320, 240, 180];  // the field of view and a margin round it
const UPPER_READING = [320, 264, 81, 33];
// A point of each telescope handle, 1 to 19, that nothing in front covers.
const TUI = [null, [492, 160], [520, 164], [536, 172], [588, 224], [632, 304], [628, 328],
  [632, 336], [632, 336], [621, 380], [636, 404], [636, 436], [621, 464], [620, 468],
  [628, 476], [624, 500], [568, 576], [520, 624], [508, 648], [484, 652]];

const expect = (what, got, wanted) => {
  if (got !== wanted) fail(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
};

await run('experiment', async (page) => {
  let step = 0;
  const snap = (name) => shot(page, `${String(++step).padStart(2, '0')}-${name}`);
  const press = (x, y, button) => pressAt(page, x, y, button);
  const visible = async (part) => (await state(page)).controls[part][0] === 1;
  const turn = async (from, button) => {
    await press(...TUI[from], button);
    const at = (await state(page)).telescopePosition;
    if (at === from) fail(`the telescope stayed at ${from}`);
  };
  // The CSS cursor the view shows now.
  const cursor = () => page.evaluate(() => [...document.querySelectorAll('canvas')]
    .find((c) => c.style.display === 'block').style.cursor);

  const errors = await open(page);
  expect('the page title', await page.title(), '分光计的调节和使用');
  expect('the title window shown', (await state(page)).titleShown, 1);
  let s = await snap('title');
  // The title window at zoom 1, centred: its top left corner at 209,162 (605 x 443).
  if (pixel(s, 300, 400) === pixel(s, 100, 400)) fail('the title window is not drawn');
  if (!(await cursor()).includes('12 1, auto')) fail(`the title's cursor is ${await cursor()}`);

  // --- The title window: a press anywhere opens the bench. ---
  await press(640, 512);
  expect('the bench shown', (await state(page)).benchShown, 1);
  s = await snap('bench');
  expect('the field of view', pixel(s, 800, 460), 'c0c0c0');
  expect('the vertical hair', colsOf(s, '000000', 820, 400, 40, 1), '836-837');
  const blankUpper = ink(s, ...UPPER_READING);

  // --- The lamp, then the prism on the stage. ---
  await press(180, 380);
  if (!(await visible('glow'))) fail('the lamp is not lit');
  await press(148, 156);
  if (!(await visible('prismOnStage'))) fail('the prism is not on the stage');
  s = await snap('lamp-and-prism');
  expect('a cross image at position 10', rowsOf(s, CROSS, ...FIELD), '');

  // --- Right presses turn the telescope to 2 (without the grating it jumps 10 to 5). ---
  for (const from of [10, 5, 4, 3]) await turn(from, 'right');
  await page.mouse.move(...TUI[2]);
  expect('the cursor on the telescope handle', (await cursor()).includes('4 16, auto'), true);
  s = await snap('telescope-at-2');
  expect('cross columns at 2', colsOf(s, CROSS, ...FIELD), '820-853');
  expect('cross rows at 2', rowsOf(s, CROSS, ...FIELD), '416-449');

  // --- The elevation screw refuses until the images are level: a box that waits. ---
  await page.mouse.move(484, 216);
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  const before = await state(page);
  await snap('elevation-refused');
  expect('the handler waits for its box', await page.evaluate(() => window.spectrolab.settled()), false);
  // Nothing else takes input while the box is open: the lamp's switch stays as it is.
  await page.mouse.click(180, 380);
  expect('a press behind the box', JSON.stringify(await state(page)), JSON.stringify(before));
  expect('the box', JSON.stringify(await answerBox(page)),
    JSON.stringify({ title: '提示', prompt: '先调节螺钉a,b使“十”字像在分划板上等高' }));

  // --- Five right presses on screw a level the images; six on the elevation screw raise
  //     them to the upper crossing of the hairs. ---
  for (let i = 0; i < 5; i++) await press(284, 508, 'right');
  s = await snap('level');
  expect('levelled cross rows', rowsOf(s, CROSS, ...FIELD), '383-415');
  for (let i = 0; i < 6; i++) await press(484, 216, 'right');
  s = await snap('on-the-upper-crossing');
  expect('raised cross rows', rowsOf(s, CROSS, ...FIELD), '343-375');
  expect('the upper hair', rowsOf(s, '000000', 800, 350, 1, 20), '359-360');

  // --- The upper vernier window: looking into it shows its reading. ---
  await page.mouse.move(364, 308);
  await settled(page);
  if (!(await page.evaluate(() => /url\(.*16 16, auto/.test([...document.querySelectorAll('canvas')]
    .find((c) => c.style.display === 'block').style.cursor))))
    fail('the eye cursor over the vernier window');
  s = await snap('reading-at-2');
  if (ink(s, ...UPPER_READING) - blankUpper < 20) fail('no upper reading written');

  // --- The grating: put on, refused a second time with a warning. ---
  await press(340, 148);
  if (!(await visible('gratingOnStage'))) fail('the grating is not on the stage');
  await page.mouse.click(340, 148);
  expect('the warning', JSON.stringify(await answerBox(page)),
    JSON.stringify({ title: '警告', prompt: '光栅已经放上了' }));
  // With the grating on, one position a press: left from 2 to 10.
  for (let from = 2; from < 10; from++) await turn(from, 'left');
  s = await snap('slit-at-10');
  expect('the slit', colsOf(s, 'ffffff', 820, 400, 40, 1), '836-837');
  await press(124, 448);
  s = await snap('slit-wider');
  expect('the wide slit', colsOf(s, 'ffffff', 820, 400, 40, 1), '836-838');
  await press(124, 448, 'right');
  await press(124, 448, 'right');
  s = await snap('slit-narrow');
  expect('the narrow slit', colsOf(s, 'ffffff', 820, 400, 40, 1), '837-837');

  // --- At 12 the first order's green line stands on the hair. ---
  await turn(10, 'left');
  await turn(11, 'left');
  s = await snap('spectrum-at-12');
  expect('green columns', colsOf(s, '00ff00', 740, 370, 180, 1), '837-837');
  expect('yellow columns', colsOf(s, 'ffff00', 740, 370, 180, 1), '818-821');
  expect('green rows', rowsOf(s, '00ff00', 837, 300, 1, 140), '368-434');

  // --- The browser's context menu never opens over the bench. ---
  // The listener is in place before the click: a click that came first would leave
  // nothing to wait for.
  await page.evaluate(() => window.addEventListener('contextmenu', (e) => {
    window.contextMenuPrevented = e.defaultPrevented;
  }, { once: true }));
  await page.mouse.click(900, 700, { button: 'right' });
  const prevented = await waitUntil('the context menu event', () =>
    page.evaluate(() => (window.contextMenuPrevented === undefined ? null : { value: window.contextMenuPrevented })));
  expect('the context menu prevented', prevented.value, true);

  // --- A fault in a handler: the error box, and then the page takes no input. ---
  await page.evaluate(() => window.spectrolab.plantFault('instructions'));
  await page.mouse.click(700, 100);
  const report = await answerBox(page);
  expect('the error box', report.title, '运行时错误');
  expect('the page halted', await page.evaluate(() => window.spectrolab.halted()), true);
  const halted = JSON.stringify(await state(page));
  await page.mouse.click(180, 380);
  await page.mouse.move(284, 508);
  expect('a press after the fault', JSON.stringify(await state(page)), halted);
  expect('no box after the fault', await boxShown(page), null);
  await snap('halted');

  if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
});

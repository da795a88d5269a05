// The whole experiment in the page with the keyboard alone (keyboard.press, never the
// mouse): Enter opens the bench; Tab, Shift+Tab, Enter, Space, Left and Right do the rest,
// both prism faces and the grating's green and yellow orders written in the notebook,
// which works out the apex angle and the grating. F1 lists the keys; boxes close with
// Escape, Space and Enter; a box that Space opened stays open for its release.
import { boxShown, fail, ink, open, pressKeys, run, settled, shot, state, times, waitUntil } from './lib.mjs';

const APEX_ROW = [660, 572, 360, 14];  // the notebook's line of the apex angle
const SPACING_ROW = [660, 648, 360, 14];  // and of the grating's spacing
const RING = '103cb4';  // the focus ring's dark tone

await run('keys', async (page) => {
  const keys = (...names) => pressKeys(page, ...names);
  const closeBox = async (title, key) => {
    const box = await waitUntil(`a box titled ${title}`, () => boxShown(page));
    if (box.title !== title) fail(`a box titled '${box.title}', expected '${title}'`);
    await page.keyboard.press(key);
    await waitUntil(`the box to close with ${key}`, async () => !(await boxShown(page)));
    await settled(page);
    return box;
  };
  const noBox = async (when) => {
    const box = await boxShown(page);
    if (box) fail(`an unexpected box '${box.title}: ${box.prompt}' ${when}`);
  };
  const countRing = (image) => {
    let n = 0;
    for (let i = 0; i < image.rgb.length; i += 3)
      n += image.rgb[i] === 0x10 && image.rgb[i + 1] === 0x3c && image.rgb[i + 2] === 0xb4;
    return n;
  };

  const errors = await open(page);
  await keys('F1');
  const help = await closeBox('键盘操作', 'Escape');
  if (!help.prompt.includes('右键')) fail('the list of keys does not say what the right button does');
  await keys('Enter');
  if ((await state(page)).benchShown !== 1) fail('Enter did not open the bench');
  if (countRing(await shot(page, 'keys-bench')) !== 0) fail(`a ${RING} ring before any key on the bench`);

  // F1 closed with Space; the bare stage by Space: its box stays open for Space's release,
  // closes with Enter, and the focus is still on the stage.
  await keys('F1');
  await closeBox('键盘操作', 'Space');
  await keys(...times('Tab', 4), 'Space');
  await closeBox('提示', 'Enter');
  if (countRing(await shot(page, 'keys-ring')) < 40) fail('no focus ring after the keys');
  if (ink(await shot(page, 'keys-empty'), ...APEX_ROW) !== 0) fail('an apex angle in the empty notebook');

  // The lamp, the slit's knob now in the order, the prism.
  await keys(...times('Shift+Tab', 3), 'Enter', 'Tab', 'Tab', 'Enter');
  // The telescope, four right presses to the first face; screw a levels the images.
  await keys(...times('Tab', 5), ...times('ArrowRight', 4));
  await keys('Shift+Tab', 'Shift+Tab', ...times('ArrowRight', 5));
  // The upper window: focus reads it, Enter writes it down.
  await keys(...times('Tab', 4), 'Enter');
  await keys('Shift+Tab', 'Shift+Tab', ...times('ArrowLeft', 8), 'Tab', 'Tab', 'Enter');
  await noBox('after the prism');
  if ((await state(page)).telescopePosition !== 18) fail('the telescope is not at the second face');

  // The grating in place of the prism; 8, 7, 6 in the upper window, 12, 13, 14 in the lower.
  await keys(...times('Shift+Tab', 5), 'Enter', 'Shift+Tab', 'Enter');
  await keys('Tab', 'Tab', ...times('ArrowRight', 10), 'Tab', 'Enter');
  for (let i = 0; i < 2; i++) await keys('Shift+Tab', 'ArrowRight', 'Tab', 'Enter');
  await keys('Shift+Tab', ...times('ArrowLeft', 6), 'Tab', 'Tab', 'Enter');
  for (let i = 0; i < 2; i++) await keys('Shift+Tab', 'Shift+Tab', 'ArrowLeft', 'Tab', 'Tab', 'Enter');
  await noBox('after the grating');

  const done = await shot(page, 'keys-done');
  if (ink(done, ...APEX_ROW) < 20) fail('no apex angle in the notebook');
  if (ink(done, ...SPACING_ROW) < 20) fail("no grating's spacing in the notebook");
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
});

// The page for a screen reader: the canvas is one labelled application region holding an
// element per part in focus order, with its role, name, description and state, the DOM
// focus on the part the keys focused; the live region says what the field of view now
// shows and what a box says; a reader's click presses a part as Enter does. Playwright's
// accessibility snapshot lists every part, and axe-core finds no serious or critical
// violation on the title, the bench, or with a box open.
import fs from 'node:fs';
import path from 'node:path';
import { ROOT, boxShown, fail, open, pressKeys, run, state, times, waitUntil } from './lib.mjs';

const AXE = path.join(ROOT, 'web/node_modules/axe-core/axe.min.js');

const PARTS = [['button', '汞灯开关'], ['slider', '狭缝宽度旋钮'], ['button', '托盘中的三棱镜'],
  ['button', '托盘中的光栅'], ['button', '载物台'], ['slider', '螺钉a'], ['slider', '螺钉b'],
  ['slider', '望远镜'], ['slider', '望远镜仰角调节螺钉'], ['button', '上游标读数窗口'],
  ['button', '下游标读数窗口'], ['button', '清空实验记录'], ['img', '望远镜视场']];

await run('accessibility', async (page) => {
  const keys = (...names) => pressKeys(page, ...names);
  const said = () => page.evaluate(() => document.getElementById('said').textContent);
  const focusedName = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
  const axe = async (where) => {
    if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ content: fs.readFileSync(AXE, 'utf8') });
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    if (violations.length) fail(`axe on ${where}: ${violations.join('; ')}`);
  };

  const errors = await open(page);
  const app = page.locator('#app');
  if (await app.getAttribute('role') !== 'application') fail('the canvas is not in an application region');
  if (await app.getAttribute('aria-label') !== '分光计的调节和使用') fail('the application region has no label');
  if (!(await app.ariaSnapshot()).includes('button "开始"')) fail('the title has no start button');
  await axe('the title');

  // A reader's click presses the start button, as Enter does.
  await page.locator('#parts [aria-label="开始"]').evaluate((e) => e.click());
  await waitUntil('the bench', async () => (await state(page)).benchShown === 1);

  // The bare stage by the keys: the DOM focus follows; the box is said, and axe passes with it open.
  await keys(...times('Tab', 4));
  if (await focusedName() !== '载物台') fail(`the DOM focus is on ${await focusedName()}, not the stage`);
  await keys('Enter');
  await waitUntil('the box', () => boxShown(page));
  if (!(await said()).includes('请放上三棱镜或光栅')) fail(`the live region says '${await said()}'`);
  await axe('the bench with a box open');
  await keys('Escape');

  // The lamp by a reader's click; then the prism, the first face, the images level.
  await page.locator('#parts [aria-label="汞灯开关"]').evaluate((e) => e.click());
  await waitUntil('the lamp lit', async () => (await state(page)).controls.glow[0] === 1);
  await keys('Tab', 'Tab', 'Enter', ...times('Tab', 5), ...times('ArrowRight', 4));
  await keys('Shift+Tab', 'Shift+Tab', ...times('ArrowRight', 5));
  if (await focusedName() !== '螺钉a') fail(`the DOM focus is on ${await focusedName()}, not screw a`);
  const screw = page.locator('#parts [aria-label="螺钉a"]');
  if (await screw.getAttribute('aria-valuenow') !== '0') fail('screw a does not say the images are level');

  // Every part shows now, each with its role and name.
  const snapshot = await app.ariaSnapshot();
  fs.writeFileSync(path.join(process.env.WEB_OUT || '.', 'accessibility-snapshot.txt'), snapshot);
  for (const [role, name] of PARTS)
    if (!snapshot.includes(`${role} "${name}"`)) fail(`the snapshot lacks ${role} "${name}":\n${snapshot}`);
  await axe('the bench');

  // The elevation screw raises the cross image onto the upper crossing: the field says so.
  await keys(...times('Tab', 3), ...times('ArrowRight', 6));
  await waitUntil('the field said', async () => (await said()).includes('十字像在分划板上方交点'));
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
});

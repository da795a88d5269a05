// The notebook leaves the page: readings written down through real clicks; the print
// button fills the print view, whose PDF (page.pdf, as "Save as PDF" makes it) holds every
// reading and result; the save button downloads the readings as CSV with a hint how to get
// the PDF, in each language, the same notebook after a switch; Ctrl+S and Ctrl+P act as the buttons; the clear button asks first; and the
// notebook, kept in local storage, comes back in a page opened after the one that wrote it
// was closed the moment a click recorded, and a damaged one is set aside.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { OUT, answerBox, boxShown, fail, open, run, settled, state, waitUntil } from './lib.mjs';

const TUI = { 8: [632, 336], 9: [621, 380], 10: [636, 404], 11: [636, 436], 12: [621, 464] };
const UPPER = [364, 308];
const SAVE = [896, 547], PRINT = [942, 547], CLEAR = [988, 547];
const KEPT = 'spectrolab.notebook';

// The papers of the same two readings in each language: what the print view's PDF holds,
// the CSV's name and rows, and the hint beside the download.
const PAPERS = [
  {
    lang: 'zh', tag: 'zh-CN', file: /^分光计实验记录-\d{4}-\d\d-\d\d\.csv$/, hint: '另存为 PDF',
    pdf: ['分光计的调节和使用 实验报告', '光栅 左侧', '光栅 右侧', '54°21′', '234°15′', '28°44′',
      '208°46′', '衍射角 θ绿 = (Δ上游标 + Δ下游标) / 4 = 12°46.5′',
      '光栅常数 d = λ绿 / sin θ = 2.470 µm，即 404.9 条/mm', '姓名', '班级'],
    rows: [['光栅', '左侧', '8', '绿', '54', '21', '234', '15'],
      ['光栅', '右侧', '12', '绿', '28', '44', '208', '46']],
  },
  {
    lang: 'en', tag: 'en', file: /^spectrometer-lab-notebook-\d{4}-\d\d-\d\d\.csv$/, hint: 'Save as PDF',
    pdf: ['Adjusting and Using a Spectrometer: Lab Report', '54°21′', '234°15′', '28°44′', '208°46′',
      'd = λ(green) / sin θ = 2.470 µm, i.e. 404.9 lines/mm', 'Name', 'Class'],
    rows: [['Grating', 'Left', '8', 'green', '54', '21', '234', '15'],
      ['Grating', 'Right', '12', 'green', '28', '44', '208', '46']],
  },
];

const expect = (what, got, wanted) => {
  if (got !== wanted) fail(`${what}: ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
};

async function press(page, [x, y], button = 'left') {
  await page.mouse.move(x, y);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
  await settled(page);
}
const records = async (page) => (await state(page)).notebookRecords;
async function openBench(page) {
  const errors = await open(page);
  await press(page, [640, 512]);
  expect('the bench shown', (await state(page)).benchShown, 1);
  return errors;
}
// The lamp and the grating, the telescope to 12 (the green line on the hair) and the
// upper window clicked; then round to 8 and the same.
async function recordGreen(page) {
  await press(page, [180, 380]);
  await press(page, [340, 148]);
  for (const from of [10, 11]) await press(page, TUI[from]);
  await page.mouse.move(...UPPER);
  await press(page, UPPER);
  for (const from of [12, 11, 10, 9]) await press(page, TUI[from], 'right');
  await page.mouse.move(...UPPER);
  await press(page, UPPER);
  expect('the readings written down', await records(page), 2);
}

// The browser's print dialog is counted instead of opened: headless, it would hold the
// page in printing, and page.pdf prints the same view.
const countPrints = (context) => context.addInitScript(() => {
  window.prints = 0;
  window.print = () => { window.prints++; };
});
const prints = (page) => page.evaluate(() => window.prints);

await run('report', async (page, browser) => {
  await countPrints(browser.context);
  const errors = await openBench(page);
  await recordGreen(page);

  // --- The same notebook's papers in each language, the second after Ctrl+L: the print
  //     button's view as a PDF, read back; the save button's CSV, and the hint. ---
  for (const papers of PAPERS) {
    if (papers.lang !== 'zh') await page.keyboard.press('Control+L');
    await settled(page);
    const printed = (await prints(page)) + 1;
    await press(page, PRINT);
    await waitUntil('the print dialog', async () => (await prints(page)) === printed);
    if (!(await page.evaluate(() => document.getElementById('report').textContent.length))) fail('the print view is empty');
    expect('the print view\'s language', await page.evaluate(() => document.getElementById('report').lang), papers.tag);
    fs.mkdirSync(OUT, { recursive: true });
    const pdf = path.join(OUT, `report-${papers.lang}.pdf`);
    await page.pdf({ path: pdf, format: 'A4', printBackground: true });
    const text = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    expect('pages', execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1], '1');
    for (const wanted of papers.pdf)
      if (!text.includes(wanted)) fail(`the print view's PDF (${papers.lang}) lacks '${wanted}'`);
    execFileSync('pdftoppm', ['-r', '60', '-png', '-singlefile', pdf, path.join(OUT, `report-${papers.lang}`)]);
    // On the screen the bench stays; the print view shows on paper only.
    expect('the print view on the screen', await page.evaluate(() => getComputedStyle(document.getElementById('report')).display), 'none');

    const [download] = await Promise.all([page.waitForEvent('download'), press(page, SAVE)]);
    if (!papers.file.test(download.suggestedFilename()))
      fail(`the CSV is offered as ${download.suggestedFilename()}`);
    const csv = fs.readFileSync(await download.path());
    expect('the byte-order mark', csv.subarray(0, 3).toString('hex'), 'efbbbf');
    const rows = csv.toString('utf8').slice(1).trim().split('\r\n').map((line) => line.split(','));
    expect(`the CSV (${papers.lang})`, JSON.stringify(rows.slice(1)), JSON.stringify(papers.rows));
    const hint = await page.evaluate(() => document.getElementById('hint').className === 'shown' &&
      document.getElementById('hint').textContent);
    if (!hint || !hint.includes(papers.hint)) fail(`the hint says ${JSON.stringify(hint)}`);
  }
  await page.keyboard.press('Control+L');  // back to Chinese
  await settled(page);

  // --- Ctrl+S and Ctrl+P are the buttons, not the browser's. ---
  const [again] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+s')]);
  if (!PAPERS[0].file.test(again.suggestedFilename())) fail(`Ctrl+S downloads ${again.suggestedFilename()}`);
  await page.evaluate(() => {
    document.getElementById('report').textContent = '';
  });
  const printed = (await prints(page)) + 1;
  await page.keyboard.press('Control+p');
  await waitUntil('Ctrl+P prints', async () => (await prints(page)) === printed);
  if (!(await page.evaluate(() => document.getElementById('report').textContent.length))) fail('Ctrl+P left the print view empty');

  // --- The clear button asks; Enter chooses the other answer and keeps everything. ---
  await page.mouse.move(...CLEAR);
  await page.mouse.down();
  await page.mouse.up();
  const question = await answerBox(page);
  expect('the question', question.prompt, '清空实验记录中的全部读数吗？清空后无法恢复。');
  expect('readings after no', await records(page), 2);

  // --- Closed the moment a click recorded: the reading is kept, and comes back. ---
  await press(page, TUI[8], 'right');  // to 7, the first yellow line on the hair
  await page.mouse.move(...UPPER);
  await page.mouse.down();
  await page.mouse.up();
  await page.close({ runBeforeUnload: false });
  const next = await browser.context.newPage();
  await openBench(next);
  expect('readings back in a new page', await records(next), 3);
  const kept = JSON.parse(await next.evaluate((key) => localStorage.getItem(key), KEPT));
  expect('the reading at 7 kept', JSON.stringify(kept.records.find((r) => r.position === 7)),
    '{"element":"grating","position":7,"line":"yellow577","upper":[55,2],"lower":[234,50]}');

  // The clear button, answered with its first button: the screen and the storage.
  await next.mouse.move(...CLEAR);
  await next.mouse.down();
  await next.mouse.up();
  await waitUntil('the question', () => boxShown(next));
  await next.click('#yes');
  await settled(next);
  expect('readings after yes', await records(next), 0);
  expect('kept after yes', JSON.parse(await next.evaluate((key) => localStorage.getItem(key), KEPT)).records.length, 0);
  if (errors.length) fail(`errors in the page: ${errors.join('; ')}`);
});

await run('report-damaged', async (page) => {
  // A damaged notebook in storage: set aside, the page starts with an empty notebook.
  await open(page);
  await page.evaluate((key) => localStorage.setItem(key, '{"format":"spectrolab-notebook","version":1,"rec'), KEPT);
  await page.reload();
  await openBench(page);
  expect('readings at start', await records(page), 0);
  const keys = await page.evaluate(() => Object.keys(localStorage));
  if (keys.includes(KEPT)) fail('the damaged notebook is still in its place');
  if (!keys.some((k) => k.startsWith(`${KEPT}.bad-`))) fail(`nothing set aside: ${keys}`);
});

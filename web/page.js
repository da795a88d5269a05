// The page around the program: it executes the drawing steps the C++ side hands it on the
// canvas of the view that shows, routes the mouse to the C++ side, shows message boxes
// and the controls' cursors. Nothing here knows a control or a window of the bench.
'use strict';

(async () => {
  // The files travel as base64 inside the page; once turned into bytes, the text goes.
  const assetsElement = document.getElementById('assets');
  const assets = JSON.parse(assetsElement.textContent);
  assetsElement.remove();
  const bytes = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const types = { jpg: 'image/jpeg', gif: 'image/gif', png: 'image/png' };
  const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

  // A picture file stays encoded until a frame first wants it; it then decodes off the
  // main thread, and the frame is drawn again when it has. So the page decodes only the
  // pictures it shows, at the one scale the screen needs.
  const available = new Set(Object.keys(assets.files));
  const decoded = new Map();
  const decoding = new Map();
  function decode(file) {
    if (!decoding.has(file)) {
      const blob = new Blob([bytes(assets.files[file])], { type: types[file.split('.').pop()] });
      if (!file.endsWith('.png')) delete assets.files[file];  // cursors are kept as data URLs
      decoding.set(file, createImageBitmap(blob).then((bitmap) => decoded.set(file, bitmap)));
    }
    return decoding.get(file);
  }
  const font = new FontFace('SpectroSong', bytes(assets.font));
  delete assets.font;
  document.fonts.add(font);
  const fontLoaded = font.load();

  const canvases = [0, 1].map((id) => document.getElementById('view' + id));
  const contexts = canvases.map((c) => c.getContext('2d', { alpha: false }));
  const box = document.getElementById('box');

  let module = null;
  let info = null;       // what the program says about its pictures, cursors and texts
  let shown = -1;        // the view that shows
  let whole = true;      // the next frame draws everything
  let busy = false;      // a handler runs, or waits for its message box
  let halted = false;    // a run-time error ended the program
  let pointer = { clientX: -1, clientY: -1 };  // the last mouse event over the view
  let cursor = '';
  let missing = new Set();  // pictures a frame wanted before they were decoded
  let ctx = null;
  let clips = [];

  // The 2x picture when the canvas shows a picture larger than its 1x size, if there
  // is one; the 1x picture otherwise.
  function picture(key, width) {
    const { file, width: natural } = info.pictures[key];
    const fine = file.replace(/\.(\w+)$/, '@2x.$1');
    const wanted = width > natural && available.has(fine) ? fine : file;
    const image = decoded.get(wanted);
    if (!image) {
      decode(wanted);
      missing.add(wanted);
      return null;
    }
    return image;
  }

  // The bench's paper under the whole canvas, mirrored at the design area's edges so
  // that it runs on into the margins without a seam.
  function paper(x, y, width, height, within) {
    const image = picture(info.paper, width);
    if (!image) return;
    const [cx, cy, cw, ch] = within;
    for (let i = Math.floor((cx - x) / width); x + i * width < cx + cw; i++) {
      for (let j = Math.floor((cy - y) / height); y + j * height < cy + ch; j++) {
        ctx.save();
        ctx.translate(x + (i + (i & 1)) * width, y + (j + (j & 1)) * height);
        ctx.scale(i & 1 ? -1 : 1, j & 1 ? -1 : 1);
        ctx.drawImage(image, 0, 0, width, height);
        ctx.restore();
      }
    }
  }

  // Line breaks as a Chinese text takes them: between any two characters, but never
  // before closing punctuation or after opening punctuation; a Latin word stays whole.
  const noLineStart = '，。、；：？！）》」』”’,.;:?!)';
  const noLineEnd = '（《「『“‘(';
  function wrap(text, width) {
    const lines = [];
    for (const paragraph of text.split('\n')) {
      const units = [];
      for (const piece of paragraph.match(/[!-~]+ *| +|[^]/gu) || []) {
        const last = units.length - 1;
        if (last >= 0 && (noLineStart.includes(piece[0]) || noLineEnd.includes(units[last].slice(-1))))
          units[last] += piece;
        else units.push(piece);
      }
      let line = '';
      for (const unit of units) {
        if (line && ctx.measureText((line + unit).trimEnd()).width > width) {
          lines.push(line);
          line = unit.trimStart();
        } else {
          line += unit;
        }
      }
      lines.push(line);
    }
    return lines;
  }

  // The drawing steps, called by the C++ side (web/page.cpp) in device pixels.
  const page = {
    clip(x, y, width, height) {
      clips.push([x, y, width, height]);
    },
    begin(view, dx, dy, dw, dh, wx, wy, ww, wh, back) {
      ctx = contexts[view];
      ctx.save();
      let within = [0, 0, ctx.canvas.width, ctx.canvas.height];
      if (clips.length) {
        ctx.beginPath();
        for (const r of clips) ctx.rect(...r);
        ctx.clip();
        const left = Math.min(...clips.map((r) => r[0])), top = Math.min(...clips.map((r) => r[1]));
        within = [left, top, Math.max(...clips.map((r) => r[0] + r[2])) - left,
          Math.max(...clips.map((r) => r[1] + r[3])) - top];
        clips = [];
      }
      ctx.imageSmoothingQuality = 'high';
      paper(dx, dy, dw, dh, within);
      ctx.beginPath();
      ctx.rect(wx, wy, ww, wh);
      ctx.clip();
      ctx.fillStyle = colour(back);
      ctx.fillRect(wx, wy, ww, wh);
    },
    image(key, x, y, width, height) {
      const image = picture(key, width);
      if (image) ctx.drawImage(image, x, y, width, height);
    },
    turnedImage(key, x, y, width, height, pivotX, pivotY, degrees) {
      const image = picture(key, width);
      if (!image) return;
      ctx.save();
      ctx.translate(pivotX, pivotY);
      ctx.rotate((degrees * Math.PI) / 180);
      ctx.translate(-pivotX, -pivotY);
      ctx.drawImage(image, x, y, width, height);
      ctx.restore();
    },
    fill(x, y, width, height, rgb) {
      ctx.fillStyle = colour(rgb);
      ctx.fillRect(x, y, width, height);
    },
    line(x1, y1, x2, y2, width, rgb) {
      ctx.strokeStyle = colour(rgb);
      ctx.lineWidth = width;
      ctx.lineCap = 'butt';
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.stroke();
    },
    shape(ellipse, x, y, width, height, fill, border, borderWidth) {
      ctx.fillStyle = colour(fill);
      ctx.strokeStyle = colour(border);
      ctx.lineWidth = borderWidth;
      ctx.beginPath();
      const half = borderWidth / 2;
      if (ellipse)
        ctx.ellipse(x + width / 2, y + height / 2, width / 2 - half, height / 2 - half, 0, 0, 2 * Math.PI);
      else ctx.rect(x + half, y + half, width - borderWidth, height - borderWidth);
      ctx.fill();
      ctx.stroke();
    },
    gradient(ellipse, x, y, width, height, x1, y1, x2, y2, from, to) {
      // A gradient along no length has no direction: the first colour alone.
      const fill = x1 === x2 && y1 === y2 ? null : ctx.createLinearGradient(x1, y1, x2, y2);
      if (fill) {
        fill.addColorStop(0, colour(from));
        fill.addColorStop(1, colour(to));
      }
      ctx.fillStyle = fill || colour(from);
      ctx.beginPath();
      if (ellipse) ctx.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
      else ctx.rect(x, y, width, height);
      ctx.fill();
    },
    // One em a line from the top of its box, wrapped at its width, never clipped.
    text(text, x, y, width, height, pixels, baseline, bold, rgb) {
      ctx.font = (bold ? 'bold ' : '') + pixels + 'px SpectroSong';
      ctx.fillStyle = colour(rgb);
      ctx.textBaseline = 'alphabetic';
      wrap(text, width).forEach((line, i) =>
        ctx.fillText(line, x, Math.ceil(y + (i + baseline) * pixels)));
    },
    end() {
      ctx.restore();
    },

    // A modal box: nothing else in the page takes input until it is closed.
    box(prompt, title, error) {
      box.querySelector('h1').textContent = title;
      box.querySelector('p').textContent = prompt;
      box.className = error ? 'error' : '';
      box.showModal();
      return new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
    },
    // A question in the same box: its one button says yes, a second one no. Resolves to
    // 1 for yes; Enter and Escape say no, as the desktop's default and escape button does.
    async ask(prompt, title, yes, no) {
      const ok = box.querySelector('button');
      const other = document.createElement('button');
      ok.textContent = yes;
      ok.value = 'yes';
      other.textContent = no;
      other.value = 'no';
      other.autofocus = true;
      ok.after(other);
      box.returnValue = '';
      await this.box(prompt, title, 0);
      other.remove();
      ok.textContent = info.ok;
      ok.value = '';
      return box.returnValue === 'yes' ? 1 : 0;
    },
    show(view, visible) {
      canvases[view].style.display = visible ? 'block' : 'none';
      if (!visible) canvases[view].width = canvases[view].height = 0;  // its pixels go
      if (visible) shown = view;
      else if (shown === view) shown = -1;
      whole = true;
      cursor = '';
      if (visible) size(canvases[view]);
    },
    halt() {
      halted = true;
    },
  };

  // Draws what changed in the view that shows; everything after a layout or a change
  // of view, and again once pictures it wanted are decoded.
  let waiting = 0;  // frames to come once pictures are decoded
  function frame() {
    if (shown < 0) return;
    module._web_draw(shown, whole ? 1 : 0);
    whole = false;
    if (missing.size) {
      const wanted = [...missing].map((file) => decoding.get(file));
      missing = new Set();
      waiting++;
      Promise.all(wanted).then(() => {
        waiting--;
        whole = true;
        frame();
      });
    } else if (!performance.getEntriesByName('first-frame').length) {
      performance.mark('first-frame');  // the first frame with every picture it shows
    }
  }

  // The canvas of the view that shows has the page's size in device pixels; a hidden
  // one keeps no pixels.
  const pageSize = () => [document.documentElement.clientWidth, document.documentElement.clientHeight,
    window.devicePixelRatio || 1];
  function size(canvas) {
    const [width, height, dpr] = pageSize();
    canvas.width = Math.round(width * dpr);
    canvas.height = Math.round(height * dpr);
  }
  function layout() {
    if (shown >= 0) size(canvases[shown]);
    module._web_layout(...pageSize());
    whole = true;
    frame();
  }

  const cursors = {};
  function setCursor() {
    if (shown < 0) return;
    const wanted = cursors[module._web_cursor(shown, pointer.clientX, pointer.clientY)] || 'default';
    if (wanted !== cursor) canvases[shown].style.cursor = cursor = wanted;
  }

  // The mouse as the desktop routes it: a press and a release with their button, a move
  // with the buttons held (left 1, right 2, middle 4).
  const buttonOf = [1, 4, 2];  // the browser's left, middle and right
  const shiftOf = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  async function route(kind, e, buttons) {
    pointer = e;
    if (busy || halted || shown < 0) return;
    busy = true;
    try {
      const done = module.ccall('web_mouse', null, ['number', 'number', 'number', 'number', 'number', 'number'],
        [shown, kind, e.clientX, e.clientY, buttons, shiftOf(e)], { async: true });
      frame();  // all the handler did, or what it did before its message box
      await done;
    } finally {
      busy = false;
    }
    frame();
    setCursor();
  }
  let last = null;  // where the last mouse event on a view was
  const at = (e) => {
    const moved = !last || last.clientX !== e.clientX || last.clientY !== e.clientY;
    last = e;
    return moved;
  };
  for (const c of canvases) {
    c.addEventListener('mousedown', (e) => {
      e.preventDefault();
      at(e);
      route(0, e, buttonOf[e.button] || 0);
    });
    c.addEventListener('mouseup', (e) => {
      at(e);
      route(1, e, buttonOf[e.button] || 0);
    });
    // The browser also sends moves when what lies under a resting pointer changes; the
    // desktop sends none, and neither does the page.
    c.addEventListener('mousemove', (e) => at(e) && route(2, e, e.buttons & 7));
    // A notch of the wheel is 100 pixels of scrolling in a browser; away from the student is up.
    c.addEventListener('wheel', (e) => {
      e.preventDefault();
      const notches = -Math.trunc(e.deltaY / 100);
      if (notches !== 0) route(3, e, notches);
    }, { passive: false });
    c.addEventListener('contextmenu', (e) => e.preventDefault());
    c.addEventListener('auxclick', (e) => e.preventDefault());
  }
  // Enter answers the box wherever the focus went, as the default button does on the desktop.
  document.addEventListener('keydown', (e) => {
    if (box.open && e.key === 'Enter') {
      e.preventDefault();
      box.close();
    }
  });

  module = await createSpectrolab({ page });
  info = JSON.parse(module.UTF8ToString(module._web_assets()));
  document.title = info.title;
  box.querySelector('button').textContent = info.ok;
  for (const c of info.cursors) {
    const url = (file) => `url(data:image/png;base64,${assets.files[file]})`;
    const two = c.file.replace(/\.png$/, '@2x.png');
    const image = assets.files[two] ? `image-set(${url(c.file)} 1x, ${url(two)} 2x)` : url(c.file);
    cursors[c.cursor] = `${image} ${c.x} ${c.y}, auto`;
  }
  window.addEventListener('resize', () => requestAnimationFrame(layout));
  await fontLoaded;
  // ?bench=N (0 to 9999) names the bench a teacher handed out; ?mode=free starts in free
  // measurement. Without a number, a bench the student switches to draws one from the clock.
  const params = new URLSearchParams(location.search);
  const bench = /^\d{1,4}$/.test(params.get('bench') || '') ? Number(params.get('bench')) : -1;
  module._web_seed(bench >= 0 ? bench : Date.now());
  module._web_start();
  if (params.get('mode') === 'free') module._web_free(bench);
  layout();
  setCursor();

  // For tests and benchmarks: the state of the bench, and a planted fault.
  window.spectrolab = {
    fingerprint: () => JSON.parse(module.UTF8ToString(module._web_fingerprint())),
    results: () => module.UTF8ToString(module._web_results()),
    plantFault: (part) => module.ccall('web_break', null, ['string'], [part]),
    // No handler runs or waits, and every frame asked for is drawn.
    settled: () => !busy && !waiting,
    halted: () => halted,
  };
})();

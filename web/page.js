// The page around the program: it executes the drawing steps the C++ side hands it on the
// canvas of the view that shows, routes the mouse and the keys to the C++ side, shows
// message boxes and the controls' cursors, and mirrors the parts for a screen reader.
// Nothing here knows a control or a window of the bench.
'use strict';

(async () => {
  // The files travel as base64 inside the page; once turned into bytes, the text goes.
  const assetsElement = document.getElementById('assets');
  const assets = JSON.parse(assetsElement.textContent);
  assetsElement.remove();
  // A plain loop over the decoded text: mapping it through an iterator leaves garbage for
  // every byte, megabytes of young generation for the wasm alone.
  const bytes = (base64) => {
    const text = atob(base64);
    const out = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) out[i] = text.charCodeAt(i);
    return out;
  };
  // The wasm and the font travel gzipped.
  const inflated = (base64) =>
    new Response(new Blob([bytes(base64)]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');

  // A picture file stays encoded until a frame first wants it; it then decodes off the
  // main thread, and the frame is drawn again when it has. So the page decodes only the
  // pictures it shows, at the one scale the screen needs. Each file is [type, base64]; its
  // bytes are kept as a Blob once first decoded, so that a picture let go can be decoded
  // again (see frame()).
  const available = new Set(Object.keys(assets.files));
  const encoded = new Map();
  const decoded = new Map();
  const decoding = new Map();
  function decode(file) {
    if (!decoding.has(file)) {
      if (!encoded.has(file)) {
        const [type, base64] = assets.files[file];
        encoded.set(file, new Blob([bytes(base64)], { type }));
        if (type !== 'image/png') delete assets.files[file];  // cursors are kept as data URLs
      }
      decoding.set(file, createImageBitmap(encoded.get(file)).then((bitmap) => {
        if (decoding.has(file)) decoded.set(file, bitmap);
        else bitmap.close();  // let go while it decoded
      }));
    }
    return decoding.get(file);
  }
  function letGo(file) {
    decoded.get(file)?.close();
    decoded.delete(file);
    decoding.delete(file);
  }
  const wasmBinary = inflated(assets.wasm);
  const fontBytes = inflated(assets.font);
  delete assets.wasm;
  delete assets.font;
  const fontLoaded = fontBytes.then((data) => {
    const font = new FontFace('SpectroSong', data);
    document.fonts.add(font);
    return font.load();
  });

  const canvases = [0, 1].map((id) => document.getElementById('view' + id));
  const contexts = canvases.map((c) => c.getContext('2d', { alpha: false }));
  const box = document.getElementById('box');
  const yesButton = document.getElementById('yes');
  const okButton = document.getElementById('ok');
  const report = document.getElementById('report');
  const hintBox = document.getElementById('hint');
  let hintTimer = 0;
  const KEPT = 'spectrolab.notebook';  // the kept notebook's key in local storage
  // Shows the box with one button, or two when `yes` is given; resolves to the value of
  // the button that closed it.
  function ask(prompt, title, error, yes, other) {
    box.querySelector('h1').textContent = title;
    box.querySelector('p').textContent = prompt;
    said.textContent = `${title}${words.joint}${prompt}`;
    box.className = error ? 'error' : '';
    yesButton.hidden = yes === null;
    yesButton.textContent = yes || '';
    okButton.textContent = other;
    box.returnValue = '';
    box.showModal();
    okButton.focus();
    return new Promise((resolve) => box.addEventListener('close', () => resolve(box.returnValue), { once: true }));
  }
  const partsElement = document.getElementById('parts');
  const said = document.getElementById('said');

  let module = null;
  let info = null;       // what the program says about its pictures and cursors
  let words = null;      // the page's own words in the language that shows (web_language)
  let shown = -1;        // the view that shows
  let whole = true;      // the next frame draws everything
  let busy = false;      // a handler runs, or waits for its message box
  let halted = false;    // a run-time error ended the program
  let pointer = { clientX: -1, clientY: -1 };  // the last mouse event over the view
  let cursor = '';
  let missing = new Set();  // pictures a frame wanted before they were decoded
  let drawn = new Set();    // pictures the frames drew since the last whole one
  let ctx = null;
  let clips = [];
  let parts = [];        // the parts of the view that shows, as a screen reader finds them
  let keyUsed = false;   // the focus follows the program's only once a key was used

  // The 2x picture when the canvas shows a picture larger than its 1x size, if there
  // is one; the 1x picture otherwise.
  function picture(key, width) {
    const { file, width: natural } = info.pictures[key];
    const fine = file.replace(/\.(\w+)$/, '@2x.$1');
    const wanted = width > natural && available.has(fine) ? fine : file;
    const image = decoded.get(wanted);
    drawn.add(wanted);
    if (!image) {
      decode(wanted);
      missing.add(wanted);
      return null;
    }
    return image;
  }

  // The drawing steps, called by the C++ side (web/page.cpp) in device pixels.
  const page = {
    clip(x, y, width, height) {
      clips.push([x, y, width, height]);
    },
    begin(view) {
      ctx = contexts[view];
      ctx.save();
      if (clips.length) {
        ctx.beginPath();
        for (const r of clips) ctx.rect(...r);
        ctx.clip();
        clips = [];
      }
      ctx.imageSmoothingQuality = 'high';
    },
    paper(x, y, width, height, mirroredX, mirroredY) {
      const image = picture(info.paper, width);
      if (!image) return;
      ctx.save();
      ctx.translate(mirroredX ? x + width : x, mirroredY ? y + height : y);
      ctx.scale(mirroredX ? -1 : 1, mirroredY ? -1 : 1);
      ctx.drawImage(image, 0, 0, width, height);
      ctx.restore();
    },
    window(x, y, width, height, back) {
      ctx.beginPath();
      ctx.rect(x, y, width, height);
      ctx.clip();
      ctx.fillStyle = colour(back);
      ctx.fillRect(x, y, width, height);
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
      // A shape drawn thinner than its border, on a tiny canvas, is its border alone.
      if (ellipse)
        ctx.ellipse(x + width / 2, y + height / 2, Math.max(0, width / 2 - half),
          Math.max(0, height / 2 - half), 0, 0, 2 * Math.PI);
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
    // A line the program laid out, from x at its baseline; with a halo (a colour, or -1
    // for none), first drawn in the halo's colour `off` pixels away in each of the eight
    // directions, so that it reads on any background.
    text(line, x, baseline, em, bold, rgb, halo = -1, off = 1) {
      ctx.font = (bold ? 'bold ' : '') + em + 'px SpectroSong';
      ctx.textBaseline = 'alphabetic';
      if (halo >= 0) {
        ctx.fillStyle = colour(halo);
        for (const dx of [-off, 0, off])
          for (const dy of [-off, 0, off])
            if (dx || dy) ctx.fillText(line, x + dx, baseline + dy);
      }
      ctx.fillStyle = colour(rgb);
      ctx.fillText(line, x, baseline);
    },
    end() {
      ctx.restore();
    },

    // A modal box: nothing else in the page takes input until it is closed. It is read
    // out as it opens.
    box(prompt, title, error) {
      return ask(prompt, title, error, null, words.ok);
    },
    // A question: its first answer does what is asked; the other one has the focus, and
    // Enter or Escape choose it. Resolves to 1 for the first.
    async question(prompt, title, yes, no) {
      return (await ask(prompt, title, false, yes, no)) === 'yes' ? 1 : 0;
    },

    // The notebook's papers: the readings downloaded as CSV (its bytes as the core wrote
    // them, byte-order mark and all), the print view readied with the report, and a hint
    // that its "Save as PDF" gives the PDF.
    save(file, csv, html, hint) {
      report.innerHTML = html;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
      link.download = file;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      hintBox.textContent = hint;
      hintBox.className = 'shown';
      clearTimeout(hintTimer);
      hintTimer = setTimeout(() => { hintBox.className = ''; }, 12000);
    },
    // The browser's print dialog on the print view; the title names a PDF saved from it.
    print(title, html) {
      report.innerHTML = html;
      const before = document.title;
      document.title = title;
      setTimeout(() => {
        window.print();
        if (document.title === title) document.title = before;
      });
    },
    keep(json) {
      try {
        localStorage.setItem(KEPT, json);
      } catch (e) {
        console.info(`spectrolab: the notebook cannot be kept here (${e.message})`);
      }
    },
    setAside(why) {
      try {
        const aside = `${KEPT}.bad-${new Date().toISOString()}`;
        localStorage.setItem(aside, localStorage.getItem(KEPT));
        localStorage.removeItem(KEPT);
        console.info(`spectrolab: the kept notebook ${why}; it was set aside as ${aside}`);
      } catch (e) {
        console.info(`spectrolab: the kept notebook ${why} and could not be set aside`);
      }
    },
    show(view, visible) {
      canvases[view].style.display = visible ? 'block' : 'none';
      if (!visible) canvases[view].width = canvases[view].height = 0;  // its pixels go
      if (visible) shown = view;
      else if (shown === view) shown = -1;
      whole = true;
      cursor = '';
      if (visible) size(canvases[view]);
      if (visible) parts = [];  // the other view's parts: made anew
    },
    halt() {
      halted = true;
    },
  };

  // Draws what changed in the view that shows; everything after a layout or a change
  // of view, and again once pictures it wanted are decoded.
  // A whole frame draws every picture the view shows, and the page lets the others go:
  // the title's once the bench shows. Pictures decoded since (the telescope's as it turns)
  // may grow past what the last whole frame drew by so many bytes; the next frame is then
  // drawn whole, the same pixels, and lets go what the present position no longer shows.
  const SPARE_PICTURE_BYTES = 8 << 20;
  let wholeBytes = 0;  // the decoded pictures' bytes after the last whole frame
  const decodedBytes = () => [...decoded.values()].reduce((n, b) => n + b.width * b.height * 4, 0);
  let waiting = 0;  // frames to come once pictures are decoded
  function frame() {
    if (shown < 0) return;
    const everything = whole;
    if (everything) drawn = new Set();
    module._web_draw(shown, whole ? 1 : 0);
    whole = false;
    if (everything) {
      for (const file of [...decoding.keys()]) if (!drawn.has(file)) letGo(file);
      wholeBytes = decodedBytes();
    } else if (decodedBytes() > wholeBytes + SPARE_PICTURE_BYTES) {
      whole = true;
      frame();
      return;
    }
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
  // one keeps no pixels. A canvas larger than a browser draws stays white: past these
  // sides and this area the canvas keeps fewer pixels than the screen has, and the
  // browser scales it up.
  const largestSide = 16384, largestArea = 8192 * 8192;
  const pageSize = () => {
    const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    const dpr = window.devicePixelRatio || 1;
    const fewer = Math.min(1, largestSide / (width * dpr), largestSide / (height * dpr),
      Math.sqrt(largestArea / (width * dpr * height * dpr)));
    return [width, height, dpr * fewer];
  };
  function size(canvas) {
    const [width, height, dpr] = pageSize();
    canvas.width = Math.min(largestSide, Math.round(width * dpr));
    canvas.height = Math.min(largestSide, Math.round(height * dpr));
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
  // The parts of the view that shows mirrored for a screen reader, in focus order: one
  // element each, with its role, name, description and state, hidden while the part is;
  // the keyboard's focus on the element of the part that has it. A change of what the
  // field of view shows is said in the live region.
  function mirror() {
    if (shown < 0) return;
    const before = parts;
    parts = JSON.parse(module.UTF8ToString(module._web_parts(shown)));
    while (partsElement.children.length > parts.length) partsElement.lastChild.remove();
    parts.forEach((part, i) => {
      let element = partsElement.children[i];
      if (!element || before.length !== parts.length || before[i].name !== part.name) {
        element = document.createElement('div');
        element.addEventListener('focus', () => parts[i].focused || run('web_focus', [i]));
        element.addEventListener('click', () => run('web_press', [i]));
        if (partsElement.children[i]) partsElement.children[i].replaceWith(element);
        else partsElement.append(element);
      }
      const set = (name, value) => (value === null ? element.removeAttribute(name) : element.setAttribute(name, value));
      const slider = part.amount !== null;
      set('role', !part.pressable ? 'img' : slider ? 'slider' : 'button');
      set('aria-label', part.name);
      set('aria-description', slider || !part.value ? part.description : `${part.description}${words.joint}${part.value}`);
      set('aria-valuenow', slider ? String(part.amount) : null);
      set('aria-valuetext', slider ? part.value : null);
      set('tabindex', part.pressable ? (part.focused ? '0' : '-1') : null);
      element.hidden = !part.shown;
      if (part.focused && keyUsed && document.activeElement !== element) element.focus({ preventScroll: true });
      const field = !part.pressable && before[i] && before[i].name === part.name;
      if (field && before[i].description !== part.description) said.textContent = part.description;
    });
  }

  async function run(name, args) {
    if (busy || halted || shown < 0) return;
    busy = true;
    try {
      const done = module.ccall(name, null, args.map(() => 'number'), [shown, ...args], { async: true });
      frame();  // all the handler did, or what it did before its message box
      await done;
    } finally {
      busy = false;
    }
    frame();
    setCursor();
    if (name !== 'web_mouse' || args[0] !== 2) {  // a move changes no part's state
      speak();
      mirror();
    }
  }
  // The document's language, the tab's title and the names the page gives follow the
  // language the program speaks now.
  function speak() {
    const now = JSON.parse(module.UTF8ToString(module._web_language()));
    if (words && now.tag === words.tag) return;
    words = now;
    document.documentElement.lang = report.lang = words.tag;
    document.title = words.title;
    document.getElementById('app').setAttribute('aria-label', words.title);
  }
  function route(kind, e, buttons) {
    pointer = e;
    return run('web_mouse', [kind, e.clientX, e.clientY, buttons, shiftOf(e)]);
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
  // Enter answers the box wherever the focus went, as the default button does on the desktop;
  // Space on its button and Escape close it too, as a dialog does.
  // Otherwise the keys the program takes go to the view that shows, by the number the C++
  // side knows them by: Tab 0, Shift+Tab 1, Enter and Space 2, Left 3, Right 4, F1 5. Space
  // acts when it is let go, as a button does, so that a box it opens does not take the
  // release for a press of its own button.
  const keyOf = (e) => (e.ctrlKey || e.metaKey || e.altKey ? -1
    : { Tab: e.shiftKey ? 1 : 0, Enter: 2, ' ': 2, ArrowLeft: 3, ArrowRight: 4, F1: 5 }[e.key] ?? -1);
  document.addEventListener('keydown', (e) => {
    if (box.open) {
      if (e.key === 'Enter') {
        e.preventDefault();
        box.close('');
      }
      return;
    }
    const key = keyOf(e);
    if (key < 0) return;
    e.preventDefault();
    keyUsed = true;
    if (e.key !== ' ') run('web_key', [key]);
  });
  document.addEventListener('keyup', (e) => {
    if (!box.open && e.key === ' ' && keyOf(e) >= 0) run('web_key', [keyOf(e)]);
  });
  // The chords the window of the view binds (on the bench Ctrl+S and Ctrl+P, the
  // notebook's save and print buttons, and on both Ctrl+L, the switch between languages)
  // are the program's, not the browser's. The few the program hears behind an open box
  // (the switch's) are taken at once: the box's handler waits with its stack saved, and
  // nothing a chord does there shows a box, so the call returns without waiting; the box
  // stays as it was, the view behind it is told anew.
  document.addEventListener('keydown', (e) => {
    const letter = /^Key([A-Z])$/.exec(e.code);
    if (!letter || !module || shown < 0 || halted) return;
    const chord = [letter[1].charCodeAt(0), shiftOf(e)];
    if (!module._web_chord_bound(shown, ...chord, box.open ? 1 : 0)) return;
    e.preventDefault();
    if (!box.open) return run('web_chord', chord);
    module._web_chord(shown, ...chord);
    frame();
    speak();
    mirror();  // inert behind the box, but named anew
  });

  module = await createSpectrolab({ page, wasmBinary: new Uint8Array(await wasmBinary) });
  info = JSON.parse(module.UTF8ToString(module._web_assets()));
  for (const c of info.cursors) {
    const url = (file) => `url(data:image/png;base64,${assets.files[file][1]})`;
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
  let kept = null;
  try {
    kept = localStorage.getItem(KEPT);
  } catch (e) {
    console.info(`spectrolab: no notebook is kept here (${e.message})`);
  }
  // ?lang=zh or ?lang=en chooses the language; otherwise the browser's first one does.
  module.ccall('web_start', null, ['number', 'string', 'string', 'string'],
    [kept === null ? 0 : 1, kept || '', params.get('lang') || '', (navigator.languages || [])[0] || navigator.language || '']);
  speak();
  if (params.get('mode') === 'free') module._web_free(bench);
  layout();
  setCursor();
  mirror();

  // For tests and benchmarks: the state of the bench, and a planted fault.
  window.spectrolab = {
    fingerprint: () => JSON.parse(module.UTF8ToString(module._web_fingerprint())),
    results: () => module.UTF8ToString(module._web_results()),
    plantFault: (part) => module.ccall('web_break', null, ['string'], [part]),
    // No handler runs or waits (an open box keeps its handler waiting), and every frame
    // asked for is drawn.
    settled: () => !busy && !waiting && !box.open,
    halted: () => halted,
    // What the page holds, in bytes: the wasm's linear memory, the decoded pictures and the
    // canvases' pixels.
    memory: () => ({
      wasm: module.HEAPU8.length,
      pictures: decodedBytes(),
      canvases: canvases.reduce((n, c) => n + c.width * c.height * 4, 0),
    }),
    // Every text the view shows now, drawn alone by the frame's own step on a canvas of its
    // own: how many of the pixels it inks fall outside the box its measure gives, and for a
    // text with a halo, how far the halo's ink reaches beyond the text's on each side (left,
    // top, right, bottom) beside the offset the frame draws it at.
    textInk: () => JSON.parse(module.UTF8ToString(module._web_texts(shown))).map((t) => {
      const margin = 24;
      const [left, top, width, height] = t.box;
      const inked = (halo) => {
        const canvas = document.createElement('canvas');
        canvas.width = width + 2 * margin;
        canvas.height = height + 2 * margin;
        const frame = ctx;
        ctx = canvas.getContext('2d', { willReadFrequently: true });
        ctx.fillStyle = '#fe01fe';  // neither the text's black nor a halo's colour
        ctx.fillRect(0, 0, canvas.width, canvas.height);
        ctx.translate(margin - left, margin - top);
        for (const [line, x, baseline] of t.lines) if (line) page.text(line, x, baseline, t.em, t.bold, 0, halo, t.off);
        const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        ctx = frame;
        let outside = 0;
        const extent = [Infinity, Infinity, -Infinity, -Infinity];
        for (let y = 0; y < canvas.height; y++)
          for (let x = 0; x < canvas.width; x++) {
            const i = (y * canvas.width + x) * 4;
            if (pixels[i] === 254 && pixels[i + 1] === 1 && pixels[i + 2] === 254) continue;
            const inside = x >= margin && x < margin + width && y >= margin && y < margin + height;
            if (!inside) outside++;
            extent[0] = Math.min(extent[0], x);
            extent[1] = Math.min(extent[1], y);
            extent[2] = Math.max(extent[2], x);
            extent[3] = Math.max(extent[3], y);
          }
        return { outside, extent };
      };
      const plain = inked(-1);
      const ringed = t.halo === null ? null : inked(t.halo).extent;
      const beyond = ringed && ringed.map((v, i) => (i < 2 ? plain.extent[i] - v : v - plain.extent[i]));
      return { text: t.text, outside: plain.outside, halo: ringed && { beyond, off: t.off } };
    }),
  };
})();

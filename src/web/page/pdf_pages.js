// The PDF the browser edition saves: the printed pages the program laid out (PagesJson, as the
// session's pages() gives them) drawn as the desktop draws them, each face embedded as a subset.
//
// pdf-lib makes the document, embeds and subsets the face (through fontkit) and encodes the texts
// as glyphs with their Unicode map; the pages' content is written here as plain PDF operators,
// which costs far less than an object per operator when a class set has thousands of pages. The
// same pages and title always give the same bytes: no dates, no producer, and a subset tag drawn
// from the characters the document uses.

// Points to a thousandth, as the page model gives them; no "-0".
function number(value, places = 3) {
  const rounded = Math.round(value * 10 ** places) / 10 ** places;
  return String(rounded === 0 ? 0 : rounded);
}

// "#rrggbb" as the three colour components PDF takes.
function colour(ink) {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(ink ?? '#000000');
  if (!match) throw new Error(`pdfFromPages: ink ${JSON.stringify(ink)} is not #rrggbb`);
  return match
    .slice(1)
    .map((hex) => String(Math.round((parseInt(hex, 16) / 255) * 10000) / 10000))
    .join(' ');
}

// A subset's name starts with six capital letters that stand for the subset: drawn here from the
// characters it holds, so that the same text gives the same name.
function subsetTag(characters) {
  let hash = 0x811c9dc5;  // FNV-1a over the sorted code points
  for (const codePoint of [...characters].sort((a, b) => a - b)) {
    for (let shift = 0; shift < 24; shift += 8) {
      hash ^= (codePoint >>> shift) & 0xff;
      hash = Math.imul(hash, 0x01000193) >>> 0;
    }
  }
  let tag = '';
  for (let i = 0; i < 6; ++i) {
    tag += String.fromCharCode(65 + (hash % 26));
    hash = Math.floor(hash / 26);
  }
  return tag;
}

// Lines first, then texts, as the desktop's painter draws them. Lines in a row with the same pen
// make one path; their ends are square (PDF's projecting cap), as the desktop's pen draws them.
function strokedLines(lines, height) {
  const out = ['2 J'];
  let pen = null;
  for (const line of lines) {
    const linePen = `${number(line.width)} w ${colour(line.ink)} RG`;
    if (linePen !== pen) {
      if (pen !== null) out.push('S');
      out.push(linePen);
      pen = linePen;
    }
    out.push(`${number(line.x1)} ${number(height - line.y1)} m ` +
             `${number(line.x2)} ${number(height - line.y2)} l`);
  }
  if (pen !== null) out.push('S');
  return out;
}

// The desktop draws its PDF at 1,200 dots an inch, placing glyphs to a 64th of a dot (across cut,
// down rounded) and advancing each by the face's advance at that size, cut to a 64th of a dot as
// FreeType's linear advance is. Its texts are set in those dots, y down, under a matrix that
// scales them to points. Drawn the same way, the glyphs lie where the desktop's do, and text
// extraction computes the same places from the same numbers; this matters because it splits
// words, lines and blocks at gaps of exactly one em (the ideographic spaces of a sheet), where a
// difference in the last bit of a place turns a comparison.
const DOTS_PER_POINT = 1200 / 72;
const POINTS_PER_DOT = '0.06';

function inDots(points, place = Math.trunc) {
  return place(points * DOTS_PER_POINT * 64) / 64;
}

// The size a face is drawn at there: a whole number of dots.
function sizeInDots(points) {
  return Math.round(points * DOTS_PER_POINT);
}

// A text's glyphs, each with the desktop's advance after it in dots: the face's advance at the
// size set, in 26.6 dots (FreeType's linear advance, cut to a 64th of a dot).
function glyphAdvances(hexGlyphs, advances, unitsPerEm, dots) {
  const scale = Math.round((dots * 64 * 65536) / unitsPerEm);  // font units to 26.6 dots, in 16.16
  return advances.map((advance, i) => {
    const linear = Math.round((advance * scale) / 64);  // 16.16 dots
    return {
      glyph: `<${hexGlyphs.slice(i * 4, i * 4 + 4)}>`,
      advance: Math.floor(linear / 1024) / 64,
    };
  });
}

// Each glyph of a text shown on its own at its place, as the desktop's PDF shows them: text
// extraction groups what one operator shows before it looks at gaps, and so reads a page in the
// desktop's order only when its glyphs come one by one, each moved to from the last (Td) as the
// desktop moves, so that extraction adds up the same places. Places in 64ths of a dot are exact
// in binary and written exactly, so the moves add up without error. line: where the last move
// ended, [x, y] in the text space (y up: the text matrix turns the page's y down over).
function shownGlyphs(glyphs, left, baseline, line) {
  const out = [];
  let x = left;
  for (const { glyph, advance } of glyphs) {
    out.push(`${number(x - line[0], 6)} ${number(-baseline - line[1], 6)} Td ${glyph} Tj`);
    line[0] = x;
    line[1] = -baseline;
    x += advance;
  }
  return out;
}

// The text matrix as the desktop sets it with each face: the text space in dots, y down, its
// moves starting from the origin again.
function textOrigin(line) {
  line[0] = 0;
  line[1] = 0;
  return '1 0 0 -1 0 0 Tm';
}

// The texts gathered as the desktop's painter gathers their glyphs, by font (face, size, bold)
// and ink in the order each first comes, each keeping its place: text extraction reads in that
// order where the layout leaves it a choice.
function inDrawingOrder(texts) {
  const batches = new Map();
  for (const text of texts) {
    if (text.text === '') continue;
    const key = JSON.stringify([text.face, sizeInDots(text.points), text.bold, text.ink]);
    if (!batches.has(key)) batches.set(key, []);
    batches.get(key).push(text);
  }
  return [...batches.values()].flat();
}

// Every text on its baseline: the top of its em box plus the face's baseline share of the size.
// A bold text is the face drawn twice, the second time half an underline's thickness to the right
// and marked as no text of its own, as the desktop's PDF emboldens a face that has no bold.
function shownTexts(texts, faces, height, fontOf) {
  const drawn = inDrawingOrder(texts);
  if (drawn.length === 0) return [];
  const out = ['q', `${POINTS_PER_DOT} 0 0 -${POINTS_PER_DOT} 0 ${number(height, 6)} cm`, 'BT'];
  let font = null;
  let size = null;
  let ink = null;
  const line = [0, 0];
  for (const text of drawn) {
    const textFont = fontOf(text.face);
    if (textFont !== font || sizeInDots(text.points) !== size) {
      font = textFont;
      size = sizeInDots(text.points);
      out.push(`${font.key} ${size} Tf ${textOrigin(line)}`);
    }
    const textInk = colour(text.ink);
    if (textInk !== ink) {
      out.push(`${textInk} rg`);
      ink = textInk;
    }
    const glyphs = font.glyphsOf(text.text, size);
    const left = inDots(text.left);
    const baseline = inDots(text.top + faces[text.face].baseline * text.points, Math.round);
    out.push(...shownGlyphs(glyphs, left, baseline, line));
    if (text.bold) {
      // The shifted copy lies off the 64ths: the moves after it start from the origin again.
      out.push('/Span <</ActualText <>>> BDC', textOrigin(line),
        ...shownGlyphs(glyphs, left + font.boldShift * size, baseline, line), 'EMC',
        textOrigin(line));
    }
  }
  out.push('ET', 'Q');
  return out;
}

// The TrueType bytes each face of the page sets is drawn in: the one face given, or the face's
// own; the same bytes for the same face every time, since a face file is embedded once.
function faceFiles(faceBytes) {
  const asBytes = (bytes) => (bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
  if (faceBytes instanceof Uint8Array || faceBytes instanceof ArrayBuffer) {
    const bytes = asBytes(faceBytes);
    return () => bytes;
  }
  const own = new Map(Object.entries(faceBytes ?? {}).map(([name, bytes]) => [name, asBytes(bytes)]));
  return (name) => {
    if (!own.has(name)) throw new Error(`pdfFromPages: no face file for ${JSON.stringify(name)}`);
    return own.get(name);
  };
}

// The characters drawn in each face file, in the order the faces are first used.
function charactersByFace(pageSets, fileOf) {
  const byBytes = new Map();
  for (const set of pageSets) {
    for (const page of set.pages) {
      for (const text of page.texts) {
        if (text.text === '') continue;
        if (set.faces?.[text.face] === undefined) {
          throw new Error(`pdfFromPages: face ${JSON.stringify(text.face)} is not among the faces`);
        }
        const bytes = fileOf(text.face);
        if (!byBytes.has(bytes)) byBytes.set(bytes, new Set());
        const characters = byBytes.get(bytes);
        for (const character of text.text) characters.add(character.codePointAt(0));
      }
    }
  }
  return byBytes;
}

// Each face file used, embedded once as a subset under its page resource name (/F1, /F2, …),
// with the glyphs of every text it draws laid out once: class sets repeat their texts (numbers,
// captions) thousands of times.
async function embeddedFonts(pdf, parsed, byBytes) {
  const fonts = new Map();
  for (const [bytes, characters] of byBytes) {
    const metrics = parsed(bytes);
    const font = await pdf.embedFont(bytes, {
      subset: true,
      customName: `${subsetTag(characters)}+${metrics.postscriptName}`,
    });
    const encoded = new Map();
    fonts.set(bytes, {
      key: `/F${fonts.size + 1}`,
      ref: font.ref,
      boldShift: (0.5 * metrics.underlineThickness) / metrics.unitsPerEm,
      glyphsOf(text, dots) {
        const key = `${dots} ${text}`;
        let glyphs = encoded.get(key);
        if (glyphs === undefined) {
          const hex = font.encodeText(text).toString().slice(1, -1);
          const advances = metrics.layout(text).glyphs.map((glyph) => glyph.advanceWidth);
          glyphs = glyphAdvances(hex, advances, metrics.unitsPerEm, dots);
          encoded.set(key, glyphs);
        }
        return glyphs;
      },
    });
  }
  return fonts;
}

// The widths of the glyphs in whole thousandths of the em, as the desktop's PDF gives them: text
// extraction ends a word where its last glyph's width does, and sees a gap of an em or more as a
// break. And the face's height as the desktop gives it.
function desktopMetrics(pdf, fontRef, { PDFName, PDFArray }) {
  const cidFont = pdf.context.lookup(fontRef).lookup(PDFName.of('DescendantFonts'), PDFArray)
    .lookup(0);
  const whole = (entry) => (entry instanceof PDFArray
    ? pdf.context.obj(entry.asArray().map((width) => Math.round(width.asNumber())))
    : entry);
  const widths = cidFont.lookup(PDFName.of('W'), PDFArray).asArray().map(whole);
  cidFont.set(PDFName.of('W'), pdf.context.obj(widths));
  // The face's ascent and descent, which give a word's height, cut to a millionth of the em as the
  // desktop's PDF writes them: lines are told apart by their heights too.
  const descriptor = cidFont.lookup(PDFName.of('FontDescriptor'));
  for (const key of ['Ascent', 'Descent']) {
    const value = descriptor.lookup(PDFName.of(key)).asNumber();
    descriptor.set(PDFName.of(key), pdf.context.obj(Math.trunc(value * 1e6) / 1e6));
  }
}

// Faces parsed once for every document: opening IPAGothic's 6 MB is slow, and fontkit copies a
// typed array byte by byte (an ArrayBuffer it only wraps). A parsed face serves any number of
// documents, each taking its own subset of it.
const parsedFaces = new WeakMap();
function parsedBy(fontkit) {
  return (bytes) => {
    // A page hands over the same ArrayBuffer each time, seen through a new view.
    const whole = bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength;
    const key = whole ? bytes.buffer : bytes;
    let face = parsedFaces.get(key);
    if (face === undefined) {
      face = fontkit.create(whole ? bytes.buffer : bytes);
      parsedFaces.set(key, face);
    }
    return face;
  };
}

// The pages of every page set in pagesJsonList, in order, each on its set's paper; a set without
// pages still gives one empty page, as the desktop's PDF of an empty document does. faceBytes is
// the TrueType face every text is drawn in (IPAGothic), or an object giving each face the page
// sets name its own (the desktop draws ＭＳ Ｐゴシック in IPAPGothic).
export async function pdfFromPages(pagesJsonList, faceBytes, { PDFLib, fontkit }, { title } = {}) {
  if (!Array.isArray(pagesJsonList) || pagesJsonList.length === 0) {
    throw new Error('pdfFromPages: no page set to write');
  }
  const pdf = await PDFLib.PDFDocument.create({ updateMetadata: false });
  const parsed = parsedBy(fontkit);
  pdf.registerFontkit({ create: parsed });
  const fileOf = faceFiles(faceBytes);
  const fonts = await embeddedFonts(pdf, parsed, charactersByFace(pagesJsonList, fileOf));
  const fontOf = (name) => fonts.get(fileOf(name));

  for (const set of pagesJsonList) {
    const { width, height } = set.paper;
    const pages = set.pages.length > 0 ? set.pages : [{ texts: [], lines: [] }];
    for (const page of pages) {
      const pdfPage = pdf.addPage([width, height]);
      for (const font of fonts.values()) {
        pdfPage.node.setFontDictionary(PDFLib.PDFName.of(font.key.slice(1)), font.ref);
      }
      const content = [
        ...strokedLines(page.lines, height),
        ...shownTexts(page.texts, set.faces, height, fontOf),
      ].join('\n');
      pdfPage.node.addContentStream(pdf.context.register(pdf.context.flateStream(content)));
    }
  }

  await pdf.flush();
  for (const font of fonts.values()) desktopMetrics(pdf, font.ref, PDFLib);
  if (title !== undefined) pdf.setTitle(String(title));
  pdf.setCreator('Tavimo');
  return pdf.save();
}

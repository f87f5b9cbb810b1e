// One printed page as SVG, in points, from the page model's JSON (output/page_json.h): the same
// pages the desktop's PDF is drawn from.
const SVG = 'http://www.w3.org/2000/svg';

const FACES = {
  'ＭＳ ゴシック': '"ＭＳ ゴシック", "IPAGothic", "Noto Sans Mono CJK JP", monospace',
  'ＭＳ Ｐゴシック': '"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", sans-serif',
};

function faceFamily(face) {
  return FACES[face] || `"${face}", "IPAGothic", "Noto Sans CJK JP", sans-serif`;
}

export function drawPage(document, paper, faces, page) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${paper.width} ${paper.height}`);
  svg.setAttribute('width', `${paper.width}pt`);
  svg.setAttribute('height', `${paper.height}pt`);
  svg.setAttribute('class', 'paper');
  const sheet = document.createElementNS(SVG, 'rect');
  sheet.setAttribute('width', paper.width);
  sheet.setAttribute('height', paper.height);
  sheet.setAttribute('fill', '#ffffff');
  svg.append(sheet);
  for (const line of page.lines || []) {
    const drawn = document.createElementNS(SVG, 'line');
    for (const end of ['x1', 'y1', 'x2', 'y2']) drawn.setAttribute(end, line[end]);
    drawn.setAttribute('stroke', line.ink);
    drawn.setAttribute('stroke-width', line.width);
    drawn.setAttribute('stroke-linecap', 'square');
    svg.append(drawn);
  }
  for (const text of page.texts || []) {
    const drawn = document.createElementNS(SVG, 'text');
    const baseline = faces[text.face] ? faces[text.face].baseline : 0.88;
    drawn.setAttribute('x', text.left);
    drawn.setAttribute('y', text.top + baseline * text.points);
    drawn.setAttribute('font-size', text.points);
    drawn.setAttribute('font-family', faceFamily(text.face));
    drawn.setAttribute('fill', text.ink);
    if (text.bold) drawn.setAttribute('font-weight', 'bold');
    drawn.setAttribute('xml:space', 'preserve');
    drawn.textContent = text.text;
    svg.append(drawn);
  }
  return svg;
}

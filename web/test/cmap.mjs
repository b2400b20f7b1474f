// Whether an OpenType font maps a character to a glyph (its cmap: format 12, else format 4), for
// checking what the page's stand-in fonts can spell without a browser drawing them.

function table(bytes, tag) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const count = view.getUint16(4);
  for (let i = 0; i < count; i += 1) {
    const record = 12 + 16 * i;
    if (String.fromCharCode(...bytes.subarray(record, record + 4)) === tag) {
      return new DataView(bytes.buffer, bytes.byteOffset + view.getUint32(record + 8), view.getUint32(record + 12));
    }
  }
  return null;
}

function subtable(cmap, wanted) {
  const count = cmap.getUint16(2);
  for (let i = 0; i < count; i += 1) {
    const offset = cmap.getUint32(4 + 8 * i + 4);
    if (cmap.getUint16(offset) === wanted) {
      return new DataView(cmap.buffer, cmap.byteOffset + offset);
    }
  }
  return null;
}

export function fontHasGlyph(bytes, code) {
  const cmap = table(bytes, 'cmap');
  if (!cmap) {
    return false;
  }
  const long = subtable(cmap, 12);
  if (long) {
    const groups = long.getUint32(12);
    for (let i = 0; i < groups; i += 1) {
      const start = long.getUint32(16 + 12 * i);
      const end = long.getUint32(20 + 12 * i);
      if (code >= start && code <= end) {
        return long.getUint32(24 + 12 * i) + code - start !== 0;
      }
    }
    return false;
  }
  const short = subtable(cmap, 4);
  if (!short || code > 0xffff) {
    return false;
  }
  const segments = short.getUint16(6) / 2;
  const ends = 14;
  const starts = ends + 2 * segments + 2;
  const deltas = starts + 2 * segments;
  const ranges = deltas + 2 * segments;
  for (let i = 0; i < segments; i += 1) {
    if (code <= short.getUint16(ends + 2 * i)) {
      if (code < short.getUint16(starts + 2 * i)) {
        return false;
      }
      const range = short.getUint16(ranges + 2 * i);
      const delta = short.getUint16(deltas + 2 * i);
      if (range === 0) {
        return ((code + delta) & 0xffff) !== 0;
      }
      const glyph = short.getUint16(ranges + 2 * i + range + 2 * (code - short.getUint16(starts + 2 * i)));
      return glyph !== 0 && ((glyph + delta) & 0xffff) !== 0;
    }
  }
  return false;
}

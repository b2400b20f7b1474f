// The wasm's code by library: each function's body size (the code section) under the name the link
// gave it (tessera.js.symbols, --emit-symbol-map), sorted into the libraries by their names'
// namespaces or prefixes; a standard library template counts for the code it was made for. Data
// segments and the other sections are reported apart. An estimate by name: inlined code counts
// where it was inlined.
//
//   node web/test/wasm-sizes.mjs build/web build/web-tree/tessera.js.symbols   (or import wasmSizes)

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

function readUnsigned(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at.offset++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if ((byte & 0x80) === 0) {
      return value;
    }
  }
}

// The symbol map holds demangled names with their punctuation escaped ("\20" a space).
function decode(name) {
  return name.replace(/\\([0-9a-f]{2})/g, (match, hex) => String.fromCharCode(parseInt(hex, 16)));
}

// The function's own qualified name: what comes before its parameters, without a return type.
function head(name) {
  let depth = 0;
  let lastSpace = -1;
  for (let i = 0; i < name.length; i += 1) {
    const c = name[i];
    if (c === '<') depth += 1;
    else if (c === '>') depth -= 1;
    else if (c === '(' && depth === 0) return name.slice(lastSpace + 1, i);
    else if (c === ' ' && depth === 0) lastSpace = i;
  }
  return name.slice(lastSpace + 1);
}

// Our namespaces, and the C++ libraries': a standard template counts for the first of them it is made for.
const owners = [['Tessera::', 'game'], ['FSM::', 'game'], ['Messages::', 'game'], ['Common::', 'common'], ['Engine::', 'engine'],
  ['nlohmann::', 'nlohmann-json'], ['CLI::', 'CLI11'], ['spdlog::', 'spdlog'], ['fmt::', 'fmt']];
// C libraries by their functions' prefixes.
const prefixes = [
  [/^(hb_|_hb_)/, 'HarfBuzz'],
  [/^(FT_|ft_|FTC_|tt_|TT_|cff_|cf2_|ps_|PS_|t1_|T1_|af_|pfr_|cid_|psh_|pcf_|sfnt_|raccess_|bdf_|gray_|Gray_|t42_|winfnt_|FNT_)/, 'FreeType'],
  [/^TTF_/, 'SDL2_ttf'],
  [/^(IMG_|nsvg|stbi_|stbi__)/, 'SDL2_image (stb_image, nanosvg)'],
  [/^(Mix_|music_|stb_vorbis|vorbis_|MIX_)/, 'SDL2_mixer (stb_vorbis)'],
  [/^(SDL_|Emscripten_|EMSCRIPTENAUDIO_|SDL2_)/, 'SDL2'],
];

function libraryOf(symbol) {
  const name = decode(symbol);
  // Operators ("operator->") and lambdas can defeat head(): the start of the name decides then.
  const start = name.replace(/^(void|bool|char|int|float|double|long|unsigned( \w+)?|decltype\(.*?\)) /, '');
  const own = head(start);
  const namespace = /^([A-Za-z_]\w*)::/.exec(own) || /^([A-Za-z_]\w*)::/.exec(start);
  if (namespace && ['OT', 'CFF', 'AAT', 'graph'].includes(namespace[1]) || /^hb_\w+::/.test(own)) {
    return 'HarfBuzz';
  }
  if (namespace && ['std', '__cxxabiv1'].includes(namespace[1])) {
    const owner = owners.find(([prefix]) => name.includes(prefix));
    return owner ? owner[1] : 'libc++';
  }
  if (namespace) {
    const owner = owners.find(([prefix]) => own.startsWith(prefix));
    return owner ? owner[1] : 'game';
  }
  const prefix = prefixes.find(([pattern]) => pattern.test(own));
  return prefix ? prefix[1] : 'libc, Emscripten runtime, other C';
}

export function wasmSizes(site, symbolsFile) {
  const bytes = fs.readFileSync(path.join(site, 'tessera.wasm'));
  const names = new Map();
  if (fs.existsSync(symbolsFile)) {
    for (const line of fs.readFileSync(symbolsFile, 'utf8').split('\n')) {
      const colon = line.indexOf(':');
      if (colon > 0) {
        names.set(Number(line.slice(0, colon)), line.slice(colon + 1));
      }
    }
  }
  const at = { offset: 8 };
  const sections = {};
  let importedFunctions = 0;
  const bodies = [];
  while (at.offset < bytes.length) {
    const id = bytes[at.offset++];
    const size = readUnsigned(bytes, at);
    const start = at.offset;
    const name = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'][id] || `section ${id}`;
    sections[name] = (sections[name] || 0) + size;
    if (id === 2) {  // imports: functions among them take the first indices
      const count = readUnsigned(bytes, at);
      for (let i = 0; i < count; i += 1) {
        at.offset += readUnsigned(bytes, at);  // module
        at.offset += readUnsigned(bytes, at);  // field
        const kind = bytes[at.offset++];
        if (kind === 0) {
          readUnsigned(bytes, at);
          importedFunctions += 1;
        } else if (kind === 1) {
          at.offset += 1;
          const flags = readUnsigned(bytes, at);
          readUnsigned(bytes, at);
          if (flags & 1) readUnsigned(bytes, at);
        } else if (kind === 2) {
          const flags = readUnsigned(bytes, at);
          readUnsigned(bytes, at);
          if (flags & 1) readUnsigned(bytes, at);
        } else {
          at.offset += 2;
        }
      }
    } else if (id === 10) {
      const count = readUnsigned(bytes, at);
      for (let i = 0; i < count; i += 1) {
        const bodySize = readUnsigned(bytes, at);
        bodies.push({ index: importedFunctions + i, size: bodySize });
        at.offset += bodySize;
      }
    }
    at.offset = start + size;
  }
  const byLibrary = new Map();
  for (const body of bodies) {
    const name = names.get(body.index);
    const library = name === undefined ? 'unnamed' : libraryOf(name);
    byLibrary.set(library, (byLibrary.get(library) || 0) + body.size);
  }
  return { total: bytes.length, sections, byLibrary: [...byLibrary].sort((a, b) => b[1] - a[1]) };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const sizes = wasmSizes(process.argv[2] || 'build/web', process.argv[3] || 'build/web-tree/tessera.js.symbols');
  console.log(`tessera.wasm ${(sizes.total / 1024).toFixed(0)} KiB: code ${(sizes.sections.code / 1024).toFixed(0)} KiB, data ${(sizes.sections.data / 1024).toFixed(0)} KiB`);
  for (const [library, size] of sizes.byLibrary) {
    console.log(`  ${library.padEnd(28)} ${(size / 1024).toFixed(0).padStart(5)} KiB`);
  }
}

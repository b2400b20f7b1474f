// Serves the page that `make web` builds, as a real web server should: each
// file in the brotli or gzip form written beside it when the browser takes
// one (Content-Encoding, Vary), with its MIME type and caching headers. On
// 127.0.0.1 by default: http there is a secure context, so the service worker
// registers.
//
//   node web/serve.mjs [--site build/web] [--host 127.0.0.1] [--port 8080]
//
// Also the server of `make test-web` (createSiteServer).

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json', '.otf': 'font/otf', '.ttf': 'font/ttf',
};

// The file names carry no version, so every answer is checked again with the server (cheap: an
// unchanged file is a 304 on its ETag); repeat visits start from the service worker's cache anyway.
const caching = 'no-cache';

// The encodings the request accepts, best first, among those written beside the files.
function acceptedEncodings(header) {
  const offered = String(header || '').split(',').map((part) => {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const quality = parameters.map((p) => /^\s*q=([0-9.]+)/.exec(p)).find(Boolean);
    return { name, quality: quality ? Number(quality[1]) : 1 };
  });
  return [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }]
    .filter((encoding) => offered.some((o) => o.name === encoding.name && o.quality > 0));
}

// A request listener for the site folder. `onSent` (optional) hears each answer: { path, encoding, bytes }.
export function createSiteServer(site, onSent = () => {}) {
  const root = path.resolve(site);
  return http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end('bad request');
      return;
    }
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const encoding = acceptedEncodings(request.headers['accept-encoding']).find((e) => fs.existsSync(file + e.suffix));
    const sent = encoding ? file + encoding.suffix : file;
    const stat = fs.statSync(sent);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? '-' + encoding.name : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': caching,
      ETag: etag,
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) {
      headers['Content-Encoding'] = encoding.name;
    }
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, headers).end();
      onSent({ path: name, encoding: encoding ? encoding.name : null, bytes: 0 });
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    onSent({ path: name, encoding: encoding ? encoding.name : null, bytes: stat.size });
    if (request.method === 'HEAD') {
      response.end();
    } else {
      fs.createReadStream(sent).pipe(response);
    }
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const options = { site: 'build/web', host: '127.0.0.1', port: '8080' };
  for (let i = 2; i < process.argv.length; i += 2) {
    const key = process.argv[i].replace(/^--/, '');
    if (!(key in options) || process.argv[i + 1] === undefined) {
      console.error('usage: node web/serve.mjs [--site DIR] [--host ADDRESS] [--port N]');
      process.exit(2);
    }
    options[key] = process.argv[i + 1];
  }
  if (!fs.existsSync(path.join(options.site, 'index.html'))) {
    console.error(`tessera: no page in ${options.site}: run make web first`);
    process.exit(1);
  }
  const server = createSiteServer(options.site);
  server.on('error', (error) => {
    console.error(`tessera: cannot serve on ${options.host}:${options.port}: ${error.message}`);
    process.exit(1);
  });
  server.listen(Number(options.port), options.host, () => {
    console.log(`tessera: serving ${path.resolve(options.site)} on http://${options.host}:${options.port}/ (Ctrl+C stops)`);
  });
}

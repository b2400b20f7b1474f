// Reads the board out of a screenshot by its colours: the board's tiles
// (Sprites/Board/CellLight and CellDark) are found first, which gives the
// board's place and cell size; then each cell is an empty tile or a piece,
// told apart by the colour of the piece's face above its number.

const COLUMNS = 8;  // Configs/FieldConfig
const ROWS = 10;
// The tiles' rim and face colours, light and dark. The screen behind the board
// (#1f2433) is within a few steps of them, so a tile pixel must match almost exactly.
const TILE_COLOURS = [[0x1c, 0x21, 0x32], [0x24, 0x2a, 0x3b], [0x15, 0x1a, 0x27], [0x1d, 0x22, 0x30]];
const TILE_FACES = [[0x24, 0x2a, 0x3b], [0x1d, 0x22, 0x30]];
const TILE_TOLERANCE = 1;

function near(a, b, tolerance) {
  return Math.abs(a[0] - b[0]) <= tolerance && Math.abs(a[1] - b[1]) <= tolerance && Math.abs(a[2] - b[2]) <= tolerance;
}

function pixel(image, x, y) {
  const i = (Math.round(y) * image.width + Math.round(x)) * 4;
  return [image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]];
}

// The mean colour of a small square around (x, y).
function patch(image, x, y, radius) {
  const sum = [0, 0, 0];
  let count = 0;
  for (let dy = -radius; dy <= radius; dy += 1) {
    for (let dx = -radius; dx <= radius; dx += 1) {
      const p = pixel(image, Math.min(image.width - 1, Math.max(0, x + dx)), Math.min(image.height - 1, Math.max(0, y + dy)));
      sum[0] += p[0];
      sum[1] += p[1];
      sum[2] += p[2];
      count += 1;
    }
  }
  return sum.map((v) => Math.round(v / count));
}

// { left, top, cell, cells[row][column] (null for empty, else the piece's colour), pieces, empties }, or
// null when no board is in sight.
export function readBoard(image) {
  if (!image) {
    return null;
  }
  const isTile = (x, y) => TILE_COLOURS.some((c) => near(pixel(image, x, y), c, TILE_TOLERANCE));
  // The board's empty top rows are mostly tiles, for a good part of a cell's height; nothing else on
  // the screen is (the timer bar's track shares the rim colour, but is thin).
  const minimumRun = Math.max(4, Math.round(0.02 * image.height));
  let top = -1;
  let left = image.width;
  let right = -1;
  let run = 0;
  let runLeft = image.width;
  let runRight = -1;
  for (let y = 0; y < image.height && top < 0; y += 1) {
    let count = 0;
    let first = -1;
    let last = -1;
    for (let x = 0; x < image.width; x += 1) {
      if (isTile(x, y)) {
        count += 1;
        if (first < 0) {
          first = x;
        }
        last = x;
      }
    }
    if (count > 0.4 * image.width) {
      run += 1;
      runLeft = Math.min(runLeft, first);
      runRight = Math.max(runRight, last);
      if (run >= minimumRun) {
        top = y - run + 1;
        left = runLeft;
        right = runRight;
      }
    } else {
      run = 0;
      runLeft = image.width;
      runRight = -1;
    }
  }
  if (top < 0 || right - left < COLUMNS * 4) {
    return null;
  }
  const cell = (right - left + 1) / COLUMNS;
  if (top + ROWS * cell > image.height + 2) {
    return null;
  }
  const radius = Math.max(1, Math.round(cell / 40));
  const cells = [];
  let pieces = 0;
  let empties = 0;
  for (let row = 0; row < ROWS; row += 1) {
    const line = [];
    for (let column = 0; column < COLUMNS; column += 1) {
      // High on the face, clear of the number, the link clasps and the decade marks.
      const colour = patch(image, left + (column + 0.3) * cell, top + (row + 0.16) * cell, radius);
      if (TILE_FACES.some((c) => near(colour, c, 8))) {
        line.push(null);
        empties += 1;
      } else {
        line.push(colour);
        pieces += 1;
      }
    }
    cells.push(line);
  }
  return { left, top, cell, cells, pieces, empties, scale: image.scale || 1 };
}

export function sameBoard(a, b) {
  if (!a || !b) {
    return false;
  }
  for (let row = 0; row < ROWS; row += 1) {
    for (let column = 0; column < COLUMNS; column += 1) {
      const p = a.cells[row][column];
      const q = b.cells[row][column];
      if ((p === null) !== (q === null) || (p && !near(p, q, 10))) {
        return false;
      }
    }
  }
  return true;
}

export function describeBoard(board) {
  if (!board) {
    return 'no board';
  }
  const rows = board.cells.map((line) => line.map((c) => (c ? '#' : '.')).join('')).join('/');
  return `${board.pieces} pieces, ${board.empties} empty, ${rows}`;
}

// A piece with an empty cell beside it that will not fall when the piece gets there: the bottom
// row, or a cell over a piece. The lowest such pair, and one where the piece would not land on an
// equal one (which merges at once) when there is a choice.
export function findMove(board) {
  let merging = null;
  for (let row = ROWS - 1; row >= 0; row -= 1) {
    for (let column = 0; column < COLUMNS; column += 1) {
      const piece = board.cells[row][column];
      if (!piece) {
        continue;
      }
      for (const step of [1, -1]) {
        const target = column + step;
        if (target < 0 || target >= COLUMNS || board.cells[row][target]) {
          continue;
        }
        const below = row === ROWS - 1 ? null : board.cells[row + 1][target];
        if (row !== ROWS - 1 && !below) {
          continue;
        }
        const move = { from: { x: column, y: row }, to: { x: target, y: row } };
        if (below && near(below, piece, 10)) {
          merging = merging || move;
        } else {
          return move;
        }
      }
    }
  }
  return merging;
}

// Whether `after` shows the move made: the piece left its cell, and it stands in the target or
// merged (the board has fewer pieces). A board that did not take the drag shows neither.
export function showsMove(before, after, move) {
  if (!before || !after || after.cells[move.from.y][move.from.x] !== null) {
    return false;
  }
  return after.cells[move.to.y][move.to.x] !== null || after.pieces < before.pieces;
}

// The tutorial's "Skip all" button (its orange, which nothing else on the game screen has): its
// centre in screenshot pixels, or null when it is not in sight.
export function findSkipButton(image) {
  const orange = [0xff, 0x9a, 0x1f];
  let count = 0;
  let sumX = 0;
  let sumY = 0;
  for (let y = 0; y < image.height; y += 2) {
    for (let x = 0; x < image.width; x += 2) {
      if (near(pixel(image, x, y), orange, 8)) {
        count += 1;
        sumX += x;
        sumY += y;
      }
    }
  }
  // A button: a few thousandths of the screen at least, not a stray edge.
  if (count < (image.width * image.height) / 4 / 1000) {
    return null;
  }
  return { x: sumX / count, y: sumY / count };
}

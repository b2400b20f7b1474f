// What assistive technology sees of the game, which draws everything on one
// canvas: the game area as the page's main landmark, and a live region that
// a screen reader reads out. The game words each announcement in the
// player's language (the engine's PlatformAnnouncer hands it here); the page
// only shows it, briefly, and lets the screen reader say it.
'use strict';

(function () {
  const stage = document.getElementById('stage');
  if (stage) {
    stage.setAttribute('role', 'main');
    stage.setAttribute('aria-label', 'Tessera');
  }
  const canvas = document.getElementById('canvas');
  if (canvas) {
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'Tessera game board. Arrow keys move the frame, Space takes and drops a piece, F and C use the boosters.');
  }

  // Visually hidden but read: the usual clip pattern, not display: none (which a screen reader skips).
  const live = document.createElement('div');
  live.id = 'announcer';
  live.setAttribute('role', 'status');
  live.setAttribute('aria-live', 'polite');
  live.setAttribute('aria-atomic', 'true');
  live.style.cssText = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;border:0';
  (stage || document.body).appendChild(live);

  // The board as a grid of rows and cells, hidden like the live region; the keys' cursor is its
  // active cell, so a screen reader follows the cursor as it moves.
  const grid = document.createElement('div');
  grid.id = 'board';
  grid.setAttribute('role', 'grid');
  grid.setAttribute('aria-readonly', 'true');
  grid.style.cssText = live.style.cssText;
  grid.hidden = true;  // until the game shows a board
  (stage || document.body).appendChild(grid);

  // The window on top's buttons as real buttons, in the game's words: pressing one presses the
  // game's (the game takes the press on its next frame). Hidden like the rest, but reachable by Tab.
  const windowButtons = document.createElement('div');
  windowButtons.id = 'window-buttons';
  windowButtons.setAttribute('role', 'group');
  windowButtons.style.cssText = live.style.cssText;
  windowButtons.hidden = true;  // until a window shows buttons
  (stage || document.body).appendChild(windowButtons);
  let pressed = -1;

  // The last few stay, so a merge and the line right after it are both read; older ones go.
  const kept = 3;
  window.tesseraA11y = {
    grid(described) {
      grid.hidden = false;
      grid.setAttribute('aria-label', String(described.label));
      grid.setAttribute('aria-rowcount', String(described.rows));
      grid.setAttribute('aria-colcount', String(described.columns));
      const rows = [];
      for (let row = 0; row < described.rows; row += 1) {
        const line = document.createElement('div');
        line.setAttribute('role', 'row');
        line.setAttribute('aria-rowindex', String(row + 1));
        for (let column = 0; column < described.columns; column += 1) {
          const index = row * described.columns + column;
          const cell = document.createElement('div');
          cell.id = 'board-cell-' + index;
          cell.setAttribute('role', 'gridcell');
          cell.setAttribute('aria-colindex', String(column + 1));
          cell.setAttribute('aria-selected', String(index === described.cursor));
          cell.textContent = String(described.cells[index] ?? '');
          line.appendChild(cell);
        }
        rows.push(line);
      }
      grid.replaceChildren(...rows);
      if (described.cursor >= 0) {
        grid.setAttribute('aria-activedescendant', 'board-cell-' + described.cursor);
      } else {
        grid.removeAttribute('aria-activedescendant');
      }
    },
    // The words of the cursor's cell, none without a cursor (the web test reads it).
    cursorCell() {
      const id = grid.getAttribute('aria-activedescendant');
      const cell = id ? document.getElementById(id) : null;
      return cell ? cell.textContent : null;
    },
    buttons(names) {
      pressed = -1;  // a press on the buttons that were
      windowButtons.replaceChildren(...names.map((name, index) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = String(name);
        button.addEventListener('click', () => {
          pressed = index;
        });
        return button;
      }));
      windowButtons.hidden = names.length === 0;
    },
    // The index of the button pressed since the game last asked, -1 for none; the game asks every frame.
    takePress() {
      const index = pressed;
      pressed = -1;
      return index;
    },
    announce(text) {
      const line = document.createElement('p');
      line.textContent = String(text);
      live.appendChild(line);
      while (live.childElementCount > kept) {
        live.removeChild(live.firstElementChild);
      }
    },
    // What the live region says now, oldest first (the web test reads it).
    said() {
      return Array.from(live.children, (line) => line.textContent);
    },
  };
})();

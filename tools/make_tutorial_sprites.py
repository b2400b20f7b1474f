#!/usr/bin/env python3
"""Writes the tutorial's message pictures from the board's own sprites.

Each picture shows what one tutorial message says, with the pieces, icons and
buttons the player meets in the game: the piece and icon art is taken from
make_piece_sprites.py and the icon files, so the pictures follow the palette.
Standard library only.

    python3 tools/make_tutorial_sprites.py     # writes assets/Resources/Sprites/Tutorial/Message*.svg
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_piece_sprites as pieces  # noqa: E402

SIZE = 256
INK = "#222634"
ACCENT = "#fdb770"
DANGER = "#e05a4e"
_uses = [0]


def inner(svg_text):
    """The drawing of an SVG file, its gradient ids made unique to this use."""
    body = re.sub(r"^<svg[^>]*>", "", svg_text.strip())
    body = re.sub(r"</svg>$", "", body)
    _uses[0] += 1
    tag = "u%d" % _uses[0]
    return re.sub(r'id="(\w+)"', r'id="\1%s"' % tag, re.sub(r"url\(#(\w+)\)", r"url(#\1%s)" % tag, body))


def placed(svg_text, view, x, y, size):
    """The drawing of a `view`-unit picture scaled to `size` at (x, y), its top left."""
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        pieces.num(x), pieces.num(y), pieces.num(size / view), inner(svg_text))


def piece(font, value, x, y, size=72):
    return placed(pieces.piece_svg(font, value), 128, x, y, size)


def sprite(relative, view, x, y, size):
    with open(os.path.join(pieces.SPRITES, relative), encoding="utf-8") as f:
        return placed(f.read(), view, x, y, size)


def arrow(x1, y1, x2, y2, colour=INK, width=9):
    """A straight arrow with a round tail and a solid head."""
    import math
    angle = math.atan2(y2 - y1, x2 - x1)
    head = 22
    bx, by = x2 - head * math.cos(angle), y2 - head * math.sin(angle)
    left = (bx + head * 0.6 * math.sin(angle), by - head * 0.6 * math.cos(angle))
    right = (bx - head * 0.6 * math.sin(angle), by + head * 0.6 * math.cos(angle))
    n = pieces.num
    return ('<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="M%s %sL%s %sL%s %sZ" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>') % (
        n(x1), n(y1), n(bx), n(by), colour, width, n(x2), n(y2), n(left[0]), n(left[1]), n(right[0]), n(right[1]), colour, colour)


def picture(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">%s</svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, body))


def cell(x, y, size, light=True):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        x, y, size - 4, size - 4, size // 6, pieces.hex_of(pieces.BOARD_LIGHT if light else pieces.BOARD_DARK))


def board(columns, rows, x, y, size):
    return "".join(cell(x + c * size, y + r * size, size, (c + r) % 2 == 0) for r in range(rows) for c in range(columns))


def links(x, y, size, count):
    """Clasps between `count` neighbouring pieces of `size` starting at x."""
    out = ""
    for i in range(count - 1):
        out += sprite("Pieces/LinkRight.svg", 128, x + i * size, y, size)
        out += sprite("Pieces/LinkLeft.svg", 128, x + (i + 1) * size, y, size)
    return out


def message_piece(font):
    sparkle = '<path d="M206 44L212 60L228 66L212 72L206 88L200 72L184 66L200 60Z" fill="%s"/>' % ACCENT
    return picture(piece(font, 5, 58, 58, 140) + sparkle)


def message_merge(font):
    return picture(piece(font, 3, 20, 24, 88) + piece(font, 3, 148, 24, 88)
                   + '<path d="M64 20Q128 -22 192 20" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % INK
                   + arrow(128, 124, 128, 160) + piece(font, 4, 84, 160, 88))


def message_stack(font):
    return picture(piece(font, 2, 24, 20, 80) + arrow(104, 60, 150, 60) + arrow(190, 104, 190, 140)
                   + piece(font, 2, 150, 150, 80) + board(1, 1, 150, 20, 84))


def message_block(font):
    size = 72
    row = piece(font, 2, 20, 70, size) + piece(font, 6, 92, 70, size) + piece(font, 4, 164, 70, size) + links(20, 70, size, 3)
    return picture(row + arrow(90, 190, 30, 190) + arrow(166, 190, 226, 190))


def message_lines(font):
    size = 50
    grid = board(4, 3, 28, 76, size)
    old = piece(font, 1, 28, 126, size) + piece(font, 7, 78, 126, size) + piece(font, 3, 128, 126, size) + piece(font, 9, 178, 126, size)
    new = (piece(font, 4, 28, 186, size) + piece(font, 2, 78, 186, size) + piece(font, 8, 128, 186, size)
           + piece(font, 5, 178, 186, size))
    bar = ('<rect x="28" y="24" width="196" height="26" rx="13" fill="%s"/>'
           '<rect x="34" y="30" width="118" height="14" rx="7" fill="%s"/>') % (INK, ACCENT)
    return picture(bar + grid + old + new + arrow(240, 230, 240, 160, INK, 8))


def message_top(font):
    size = 50
    grid = board(4, 4, 28, 40, size)
    danger = '<rect x="22" y="34" width="208" height="58" rx="12" fill="none" stroke="%s" stroke-width="8"/>' % DANGER
    stack = piece(font, 6, 78, 40, size) + piece(font, 2, 78, 90, size) + piece(font, 9, 78, 140, size) + piece(font, 3, 78, 190, size)
    stack += piece(font, 5, 178, 190, size) + piece(font, 1, 128, 190, size)
    sign = ('<path d="M200 150L238 216H162Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            '<rect x="195" y="170" width="10" height="26" rx="4" fill="#fff"/><circle cx="200" cy="206" r="5.5" fill="#fff"/>') % (
        DANGER, INK)
    return picture(grid + stack + danger + sign)


def message_boosters(font):
    del font
    out = ""
    for x, icon in ((16, "Freeze"), (136, "RemoveLines")):
        out += sprite("Ui/ButtonRoundNormal.svg", 96, x, 68, 104)
        out += sprite("Icons/%s.svg" % icon, 64, x + 22, 86, 60)
    return picture(out)


def message_play_on(font):
    star = sprite("Icons/Star.svg", 64, 68, 20, 120).replace("#fff", ACCENT)
    return picture(star + piece(font, 7, 28, 160, 64) + piece(font, 8, 96, 160, 64) + piece(font, 9, 164, 160, 64))


# In the overlay's order: a message's id is its place in this list.
MESSAGES = [
    ("MessagePiece", message_piece),
    ("MessageMerge", message_merge),
    ("MessageStack", message_stack),
    ("MessageBlock", message_block),
    ("MessageLines", message_lines),
    ("MessageTop", message_top),
    ("MessageBoosters", message_boosters),
    ("MessagePlayOn", message_play_on),
]


def main():
    if not os.path.exists(pieces.FONT):
        print("DejaVu Sans Bold is missing (%s): install fonts-dejavu-core" % pieces.FONT, file=sys.stderr)
        return 1
    font = pieces.Font(pieces.FONT)
    for name, draw in MESSAGES:
        pieces.write("Tutorial/%s.svg" % name, draw(font))
    print("wrote %d tutorial pictures under %s" % (len(MESSAGES), os.path.relpath(pieces.SPRITES, pieces.ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

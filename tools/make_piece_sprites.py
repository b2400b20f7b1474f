#!/usr/bin/env python3
"""Writes the board's sprites: one numbered piece per value, link marks and board cells.

The palette lives here and nowhere else. Numbers are drawn as outlines taken
from DejaVu Sans Bold (the font the build ships), because the game's SVG
rasterizer draws paths, not text. Standard library only.

    python3 tools/make_piece_sprites.py            # writes assets/Resources/Sprites/...
    python3 tools/make_piece_sprites.py --report   # palette check under colour-vision deficiencies
"""

import argparse
import itertools
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "assets", "Resources", "Sprites")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

HIGHEST_VALUE = 40
PALETTE_SIZE = 10

# One colour per value within a decade, as OKLCH (lightness 0..1, chroma, hue in
# degrees). Odd values are light (0.74 to 0.94) and take the dark ink, even
# values are dark (0.34 to 0.455) and take white, so every number stands at
# least 7:1 against its tile; the board's slate is darker still. Neighbouring
# values are light and dark in turn, every colour has its own lightness and
# the hues are far apart as well: a player who cannot tell the hues apart
# still tells the lightness apart, and the number says the rest.
PALETTE = [
    (0.94, 0.13, 100),  # 1  pale yellow
    (0.40, 0.12, 145),  # 2  leaf green
    (0.89, 0.12, 165),  # 3  mint
    (0.37, 0.15, 315),  # 4  plum
    (0.84, 0.10, 65),   # 5  apricot
    (0.455, 0.17, 30),   # 6  coral red
    (0.79, 0.10, 230),  # 7  sky
    (0.34, 0.08, 190),  # 8  teal
    (0.74, 0.13, 350),  # 9  rose
    (0.43, 0.14, 285),  # 10 indigo
]

# Ink for the number: the one of the two with the better contrast on the tile.
INK_LIGHT = (255, 255, 255)
INK_DARK = (20, 22, 30)

# Board and marks, in sRGB.
BOARD_LIGHT = (36, 42, 59)
BOARD_DARK = (29, 34, 48)
# The high-contrast board: near-black cells inside a light rim, and a white
# outline around every piece.
CONTRAST_LIGHT = (16, 18, 26)
CONTRAST_DARK = (10, 11, 17)
CONTRAST_RIM = (150, 160, 186)
OUTLINE = (255, 255, 255)
LINK_FACE = (250, 246, 236)
LINK_EDGE = (34, 38, 52)


# ---------------------------------------------------------------- colour maths

def srgb_to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def linear_to_srgb(c):
    c = max(0.0, min(1.0, c))
    c = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return round(c * 255)


def linear_to_oklab(r, g, b):
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l, m, s = (math.copysign(abs(v) ** (1 / 3), v) for v in (l, m, s))
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)


def oklab_to_linear(L, a, b):
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)


def oklch_to_srgb(L, C, h):
    """The colour, with its chroma reduced until it fits in sRGB."""
    while True:
        a, b = C * math.cos(math.radians(h)), C * math.sin(math.radians(h))
        rgb = oklab_to_linear(L, a, b)
        if all(-1e-4 <= v <= 1.0001 for v in rgb) or C <= 0:
            return tuple(linear_to_srgb(v) for v in rgb)
        C -= 0.005


def shade(rgb, dL, chroma=1.0):
    """The colour with its OKLab lightness moved by dL (and chroma scaled)."""
    L, a, b = linear_to_oklab(*(srgb_to_linear(c) for c in rgb))
    C, h = math.hypot(a, b) * chroma, math.degrees(math.atan2(b, a))
    return oklch_to_srgb(max(0.0, min(1.0, L + dL)), C, h)


def luminance(rgb):
    r, g, b = (srgb_to_linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(x, y):
    hi, lo = sorted((luminance(x), luminance(y)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def hex_of(rgb):
    return "#%02x%02x%02x" % rgb


# Simulated colour-vision deficiencies (Machado, Oliveira and Fernandes 2009,
# full severity), applied to linear RGB.
DEFICIENCIES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}


def seen_as(rgb, deficiency):
    lin = [srgb_to_linear(c) for c in rgb]
    if deficiency is not None:
        matrix = DEFICIENCIES[deficiency]
        lin = [max(0.0, min(1.0, sum(row[i] * lin[i] for i in range(3)))) for row in matrix]
    return linear_to_oklab(*lin)


def distance(x, y, deficiency=None):
    return math.dist(seen_as(x, deficiency), seen_as(y, deficiency))


# ---------------------------------------------------------------- glyph outlines

class Font:
    """Just enough of a TrueType reader for the outlines of a few characters."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.metric_count = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if struct.unpack_from(">H", self.data, sub)[0] == 4 and (platform, encoding) in ((3, 1), (0, 3), (0, 4)):
                return self._read_format4(sub)
        raise ValueError("no Unicode character map in " + FONT)

    def _read_format4(self, sub):
        segments = struct.unpack_from(">H", self.data, sub + 6)[0] // 2
        ends = struct.unpack_from(">%dH" % segments, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % segments, self.data, sub + 16 + 2 * segments)
        deltas = struct.unpack_from(">%dh" % segments, self.data, sub + 16 + 4 * segments)
        ranges_at = sub + 16 + 6 * segments
        ranges = struct.unpack_from(">%dH" % segments, self.data, ranges_at)
        mapping = {}
        for i in range(segments):
            for code in range(starts[i], min(ends[i], 0x2FF) + 1):
                if ranges[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    at = ranges_at + 2 * i + ranges[i] + 2 * (code - starts[i])
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
                mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return struct.unpack_from(">H", self.data, hmtx + 4 * min(glyph, self.metric_count - 1))[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from(">HH", self.data, loca + 2 * glyph))
        return self.tables["glyf"][0] + a, b - a

    def contours(self, glyph):
        """Contours as lists of (x, y, on_curve) in font units, y up."""
        at, length = self._glyph_range(glyph)
        if length == 0:
            return []
        count = struct.unpack_from(">h", self.data, at)[0]
        if count < 0:
            raise ValueError("composite glyph %d is not supported" % glyph)
        ends = struct.unpack_from(">%dH" % count, self.data, at + 10)
        points = ends[-1] + 1 if count else 0
        p = at + 10 + 2 * count
        p += 2 + struct.unpack_from(">H", self.data, p)[0]
        flags = []
        while len(flags) < points:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[p])
                p += 1
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    step = self.data[p]
                    p += 1
                    value += step if flag & same_bit else -step
                elif not flag & same_bit:
                    value += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                values.append(value)
            coords.append(values)
        result, first = [], 0
        for end in ends:
            result.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(first, end + 1)])
            first = end + 1
        return result


def contour_path(points, fmt):
    """SVG path data of one quadratic contour; fmt formats a point."""
    # Start on an on-curve point; between two off-curve points lies an implied one.
    n = len(points)
    start = next((i for i in range(n) if points[i][2]), None)
    if start is None:
        a, b = points[0], points[1]
        points = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + points
        start, n = 0, len(points)
    ring = points[start:] + points[:start]
    commands = ["M" + fmt(ring[0])]
    pending = None
    for x, y, on in ring[1:] + ring[:1]:
        if on:
            commands.append(("Q" + fmt(pending) + " " if pending else "L") + fmt((x, y)))
            pending = None
        elif pending:
            mid = ((pending[0] + x) / 2, (pending[1] + y) / 2)
            commands.append("Q" + fmt(pending) + " " + fmt(mid))
            pending = (x, y)
        else:
            pending = (x, y)
    if pending:
        commands.append("Q" + fmt(pending) + " " + fmt(ring[0]))
    return "".join(commands) + "Z"


def text_outline(font, text, centre_x, centre_y, height, max_width):
    """Path data of `text` with its ink box centred on the point, digits `height` tall."""
    glyphs = [font.cmap[ord(ch)] for ch in text]
    pen, placed = 0, []
    for g in glyphs:
        placed.append((pen, font.contours(g)))
        pen += font.advance(g)
    xs = [x + px for px, cs in placed for c in cs for x, _, _ in c]
    ys = [y for _, cs in placed for c in cs for _, y, _ in c]
    ink_w, ink_h = max(xs) - min(xs), max(ys) - min(ys)
    scale = min(height / ink_h, max_width / ink_w)
    ox = centre_x - (min(xs) + ink_w / 2) * scale
    oy = centre_y + (min(ys) + ink_h / 2) * scale

    def fmt(point, shift=0):
        return "%s %s" % (num(ox + (point[0] + shift) * scale), num(oy - point[1] * scale))

    parts = []
    for shift, contours in placed:
        for c in contours:
            parts.append(contour_path(c, lambda pt, s=shift: fmt(pt, s)))
    return "".join(parts), scale


def num(v):
    text = "%.1f" % v
    return text[:-2] if text.endswith(".0") else text


# ---------------------------------------------------------------- sprites

def decade_colour(value):
    L, C, h = PALETTE[(value - 1) % PALETTE_SIZE]
    return oklch_to_srgb(L, C, h)


def ink_for(rgb):
    return INK_LIGHT if contrast(INK_LIGHT, rgb) >= contrast(INK_DARK, rgb) else INK_DARK


def marker(decade, ink):
    """What tells the decades apart besides the number: nothing, a ring,
    corner studs, or two corner ribbons. Each keeps clear of the digits."""
    colour = hex_of(ink)
    if decade == 0:
        return ""
    if decade == 1:
        return '<rect x="10" y="10" width="108" height="102" rx="19" fill="none" stroke="%s" stroke-opacity=".8" stroke-width="4"/>' % colour
    if decade == 2:
        studs = "".join('<circle cx="%d" cy="%d" r="6"/>' % p for p in ((21, 21), (107, 21), (21, 101), (107, 101)))
        return '<g fill="%s" fill-opacity=".85">%s</g>' % (colour, studs)
    return ('<path d="M4 46V28A24 24 0 0 1 28 4H46ZM124 76V94A24 24 0 0 1 100 118H82Z" fill="%s" fill-opacity=".8"/>') % colour


def piece_svg(font, value):
    face = decade_colour(value)
    ink = ink_for(face)
    # The lit top of a dark tile stays close to its colour, so white keeps its 7:1 over the whole tile.
    top, edge = shade(face, 0.05 if ink == INK_DARK else 0.015), shade(face, -0.17, 1.1)
    halo = INK_DARK if ink == INK_LIGHT else INK_LIGHT
    decade = (value - 1) // PALETTE_SIZE
    digits, scale = text_outline(font, str(value), 64, 60, 58 if value < 10 else 48, 84)
    halo_width = num(0.1 * font.units_per_em * scale)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
        '<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
        '<linearGradient id="h" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff" stop-opacity=".32"/><stop offset="1" stop-color="#fff" stop-opacity=".04"/>'
        '</linearGradient></defs>'
        '<rect x="4" y="8" width="120" height="116" rx="24" fill="%s"/>'
        '<rect x="4" y="4" width="120" height="114" rx="24" fill="url(#f)"/>'
        '<rect x="12" y="10" width="104" height="46" rx="18" fill="url(#h)"/>'
        '%s'
        '<path d="%s" fill="none" stroke="%s" stroke-opacity=".35" stroke-width="%s" stroke-linejoin="round"/>'
        '<path d="%s" fill="%s"/>'
        '</svg>\n'
    ) % (hex_of(top), hex_of(face), hex_of(edge), marker(decade, ink), digits, hex_of(halo), halo_width, digits, hex_of(ink))


# The shape of each value within a decade, drawn in the number's ink under the
# digits when the player asks for marks on every piece: with the decade's
# marker it tells every value apart without its colour. Each shape fits the
# box 41..87 x 87..112, clear of the digits and of every decade marker, and
# differs from every other in outline, not only in size (a test compares them
# pairwise at the size a piece has on a small window).
SHAPES = [
    '<circle cx="64" cy="100" r="10"/>',                                        # 1  disc
    '<path d="M64 88L84 111H44Z"/>',                                            # 2  triangle
    '<path d="M52 88H76V112H52ZM57.5 93.5V106.5H70.5V93.5Z" fill-rule="evenodd"/>',  # 3  hollow square
    '<path d="M41 100L64 91L87 100L64 109Z"/>',                                 # 4  flat diamond
    '<path d="M60.5 87H67.5V96.5H77V103.5H67.5V113H60.5V103.5H51V96.5H60.5Z"/>',                  # 5  plus
    '<path d="M64 87L67.5 96.2L77.3 96.7L69.7 102.8L72.2 112.3L64 107L55.8 112.3L58.3 102.8L50.7 96.7L60.5 96.2Z"/>',  # 6  star
    '<path d="M44 89H84L64 112Z"/>',                                            # 7  triangle pointing down
    '<path d="M52 92L56 88L64 96L72 88L76 92L68 100L76 108L72 112L64 104L56 112L52 108L60 100Z"/>',  # 8  cross
    '<path d="M44 90H84V97H44ZM44 103H84V110H44Z"/>',                          # 9  two bars
    '<circle cx="49" cy="100" r="7"/><circle cx="79" cy="100" r="7"/>',         # 10 two dots
]

# Drawn a little lower than they are written, so they keep a gap
# under the digits; the lowest touch the 11-20 ring (88.5..114.5).
MARK_PLACE = "translate(0 1.5)"


def mark_svg(value):
    """The shape mark of a value as an overlay the size of a piece."""
    ink = ink_for(decade_colour(value))
    halo = INK_DARK if ink == INK_LIGHT else INK_LIGHT
    shape = SHAPES[(value - 1) % PALETTE_SIZE]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
        '<g transform="%s" fill="none" stroke="%s" stroke-opacity=".35" stroke-width="4" stroke-linejoin="round">%s</g>'
        '<g transform="%s" fill="%s">%s</g>'
        '</svg>\n'
    ) % (MARK_PLACE, hex_of(halo), shape, MARK_PLACE, hex_of(ink), shape)


def outline_svg():
    """The bold outline of a piece on the high-contrast board, laid over the piece's edge."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
        '<rect x="5" y="5" width="118" height="118" rx="23" fill="none" stroke="%s" stroke-width="6"/>'
        '</svg>\n'
    ) % hex_of(OUTLINE)


def link_svg(side):
    """Half of the clasp between two linked pieces, drawn at the side of a
    piece-sized picture: laid exactly over the piece, the left half of one
    piece and the right half of its neighbour meet edge to edge and make one
    clasp across the gap. It stays within 17 units of the side and about the
    middle height, clear of the digits and of every decade marker."""
    if side == "Left":
        fill = "M0 49H5A12 12 0 0 1 5 73H0Z"
        outline = "M0 49H5A12 12 0 0 1 5 73H0"
        rivet = 7
    else:
        fill = "M128 49H123A12 12 0 0 0 123 73H128Z"
        outline = "M128 49H123A12 12 0 0 0 123 73H128"
        rivet = 121
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
        '<path d="%s" fill="%s"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
        '<circle cx="%d" cy="61" r="3.5" fill="%s" fill-opacity=".5"/>'
        '</svg>\n'
    ) % (fill, hex_of(LINK_FACE), outline, hex_of(LINK_EDGE), rivet, hex_of(LINK_EDGE))


def cell_svg(rgb, rim=None):
    if rim is not None:
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
            '<rect x="2" y="2" width="124" height="124" rx="20" fill="%s"/>'
            '<rect x="8" y="8" width="112" height="112" rx="15" fill="%s"/>'
            '</svg>\n'
        ) % (hex_of(rim), hex_of(rgb))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">'
        '<rect x="2" y="2" width="124" height="124" rx="20" fill="%s"/>'
        '<rect x="8" y="10" width="112" height="110" rx="16" fill="%s"/>'
        '</svg>\n'
    ) % (hex_of(shade(rgb, -0.035)), hex_of(rgb))


def no_ads_svg(font):
    letters, _ = text_outline(font, "AD", 32, 32, 20, 30)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">'
        '<circle cx="32" cy="32" r="25" fill="none" stroke="#fff" stroke-width="6"/>'
        '<path d="%s" fill="#fff"/>'
        '<path d="M14 14L50 50" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
        '</svg>\n'
    ) % letters


def write(relative, text):
    path = os.path.join(SPRITES, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------- palette check

def report():
    colours = [decade_colour(v) for v in range(1, PALETTE_SIZE + 1)]
    print("value  colour   OKLab L  ink   contrast")
    for v, rgb in enumerate(colours, 1):
        L = linear_to_oklab(*(srgb_to_linear(c) for c in rgb))[0]
        ink = ink_for(rgb)
        print("%5d  %s  %.2f     %s  %.1f" % (v, hex_of(rgb), L, "light" if ink == INK_LIGHT else "dark ", contrast(ink, rgb)))
    print("\nsmallest OKLab distance between two colours (1.0 = black to white):")
    for deficiency in (None,) + tuple(DEFICIENCIES):
        pairs = [(distance(colours[i], colours[j], deficiency), i + 1, j + 1) for i, j in itertools.combinations(range(PALETTE_SIZE), 2)]
        neighbours = [(distance(colours[i], colours[(i + 1) % PALETTE_SIZE], deficiency), i + 1) for i in range(PALETTE_SIZE)]
        d, a, b = min(pairs)
        n, at = min(neighbours)
        print("  %-13s any pair %.3f (%d and %d); neighbours %.3f (%d and %d)"
              % (deficiency or "normal", d, a, b, n, at, at % PALETTE_SIZE + 1))
    board = min(distance(c, BOARD_LIGHT) for c in colours)
    print("\nclosest piece to the board's light cell: %.3f" % board)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", action="store_true", help="print the palette check instead of writing files")
    args = parser.parse_args()
    if args.report:
        report()
        return 0
    if not os.path.exists(FONT):
        print("DejaVu Sans Bold is missing (%s): install fonts-dejavu-core" % FONT, file=sys.stderr)
        return 1
    font = Font(FONT)
    for value in range(1, HIGHEST_VALUE + 1):
        write("Pieces/Piece_%d.svg" % value, piece_svg(font, value))
    for value in range(1, PALETTE_SIZE + 1):
        write("Pieces/Mark_%d.svg" % value, mark_svg(value))
    write("Pieces/Outline.svg", outline_svg())
    write("Pieces/LinkLeft.svg", link_svg("Left"))
    write("Pieces/LinkRight.svg", link_svg("Right"))
    write("Board/CellLight.svg", cell_svg(BOARD_LIGHT))
    write("Board/CellDark.svg", cell_svg(BOARD_DARK))
    write("Board/CellLightContrast.svg", cell_svg(CONTRAST_LIGHT, CONTRAST_RIM))
    write("Board/CellDarkContrast.svg", cell_svg(CONTRAST_DARK, CONTRAST_RIM))
    write("Icons/NoAds.svg", no_ads_svg(font))
    print("wrote %d pieces, their shape marks and outline, link marks, board cells and the no-ads icon under %s" % (HIGHEST_VALUE, os.path.relpath(SPRITES, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Cuts a font down to the characters the game can show.

The game ships only the glyphs it needs: a base set that any text may use
(ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic, general punctuation and a
few symbols) plus every character found in the localization texts. The base set
keeps the fonts usable before the texts exist and for texts built at run time
(scores, numbers, names of consumables).

Usage:
  subset_fonts.py --font SRC [--font-number N] --output OUT
                  [--texts PATH ...] [--unicodes RANGES] [--depfile FILE]
                  [--stand-in]

PATH is a text file or a folder searched recursively. JSON files contribute the
characters of their decoded strings (so \\u escapes count as the characters they
stand for); any other file contributes its characters as UTF-8 text. RANGES adds
code points in pyftsubset's form ("U+3000-30FF,U+FF01"). A missing PATH is not
an error: the texts may not have been written yet. --stand-in leaves the base set
and the optional layout features (alternates, vertical forms) out, for a face
that only has to spell a few words until the whole one arrives.

Needs fontTools (Debian: python3-fonttools).
"""

import argparse
import json
import os
import sys
import tempfile

from fontTools import subset

# Characters every face keeps whatever the texts say.
BASE_RANGES = [
    (0x0020, 0x007E),  # printable ASCII
    (0x00A0, 0x00FF),  # Latin-1 supplement
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x04FF),  # Cyrillic
    (0x2000, 0x206F),  # general punctuation: dashes, quotes, ellipsis, bullet
    (0x20AC, 0x20AC),  # euro sign
    (0x20BD, 0x20BD),  # rouble sign
    (0x2116, 0x2116),  # numero sign
    (0x2122, 0x2122),  # trade mark
    (0xFFFD, 0xFFFD),  # replacement character, shown for broken UTF-8
]


def parse_ranges(text):
    """Code points of "U+0041-005A,U+20AC,41" (pyftsubset's syntax)."""
    points = set()
    for item in text.replace(" ", ",").split(","):
        item = item.strip()
        if not item:
            continue
        low_text, _, high_text = item.partition("-")
        low = int(low_text.upper().removeprefix("U+"), 16)
        high = int(high_text.upper().removeprefix("U+"), 16) if high_text else low
        if low > high or high > 0x10FFFF:
            raise ValueError(f"bad code point range: {item}")
        points.update(range(low, high + 1))
    return points


def strings_in_json(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from strings_in_json(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings_in_json(item)


def characters_of_file(path):
    with open(path, "rb") as stream:
        data = stream.read()
    text = data.decode("utf-8", errors="replace")
    if text.startswith("\ufeff"):
        text = text[1:]
    if path.lower().endswith(".json"):
        try:
            return set("".join(strings_in_json(json.loads(text))))
        except ValueError as error:
            print(f"subset_fonts: {path} is not valid JSON ({error}); taking its raw characters",
                  file=sys.stderr)
    return set(text)


def text_files(paths):
    """Every file below the given paths, and the folders read (for the depfile)."""
    files, folders = [], []
    for path in paths:
        if os.path.isfile(path):
            files.append(path)
        elif os.path.isdir(path):
            for root, dirs, names in os.walk(path):
                dirs.sort()
                folders.append(root)
                files.extend(os.path.join(root, name) for name in sorted(names) if not name.startswith("."))
        else:
            # Watch the parent so that creating the folder later rebuilds the font.
            parent = os.path.dirname(os.path.abspath(path))
            if os.path.isdir(parent):
                folders.append(parent)
    return files, folders


def wanted_code_points(text_paths, extra_ranges, with_base=True):
    points = set()
    for low, high in BASE_RANGES if with_base else []:
        points.update(range(low, high + 1))
    if extra_ranges:
        points.update(parse_ranges(extra_ranges))
    files, folders = text_files(text_paths)
    for path in files:
        for character in characters_of_file(path):
            code = ord(character)
            # Controls never reach a glyph; line breaks are layout.
            if code >= 0x20 and not 0x7F <= code < 0xA0:
                points.add(code)
    return points, files, folders


def subset_font(source, font_number, output, code_points, all_features=True):
    options = subset.Options()
    options.font_number = font_number
    if all_features:
        options.layout_features = ["*"]  # kerning, ligatures, vertical forms and the rest
    options.name_IDs = ["*"]  # keep the licence and copyright records
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.ignore_missing_unicodes = True
    font = subset.load_font(source, options, dontLoadGlyphNames=True)
    try:
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(code_points))
        subsetter.subset(font)
        folder = os.path.dirname(os.path.abspath(output))
        os.makedirs(folder, exist_ok=True)
        # Written beside the target and renamed, so a stopped build never leaves half a font.
        handle, temporary = tempfile.mkstemp(prefix=".subset-", dir=folder)
        os.close(handle)
        try:
            subset.save_font(font, temporary, options)
            os.chmod(temporary, 0o644)
            os.replace(temporary, output)
        except BaseException:
            os.unlink(temporary)
            raise
    finally:
        font.close()


def write_depfile(depfile, output, inputs):
    def escape(path):
        return path.replace("\\", "\\\\").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")

    with open(depfile, "w", encoding="utf-8") as stream:
        stream.write(escape(output) + ":")
        for path in inputs:
            stream.write(" \\\n  " + escape(os.path.abspath(path)))
        stream.write("\n")


def main(argv):
    parser = argparse.ArgumentParser(description="Subset a font to the characters of the game's texts.")
    parser.add_argument("--font", required=True, help="source font (.ttf, .otf or .ttc)")
    parser.add_argument("--font-number", type=int, default=0, help="face of a collection (.ttc)")
    parser.add_argument("--output", required=True, help="subset font to write")
    parser.add_argument("--texts", action="append", default=[], help="text file or folder (repeatable)")
    parser.add_argument("--unicodes", default="", help="extra code points, e.g. U+3000-30FF,U+FF01")
    parser.add_argument("--depfile", help="write a Makefile-style dependency file of the texts read")
    parser.add_argument("--stand-in", action="store_true",
                        help="only the texts' characters and the extra ones, with the default layout features")
    args = parser.parse_args(argv)

    try:
        points, files, folders = wanted_code_points(args.texts, args.unicodes, not args.stand_in)
    except (OSError, ValueError) as error:
        print(f"subset_fonts: {error}", file=sys.stderr)
        return 1
    try:
        subset_font(args.font, args.font_number, args.output, points, not args.stand_in)
    except Exception as error:  # fontTools raises many kinds; report and fail the build step
        print(f"subset_fonts: cannot subset {args.font} (face {args.font_number}): {error}", file=sys.stderr)
        return 1
    if args.depfile:
        write_depfile(args.depfile, args.output, files + folders)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

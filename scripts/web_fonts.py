#!/usr/bin/env python3
"""The web page's fonts: DejaVu cut down to the characters the game can show.

    python3 scripts/web_fonts.py subset SOURCE.ttf OUTPUT.ttf CONTENT_DIR SOURCE_DIR
    python3 scripts/web_fonts.py check FONT.ttf ORIGINAL.ttf CONTENT_DIR

The whole DejaVu Sans is 0.75 MB a face, most of it scripts the game never writes. A phone
downloads every byte of the page, so the page carries the Latin, Cyrillic and symbol blocks,
plus every character that the content or the code's own texts use (a character added to a
translation later is kept without touching this list).

`check` fails when a character of the content's texts that the original font draws is missing
from the cut one: a language would show boxes in the browser and not on the desktop.
"""
import logging
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Whole blocks, so numbers, names and symbols a future text uses are still drawn.
BLOCKS = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x017F),  # Latin-1 Supplement, Latin Extended-A
    (0x0400, 0x045F),  # Cyrillic (Russian and its neighbours)
    (0x2000, 0x206F),  # General Punctuation (dashes, ellipsis, narrow no-break space)
    (0x20A0, 0x20BF),  # Currency Symbols
    (0x2100, 0x214F),  # Letterlike Symbols
    (0x2190, 0x21FF),  # Arrows
    (0x2200, 0x22FF),  # Mathematical Operators
    (0x25A0, 0x25FF),  # Geometric Shapes
    (0xFFFD, 0xFFFD),  # the replacement character
]


def characters(folder, patterns):
    found = set()
    for pattern in patterns:
        for path in sorted(pathlib.Path(folder).rglob(pattern)):
            try:
                found |= set(path.read_text(encoding="utf-8"))
            except UnicodeDecodeError:
                continue
    return {ord(c) for c in found if ord(c) >= 0x20}


def content_characters(content):
    return characters(content, ["*.json"])


def subset_font(source, output, content, sources):
    wanted = set()
    for first, last in BLOCKS:
        wanted |= set(range(first, last + 1))
    wanted |= content_characters(content)
    wanted |= characters(sources, ["*.cpp", "*.h"])
    options = subset.Options()
    # Kerning and hinting stay: the text looks as it does on the desktop.
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.ignore_missing_unicodes = True
    # fontTools says which tables it drops (a font editor's timestamps): not news here.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    font.save(output)


def check(font_path, original_path, content):
    kept = set(TTFont(font_path).getBestCmap())
    drawn = set(TTFont(original_path).getBestCmap())
    missing = sorted(c for c in content_characters(content) if c in drawn and c not in kept)
    if missing:
        print(f"{font_path} lacks {len(missing)} character(s) the content uses: " +
              " ".join(f"U+{c:04X} {chr(c)}" for c in missing))
        return 1
    print(f"{font_path}: every character of the content's texts is drawn ({len(kept)} characters kept)")
    return 0


def main(argv):
    if len(argv) == 6 and argv[1] == "subset":
        subset_font(*argv[2:])
        return 0
    if len(argv) == 5 and argv[1] == "check":
        return check(*argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Cuts the interface's fonts down to the characters the game can show.

    subset_fonts.py ASSETS_FOLDER OUTPUT_FOLDER

Each shipped locale table (assets/locales/*.json, the authored names included) gives its
characters, and the screen layouts (assets/ui/*.json) the few they write as they are: the Latin
faces (body, display) keep ASCII, Latin-1 and common punctuation, currency and arrows whole (the
debug panel and numbers use them too) plus every other character of the tables they cover; the
Arabic face keeps the tables' Arabic letters (their joining forms come along through the font's own
substitutions); each CJK face keeps the characters of its own language's table. Reads Debian's
font files (fonts-dejavu-core, fonts-comfortaa, fonts-noto-core, fonts-noto-cjk) with fontTools
(python3-fonttools).
"""
import json
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
NOTO = "/usr/share/fonts/truetype/noto/"
CJK = "/usr/share/fonts/opentype/noto/"

# What Latin faces keep whatever the tables say: ASCII, Latin-1, punctuation, currency, arrows. The
# rest of the Latin and Cyrillic alphabets come only as far as the tables use them: every glyph is
# in the browser's first download.
LATIN_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F),
                (0x20A0, 0x20CF), (0x2100, 0x215F), (0x2190, 0x21FF), (0x2212, 0x2212), (0x25A0, 0x25FF)]
ARABIC_RANGES = [(0x600, 0x6FF), (0x750, 0x77F), (0x8A0, 0x8FF), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]


def in_ranges(code, ranges):
    return any(low <= code <= high for low, high in ranges)


def table_characters(locales):
    """Each table's characters, by its language code."""
    with open(os.path.join(locales, "locales.json"), encoding="utf-8") as listing:
        codes = json.load(listing)["locales"]
    characters = {}
    for code in codes:
        with open(os.path.join(locales, code + ".json"), encoding="utf-8") as table:
            texts = json.load(table)["texts"]
        characters[code] = {ord(c) for text in texts.values() for c in text}
    return characters


def layout_characters(layouts):
    """The characters the screen layouts write as they are ("♪"), not by key."""
    found = set()

    def walk(node):
        if isinstance(node, dict):
            text = node.get("text")
            if isinstance(text, dict) and isinstance(text.get("value"), str):
                found.update(ord(c) for c in text["value"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for name in sorted(os.listdir(layouts)):
        if name.endswith(".json"):
            with open(os.path.join(layouts, name), encoding="utf-8") as layout:
                walk(json.load(layout))
    return found


def cut(source, face_index, codes, output):
    options = subset.Options()
    options.layout_features = ["*"]  # ligatures, kerning, Arabic joining, marks
    options.hinting = False  # the game draws distance fields, never hinted pixels
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.desubroutinize = True  # larger files that gzip smaller (Noto CJK's outlines)
    options.font_number = face_index
    font = TTFont(source, fontNumber=face_index, lazy=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codes))
    subsetter.subset(font)
    font.save(output)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # Tables it has no use for (FontForge's time stamps) are dropped without a word.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    assets, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    tables = table_characters(os.path.join(assets, "locales"))
    everything = set().union(*tables.values()) | layout_characters(os.path.join(assets, "ui"))
    latin = {code for low, high in LATIN_RANGES for code in range(low, high + 1)}
    latin |= {code for code in everything if not in_ranges(code, ARABIC_RANGES) and code < 0x2E80}
    arabic = {code for code in everything if in_ranges(code, ARABIC_RANGES)}
    fonts = [
        ("body.ttf", DEJAVU + "DejaVuSans.ttf", 0, latin),
        ("body-bold.ttf", DEJAVU + "DejaVuSans-Bold.ttf", 0, latin),
        ("display.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0, latin),
        ("arabic.ttf", NOTO + "NotoSansArabic-Regular.ttf", 0, arabic),
        ("arabic-bold.ttf", NOTO + "NotoSansArabic-Bold.ttf", 0, arabic),
    ]
    # The faces of Noto's collections, in their order: Japanese, Korean, Simplified Chinese.
    for code, index in (("ja", 0), ("ko", 1), ("zh", 2)):
        own = {c for c in tables.get(code, set()) if c >= 0x2E80 or c in (0x3000,)}
        fonts.append(("cjk-%s.otf" % code, CJK + "NotoSansCJK-Regular.ttc", index, own))
        fonts.append(("cjk-%s-bold.otf" % code, CJK + "NotoSansCJK-Bold.ttc", index, own))
    for name, source, index, codes in fonts:
        cut(source, index, codes or {0x20}, os.path.join(out, name))


if __name__ == "__main__":
    main()

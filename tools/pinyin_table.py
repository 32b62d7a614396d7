#!/usr/bin/env python3
"""Writes the table of pinyin syllables from the Unicode readings in Debian's unicode-data package.

GB2312 orders its common characters by sound, but many have several readings. The one meant is found by choosing, over
the whole block, the readings that keep it in alphabetical order and stray least from the usual ones.
"""

import bz2
import collections
import itertools
import pathlib
import unicodedata

READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"
TABLE = pathlib.Path(__file__).resolve().parent.parent / "src/framework/data/local/pinyin_table.inc"
FIELDS = ("kMandarin", "kXHC1983", "kTGHZ2013", "kHanyuPinyin")
FIRST_CODE, LAST_CODE = 0xB0A1, 0xD7F9
# The table in use reads 剖 with the po before it, rather than giving pou a row of its own.
READ_AS = {"剖": ["po"]}
# Rows of the table in use, by position, which the one written must match.
ROW_COUNT = 396
KNOWN_ROWS = {
    0: (0xB0A1, "A"),
    1: (0xB0A3, "Ai"),
    5: (0xB0C5, "Ba"),
    101: (0xB9E2, "Guang"),
    200: (0xC4C3, "Na"),
    300: (0xCBE4, "Sui"),
    394: (0xD7F0, "Zun"),
    395: (0xD7F2, "Zuo"),
}


def toneless(reading):
    """Spelled as on a keyboard: lü is lv, and lüe is lue."""
    letters = unicodedata.normalize("NFD", reading).replace("u\u0308", "v")
    return letters.encode("ascii", "ignore").decode().replace("ve", "ue")


def sort_key(syllable):
    """lv comes right after lu."""
    return syllable.replace("v", "u ")


def load_readings():
    """The syllables of each character, the usual one first."""
    by_field = collections.defaultdict(dict)
    with bz2.open(READINGS, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("U+"):
                code, field, entries = line.rstrip("\n").split("\t")
                by_field[field][chr(int(code[2:], 16))] = entries
    readings = collections.defaultdict(list)
    for field in FIELDS:
        for character, entries in by_field[field].items():
            for entry in entries.split():
                readings[character] += map(toneless, entry.split(":")[-1].split(","))
    return readings


def common_characters():
    codes = [code for code in range(FIRST_CODE, LAST_CODE + 1) if 0xA1 <= code & 0xFF <= 0xFE]
    return [(code, code.to_bytes(2, "big").decode("gb2312")) for code in codes]


def choose_syllables(options):
    """One syllable from each list, in order, with the fewest that are not first in their list."""
    best = {"": (0, [])}  # By the last syllable chosen: how many are unusual, and the choices.
    for syllables in options:
        extended = {}
        for syllable in set(syllables):
            earlier = [choice for last, choice in best.items() if sort_key(last) <= sort_key(syllable)]
            if earlier:
                unusual, chosen = min(earlier)
                extended[syllable] = (unusual + (syllable != syllables[0]), chosen + [syllable])
        best = extended
    return min(best.values())[1]


def main():
    readings = load_readings()
    characters = common_characters()
    syllables = choose_syllables(READ_AS.get(character, readings[character]) for _, character in characters)
    rows = []
    for syllable, run in itertools.groupby(zip(syllables, characters), key=lambda pair: pair[0]):
        code, character = next(run)[1]
        rows.append((code, syllable.capitalize(), character))
    check(rows)
    lines = ["// Written by tools/pinyin_table.py."]
    lines += [f'{{{code:#x}, "{syllable}"}},  // {character}' for code, syllable, character in rows]
    TABLE.write_text("\n".join(lines) + "\n", encoding="utf-8")


def check(rows):
    if len(rows) != ROW_COUNT:
        raise SystemExit(f"{len(rows)} syllables rather than {ROW_COUNT}")
    for index, known in KNOWN_ROWS.items():
        if rows[index][:2] != known:
            raise SystemExit(f"row {index} is {rows[index][:2]} rather than {known}")


if __name__ == "__main__":
    main()

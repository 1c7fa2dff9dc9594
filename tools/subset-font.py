#!/usr/bin/python3
"""subset-font.py FONT OUT NAME PO...: FONT cut to the letters the translations in PO use.

Keeps the digits and plain punctuation too, and the font's copyright and licence entries. A cut
font is a modified version under the SIL Open Font License, and those fonts' reserved names may not
be carried by one: it is renamed NAME (a family name of the game's own).
"""
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

font_file, out, family, *pos = sys.argv[1:]
letters = set("0123456789 .,:;!?%()-")
for po in pos:
    text = subprocess.run(["msgexec", "-i", po, "cat"], check=True, capture_output=True, text=True).stdout
    letters.update(text)

options = subset.Options()
options.hinting = False
options.desubroutinize = True
options.layout_features = ["kern", "liga", "locl"]
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
options.name_languages = [0x409]
options.drop_tables += ["Silf", "Glat", "Gloc", "Feat", "Sill"]  # Graphite's, which the renderer never reads
font = TTFont(font_file)
subsetter = subset.Subsetter(options)
subsetter.populate(text="".join(sorted(letters)))
subsetter.subset(font)

name = font["name"]
style = name.getDebugName(2) or "Regular"
for record in list(name.names):
    if record.nameID in (1, 4, 16, 17, 3, 6):
        name.removeNames(nameID=record.nameID)
plain = family.replace(" ", "")
for platform in ((3, 1, 0x409), (1, 0, 0)):
    name.setName(family, 1, *platform)
    name.setName(f"{family} {style}", 4, *platform)
    name.setName(f"{plain}-{style}", 6, *platform)
    name.setName(f"{plain}-{style}; cut for Sizzle", 3, *platform)
font.save(out)

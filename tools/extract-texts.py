#!/usr/bin/python3
"""Writes the gettext template of the grown-ups' texts in the game's data to standard output.

Every Text component's text under assets/prefabs and assets/scenes (but the developers' own
scenes), and the parental gate's question pattern, resting line and number words (those in the
context "number word"). The texts in code come from xgettext; ./sizzle texts joins both.
"""
import json
import pathlib
import sys

# Scenes only a developer sees: their texts stay English.
DEVELOPERS_ONLY = {"scenes/Sandbox.json", "scenes/AdTestScene.json", "scenes/TestStationScene.json"}
NUMBER_WORD = "number word"


def has_letters(text):
    return any(c.isalpha() for c in text)


def walk(node, found, where):
    if isinstance(node, list):
        for child in node:
            walk(child, found, where)
        return
    if not isinstance(node, dict):
        return
    kind = node.get("type")
    if kind == "Text" and isinstance(node.get("text"), str) and has_letters(node["text"]):
        found.append((None, node["text"], where, False))
    if kind == "ParentalGate":
        if isinstance(node.get("questionPattern"), str):
            found.append((None, node["questionPattern"], where, True))
        if isinstance(node.get("restingText"), str):
            found.append((None, node["restingText"], where, False))
        for word in node.get("numberWords", []):
            found.append((NUMBER_WORD, word, where, False))
    for value in node.values():
        walk(value, found, where)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    assets = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    found = []
    for folder in ("prefabs", "scenes"):
        for file in sorted((assets / folder).rglob("*.json")):
            where = file.relative_to(assets).as_posix()
            if where in DEVELOPERS_ONLY:
                continue
            walk(json.loads(file.read_text(encoding="utf-8")), found, "assets/" + where)
    entries = {}
    for context, text, where, formatted in found:
        entry = entries.setdefault((context, text), {"where": [], "formatted": formatted})
        if where not in entry["where"]:
            entry["where"].append(where)
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for (context, text), entry in entries.items():
        out += ["#: " + " ".join(entry["where"])]
        if entry["formatted"]:
            out += ["#, c-format"]
        if context:
            out += ["msgctxt " + quote(context)]
        out += ["msgid " + quote(text), 'msgstr ""', ""]
    sys.stdout.write("\n".join(out))


main()

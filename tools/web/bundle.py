#!/usr/bin/env python3
"""Groups the built resources into the browser's bundles, one set of files a fetch.

usage: bundle.py RESOURCES SCENE_FILES.json SITE START_SCENES [SOON_SCENES]

SCENE_FILES.json is sizzle_scene_files' list of what each scene needs per art set. Each file goes
to the bundle of the scenes that need it: the start bundle when one of START_SCENES (comma-separated,
the scenes shown before the first loading screen is over) needs it, or when no scene names it (the
scene and template files, what the code asks for by name); otherwise one bundle for each set of
scenes sharing files. Each bundle is split by art set: SITE/res/NAME.data for both, res/1x/NAME.data
for a low-density screen only, res/2x/NAME.data for a high-density one only. SITE/res/files.json
says which bundles beyond the start ones each scene needs on each art set, where each file lies in
its bundle, and
names SOON_SCENES (comma-separated): those that follow a start scene with no loading screen between,
which the page fetches in the background as soon as the game runs.
A bundle whose bytes did not change is not written again.
"""
import hashlib
import json
import os
import sys

CLASSES = {"both": "res/{}.data", "1": "res/1x/{}.data", "2": "res/2x/{}.data"}


def all_files(root):
    for folder, _, names in os.walk(root):
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def art_class(root, path, needed_by):
    """Which screens need the file: "both", "1" or "2"."""
    if needed_by == {"1"} or needed_by == {"2"}:
        return next(iter(needed_by))
    if needed_by:
        return "both"
    # Named by no scene: a 2x picture serves high-density screens, one with a 2x twin low-density ones.
    if path.startswith("2x/"):
        return "2"
    return "1" if os.path.isfile(os.path.join(root, "2x", path)) else "both"


def group_name(scenes):
    if len(scenes) == 1:
        return scenes[0]
    return "shared-" + hashlib.sha1(",".join(scenes).encode()).hexdigest()[:8]


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def main():
    root, listing, site, start = sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4].split(","))
    soon = [s for s in (sys.argv[5] if len(sys.argv) > 5 else "").split(",") if s]
    scenes = json.load(open(listing))["scenes"]
    needs = {}  # file -> {density: set of scenes}
    for scene, by_density in scenes.items():
        for density, files in by_density.items():
            for f in files:
                needs.setdefault(f, {}).setdefault(density, set()).add(scene)

    groups = {}  # bundle path -> files
    for path in sorted(all_files(root)):
        by_density = needs.get(path, {})
        users = sorted(set().union(*by_density.values())) if by_density else []
        key = "start" if not users or start & set(users) else group_name(users)
        bundle = CLASSES[art_class(root, path, set(by_density))].format(key)
        groups.setdefault(bundle, []).append(path)

    manifest = {"version": 1, "program": {}, "bundles": {}, "start": {}, "soon": soon, "scenes": {}}
    for name in ("sizzle.wasm", "sizzle.js"):
        manifest["program"][name] = os.path.getsize(os.path.join(site, name))
    for bundle, files in sorted(groups.items()):
        data, index = bytearray(), []
        for f in files:
            with open(os.path.join(root, f), "rb") as src:
                body = src.read()
            index.append([f, len(data), len(body)])
            data += body
        write_if_changed(os.path.join(site, bundle), bytes(data))
        manifest["bundles"][bundle] = {"bytes": len(data), "files": index}

    def bundles_for(density, files):
        wanted = {b for b, fs in groups.items() if set(fs) & files}
        return sorted(b for b in wanted if "/1x/" not in b and "/2x/" not in b or f"/{density}x/" in b)

    start_bundles = {b for b, fs in groups.items() if os.path.basename(b) == "start.data"}
    for density in ("1", "2"):
        manifest["start"][density] = sorted(b for b in start_bundles if "/1x/" not in b and "/2x/" not in b
                                            or f"/{density}x/" in b)
    # The start bundles are there before the game runs: a scene's list (and its share come) leaves them out.
    for scene, by_density in scenes.items():
        manifest["scenes"][scene] = {d: [b for b in bundles_for(d, set(files)) if b not in start_bundles]
                                     for d, files in by_density.items()}

    # Bundles of an earlier build that this one no longer makes.
    made = {os.path.normpath(os.path.join(site, b)) for b in groups}
    for folder in ("res", "res/1x", "res/2x"):
        here = os.path.join(site, folder)
        for name in os.listdir(here) if os.path.isdir(here) else []:
            path = os.path.normpath(os.path.join(here, name))
            if name.endswith(".data") and path not in made:
                os.remove(path)
    write_if_changed(os.path.join(site, "res/files.json"), (json.dumps(manifest, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()

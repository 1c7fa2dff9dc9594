#!/usr/bin/env python3
"""Writes the site's service worker: the template with this build's id and its files by screen class.

usage: precache.py SITE TEMPLATE   (writes SITE/sw.js; run once every other file of SITE is in place)

The build id is a hash of every file's path and content, so any change to the site is a new version
and a new cache; each file's own digest lets the worker refuse a file of another version. Files whose path has "2x" in it are the high-density screens' art; all else is
common to every screen.
"""
import hashlib
import json
import os
import sys
import urllib.parse

WORKER = "sw.js"


def site_files(site):
    found = []
    for folder, dirs, files in os.walk(site, followlinks=True):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in files:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if not name.startswith(".") and path != WORKER:
                found.append(path)
    return sorted(found)


def main():
    site, template = sys.argv[1], sys.argv[2]
    files = site_files(site)
    build = hashlib.sha256()
    digests = {}
    for path in files:
        with open(os.path.join(site, path), "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        digests[path] = digest[:16]
        build.update(f"{path}\0{digest}\n".encode())
    with open(template, encoding="utf-8") as f:
        body = f.read()
    build.update(body.encode())  # a new worker is a new version too
    classes = {"common": {}, "2x": {}}
    for path in files:
        classes["2x" if "2x" in path else "common"][urllib.parse.quote(path)] = digests[path]
    head = ("'use strict';\n// Made by the build (tools/web/precache.py): this site's version and its files by screen class.\n"
            f"const BUILD = {json.dumps(build.hexdigest()[:16])};\n"
            f"const FILES = {json.dumps(classes, indent=1)};\n")
    text = head + body
    out = os.path.join(site, WORKER)
    # Rewritten only when it changes, so a build with nothing new leaves the worker as it was.
    if os.path.islink(out) or not os.path.isfile(out) or open(out, encoding="utf-8").read() != text:
        if os.path.lexists(out):
            os.remove(out)
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()

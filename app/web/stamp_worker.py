#!/usr/bin/env python3
"""Writes the page's service worker for this build.

    stamp_worker.py TEMPLATE PAGE

PAGE/sw.js is TEMPLATE with this version's name (a digest of every file the page starts with), the
list of those files, and the packages fetched later (named by their contents, so that a new version
carries over the ones that did not change).
"""
import hashlib
import json
import os
import sys

START_FILES = ["index.html", "page.js", "manifest.webmanifest", "spotless.js", "spotless.wasm", "spotless.data"]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    template, page = sys.argv[1:]
    icons = sorted("icons/" + name for name in os.listdir(os.path.join(page, "icons")))
    packages = sorted("packages/" + name for name in os.listdir(os.path.join(page, "packages")))
    start = START_FILES + icons
    digest = hashlib.sha256()
    for path in start + packages:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(page, path), "rb") as file:
            digest.update(hashlib.sha256(file.read()).digest())
    with open(template, encoding="utf-8") as file:
        worker = file.read()
    for key, value in (("@VERSION@", digest.hexdigest()[:16]), ("@START_FILES@", json.dumps(start)),
                       ("@PACKAGES@", json.dumps(packages))):
        if key not in worker:
            sys.exit(f"stamp_worker: {template} has no {key}")
        worker = worker.replace(key, value)
    with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as file:
        file.write(worker)


if __name__ == "__main__":
    main()

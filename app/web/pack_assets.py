#!/usr/bin/env python3
"""Splits the assets for the browser: what the first frame needs, and one package per later city.

    pack_assets.py ASSETS STAGING PAGE

STAGING/assets gets every asset but the later cities' walls and dirt, with a list of those
(packages.json); the page preloads it. Each later city's walls and dirt go into
PAGE/cities/<city>.data, fetched while the game runs. Pictures keep their pixels and size; only
their compression is made tighter, since the first frame waits for every byte.
"""
import glob
import hashlib
import json
import multiprocessing
import os
import shutil
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    at = len(PNG_SIGNATURE)
    while at + 12 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def tighter_png(path):
    """The same picture with its pixel data deflated at the highest level (the smaller one wins)."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(PNG_SIGNATURE):
        return data
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out = [PNG_SIGNATURE]
    deflated = False
    for kind, body in parts:
        if kind != b"IDAT":
            out.append(chunk(kind, body))
        elif not deflated:
            out.append(chunk(b"IDAT", zlib.compress(pixels, 9)))
            deflated = True
    packed = b"".join(out)
    return packed if len(packed) < len(data) else data


def png_size(data):
    for kind, body in chunks(data):
        if kind == b"IHDR":
            return struct.unpack(">II", body[:8])
    raise ValueError("no IHDR chunk")


def definition(assets, name):
    found = glob.glob(os.path.join(assets, "definitions", "**", name + ".json"), recursive=True)
    if not found:
        sys.exit(f"pack_assets: no definition named '{name}' under {assets}/definitions")
    with open(found[0], encoding="utf-8") as file:
        return json.load(file)


def cities_in_order(assets):
    """[(city, title, [picture names])] in the order levels unlock them."""
    game = definition(assets, "core_game")
    cities = {}
    for level in game.get("levels", []):
        for name in level.get("newSurfaces", []):
            surface = definition(assets, name)
            # A city's buildings share its backdrop; its first building is named after it.
            city = (surface.get("bgPrefab") or name).removeprefix("bg_")
            entry = cities.setdefault(city, (surface.get("title", city), []))
            entry[1].extend(surface[field] for field in ("surfaceSprite", "dirtSprite") if surface.get(field))
    return [(city, title, pictures) for city, (title, pictures) in cities.items()]


def write_asset(job):
    source, target = job
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if source.endswith(".png"):
        with open(target, "wb") as file:
            file.write(tighter_png(source))
    else:
        shutil.copyfile(source, target)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets, staging, page = sys.argv[1:]
    cities = cities_in_order(assets)
    later = {f"pictures/{picture}.png": city for city, _, pictures in cities[1:] for picture in pictures}
    start = os.path.join(staging, "assets")
    shutil.rmtree(staging, ignore_errors=True)
    shutil.rmtree(os.path.join(page, "cities"), ignore_errors=True)
    jobs = []
    for source in sorted(glob.glob(os.path.join(assets, "**"), recursive=True)):
        relative = os.path.relpath(source, assets).replace(os.sep, "/")
        # The page's own files (its icons) are served beside it, not packed.
        if os.path.isfile(source) and not relative.startswith("web/"):
            folder = os.path.join(staging, "later") if relative in later else start
            jobs.append((source, os.path.join(folder, relative)))
    with multiprocessing.Pool() as pool:
        pool.map(write_asset, jobs)

    listed = []
    os.makedirs(os.path.join(page, "cities"))
    for city, title, pictures in cities[1:]:
        blob = bytearray()
        files = []
        for picture in pictures:
            relative = f"pictures/{picture}.png"
            with open(os.path.join(staging, "later", relative), "rb") as file:
                data = file.read()
            width, height = png_size(data)
            files.append({"path": relative, "offset": len(blob), "size": len(data), "width": width, "height": height})
            blob += data
        # Named by its contents: a cached copy stays good for as long as the name.
        url = f"cities/{city}-{hashlib.sha256(blob).hexdigest()[:10]}.data"
        with open(os.path.join(page, url), "wb") as file:
            file.write(blob)
        listed.append({"name": city, "title": title, "url": url, "size": len(blob), "files": files})
    with open(os.path.join(start, "packages.json"), "w", encoding="utf-8") as file:
        json.dump({"packages": listed}, file, indent=1)
    print(f"pack_assets: {cities[0][0]} and the common assets first, then {len(listed)} city packages")


if __name__ == "__main__":
    main()

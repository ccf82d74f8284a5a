#!/usr/bin/env python3
"""Splits the assets for the browser: what the first minute shows, and the packages fetched after.

    pack_assets.py ASSETS STAGING PAGE

STAGING/assets gets what the start needs, with the list of the packages (packages.json); the page
preloads it. The rest goes into PAGE/packages/<name>-<digest>.data, fetched while the game runs
(see plan). Pictures keep their names, pixels and size; only their compression changes, to
whichever of tighter PNG and lossless WebP is smaller, since the first frame waits for every byte.
"""
import glob
import hashlib
import json
import multiprocessing
import os
import re
import shutil
import subprocess
import struct
import sys
import tempfile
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


def playing_pictures(surface):
    """What a city's building needs to be played: its wall, its dirt and its stickers (its thumbnail
    is only shown by screens, which draw it once it comes)."""
    names = [surface[field] for field in ("surfaceSprite", "dirtSprite") if surface.get(field)]
    return [f"pictures/{name}.png" for name in names + surface.get("stickers", [])]


def plan(assets):
    """[(name, title, background, [asset paths])]: what goes after the start, in the order it is fetched.

    The start keeps what the first minute shows: the interface and the first level's buildings with
    their city's backdrop and signs. Then, fetched one after another from the first
    frame on: the effects' sounds, the rest of the first city (with the sound of a clean wall), the
    music, and the album
    (every building's thumbnail, every city's backdrop and signs, the ticket, the cross-promotion
    clips). Each later city's
    buildings come when the game asks for them."""
    game = definition(assets, "core_game")
    cities = {}  # city -> (title, [surface definitions]) in the order levels unlock them
    first_level = []
    for index, level in enumerate(game.get("levels", [])):
        for name in level.get("newSurfaces", []):
            surface = definition(assets, name)
            # A city's buildings share its backdrop; its first building is named after it.
            city = (surface.get("bgPrefab") or name).removeprefix("bg_")
            cities.setdefault(city, (surface.get("title", city), []))[1].append(surface)
            if index == 0:
                first_level.append(surface)
    if not cities:
        sys.exit(f"pack_assets: {assets}/definitions/core_game.json unlocks no surface")
    first_city = next(iter(cities))
    with open(os.path.join(assets, "scene", "building_stickers.json"), encoding="utf-8") as file:
        signs = json.load(file).get("signs", [])
    start = {path for surface in first_level for path in playing_pictures(surface)}
    start.add(f"pictures/{first_city}_bg.png")
    start |= {f"pictures/{sign['picture']}.png" for sign in signs if sign.get("city") == first_city}

    packed = set(start)
    def take(paths):
        taken = sorted(path for path in paths if path not in packed)
        packed.update(taken)
        return taken
    title, surfaces = cities[first_city]
    # The first wall takes longer to wash than the rest of its city takes to come, and so does the
    # sound of a wall washed clean.
    # The effects' sounds (a few hundred kB) come first of all: a touch before them is silent.
    effects = [os.path.relpath(path, assets) for path in glob.glob(os.path.join(assets, "sounds", "*.wav"))
               if not re.match(r"music_|wall_cleaned", os.path.basename(path))]
    packages = [("effects", "The sounds", True, take(effects))]
    packages.append((first_city, title, True, take([path for surface in surfaces for path in playing_pictures(surface)] +
                                                   ["sounds/wall_cleaned.wav"])))
    packages.append(("music", "The music", True, take(
        os.path.relpath(path, assets) for path in glob.glob(os.path.join(assets, "sounds", "music_*.wav")))))
    later = [(city, title, False, take(path for surface in city_surfaces for path in playing_pictures(surface)))
             for city, (title, city_surfaces) in list(cities.items())[1:]]
    album = [os.path.relpath(path, assets) for path in glob.glob(os.path.join(assets, "pictures", "*.png"))
             if re.match(r"(sticker|building|transition)_|.*_(bg|thumb)\.png$", os.path.basename(path))]
    album += [os.path.relpath(path, assets) for path in glob.glob(os.path.join(assets, "videos", "*"))]
    packages.append(("album", "The album", True, take(album)))
    return packages + later


def smallest_picture(path):
    """The picture deflated tighter, or as lossless WebP (same pixels, transparent ones too) when
    that is smaller; the game tells them apart by their first bytes."""
    packed = tighter_png(path)
    with tempfile.TemporaryDirectory() as scratch:
        webp = os.path.join(scratch, "picture.webp")
        subprocess.run(["cwebp", "-quiet", "-lossless", "-exact", "-z", "6", path, "-o", webp], check=True)
        with open(webp, "rb") as file:
            lossless = file.read()
    return lossless if len(lossless) < len(packed) else packed


def write_asset(job):
    source, target = job
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if source.endswith(".png"):
        with open(target, "wb") as file:
            file.write(smallest_picture(source))
    else:
        shutil.copyfile(source, target)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets, staging, page = sys.argv[1:]
    packages = plan(assets)
    later = {path for _, _, _, paths in packages for path in paths}
    start = os.path.join(staging, "assets")
    shutil.rmtree(staging, ignore_errors=True)
    shutil.rmtree(os.path.join(page, "packages"), ignore_errors=True)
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
    os.makedirs(os.path.join(page, "packages"))
    for name, title, background, paths in packages:
        blob = bytearray()
        files = []
        for relative in paths:
            with open(os.path.join(staging, "later", relative), "rb") as file:
                data = file.read()
            entry = {"path": relative, "offset": len(blob), "size": len(data)}
            if relative.endswith(".png"):
                with open(os.path.join(assets, relative), "rb") as file:
                    entry["width"], entry["height"] = png_size(file.read())
            files.append(entry)
            blob += data
        # Named by its contents: a cached copy stays good for as long as the name.
        url = f"packages/{name}-{hashlib.sha256(blob).hexdigest()[:10]}.data"
        with open(os.path.join(page, url), "wb") as file:
            file.write(blob)
        listed.append({"name": name, "title": title, "url": url, "size": len(blob), "background": background,
                       "files": files})
    with open(os.path.join(start, "packages.json"), "w", encoding="utf-8") as file:
        json.dump({"packages": listed}, file, indent=1)
    print(f"pack_assets: the start, then {len(listed)} packages")


if __name__ == "__main__":
    main()

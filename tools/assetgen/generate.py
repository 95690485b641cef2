#!/usr/bin/python3
"""Builds every sprite and sound of Gem Grid into assets/.

Usage (from the repository root):
    /usr/bin/python3 tools/assetgen/generate.py            # everything
    /usr/bin/python3 tools/assetgen/generate.py --only gem  # names containing "gem"
    /usr/bin/python3 tools/assetgen/generate.py --sheet /tmp/sheet.png
    /usr/bin/python3 tools/assetgen/generate.py --list      # markdown catalogue
    /usr/bin/python3 tools/assetgen/generate.py --android-icons android/app/src/main/res

Output is deterministic: the same sources give byte-identical files.
"""

import argparse
import json
import os
import sys
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import anims  # noqa: E402
import background  # noqa: E402
import effects  # noqa: E402
import gems  # noqa: E402
import icons  # noqa: E402
import launcher  # noqa: E402
import marks  # noqa: E402
import music  # noqa: E402
import sheet  # noqa: E402
import sounds  # noqa: E402
import ui  # noqa: E402
import voices  # noqa: E402
import wheel  # noqa: E402
from registry import CATALOGUE  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RATE = 44100


def register_all():
    for module in (background, gems, anims, ui, icons, marks, effects, wheel, sounds, voices, music):
        module.register()
    names = [s.name for s in CATALOGUE.sprites] + [s.name for s in CATALOGUE.sounds]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        raise SystemExit(f"duplicate asset names: {sorted(dupes)}")


def build_sprites(out_dir, only):
    os.makedirs(out_dir, exist_ok=True)
    for s in CATALOGUE.sprites:
        if only and only not in s.name:
            continue
        img = s.build()
        if img.size != s.size or img.mode != "RGBA":
            raise SystemExit(f"{s.name}: built {img.mode} {img.size}, declared {s.size}")
        img.save(os.path.join(out_dir, s.name + ".png"), optimize=True)
        print(f"sprite {s.name:24s} {s.size[0]}x{s.size[1]}")


def write_manifest(out_dir):
    entries = []
    for s in sorted(CATALOGUE.sprites, key=lambda d: d.name):
        e = {"name": s.name, "width": s.size[0], "height": s.size[1]}
        if s.border:
            e["border"] = list(s.border)
        if s.hotspot:
            e["hotspot"] = list(s.hotspot)
        entries.append(e)
    doc = {
        "unitsPerPixel": 1,
        "borderOrder": ["left", "bottom", "right", "top"],
        "sprites": entries,
    }
    # One sprite per line keeps the file short and its diffs readable.
    lines = [json.dumps(e, separators=(", ", ": ")) for e in entries]
    head = json.dumps({k: v for k, v in doc.items() if k != "sprites"})[:-1]
    text = head + ', "sprites": [\n  ' + ",\n  ".join(lines) + "\n]}\n"
    json.loads(text)  # stays valid JSON
    with open(os.path.join(out_dir, "manifest.json"), "w", encoding="utf-8") as f:
        f.write(text)


def write_wav(path, samples):
    pcm = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def build_sounds(out_dir, only):
    os.makedirs(out_dir, exist_ok=True)
    for s in CATALOGUE.sounds:
        if only and only not in s.name:
            continue
        data = np.asarray(s.build(), np.float64)
        if data.ndim != 1 or not np.all(np.isfinite(data)):
            raise SystemExit(f"{s.name}: bad sample data")
        write_wav(os.path.join(out_dir, s.name + ".wav"), data)
        print(f"sound  {s.name:24s} {len(data) / RATE:5.2f} s")


def print_list():
    print("| Sprite | Size | Purpose |\n|---|---|---|")
    for s in CATALOGUE.sprites:
        extra = f" (9-slice {','.join(map(str, s.border))})" if s.border else ""
        print(f"| `{s.name}` | {s.size[0]}x{s.size[1]}{extra} | {s.purpose} |")
    print("\n| Sound | Purpose |\n|---|---|")
    for s in CATALOGUE.sounds:
        print(f"| `{s.name}` | {s.purpose}{' (loops)' if s.loop else ''} |")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--only", default="", help="build only assets whose name contains this text")
    ap.add_argument("--no-sounds", action="store_true")
    ap.add_argument("--no-sprites", action="store_true")
    ap.add_argument("--sheet", help="also write a contact sheet of all sprites to this PNG")
    ap.add_argument("--list", action="store_true", help="print the catalogue as markdown and stop")
    ap.add_argument("--android-icons", metavar="RES_DIR",
                    help="write only the Android launcher icons into RES_DIR/mipmap-*/ and stop")
    args = ap.parse_args()
    if args.android_icons:
        launcher.write_android_icons(args.android_icons)
        return
    register_all()
    if args.list:
        print_list()
        return
    sprite_dir = os.path.join(ROOT, "assets", "sprites")
    if not args.no_sprites:
        build_sprites(sprite_dir, args.only)
        write_manifest(sprite_dir)
    if not args.no_sounds:
        build_sounds(os.path.join(ROOT, "assets", "sounds"), args.only)
    if args.sheet:
        sheet.contact_sheet(CATALOGUE.sprites, sprite_dir, args.sheet, args.only)


if __name__ == "__main__":
    main()

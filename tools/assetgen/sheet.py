"""Contact sheet: every built sprite on a checkerboard, labelled, for review."""

import os

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def _checker(w, h, a=(46, 48, 70), b=(58, 60, 86), step=8):
    img = Image.new("RGB", (w, h), a)
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, 2 * step):
            d.rectangle([x, y, x + step - 1, y + step - 1], fill=b)
    return img


def contact_sheet(defs, sprite_dir, out_path, only="", width=1800, max_cell=300):
    font = ImageFont.truetype(FONT, 13, index=2)
    tiles = []
    for s in defs:
        if only and only not in s.name:
            continue
        path = os.path.join(sprite_dir, s.name + ".png")
        if not os.path.exists(path):
            continue
        img = Image.open(path).convert("RGBA")
        scale = min(1.0, max_cell / max(img.size))
        if scale < 1.0:
            img = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))), Image.LANCZOS)
        tiles.append((s.name, img))
    x = y = row_h = 0
    placed = []
    for name, img in tiles:
        w, h = max(img.width, 90) + 12, img.height + 30
        if x + w > width:
            x, y, row_h = 0, y + row_h, 0
        placed.append((x, y, name, img))
        x += w
        row_h = max(row_h, h)
    sheet = _checker(width, y + row_h + 4)
    d = ImageDraw.Draw(sheet)
    for x, y, name, img in placed:
        sheet.paste(img, (x + 6, y + 4), img)
        d.text((x + 6, y + img.height + 8), name, fill=(230, 230, 240), font=font)
    sheet.save(out_path)
    return out_path

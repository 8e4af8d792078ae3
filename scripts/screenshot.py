#!/usr/bin/env python3
"""Renders a tmux pane captured with escapes (tmux capture-pane -e -p) as a PNG, so that a
developer can look at the program's colours. Needs Debian's python3-pil.

Usage: tmux capture-pane -e -p -t PANE | /usr/bin/python3 scripts/screenshot.py out.png
"""
import re
import sys

from PIL import Image, ImageDraw, ImageFont

PALETTE = [
    (0, 0, 0), (205, 0, 0), (0, 205, 0), (205, 205, 0), (0, 0, 238), (205, 0, 205), (0, 205, 205), (229, 229, 229),
    (127, 127, 127), (255, 0, 0), (0, 255, 0), (255, 255, 0), (92, 92, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def colour(n):
    if n < 16:
        return PALETTE[n]
    if n < 232:
        n -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return (steps[n // 36], steps[n // 6 % 6], steps[n % 6])
    v = 8 + (n - 232) * 10
    return (v, v, v)


def parse(line, state):
    cells = []
    pos = 0
    for m in re.finditer(r"\x1b\[([0-9;]*)m", line):
        for ch in line[pos:m.start()]:
            cells.append((ch, dict(state)))
        pos = m.end()
        codes = [int(c) if c else 0 for c in m.group(1).split(";")] or [0]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                state.clear()
            elif c == 1:
                state["bold"] = True
            elif c == 7:
                state["reverse"] = True
            elif 30 <= c <= 37:
                state["fg"] = c - 30
            elif 90 <= c <= 97:
                state["fg"] = c - 90 + 8
            elif 40 <= c <= 47:
                state["bg"] = c - 40
            elif 100 <= c <= 107:
                state["bg"] = c - 100 + 8
            elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                state["fg" if c == 38 else "bg"] = codes[i + 2]
                i += 2
            elif c == 39:
                state.pop("fg", None)
            elif c == 49:
                state.pop("bg", None)
            i += 1
    for ch in line[pos:]:
        cells.append((ch, dict(state)))
    return cells


def main():
    out = sys.argv[1]
    rows = sys.stdin.read().split("\n")[:25]
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 16)
    w, h = 10, 20
    img = Image.new("RGB", (80 * w, 25 * h), (0, 0, 0))
    draw = ImageDraw.Draw(img)
    state = {}
    for r, line in enumerate(rows):
        for c, (ch, st) in enumerate(parse(line, state)[:80]):
            fg = colour(st.get("fg", 7))
            bg = colour(st.get("bg", 0))
            if st.get("reverse"):
                fg, bg = bg, fg
            draw.rectangle([c * w, r * h, c * w + w - 1, r * h + h - 1], fill=bg)
            draw.text((c * w, r * h), ch, font=font, fill=fg)
    img.save(out)


if __name__ == "__main__":
    main()

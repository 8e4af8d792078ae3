#!/usr/bin/env python3
"""Bytes the program sends to an 80 x 25 pseudo-terminal for each key in the 80-team pick
list (Settings > Home Field Advantage: width 14, 17 visible rows), and how many cells
those bytes write.

  picklist_bytes.py --cwd SEASON -- gridsage

A move of the highlight inside the visible rows should send about the two rows whose
colours change (2 x 16 cells) and the thumb; a move that scrolls, and PgUp or PgDn,
rewrite the 17 visible rows (17 x 14 cells at most), and only the cells whose characters
differ. A key that changes nothing must send nothing. Figures go to stdout, one line a
step, then the means per kind of step.
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_harness import cells_written, start_program, walk_arguments  # noqa: E402

VISIBLE, WIDTH = 17, 14

# (key, kind of step)
WALK = ([("Down", "move")] * (VISIBLE - 1)
        + [("Down", "scroll")] * 3
        + [("PgDn", "page")] * 4
        + [("PgDn", "nothing (the last page)")]
        + [("Down", "nothing (the last entry)")]
        + [("PgUp", "page")] * 4
        + [("PgUp", "nothing (the first page)")]
        + [("Home", "move")]
        + [("Up", "nothing (the first entry)")]
        + [("End", "page")]
        + [("Home", "page")]
        + [("F2", "nothing (an unused key)")])


def main():
    args = walk_arguments(__doc__)
    program = start_program(args)
    # Settings > Home Field Advantage... opens the list of the 80 tracked teams.
    for key in ("Alt+s", "h", "Enter"):
        program.press(key, args.quiet)
    sent_open = len(program.output)
    print(f"bytes_until_list_open {sent_open}")

    kinds = {}
    for key, kind in WALK:
        sent = program.press(key, args.quiet)
        cells = cells_written(sent)
        kinds.setdefault(kind, []).append((len(sent), cells))
        print(f"key {key:<5} bytes {len(sent):>5} cells {cells:>4}  {kind}")
    program.press("Escape", args.quiet)
    program.stop()

    for kind, figures in kinds.items():
        b = [f[0] for f in figures]
        c = [f[1] for f in figures]
        print(f"mean {kind}: bytes {statistics.mean(b):.1f} (max {max(b)}) cells {statistics.mean(c):.1f}")
    print(f"bounds: move <= 2 x {WIDTH + 2} cells + thumb, scroll/page <= {VISIBLE} x {WIDTH} cells + thumb")


if __name__ == "__main__":
    main()

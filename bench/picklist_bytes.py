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
import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_bytes import cells_written  # noqa: E402
from pty_harness import Program, key_bytes  # noqa: E402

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
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cwd", required=True)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--marker", default="F10=Quit")
    parser.add_argument("--quiet", type=float, default=0.3)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()

    program = Program(args.command, args.term, args.cwd)
    program.wait_for(args.marker.encode())
    program.wait_quiet()
    # Settings > Home Field Advantage... opens the list of the 80 tracked teams.
    for key in ("Alt+s", "h", "Enter"):
        program.send(key_bytes(key))
        program.wait_quiet(quiet=args.quiet)
    sent_open = len(program.output)
    print(f"bytes_until_list_open {sent_open}")

    kinds = {}
    for key, kind in WALK:
        program.send(key_bytes(key))
        sent, _ = program.wait_quiet(quiet=args.quiet)
        cells = cells_written(sent)
        kinds.setdefault(kind, []).append((len(sent), cells))
        print(f"key {key:<5} bytes {len(sent):>5} cells {cells:>4}  {kind}")
    program.send(key_bytes("Escape"))
    program.wait_quiet(quiet=args.quiet)
    program.stop()

    for kind, figures in kinds.items():
        b = [f[0] for f in figures]
        c = [f[1] for f in figures]
        print(f"mean {kind}: bytes {statistics.mean(b):.1f} (max {max(b)}) cells {statistics.mean(c):.1f}")
    print(f"bounds: move <= 2 x {WIDTH + 2} cells + thumb, scroll/page <= {VISIBLE} x {WIDTH} cells + thumb")


if __name__ == "__main__":
    main()

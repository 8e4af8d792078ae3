#!/usr/bin/env python3
"""Bytes the program sends to an 80 x 25 pseudo-terminal for each key of a walk through
the menu bar, and how many cells those bytes write.

  menu_bytes.py --cwd SEASON -- gridsage

Each step names the key, what it does, and for a move inside a pull-down of item width W
the target of 2 x (W + 2) + 30 bytes: the two lines whose colours change, plus cursor
addressing and colour changes. A key that changes nothing must send nothing. Figures go
to stdout, one line a step, then a summary.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_harness import cells_written, start_program, walk_arguments  # noqa: E402

# (key, what it does, item width W of the open pull-down for a move, or None)
WALK = [
    ("Right", "switch F1=Help -> Data", None),
    ("Down", "move in Data", 17),
    ("Down", "move in Data", 17),
    ("Down", "move in Data", 17),
    ("Down", "move in Data over the separator", 17),
    ("Up", "move in Data over the separator", 17),
    ("Right", "switch Data -> Analysis", None),
    ("Right", "switch Analysis -> Reports", None),
    ("Down", "move in Reports", 8),
    ("Right", "switch Reports -> Settings", None),
    ("Down", "move in Settings", 23),
    ("End", "move in Settings", 23),
    ("Home", "move in Settings", 23),
    ("d", "letter search in Settings", 23),
    ("Right", "switch Settings -> Misc", None),
    ("Down", "move in Misc", 10),
    ("x", "a letter that starts no item", 0),
    ("F2", "a key the menu does not use", 0),
    ("Alt+m", "Alt with the open title", 0),
    ("Escape", "Esc: the choice ends, the same pull-down resumes", 0),
    ("Left", "switch Misc -> Settings", None),
    ("Left", "switch Settings -> Reports", None),
    ("Left", "switch Reports -> Analysis", None),
]

def main():
    args = walk_arguments(__doc__)
    program = start_program(args)
    print(f"startup_bytes {len(program.output)}")
    over = []
    move_bytes, move_targets = [], []
    for key, what, width in WALK:
        sent = program.press(key, args.quiet)
        cells = cells_written(sent)
        line = f"key {key:<7} bytes {len(sent):>5} cells {cells:>4}  {what}"
        if width is not None:
            target = 2 * (width + 2) + 30 if width else 0
            line += f" (target {target})"
            if len(sent) > target:
                over.append((key, what, len(sent), target))
            if width:
                move_bytes.append(len(sent))
                move_targets.append(target)
        print(line)
    program.stop()
    if move_bytes:
        overheads = [b - (t - 30) for b, t in zip(move_bytes, move_targets)]
        print(f"move_bytes_max {max(move_bytes)}")
        print(f"move_overhead_bytes_max {max(overheads)} (bytes beyond the 2 x (W + 2) cells)")
    print(f"over_target {len(over)}")
    for key, what, got, target in over:
        print(f"  {key}: {got} > {target} ({what})")


if __name__ == "__main__":
    main()

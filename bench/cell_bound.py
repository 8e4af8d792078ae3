#!/usr/bin/env python3
"""Bytes the program sends for each key of a walk through the menus, against the bound of
the cells that key changes, on several terminal types.

  cell_bound.py --cwd SEASON [--terms T1,T2] [--keys K1,K2] -- gridsage

The program runs in a private tmux server of 80 x 25 with TERM set to each type; tmux
keeps the bytes the program writes (pipe-pane) and shows the cells they made
(capture-pane). For each key the bound is what the changed cells need on that terminal:
for each run of changed cells in a row one cursor move (the terminal's cup), one
select-graphic-rendition sequence per change of rendition along the runs (colours and
attributes combined in one sequence where the terminal takes ANSI colour numbers, else
the terminal's sgr followed by its colour sequences), the glyph bytes (UTF-8), and the
cursor move or visibility change that ends the update. Figures go to stdout, one line a
key, then per terminal the largest ratio of bytes to bound.
"""
import argparse
import curses
import os
import re
import subprocess
import sys
import tempfile
import time

ROWS, COLUMNS = 25, 80

# tmux's names of the keys the walks use.
TMUX_KEYS = {"Escape": "Escape", "Enter": "Enter", "Alt+d": "M-d", "Alt+s": "M-s",
             "Alt+m": "M-m", "Alt+a": "M-a", "Alt+r": "M-r"}

DEFAULT_WALK = ("Right,Down,Down,Down,Down,Up,Right,Right,Down,Right,Down,End,Home,d,Right,"
                "Down,x,F2,Escape,Left,Left,Left,Right,Down,Down,Escape,Alt+d,Down,Escape,"
                "F1,Escape,F10,n,Alt+s,Down,Down,Left,Left,Home")

SGR = re.compile(r"\x1b\[([0-9;]*)m")
ATTRIBUTE_CODES = {1: "bold", 2: "dim", 4: "underline", 5: "blink", 7: "reverse"}
ATTRIBUTE_OFF = {22: ("bold", "dim"), 24: ("underline",), 25: ("blink",), 27: ("reverse",)}


class Look:
    """What tmux shows for one cell: its character, colours (-1 default) and attributes."""

    __slots__ = ("ch", "fg", "bg", "attrs")

    def __init__(self, ch=" ", fg=-1, bg=-1, attrs=frozenset()):
        self.ch, self.fg, self.bg, self.attrs = ch, fg, bg, attrs

    def rendition(self):
        return (self.fg, self.bg, self.attrs)

    def __eq__(self, other):
        return (self.ch, self.fg, self.bg, self.attrs) == (other.ch, other.fg, other.bg,
                                                           other.attrs)


def parse_capture(text):
    """The 25 x 80 cells of a capture-pane -e -p -N."""
    screen = []
    lines = text.split("\n")
    for r in range(ROWS):
        line = lines[r] if r < len(lines) else ""
        fg, bg, attrs = -1, -1, set()
        row = []
        i = 0
        while i < len(line) and len(row) < COLUMNS:
            m = SGR.match(line, i)
            if m:
                params = [int(p) if p else 0 for p in m.group(1).split(";")]
                k = 0
                while k < len(params):
                    n = params[k]
                    if n == 0:
                        fg, bg, attrs = -1, -1, set()
                    elif n in ATTRIBUTE_CODES:
                        attrs.add(ATTRIBUTE_CODES[n])
                    elif n in ATTRIBUTE_OFF:
                        attrs.difference_update(ATTRIBUTE_OFF[n])
                    elif 30 <= n <= 37:
                        fg = n - 30
                    elif 90 <= n <= 97:
                        fg = n - 82
                    elif n == 39:
                        fg = -1
                    elif 40 <= n <= 47:
                        bg = n - 40
                    elif 100 <= n <= 107:
                        bg = n - 92
                    elif n == 49:
                        bg = -1
                    elif n in (38, 48) and k + 2 < len(params) and params[k + 1] == 5:
                        if n == 38:
                            fg = params[k + 2]
                        else:
                            bg = params[k + 2]
                        k += 2
                    k += 1
                i = m.end()
                continue
            row.append(Look(line[i], fg, bg, frozenset(attrs)))
            i += 1
        while len(row) < COLUMNS:
            row.append(Look())
        screen.append(row)
    return screen


PADDING = re.compile(rb"\$<[0-9.]+\*?/?>")


def unpadded(sequence):
    """A sequence without its padding: none is sent on a pseudo-terminal."""
    return PADDING.sub(b"", sequence)


class TerminalCosts:
    """Lengths of the sequences the terminal type needs, from its terminfo entry."""

    def __init__(self, term):
        with open(os.devnull, "w") as null:
            curses.setupterm(term, null.fileno())
        self.cup = curses.tigetstr("cup")
        self.sgr = curses.tigetstr("sgr")
        self.setaf = curses.tigetstr("setaf")
        self.setab = curses.tigetstr("setab")
        self.civis = unpadded(curses.tigetstr("civis") or b"")
        self.cnorm = unpadded(curses.tigetstr("cnorm") or b"")
        self.ansi = bool(self.setaf) and self.setaf.startswith(b"\x1b[")

    def move(self, row, column):
        return len(unpadded(curses.tparm(self.cup, row, column)))

    def rendition(self, old, new):
        """Bytes that change the rendition old into new (fg, bg, attrs)."""
        if old == new:
            return 0
        fg, bg, attrs = new
        if self.ansi:
            params = []
            if old[2] - attrs or (fg == -1 and old[0] != -1) or (bg == -1 and old[1] != -1):
                params.append("0")
                old = (-1, -1, frozenset())
            codes = {v: k for k, v in ATTRIBUTE_CODES.items()}
            params += [str(codes[a]) for a in sorted(attrs - old[2])]
            if fg != old[0] and fg >= 0:
                params.append(str(30 + fg) if fg < 8 else str(82 + fg) if fg < 16 else f"38;5;{fg}")
            if bg != old[1] and bg >= 0:
                params.append(str(40 + bg) if bg < 8 else str(92 + bg) if bg < 16 else f"48;5;{bg}")
            return len("\x1b[" + ";".join(params) + "m")
        total = 0
        if self.sgr:
            flags = [0, "underline" in attrs, "reverse" in attrs, "blink" in attrs,
                     "dim" in attrs, "bold" in attrs, 0, 0, 0]
            total += len(unpadded(curses.tparm(self.sgr, *[int(f) for f in flags])))
        if fg >= 0 and self.setaf:
            total += len(unpadded(curses.tparm(self.setaf, fg)))
        if bg >= 0 and self.setab:
            total += len(unpadded(curses.tparm(self.setab, bg)))
        return total


def bound(costs, before, after, cursor_before, cursor_after):
    """The bytes the changed cells need, as the module's docstring says."""
    total = 0
    rendition = (-1, -1, frozenset())
    at = None  # where the terminal's cursor is after the last glyph
    cells = 0
    for r in range(ROWS):
        c = 0
        while c < COLUMNS:
            if before[r][c] == after[r][c]:
                c += 1
                continue
            if at != (r, c):
                total += costs.move(r, c)
            while c < COLUMNS and before[r][c] != after[r][c]:
                look = after[r][c]
                total += costs.rendition(rendition, look.rendition())
                rendition = look.rendition()
                total += len(look.ch.encode("utf-8"))
                cells += 1
                c += 1
            at = (r, c)
    (row, column, visible), (row0, column0, visible0) = cursor_after, cursor_before
    if visible and (row, column) != (at if at else (row0, column0)):
        total += costs.move(row, column)
    if visible != visible0:
        total += len(costs.cnorm if visible else costs.civis)
    return total, cells


class Pane:
    """The program in a private tmux server, its output kept in a file."""

    def __init__(self, command, term, cwd, tmp):
        self.socket = f"gridsage-bound-{os.getpid()}-{term}"
        self.out = os.path.join(tmp, f"{term}.out")
        go = os.path.join(tmp, f"{term}.go")
        open(self.out, "wb").close()
        quoted = " ".join("'" + a.replace("'", "'\\''") + "'" for a in command)
        script = (f"cd '{cwd}' && while [ ! -e '{go}' ]; do sleep 0.02; done; "
                  f"exec env TERM={term} LC_ALL=C.UTF-8 {quoted}")
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS),
                  "-s", "gs", "sh -c " + "'" + script.replace("'", "'\\''") + "'")
        self.tmux("set-option", "-t", "gs", "status", "off")
        self.tmux("pipe-pane", "-O", "-t", "gs", f"cat >> '{self.out}'")
        open(go, "w").close()

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, *args], check=True,
                              capture_output=True, text=True).stdout

    def size(self):
        return os.path.getsize(self.out)

    def wait_quiet(self, quiet, limit=20.0):
        start = time.monotonic()
        size, since = self.size(), time.monotonic()
        while time.monotonic() - start < limit:
            time.sleep(0.02)
            now = self.size()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        return size

    def capture(self):
        return parse_capture(self.tmux("capture-pane", "-p", "-e", "-N", "-t", "gs"))

    def cursor(self):
        x, y, flag = self.tmux("display-message", "-p", "-t", "gs",
                               "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return int(y), int(x), flag == "1"

    def pid(self):
        return int(self.tmux("display-message", "-p", "-t", "gs", "#{pane_pid}").strip())

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def walk(args, term, tmp):
    costs = TerminalCosts(term)
    pane = Pane(args.command, term, args.cwd, tmp)
    try:
        deadline = time.monotonic() + 20
        while args.marker not in pane.tmux("capture-pane", "-p", "-t", "gs"):
            if time.monotonic() > deadline:
                raise SystemExit(f"{term}: the screen never showed {args.marker!r}")
            time.sleep(0.05)
        sent = pane.wait_quiet(args.quiet)
        print(f"{term} startup_bytes {sent}")
        worst = 0.0
        total_bytes = total_bound = 0
        for key in [k for k in args.keys.split(",") if k]:
            before, cursor_before = pane.capture(), pane.cursor()
            pane.tmux("send-keys", "-t", "gs", TMUX_KEYS.get(key, key))
            size = pane.wait_quiet(args.quiet)
            after, cursor_after = pane.capture(), pane.cursor()
            got = size - sent
            sent = size
            need, cells = bound(costs, before, after, cursor_before, cursor_after)
            ratio = got / need if need else (0.0 if got == 0 else float("inf"))
            worst = max(worst, ratio)
            total_bytes += got
            total_bound += need
            print(f"{term} key {key:<7} bytes {got:>5} bound {need:>5} cells {cells:>4} "
                  f"ratio {ratio:.3f}")
        print(f"{term} bytes_total {total_bytes} bound_total {total_bound} "
              f"ratio_max {worst:.3f}")
        print(f"{term} vm_hwm_kb {peak_memory_kb(pane.pid())}")
        return worst
    finally:
        pane.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cwd", required=True)
    parser.add_argument("--terms", default="xterm-256color,tmux-256color,screen,linux,vt100")
    parser.add_argument("--keys", default=DEFAULT_WALK)
    parser.add_argument("--marker", default="F10=Quit")
    parser.add_argument("--quiet", type=float, default=0.25)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    terms = args.terms.split(",")
    if len(terms) > 1:
        # One process a terminal type: the curses module takes only its first terminal.
        worst = {}
        for term in terms:
            command = [sys.executable, os.path.abspath(__file__), "--cwd", args.cwd,
                       "--terms", term, "--keys", args.keys, "--marker", args.marker,
                       "--quiet", str(args.quiet), "--", *args.command]
            output = subprocess.run(command, check=True, capture_output=True,
                                    text=True).stdout
            sys.stdout.write(output)
            sys.stdout.flush()
            worst[term] = float(re.search(r"ratio_max ([0-9.inf]+)", output).group(1))
        print("ratio_max_all " + " ".join(f"{t}={r:.3f}" for t, r in worst.items()))
        return
    with tempfile.TemporaryDirectory() as tmp:
        walk(args, terms[0], tmp)


if __name__ == "__main__":
    main()

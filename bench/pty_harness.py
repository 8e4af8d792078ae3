#!/usr/bin/env python3
"""Runs a full-screen program in a pseudo-terminal of 80 x 25 and measures it.

  pty_harness.py startup [--runs N] --marker TEXT -- command...
      time from start until TEXT is on the screen and the output has gone quiet
  pty_harness.py keys --marker TEXT --keys K1,K2,... -- command...
      bytes the program sends after each key (key names: Up Down Left Right Home End
      PgUp PgDn F1..F10 Escape Enter Tab Space, Alt+x, or a literal character)
  pty_harness.py idle --marker TEXT [--seconds S] -- command...
      CPU time, context switches and wake-ups while the program waits for a key
The program gets TERM (default xterm-256color) and LC_ALL=C.UTF-8; figures go to stdout
as "name value" lines.
"""
import argparse
import fcntl
import os
import pty
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import termios
import time

ROWS, COLUMNS = 25, 80

# What an xterm-compatible terminal in keypad-transmit mode sends for each key.
KEYS = {
    "Up": b"\x1bOA", "Down": b"\x1bOB", "Right": b"\x1bOC", "Left": b"\x1bOD",
    "Home": b"\x1bOH", "End": b"\x1bOF", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~",
    "Escape": b"\x1b", "Enter": b"\r", "Tab": b"\t", "Space": b" ",
    "F1": b"\x1bOP", "F2": b"\x1bOQ", "F3": b"\x1bOR", "F4": b"\x1bOS",
    "F5": b"\x1b[15~", "F6": b"\x1b[17~", "F7": b"\x1b[18~", "F8": b"\x1b[19~",
    "F9": b"\x1b[20~", "F10": b"\x1b[21~",
}


def key_bytes(name):
    if name in KEYS:
        return KEYS[name]
    if name.startswith("Alt+") and len(name) == 5:
        return b"\x1b" + name[4:].encode()
    return name.encode()


ESCAPE = re.compile(rb"\x1b(\[[0-?]*[ -/]*[@-~]|[()][0-9A-Za-z]|[@-Z\\-_])")


def cells_written(data):
    """Characters the bytes print, escape sequences left out."""
    return len(ESCAPE.sub(b"", data).decode("utf-8", "replace"))


class Program:
    def __init__(self, command, term, cwd=None):
        pid, fd = pty.fork()
        if pid == 0:
            os.environ["TERM"] = term
            os.environ["LC_ALL"] = "C.UTF-8"
            os.environ.pop("LINES", None)
            os.environ.pop("COLUMNS", None)
            if cwd:
                os.chdir(cwd)
            os.execvp(command[0], command)
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        self.pid, self.fd = pid, fd
        self.output = bytearray()

    def read(self, timeout):
        """Reads what arrives within timeout seconds; b"" when nothing did."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return b""
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        self.output += data
        return data

    def wait_quiet(self, quiet=0.3, limit=20.0):
        """Reads until nothing has come for `quiet` seconds; returns the bytes and the time
        the last of them came."""
        got = bytearray()
        start = time.monotonic()
        last = start
        while time.monotonic() - start < limit:
            data = self.read(quiet)
            if not data:
                break
            got += data
            last = time.monotonic()
        return bytes(got), last

    def wait_for(self, marker, limit=20.0):
        start = time.monotonic()
        while marker not in self.output:
            if time.monotonic() - start > limit:
                raise SystemExit(f"the screen never showed {marker!r}")
            self.read(0.5)
        return time.monotonic()

    def send(self, data):
        os.write(self.fd, data)

    def press(self, key, quiet):
        """Sends the named key and returns the bytes the program answers with."""
        self.send(key_bytes(key))
        sent, _ = self.wait_quiet(quiet=quiet)
        return sent

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            self.read(0.05)
            done, _ = os.waitpid(self.pid, os.WNOHANG)
            if done:
                break
        else:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def start_program(args):
    """Starts args.command in args.cwd and waits for its first screen: args.marker shown and
    the output quiet."""
    program = Program(args.command, args.term, args.cwd)
    program.wait_for(args.marker.encode())
    program.wait_quiet()
    return program


def walk_arguments(description):
    """The command line of a walk through keys: the season folder, the terminal, the text
    that shows the first screen, the quiet time that ends the answer to a key, the command."""
    parser = argparse.ArgumentParser(description=description,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cwd", required=True)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--marker", default="F10=Quit")
    parser.add_argument("--quiet", type=float, default=0.3)
    parser.add_argument("command", nargs="+")
    return parser.parse_args()


def proc_figures(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    cpu = (int(fields[11]) + int(fields[12])) / ticks  # utime, stime
    status = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            name, _, value = line.partition(":")
            status[name] = value.strip()
    return {
        "cpu_seconds": cpu,
        "voluntary_switches": int(status["voluntary_ctxt_switches"]),
        "involuntary_switches": int(status["nonvoluntary_ctxt_switches"]),
        "vm_hwm_kb": int(status["VmHWM"].split()[0]),
        "vm_rss_kb": int(status["VmRSS"].split()[0]),
    }


def startup(args):
    firsts, finals = [], []
    for _ in range(args.runs):
        start = time.monotonic()
        program = Program(args.command, args.term, args.cwd)
        shown = program.wait_for(args.marker.encode())
        _, last = program.wait_quiet()
        firsts.append(shown - start)
        finals.append(last - start)
        program.stop()
    print(f"runs {args.runs}")
    print(f"marker_ms_median {statistics.median(firsts) * 1000:.1f}")
    print(f"full_screen_ms_median {statistics.median(finals) * 1000:.1f}")
    print(f"full_screen_ms_min {min(finals) * 1000:.1f}")


def keys(args):
    program = start_program(args)
    print(f"startup_bytes {len(program.output)}")
    total = 0
    names = [k for k in args.keys.split(",") if k]
    for name in names:
        sent = program.press(name, args.quiet)
        total += len(sent)
        print(f"key {name} {len(sent)}")
    print(f"keys {len(names)}")
    print(f"bytes_per_key_mean {total / max(1, len(names)):.1f}")
    figures = proc_figures(program.pid)
    print(f"vm_hwm_kb {figures['vm_hwm_kb']}")
    program.stop()


def idle(args):
    program = start_program(args)
    target = program.pid

    # First untraced, for the CPU time and the context switches ...
    before = proc_figures(target)
    start = time.monotonic()
    idle_bytes = 0
    while time.monotonic() - start < args.seconds:
        idle_bytes += len(program.read(0.5))
    elapsed = time.monotonic() - start
    after = proc_figures(target)
    print(f"seconds {elapsed:.1f}")
    print(f"cpu_seconds {after['cpu_seconds'] - before['cpu_seconds']:.3f}")
    print(f"cpu_percent {100 * (after['cpu_seconds'] - before['cpu_seconds']) / elapsed:.3f}")
    print(f"voluntary_switches {after['voluntary_switches'] - before['voluntary_switches']}")
    print(f"involuntary_switches {after['involuntary_switches'] - before['involuntary_switches']}")
    print(f"bytes_sent_while_idle {idle_bytes}")
    print(f"vm_hwm_kb {after['vm_hwm_kb']}")

    # ... then as long again under strace, for the system calls (the wake-ups).
    if shutil.which("strace") and not args.no_strace:
        strace = subprocess.Popen(
            ["strace", "-c", "-f", "-q", "-p", str(target), "-o", args.strace_out],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start = time.monotonic()
        while time.monotonic() - start < args.seconds:
            program.read(0.5)
        strace.send_signal(signal.SIGINT)
        strace.wait()
        with open(args.strace_out) as f:
            summary = f.read()
        print(f"strace_seconds {args.seconds:.1f}")
        if summary.strip():
            print("strace_summary_begin")
            sys.stdout.write(summary)
            print("strace_summary_end")
        else:
            print("system_calls 0")
    program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["startup", "keys", "idle"])
    parser.add_argument("--marker", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--keys", default="")
    parser.add_argument("--quiet", type=float, default=0.3)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--cwd")
    parser.add_argument("--no-strace", action="store_true")
    parser.add_argument("--strace-out", default="/tmp/gridsage-bench-strace.txt")
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    {"startup": startup, "keys": keys, "idle": idle}[args.mode](args)


if __name__ == "__main__":
    main()

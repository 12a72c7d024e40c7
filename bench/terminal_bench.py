#!/usr/bin/env python3
"""Measures build/korva in a pseudo-terminal, beside `dialog --inputbox` run the same way.

Prints, for each program: time from start to the first complete frame (the median of
several starts: one start varies by several milliseconds; for korva also with --job and
a job file that holds a job, and without it over a last-job file that holds a long job,
each also as a multiple of dialog's), CPU used while idle for 10
seconds on a screen waiting for a key (from the scheduler's nanosecond count, since the
tick count's 10 ms step is 0.1 % of 10 s), bytes written to the terminal per character
typed into a text field, and peak resident memory; for korva also the bytes for opening
and closing the help window, the CPU used by a 100 KB paste into a text field, and the
time from Esc to the next screen (the Esc byte, and Esc as a terminal in the disambiguating
keyboard mode sends it). `terminal_bench.py --esc` prints the Esc figures alone.
"""
import fcntl
import os
import shutil
import statistics
import pty
import tempfile
import select
import signal
import sqlite3
import struct
import sys
import termios
import time

ROWS, COLS = 25, 80
QUIET = 0.08  # seconds without output that end a burst
IDLE_SECONDS = float(os.environ.get("KORVA_BENCH_IDLE", "10"))
FIRST_FRAME_RUNS = int(os.environ.get("KORVA_BENCH_STARTS", "9"))


class Pty:
    def __init__(self, argv, env):
        pid, fd = pty.fork()
        if pid == 0:
            os.execvpe(argv[0], argv, env)
        self.pid, self.fd = pid, fd
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        self.started = time.monotonic()
        self.seen = b""

    def read_burst(self, until=None, timeout=5.0):
        """Reads until `until` has been seen (if given) and the output has gone quiet.
        Returns (bytes read, time of the last byte)."""
        data, last = b"", time.monotonic()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = until is None or until in self.seen
            wait = QUIET if found else max(0.0, deadline - time.monotonic())
            ready, _, _ = select.select([self.fd], [], [], wait)
            if not ready:
                if found:
                    break
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
            self.seen += chunk
            last = time.monotonic()
        return data, last

    def send(self, text):
        os.write(self.fd, text)

    def cpu_seconds(self):
        try:
            with open(f"/proc/{self.pid}/schedstat") as f:
                return int(f.read().split()[0]) / 1e9
        except OSError:  # a kernel without schedstats: ticks of 10 ms
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            ticks = os.sysconf("SC_CLK_TCK")
            return (int(fields[11]) + int(fields[12])) / ticks

    def peak_kib(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.fd)


PASTE_BYTES = 100 * 1024


def paste_cpu_seconds(p, size=PASTE_BYTES):
    """Pastes `size` bytes of text (bracketed, as a terminal does) into the field being
    edited and returns the CPU the program used until its output went quiet. The pty is
    read while the paste is written, so that neither side waits for the other."""
    text = (b"Northfield Paper Mill " * (size // 22 + 1))[:size]
    data = b"\x1b[200~" + text + b"\x1b[201~"
    cpu0 = p.cpu_seconds()
    sent = 0
    while sent < len(data):
        ready_r, ready_w, _ = select.select([p.fd], [p.fd], [], 5.0)
        if ready_r:
            try:
                os.read(p.fd, 65536)
            except OSError:
                break
        if ready_w:
            sent += os.write(p.fd, data[sent:sent + 1024])
    p.read_burst(timeout=60.0)
    return p.cpu_seconds() - cpu0


ESC_SAMPLES = int(os.environ.get("KORVA_BENCH_ESC_SAMPLES", "30"))


def wait_for_text(p, text, timeout=5.0):
    """Reads until `text` has come (in output after the call) and returns the time it came."""
    seen = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([p.fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            continue
        chunk = os.read(p.fd, 65536)
        if not chunk:
            break
        seen += chunk
        if text in seen:
            return time.monotonic()
    raise RuntimeError(f"{text!r} did not come")


def esc_to_next_screen_ms(korva, env, esc):
    """The median time from the Esc key (sent as the bytes `esc`) to the caption of the
    next screen, over the dimensions, growth-and-sag and actual readings screens in turn
    (the Input Error window that follows, for the empty dimensions, is left with a blank)."""
    p = Pty([korva, "--printer", "/dev/null"], env)
    times = []
    try:
        wait_for_text(p, b"Press Any Key")
        p.send(b" ")
        wait_for_text(p, b"Project Information")
        time.sleep(0.2)
        p.send(esc)
        wait_for_text(p, b"Equipment Dimensions")
        steps = (b"Measured Bracket Sag", b"Actual Indicator Readings", b"Input Error")
        while len(times) < ESC_SAMPLES:
            for caption in steps:
                time.sleep(0.2)  # a person's pause: nothing is held from before
                start = time.monotonic()
                p.send(esc)
                times.append((wait_for_text(p, caption) - start) * 1000)
            time.sleep(0.2)
            p.send(b" ")
            wait_for_text(p, b"Equipment Dimensions")
    finally:
        p.stop()
    return statistics.median(times[:ESC_SAMPLES])


def print_esc_figures(korva):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("ESCDELAY", None)
    scratch = tempfile.mkdtemp(prefix="korva-bench-")
    env["XDG_STATE_HOME"] = scratch
    figures = []
    try:
        # A terminal in the disambiguating keyboard mode sends Esc as CSI 27 u.
        for esc in (b"\x1b", b"\x1b[27u"):
            try:
                figures.append(f"{esc_to_next_screen_ms(korva, env, esc):.1f}")
            except RuntimeError:  # a program that does not take that Esc
                figures.append("-")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"Esc to the next screen, median of {ESC_SAMPLES} [ms]: {figures[0]} as the Esc byte,"
          f" {figures[1]} in the disambiguating keyboard mode (targets < 60 and < 20)")


def first_frame_ms(argv, env, text, before_each=None):
    times = []
    for _ in range(FIRST_FRAME_RUNS):
        if before_each:
            before_each()
        p = Pty(argv, env)
        try:
            _, last = p.read_burst(until=text)
            times.append((last - p.started) * 1000)
        finally:
            p.stop()
    return statistics.median(times)


def measure(argv, first_frame_text, field_ready_text, before_typing=b"", help_keys=None, env_extra=None,
            idle=True, paste=False, before_each=None):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", **(env_extra or {}))
    env.pop("NO_COLOR", None)
    result = {"first frame [ms]": first_frame_ms(argv, env, first_frame_text, before_each)}
    if not idle:
        return result
    p = Pty(argv, env)
    try:
        p.read_burst(until=first_frame_text)
        cpu0 = p.cpu_seconds()
        time.sleep(IDLE_SECONDS)
        result[f"idle CPU over {IDLE_SECONDS:g} s [%]"] = (p.cpu_seconds() - cpu0) / IDLE_SECONDS * 100
        if before_typing:
            p.send(before_typing)
            p.read_burst(until=field_ready_text)
        counts = []
        for ch in b"abcdefghij":
            p.send(bytes([ch]))
            data, _ = p.read_burst(timeout=1.0)
            counts.append(len(data))
        result["bytes per typed character"] = sum(counts) / len(counts)
        if help_keys:
            p.send(help_keys[0])
            data, _ = p.read_burst(until=help_keys[1])
            result["bytes to open help"] = len(data)
            p.send(help_keys[2])
            data, _ = p.read_burst(timeout=1.0)
            result["bytes to close help"] = len(data)
        if paste:
            result["CPU for a 100 KB paste [s]"] = paste_cpu_seconds(p)
        result["peak memory [MiB]"] = p.peak_kib() / 1024
    finally:
        p.stop()
    return result


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    korva = os.environ.get("KORVA_BIN", os.path.join(root, "build", "korva"))
    if sys.argv[1:] == ["--esc"]:  # the Esc figures alone
        print_esc_figures(korva)
        return 0
    rows = {}
    # The last-job file of the starts without --job, and the job file of those with it,
    # in a scratch folder: on this disk, but not the user's.
    scratch = tempfile.mkdtemp(prefix="korva-bench-", dir=os.environ.get("KORVA_BENCH_DIR", root))
    state = {"XDG_STATE_HOME": scratch}
    job = os.path.join(scratch, "bench.korva")
    try:
        rows["korva"] = measure(
            [korva, "--printer", "/dev/null"],
            first_frame_text=b"Press Any Key",
            field_ready_text=b"Project Information",
            before_typing=b" ",
            help_keys=(b"\x1bOP", b"Main Menu Help Screen", b" "),
            env_extra=state,
            paste=True,
        )
        # A job file that holds a job: one start types a company and leaves the field.
        p = Pty([korva, "--job", job], dict(os.environ, TERM="xterm-256color", **state))
        try:
            p.read_burst(until=b"Press Any Key")
            p.send(b" ")
            p.read_burst(until=b"Project Information")
            p.send(b"Acme Mill\r")
            p.read_burst(timeout=1.0)
        finally:
            p.stop()
        rows["korva --job"] = measure([korva, "--job", job, "--printer", "/dev/null"], first_frame_text=b"Press Any Key",
                                      field_ready_text=b"", env_extra=state, idle=False)
        # A start without --job whose last-job file holds a long job (2000 passes), put
        # back before each start: it is emptied after the first frame, not before it.
        long_job = os.path.join(scratch, "long.korva")
        shutil.copyfile(job, long_job)
        db = sqlite3.connect(long_job)
        with db:
            for n in range(2000):
                pid = db.execute("INSERT INTO pass (recorded_at, vertical_acceptable, horizontal_acceptable)"
                                 " VALUES ('2026-12-22T05:18:46+01:00', 1, 1)").lastrowid
                db.execute("INSERT INTO pass_value (pass_id, name, value) SELECT ?, name, value FROM job_value", (pid,))
        db.close()
        last = os.path.join(scratch, "korva", "last.korva")
        rows["korva (long last job)"] = measure(
            [korva, "--printer", "/dev/null"], first_frame_text=b"Press Any Key", field_ready_text=b"",
            env_extra=state, idle=False,
            before_each=lambda: (os.makedirs(os.path.dirname(last), mode=0o700, exist_ok=True),
                                 shutil.copyfile(long_job, last)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    rows["dialog"] = measure(
        ["dialog", "--inputbox", "Company", "8", "40"],
        first_frame_text=b"Cancel",
        field_ready_text=b"",
    )
    names = list(dict.fromkeys(k for r in rows.values() for k in r))
    programs = ("korva", "korva --job", "korva (long last job)", "dialog")
    width = max(len(prog) for prog in programs)
    print(f"{'figure':36} " + " ".join(f"{prog:>{width}}" for prog in programs))
    for name in names:
        cells = []
        for prog in programs:
            v = rows[prog].get(name)
            cells.append(f"{v:{width}.3f}" if v is not None else f"{'-':>{width}}")
        print(f"{name:36} " + " ".join(cells))
    dialog_frame = rows["dialog"]["first frame [ms]"]
    for prog in programs[:-1]:
        frame = rows[prog]["first frame [ms]"]
        print(f"first frame of {prog}: {frame:.1f} ms, {frame / dialog_frame:.2f} times dialog's {dialog_frame:.1f} ms"
              " (target: within 1.1 times)")
    print("targets: idle CPU < 0.1 %, <= 12 bytes per typed character, first frame < 15 ms, peak memory < 5 MB,"
          " a 100 KB paste < 0.5 s of CPU")
    print_esc_figures(korva)


if __name__ == "__main__":
    sys.exit(main())

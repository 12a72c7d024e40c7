#!/usr/bin/env python3
"""Measures build/korva in a pseudo-terminal, side by side with `dialog --inputbox` and
`whiptail --inputbox` run the same way, and prints every figure beside its target with
"met" or "missed".

How it measures:
- the clock of a start begins in the child just before its execve (its timestamp comes
  back through a pipe that the exec closes), so that the fork and Python's own work are
  not counted;
- a program's first screen is recognised by a terminal emulator (pyte) fed with what it
  writes: the time is that of the output after which the emulated screen shows the
  whole first screen (the output is timed as it is read and emulated when it pauses, so
  that the emulator's time is no program's);
- the programs take turns round by round (the order rotated each round), so that the
  machine's load falls on all of them alike; each figure is the median of its rounds;
- job files are timed clean (closed by the run that wrote them) and recovered (with the
  log of a killed run beside them) separately;
- prints go through `korva --print` and so through the real PDF module.

Figures: first frame (plain, --units mm, --job and --resume of 10 and 10,000 passes, a
recovered file), memory at the first screen (PSS and RSS beside dialog's and whiptail's,
and what 1,000 passes add), the time and peak memory of a PDF print of 10 and 10,000
passes, the peak memory of --history, --csv and --json of 10,000 and 20,000 passes,
idle CPU, bytes per typed character, the CPU of a 100 KB paste and the time from Esc to
the next screen. `terminal_bench.py --esc` prints the Esc figures alone.
KORVA_BENCH_ROUNDS (default 21) sets the rounds of the first-frame figures,
KORVA_BENCH_IDLE (default 10) the seconds of the idle figure.
"""
import fcntl
import os
import pty
import resource
import select
import shutil
import signal
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

try:
    import pyte
except ImportError:
    sys.exit("terminal_bench.py needs the pyte terminal emulator (Debian python3-pyte; bench/run.sh installs it)")

ROWS, COLS = 25, 80
QUIET = 0.08  # seconds without output that end a burst
FRAME_PAUSE = 0.03  # seconds without output after which what was read is emulated
IDLE_SECONDS = float(os.environ.get("KORVA_BENCH_IDLE", "10"))
ROUNDS = max(15, int(os.environ.get("KORVA_BENCH_ROUNDS", "21")))
MEMORY_ROUNDS = 5
PRINT_ROUNDS = 7
SETTLE = 0.3  # seconds after the first frame before memory is read: the after-frame work is done


class Pty:
    """A program on a pseudo-terminal of ROWS x COLS; `started` is the monotonic time just
    before its execve."""

    def __init__(self, argv, env):
        # The emulator is made first: nothing the parent does after the fork may keep it
        # from reading the program's first output as it comes.
        self.screen = pyte.Screen(COLS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        stamp_read, stamp_write = os.pipe()  # both close on exec
        pid, fd = pty.fork()
        if pid == 0:
            try:
                os.close(stamp_read)
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
                os.write(stamp_write, struct.pack("d", time.monotonic()))
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(stamp_write)
        stamp = b""
        while len(stamp) < 8:
            chunk = os.read(stamp_read, 8 - len(stamp))
            if not chunk:
                break
            stamp += chunk
        os.close(stamp_read)
        self.pid, self.fd = pid, fd
        self.started = struct.unpack("d", stamp)[0] if len(stamp) == 8 else time.monotonic()

    def read_until_screen(self, shows, timeout=5.0):
        """Reads until the screen satisfies `shows`; returns the arrival time of the output
        that completed it, or None at the time-out. The output is only read and timed while
        it flows; it is emulated once it pauses, so that the emulator's own time (more for
        a program that writes in many small pieces) never delays the reading of the next
        piece and so never counts against the program."""
        deadline = time.monotonic() + timeout
        pending = []  # (arrival, chunk) read and not yet emulated
        while time.monotonic() < deadline:
            wait = FRAME_PAUSE if pending else max(0.0, deadline - time.monotonic())
            ready, _, _ = select.select([self.fd], [], [], wait)
            if ready:
                try:
                    chunk = os.read(self.fd, 65536)
                except OSError:
                    chunk = b""
                if chunk:
                    pending.append((time.monotonic(), chunk))
                    continue
            for arrived, chunk in pending:
                self.stream.feed(chunk)
                if shows(self.screen.display):
                    return arrived
            pending = []
            if ready:  # the end of the output
                return None
        return None

    def read_burst(self, timeout=5.0):
        """Reads (and emulates) until the output has gone quiet; returns the bytes read."""
        data = b""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], QUIET)
            if not ready:
                break
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            data += chunk
            self.stream.feed(chunk)
        return data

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

    def memory_kib(self):
        """(PSS, RSS) in KiB, from smaps_rollup and status."""
        pss = rss = 0
        with open(f"/proc/{self.pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Pss:"):
                    pss = int(line.split()[1])
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    rss = int(line.split()[1])
        return pss, rss

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
            os.waitpid(self.pid, 0)
        except OSError:
            pass
        os.close(self.fd)


def shows_all(*texts):
    def shows(lines):
        screen = "\n".join(lines)
        return all(t in screen for t in texts)
    return shows


# Each program's first screen, as a terminal shows it complete.
KORVA_TITLE = shows_all("Press Any Key to Continue", "Reverse Indicator Shaft Alignment", "Telephone (555) 014-7720")
DIALOG_BOX = shows_all("Company", "<  OK  >", "<Cancel>")
WHIPTAIL_BOX = shows_all("Company", "<Ok>", "<Cancel>")


def wait_for_text(p, text, timeout=5.0):
    """Reads until `text` is on the emulated screen and returns the time it came."""
    when = p.read_until_screen(shows_all(text), timeout)
    if when is None:
        raise RuntimeError(f"{text!r} did not come")
    return when


def term_env(extra=None):
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", **(extra or {}))
    env.pop("NO_COLOR", None)
    env.pop("ESCDELAY", None)
    return env


def verdict(met):
    return "met" if met else "missed"


def line(what, figure, target, met):
    print(f"  {what:58} {figure:>24}   target {target:30} {verdict(met)}")


def info(what, figure):
    """A figure given for scale, beside those with a target."""
    print(f"  {what:58} {figure:>24}   informational only (no target)")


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


def esc_to_next_screen_ms(korva, env, esc):
    """The median time from the Esc key (sent as the bytes `esc`) to the caption of the
    next screen, over the dimensions, growth-and-sag and actual readings screens in turn
    (the Input Error window that follows, for the empty dimensions, is left with a blank)."""
    p = Pty([korva, "--printer", "/dev/null"], env)
    times = []
    try:
        wait_for_text(p, "Press Any Key")
        p.send(b" ")
        wait_for_text(p, "Project Information")
        time.sleep(0.2)
        p.send(esc)
        wait_for_text(p, "Equipment Dimensions")
        steps = ("Measured Bracket Sag", "Actual Indicator Readings", "Input Error")
        while len(times) < ESC_SAMPLES:
            for caption in steps:
                time.sleep(0.2)  # a person's pause: nothing is held from before
                p.read_burst(timeout=0.05)
                start = time.monotonic()
                p.send(esc)
                times.append((wait_for_text(p, caption) - start) * 1000)
            time.sleep(0.2)
            p.send(b" ")
            wait_for_text(p, "Equipment Dimensions")
    finally:
        p.stop()
    return statistics.median(times[:ESC_SAMPLES])


def print_esc_figures(korva):
    print(f"Esc to the next screen, median of {ESC_SAMPLES}")
    scratch = tempfile.mkdtemp(prefix="korva-bench-")
    env = term_env({"XDG_STATE_HOME": scratch})
    try:
        # A terminal in the disambiguating keyboard mode sends Esc as CSI 27 u.
        for esc, what, target in ((b"\x1b", "as the Esc byte", 60), (b"\x1b[27u", "in the disambiguating keyboard mode", 20)):
            try:
                ms = esc_to_next_screen_ms(korva, env, esc)
                line(f"Esc to the next screen, {what}", f"{ms:.1f} ms", f"< {target} ms",
                     ms < target)
            except RuntimeError:  # a program that does not take that Esc
                line(f"Esc to the next screen, {what}", "not taken", f"< {target} ms", False)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


# ---- Job files -----------------------------------------------------------------------------

def grow_job(template, path, passes):
    """A copy of template (one pass) with `passes` passes, each a copy of the first with its
    values and its print note, closed cleanly (no log beside it)."""
    shutil.copyfile(template, path)
    db = sqlite3.connect(path)
    with db:
        first = db.execute("SELECT min(id) FROM pass").fetchone()[0]
        for n in range(passes - 1):
            pid = db.execute("INSERT INTO pass (recorded_at, vertical_acceptable, horizontal_acceptable)"
                             " SELECT recorded_at, vertical_acceptable, horizontal_acceptable FROM pass WHERE id = ?",
                             (first,)).lastrowid
            db.execute("INSERT INTO pass_value (pass_id, name, value) SELECT ?, name, value FROM pass_value"
                       " WHERE pass_id = ?", (pid, first))
            if n % 50 == 0:
                db.execute("INSERT INTO print_note (pass_id, printed_at, destination, fault_number)"
                           " SELECT ?, printed_at, destination, fault_number FROM print_note WHERE pass_id = ?",
                           (pid, first))
    db.execute("PRAGMA journal_mode = DELETE")
    db.close()


def killed_run_log(path, snapshot):
    """snapshot (and snapshot-wal) become path as a killed run leaves it: a value committed
    to the write-ahead log that no checkpoint has taken into the file."""
    shutil.copyfile(path, snapshot)
    db = sqlite3.connect(snapshot, isolation_level=None)
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.execute("UPDATE job_value SET value = 'Acme Mill 2' WHERE name = 'company'")
    # The files as they stand with the connection still open, as a SIGKILL leaves them.
    shutil.copyfile(snapshot, snapshot + ".killed")
    shutil.copyfile(snapshot + "-wal", snapshot + ".killed-wal")
    db.close()
    os.replace(snapshot + ".killed", snapshot)
    os.replace(snapshot + ".killed-wal", snapshot + "-wal")


def put_back(snapshot, path):
    def put():
        for side in ("", "-wal", "-shm"):
            if os.path.exists(path + side):
                os.unlink(path + side)
        shutil.copyfile(snapshot, path)
        if os.path.exists(snapshot + "-wal"):
            shutil.copyfile(snapshot + "-wal", path + "-wal")
    return put


# ---- First frame and memory -------------------------------------------------------------------

class Start:
    def __init__(self, name, argv, shows, env, before=None):
        self.name, self.argv, self.shows, self.env, self.before = name, argv, shows, env, before
        self.frames, self.memory = [], []

    def run(self, settle=0.0):
        if self.before:
            self.before()
        p = Pty(self.argv, self.env)
        try:
            when = p.read_until_screen(self.shows)
            if when is None:
                raise RuntimeError(f"{self.name}: its first screen did not come")
            self.frames.append((when - p.started) * 1000)
            if settle:
                time.sleep(settle)
                p.read_burst(timeout=0.2)
                self.memory.append(p.memory_kib())
            return p
        finally:
            if not settle:
                p.stop()

    def frame(self):
        return statistics.median(self.frames)

    def pss(self):
        return statistics.median(m[0] for m in self.memory) / 1024

    def rss(self):
        return statistics.median(m[1] for m in self.memory) / 1024


def alternate(starts, rounds, settle=0.0):
    for r in range(rounds):
        k = r % len(starts)
        for s in starts[k:] + starts[:k]:
            p = s.run(settle)
            if settle:
                p.stop()


def peak_of(argv):
    """(seconds, peak RSS in MiB, exit status) of one run of argv, its output to /dev/null,
    as GNU time counts it: a child forked or spawned from this Python would count this
    Python's own pages in its peak."""
    with tempfile.NamedTemporaryFile(mode="r") as report:
        start = time.monotonic()
        status = subprocess.call([GNU_TIME, "-f", "%M", "-o", report.name] + argv,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds = time.monotonic() - start
        kib = int(report.read().split()[-1])
    return seconds, kib / 1024, status


GNU_TIME = "/usr/bin/time"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    korva = os.environ.get("KORVA_BIN", os.path.join(root, "build", "korva"))
    if sys.argv[1:] == ["--esc"]:
        print_esc_figures(korva)
        return 0
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit("terminal_bench.py needs GNU time at /usr/bin/time (Debian time; bench/run.sh installs it)")
    maker = os.environ.get("KORVA_BENCH_JOB", os.path.join(root, "build", "bench", "korva_bench_job"))
    # The job files in a scratch folder on the disk of the build (not a tmpfs /tmp).
    scratch = tempfile.mkdtemp(prefix="korva-bench-", dir=os.environ.get("KORVA_BENCH_DIR", root))
    try:
        return run_all(korva, maker, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def run_all(korva, maker, scratch):
    one = os.path.join(scratch, "one.korva")
    subprocess.run([maker, one], check=True)
    jobs = {}
    for n in (10, 1000, 10000, 20000):
        jobs[n] = os.path.join(scratch, f"job{n}.korva")
        grow_job(one, jobs[n], n)
    # --resume reads the last-job file of its own state folder.
    states = {}
    for n in (10, 10000):
        states[n] = os.path.join(scratch, f"state{n}")
        os.makedirs(os.path.join(states[n], "korva"), mode=0o700)
        shutil.copyfile(jobs[n], os.path.join(states[n], "korva", "last.korva"))
    recovered = {}
    for n in (10, 10000):
        recovered[n] = os.path.join(scratch, f"killed{n}.korva")
        killed_run_log(jobs[n], recovered[n])
    plain_state = os.path.join(scratch, "plain")
    env = term_env({"XDG_STATE_HOME": plain_state})
    quiet = ["--printer", "/dev/null"]

    # The baselines by their full paths, so that no PATH search falls after their clock starts.
    dialog = Start("dialog --inputbox", [shutil.which("dialog") or "dialog", "--inputbox", "Company", "8", "40"], DIALOG_BOX, term_env())
    whiptail = Start("whiptail --inputbox", [shutil.which("whiptail") or "whiptail", "--inputbox", "Company", "8", "40"], WHIPTAIL_BOX, term_env())
    plain = Start("korva", [korva] + quiet, KORVA_TITLE, env)
    mm = Start("korva --units mm", [korva, "--units", "mm"] + quiet, KORVA_TITLE, env)
    job_starts = {n: Start(f"korva --job ({n} passes)", [korva, "--job", jobs[n]] + quiet, KORVA_TITLE, env)
                  for n in (10, 10000)}
    resume_starts = {n: Start(f"korva --resume ({n} passes)", [korva, "--resume"] + quiet, KORVA_TITLE,
                              term_env({"XDG_STATE_HOME": states[n]})) for n in (10, 10000)}
    run_paths = {n: os.path.join(scratch, f"run{n}.korva") for n in recovered}
    recovered_starts = {n: Start(f"korva --job (recovered, {n} passes)", [korva, "--job", run_paths[n]] + quiet,
                                 KORVA_TITLE, env, before=put_back(recovered[n], run_paths[n])) for n in recovered}

    print(f"First frame: from exec to the complete first screen, median of {ROUNDS} alternating rounds")
    starts = [dialog, whiptail, plain, mm, job_starts[10], job_starts[10000], resume_starts[10], resume_starts[10000]]
    alternate(starts, ROUNDS)
    alternate([dialog, recovered_starts[10], recovered_starts[10000]], max(7, ROUNDS // 3))
    base = dialog.frame()
    for s in (dialog, whiptail):
        info(s.name, f"{s.frame():.2f} ms")
    for s in (plain, mm):
        ratio = s.frame() / base
        line(s.name, f"{s.frame():.2f} ms = {ratio:.2f} x", "<= 1.1 x dialog's", ratio <= 1.1)
    for group in (job_starts, resume_starts):
        small, big = group[10], group[10000]
        info(small.name, f"{small.frame():.2f} ms = {small.frame() / base:.2f} x dialog's")
        ratio = big.frame() / small.frame()
        line(big.name, f"{big.frame():.2f} ms = {ratio:.2f} x", "<= 1.2 x the 10 passes'", ratio <= 1.2)
    for n, s in recovered_starts.items():
        ratio = s.frame() / job_starts[n].frame()
        # A recovered log is checked in full (its log replayed into a copy, the whole file
        # read), so its figure is the cost of that check, beside the clean file's.
        info(s.name, f"{s.frame():.2f} ms = {ratio:.2f} x the clean's")

    print(f"\nMemory at the first screen (after {SETTLE} s), median of {MEMORY_ROUNDS} alternating rounds")
    mem_job = {n: Start(f"korva --job ({n} passes)", [korva, "--job", jobs[n]] + quiet, KORVA_TITLE, env)
               for n in (10, 1000)}
    mem_plain = Start("korva", [korva] + quiet, KORVA_TITLE, env)
    mem_dialog = Start("dialog", dialog.argv, DIALOG_BOX, term_env())
    mem_whiptail = Start("whiptail", whiptail.argv, WHIPTAIL_BOX, term_env())
    alternate([mem_dialog, mem_whiptail, mem_plain, mem_job[10], mem_job[1000]], MEMORY_ROUNDS, settle=SETTLE)
    for s in (mem_dialog, mem_whiptail):
        info(s.name, f"PSS {s.pss():.2f}, RSS {s.rss():.2f} MiB")
    line("korva, PSS", f"{mem_plain.pss():.2f} MiB", f"<= whiptail's {mem_whiptail.pss():.2f}",
         mem_plain.pss() <= mem_whiptail.pss())
    line("korva, RSS", f"{mem_plain.rss():.2f} MiB", f"<= 2 x dialog's {2 * mem_dialog.rss():.2f}",
         mem_plain.rss() <= 2 * mem_dialog.rss())
    added = mem_job[1000].rss() - mem_job[10].rss()
    line("korva --job: RSS of 1,000 passes less that of 10", f"{added:.2f} MiB", "< 0.5 MiB", added < 0.5)

    print(f"\nA print of the report to a PDF through the PDF module (korva --print), median of {PRINT_ROUNDS}")
    times = {10: [], 10000: []}
    peaks = {10: [], 10000: []}
    pdf = os.path.join(scratch, "print.pdf")
    for r in range(PRINT_ROUNDS):
        for n in ((10, 10000) if r % 2 == 0 else (10000, 10)):
            seconds, peak, status = peak_of([korva, "--print", jobs[n], "--printer", pdf])
            if status != 0:
                raise RuntimeError(f"korva --print of {n} passes ended with {status}")
            os.unlink(pdf)
            times[n].append(seconds * 1000)
            peaks[n].append(peak)
    small, big = statistics.median(times[10]), statistics.median(times[10000])
    info("10 passes", f"{small:.1f} ms, peak {statistics.median(peaks[10]):.1f} MiB")
    line("10,000 passes", f"{big:.1f} ms = {big / small:.2f} x", "<= 1.5 x the 10 passes'", big / small <= 1.5)
    pb, ps = statistics.median(peaks[10000]), statistics.median(peaks[10])
    line("10,000 passes, peak RSS", f"{pb:.1f} MiB = {pb / ps:.2f} x", "<= 1.5 x the 10 passes'", pb / ps <= 1.5)

    print("\nThe history on standard output (to /dev/null): peak RSS")
    for form in ([], ["--csv"], ["--json"]):
        name = " ".join(["--history"] + form)
        runs = {n: peak_of([korva, "--history", jobs[n]] + form) for n in (10000, 20000)}
        for n, (_, _, status) in runs.items():
            if status != 0:
                raise RuntimeError(f"{name} of {n} passes ended with status {status}")
        peak = {n: run[1] for n, run in runs.items()}
        line(f"{name}, 10,000 passes", f"{peak[10000]:.1f} MiB", "< 16 MiB", peak[10000] < 16)
        grow = peak[20000] / peak[10000]
        line(f"{name}, 20,000 passes", f"{peak[20000]:.1f} MiB = {grow:.2f} x", "<= 1.1 x the 10,000's (flat)",
             grow <= 1.1)

    print(f"\nAt the keyboard (one run each; idle over {IDLE_SECONDS:g} s)")
    p = Pty([korva] + quiet, env)
    try:
        wait_for_text(p, "Press Any Key")
        p.read_burst(timeout=0.5)
        cpu0 = p.cpu_seconds()
        time.sleep(IDLE_SECONDS)
        idle = (p.cpu_seconds() - cpu0) / IDLE_SECONDS * 100
        line("korva: idle CPU on the title screen", f"{idle:.3f} %", "< 0.1 %", idle < 0.1)
        p.send(b" ")
        wait_for_text(p, "Project Information")
        p.read_burst(timeout=0.5)
        counts = []
        for ch in b"abcdefghij":
            p.send(bytes([ch]))
            counts.append(len(p.read_burst(timeout=1.0)))
        per = sum(counts) / len(counts)
        line("korva: bytes per character typed into a field", f"{per:.1f}", "<= 12", per <= 12)
        cpu = paste_cpu_seconds(p)
        line("korva: CPU of a 100 KB paste into a field", f"{cpu:.3f} s", "< 0.5 s", cpu < 0.5)
    finally:
        p.stop()
    print()
    print_esc_figures(korva)
    return 0


if __name__ == "__main__":
    sys.exit(main())

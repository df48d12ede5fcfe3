#!/usr/bin/env python3
"""Zolvek's CPU and memory with its window shown and closed into the tray.

Runs the release build's zolvek under Xvfb on a private session bus with Debian's
status-notifier-watcher (so that a tray takes the item), against a local zolvek-demo-service,
with a short refresh period. It measures the shown window over a number of refreshes, closes
the window as a window manager would (WM_DELETE_WINDOW), lets it settle and measures the same
again, hidden. Each run prints:

  CPU per minute between refreshes [ms]   shown and hidden; goal hidden < 10
  CPU per refresh [ms]                    shown and hidden; goal hidden <= shown / 3
  resident memory [MB]                    at the end of each phase; goal hidden <= 0.8 x shown
  ... without the GL driver's code [MB]   the same, less the resident pages of the GL driver's
                                          files (under Xvfb Mesa's llvmpipe and LLVM)

    python3 benchmarks/hidden_window.py [--build build/release] [--period 10] [--refreshes 6]
                                        [--runs 3]

A refresh is the board's request as the program logs it on standard error; the CPU from just
before it to --burst seconds after it counts for the refresh, the rest as between refreshes.
"""

import argparse
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TOKEN = "hidden-window-token"
BOARD_REQUEST = "/FinanceApi/Home/currencies?"


def free_display():
    for number in range(140, 240):
        if not os.path.exists("/tmp/.X%d-lock" % number):
            return ":%d" % number
    sys.exit("no free X display number")


def start_xvfb():
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return xvfb, display
        time.sleep(0.1)
    sys.exit("Xvfb did not start")


def start_service(build):
    service = subprocess.Popen(
        [os.path.join(build, "bin", "zolvek-demo-service"), "--token", TOKEN, "--quiet"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    url = service.stdout.readline().strip()
    if not url.startswith("http"):
        sys.exit("the demo service did not start")
    return service, url


def start_watcher():
    watcher = subprocess.Popen(["status-notifier-watcher"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    for _ in range(100):
        names = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
            capture_output=True, text=True).stdout
        if "org.kde.StatusNotifierWatcher" in names:
            return watcher
        time.sleep(0.1)
    sys.exit("status-notifier-watcher did not start")


class XEvent(ctypes.Structure):
    # XClientMessageEvent, padded to the size of the XEvent union (24 longs).
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 12)]


def close_window(display, window):
    """Asks the window to close, as a window manager's close button does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        sys.exit("cannot open display " + display)
    event = XEvent()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    event.data[1] = 0  # CurrentTime
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def visible_windows(display, name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % name],
                           env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def cpu_ms(pid):
    """The CPU time of the process's threads so far, to the nanosecond (/proc/PID/stat counts in
    10 ms ticks, too coarse for the time between refreshes). A thread that ends takes its time
    with it: pooled threads live on for 30 s after their last task, longer than a sample."""
    running = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
                running += int(schedstat.read().split()[0])
        except OSError:
            pass  # ended meanwhile
    return running / 1e6


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


GL_DRIVER_FILES = ("libLLVM", "_dri.so", "libgallium", "libGLX_mesa", "libglapi")


def gl_driver_kb(pid):
    """Resident pages of the GL driver's files: under Xvfb the software rasterizer and its code
    generator, which stay mapped as long as the display connection does."""
    total = 0
    counting = False
    with open("/proc/%d/smaps" % pid) as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                path = fields[5] if len(fields) > 5 else ""
                counting = any(name in os.path.basename(path) for name in GL_DRIVER_FILES)
            elif counting and fields[0] == "Rss:":
                total += int(fields[1])
    return total


class Program:
    """zolvek, its board requests noted with their time as it logs them."""

    def __init__(self, build, env):
        self.process = subprocess.Popen([os.path.join(build, "bin", "zolvek")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        self.requests = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            if BOARD_REQUEST in line:
                with self._lock:
                    self.requests.append(time.monotonic())

    def request_count(self):
        with self._lock:
            return len(self.requests)

    def requests_between(self, start, end):
        with self._lock:
            return [t for t in self.requests if start <= t <= end]

    def wait_for_requests(self, count, timeout):
        deadline = time.monotonic() + timeout
        while self.request_count() < count:
            if time.monotonic() > deadline or self.process.poll() is not None:
                sys.exit("the program made %d board requests, not %d" % (self.request_count(),
                                                                        count))
            time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def measure(program, refreshes, period, burst):
    """CPU (ms) per minute between refreshes and per refresh, and resident memory at the end."""
    pid = program.process.pid
    # From just after a refresh's burst, over whole periods.
    program.wait_for_requests(program.request_count() + 1, 3 * period)
    time.sleep(burst)
    samples = []
    start = time.monotonic()
    end = start + refreshes * period
    while True:
        now = time.monotonic()
        samples.append((now, cpu_ms(pid)))
        if now >= end:
            break
        time.sleep(0.05)
    rss = rss_kb(pid)
    driver = gl_driver_kb(pid)
    moments = program.requests_between(start, end)
    in_refresh = 0.0
    between = 0.0
    between_seconds = 0.0
    for (t0, c0), (t1, c1) in zip(samples, samples[1:]):
        middle = (t0 + t1) / 2
        if any(moment - 0.2 <= middle <= moment + burst for moment in moments):
            in_refresh += c1 - c0
        else:
            between += c1 - c0
            between_seconds += t1 - t0
    per_minute = between / between_seconds * 60 if between_seconds else float("nan")
    # The refresh's share net of what the program spends anyway over that time.
    baseline = per_minute / 60 * (burst + 0.2) * len(moments)
    per_refresh = (in_refresh - baseline) / len(moments) if moments else float("nan")
    return per_minute, per_refresh, rss, len(moments), rss - driver


def one_run(args, url, display, home):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
           "XDG_RUNTIME_DIR": home,
           "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
           "QT_QPA_PLATFORM": "xcb", "DISPLAY": display,
           "ZOLVEK_API_BASE_URL": url, "ZOLVEK_API_TOKEN": TOKEN,
           "ZOLVEK_REFRESH_PERIOD_MS": str(int(args.period * 1000))}
    program = Program(args.build, env)
    try:
        # Start-up over: the first board and two refreshes.
        program.wait_for_requests(3, 60 + 3 * args.period)
        windows = []
        for _ in range(100):
            windows = visible_windows(display, "Zolvek")
            if windows:
                break
            time.sleep(0.1)
        if len(windows) != 1:
            sys.exit("expected one Zolvek window, found %d" % len(windows))
        shown = measure(program, args.refreshes, args.period, args.burst)

        close_window(display, windows[0])
        time.sleep(0.5)
        if visible_windows(display, "Zolvek") or program.process.poll() is not None:
            sys.exit("the window did not close into the tray")
        # Two refreshes hidden before measuring.
        program.wait_for_requests(program.request_count() + 2, 3 * args.period)
        hidden = measure(program, args.refreshes, args.period, args.burst)
    finally:
        program.stop()
    return shown, hidden


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--period", type=float, default=10.0, help="refresh period [s]")
    parser.add_argument("--refreshes", type=int, default=6, help="refreshes per phase")
    parser.add_argument("--burst", type=float, default=3.0,
                        help="seconds after a board request that count for its refresh")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    if not os.environ.get("ZOLVEK_BENCH_OWN_BUS"):
        # A session bus of its own, so that the tray's watcher and the program meet nobody else.
        os.execvp("dbus-run-session", ["dbus-run-session", "--", "env", "ZOLVEK_BENCH_OWN_BUS=1",
                                       sys.executable] + sys.argv)
    zolvek = os.path.join(args.build, "bin", "zolvek")
    if not os.access(zolvek, os.X_OK):
        sys.exit("%s is missing: build the release preset first" % zolvek)

    service, url = start_service(args.build)
    xvfb, display = start_xvfb()
    watcher = start_watcher()
    homes = tempfile.mkdtemp(prefix="zolvek-hidden-")
    results = []
    try:
        for run in range(args.runs):
            results.append(one_run(args, url, display, tempfile.mkdtemp(dir=homes)))
            shown, hidden = results[-1]
            print("run %d: between refreshes %.2f / %.2f ms per minute, per refresh %.1f / %.1f"
                  " ms, resident %.1f / %.1f MB (shown / hidden; %d / %d refreshes)"
                  % (run + 1, shown[0], hidden[0], shown[1], hidden[1], shown[2] / 1024,
                     hidden[2] / 1024, shown[3], hidden[3]), flush=True)
    finally:
        watcher.terminate()
        xvfb.terminate()
        service.terminate()
        for process in (watcher, xvfb, service):
            process.wait()
        shutil.rmtree(homes, ignore_errors=True)

    def median(phase, index):
        return statistics.median(result[phase][index] for result in results)

    rows = [
        ("CPU per minute between refreshes [ms]", median(0, 0), median(1, 0),
         "hidden < 10", median(1, 0) < 10),
        ("CPU per refresh [ms]", median(0, 1), median(1, 1), "hidden <= shown / 3",
         median(1, 1) <= median(0, 1) / 3),
        ("resident memory [MB]", median(0, 2) / 1024, median(1, 2) / 1024,
         "hidden <= 0.8 x shown", median(1, 2) <= 0.8 * median(0, 2)),
        ("... without the GL driver's code [MB]", median(0, 4) / 1024, median(1, 4) / 1024,
         "hidden <= 0.8 x shown", median(1, 4) <= 0.8 * median(0, 4)),
    ]
    print("\nmedians of %d runs, refresh period %.0f s, %d refreshes per phase"
          % (args.runs, args.period, args.refreshes))
    print("%-40s %9s %9s %7s  %-22s %s" % ("figure", "shown", "hidden", "ratio", "goal", "met"))
    for label, shown_value, hidden_value, goal, met in rows:
        ratio = hidden_value / shown_value if shown_value else float("nan")
        print("%-40s %9.2f %9.2f %7.2f  %-22s %s" % (label, shown_value, hidden_value, ratio,
                                                     goal, "yes" if met else "NO"))


if __name__ == "__main__":
    main()

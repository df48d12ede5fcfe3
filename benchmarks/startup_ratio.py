#!/usr/bin/env python3
"""Zolvek's start-up, memory and refresh figures as ratios to a bare Qt Quick program.

Runs the release build's bare_board and zolvek alternately (at least 10 pairs, the order swapped
every pair) against a local zolvek-demo-service, offscreen and under Xvfb, and prints per figure
the medians of both programs and their ratio. The machines are shared and noisy: read the ratios,
not the times.

    python3 benchmarks/startup_ratio.py [--build build/release] [--pairs 10]
                                        [--platforms offscreen,xvfb] [--cold]

Figures:
  first frame from main()     first_frame_ms_main, ZOLVEK_EXIT_AFTER_FIRST_FRAME=1 in both
  first frame from process    first_frame_ms_proc, the same runs
  board rows / bare frame     Zolvek's board route opened -> first frame with rows
                              (ZOLVEK_REPORT_BOARD_TIMING=1), over the bare program's
                              main() -> first frame of the same pair
  peak resident memory        of the board-rows run, over the bare program's
  CPU per refresh             Zolvek's CPU time per board refresh (refresh period 2 s, 5
                              refreshes once start-up has settled), over the bare program's
                              CPU time to its first frame

--cold gives every run a fresh home, so that nothing cached by an earlier run (the shader cache,
the pictures) is there; by default each program runs once to warm up and then shares one home.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TOKEN = "startup-ratio-token"


def start_service(build):
    service = subprocess.Popen(
        [os.path.join(build, "bin", "zolvek-demo-service"), "--token", TOKEN, "--quiet"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    url = service.stdout.readline().strip()
    if not url.startswith("http"):
        sys.exit("the demo service did not start")
    return service, url


def start_xvfb():
    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return xvfb, display
        time.sleep(0.1)
    sys.exit("Xvfb did not start")


def environment(platform, display, home, url, extra):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "XDG_RUNTIME_DIR": home,
           "ZOLVEK_API_BASE_URL": url, "ZOLVEK_API_TOKEN": TOKEN}
    if platform == "offscreen":
        env["QT_QPA_PLATFORM"] = "offscreen"
    else:
        env["QT_QPA_PLATFORM"] = "xcb"
        env["DISPLAY"] = display
    env.update(extra)
    return env


def run_once(program, env, timeout=60):
    """Runs to its exit; returns the key=value figures it printed, peak RSS (kB) and CPU (ms)."""
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    deadline = time.monotonic() + timeout
    while True:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        if time.monotonic() > deadline:
            process.kill()
            pid, status, usage = os.wait4(process.pid, 0)
            break
        time.sleep(0.005)
    out = process.stdout.read()
    figures = {key: float(value) for key, value in re.findall(r"(\w+)=(-?[\d.]+)", out)}
    figures["peak_rss_kb"] = usage.ru_maxrss
    figures["cpu_ms"] = (usage.ru_utime + usage.ru_stime) * 1000
    return figures


def cpu_ms_of(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000 / os.sysconf("SC_CLK_TCK")


def cpu_per_refresh(zolvek, env, period_ms=2000, refreshes=5):
    env = dict(env, ZOLVEK_REFRESH_PERIOD_MS=str(period_ms))
    process = subprocess.Popen([zolvek], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        # Start-up over, the board shown and refreshed: at least three periods, and then a
        # quiet second (the splash animation and the first board can take longer than that on
        # a loaded machine, and would count as refreshes).
        time.sleep(3 * period_ms / 1000)
        for _ in range(30):
            start = cpu_ms_of(process.pid)
            time.sleep(1)
            if cpu_ms_of(process.pid) - start < 50:
                break
        before = cpu_ms_of(process.pid)
        time.sleep(refreshes * period_ms / 1000)
        after = cpu_ms_of(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
    return (after - before) / refreshes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--pairs", type=int, default=10)
    parser.add_argument("--platforms", default="offscreen,xvfb")
    parser.add_argument("--cold", action="store_true")
    args = parser.parse_args()
    if args.pairs < 10:
        sys.exit("at least 10 pairs")
    bare = os.path.join(args.build, "bin", "bare_board")
    zolvek = os.path.join(args.build, "bin", "zolvek")
    for program in (bare, zolvek):
        if not os.access(program, os.X_OK):
            sys.exit("%s is missing: build the release preset first" % program)

    service, url = start_service(args.build)
    xvfb = None
    shared_home = tempfile.mkdtemp(prefix="zolvek-bench-")
    try:
        for platform in args.platforms.split(","):
            display = None
            if platform == "xvfb":
                xvfb, display = start_xvfb()

            def env_for(extra, home=None):
                return environment(platform, display, home or shared_home, url, extra)

            def fresh_home():
                if not args.cold:
                    return shared_home
                # Inside the shared home, which is removed at the end.
                return tempfile.mkdtemp(dir=shared_home)

            first = {"ZOLVEK_EXIT_AFTER_FIRST_FRAME": "1"}
            board = {"ZOLVEK_REPORT_BOARD_TIMING": "1"}
            if not args.cold:
                run_once(bare, env_for(first))
                run_once(zolvek, env_for(first))
            rows = {"bare main": [], "bare proc": [], "bare rss": [], "bare cpu": [],
                    "zolvek main": [], "zolvek proc": [], "zolvek board": [], "zolvek rss": []}
            for pair in range(args.pairs):
                order = [("bare", bare), ("zolvek", zolvek)]
                if pair % 2:
                    order.reverse()
                for name, program in order:
                    figures = run_once(program, env_for(first, fresh_home()))
                    rows[name + " main"].append(figures.get("first_frame_ms_main", float("nan")))
                    rows[name + " proc"].append(figures.get("first_frame_ms_proc", float("nan")))
                    if name == "bare":
                        rows["bare rss"].append(figures["peak_rss_kb"])
                        rows["bare cpu"].append(figures["cpu_ms"])
                    else:
                        shown = run_once(zolvek, env_for(board, fresh_home()))
                        rows["zolvek board"].append(shown.get("board_first_rows_ms", float("nan")))
                        rows["zolvek rss"].append(shown["peak_rss_kb"])
            refresh = cpu_per_refresh(zolvek, env_for({}))

            med = {key: statistics.median(values) for key, values in rows.items()}
            print("\n%s, %d pairs%s (medians)" % (platform, args.pairs, ", cold" if args.cold else ""))
            print("%-32s %10s %10s %7s" % ("figure", "zolvek", "bare", "ratio"))
            table = [
                ("first frame from main() [ms]", med["zolvek main"], med["bare main"]),
                ("first frame from process [ms]", med["zolvek proc"], med["bare proc"]),
                ("board rows / bare frame [ms]", med["zolvek board"], med["bare main"]),
                ("peak resident memory [MB]", med["zolvek rss"] / 1024, med["bare rss"] / 1024),
                ("CPU per refresh / bare [ms]", refresh, med["bare cpu"]),
            ]
            for label, ours, floor in table:
                print("%-32s %10.1f %10.1f %7.2f" % (label, ours, floor, ours / floor))
            if xvfb:
                xvfb.terminate()
                xvfb.wait()
                xvfb = None
    finally:
        service.terminate()
        service.wait()
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(shared_home, ignore_errors=True)


if __name__ == "__main__":
    main()

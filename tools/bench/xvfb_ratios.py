#!/usr/bin/env python3
"""Desktop benchmarks of gemgrid under Xvfb, each as a ratio to an empty SDL2
window presenting at 45 fps, measured in the same run:

  cold start   wall time from process start to the first presented frame
  idle CPU     CPU time over N seconds of the idle gallery, after it settled

Usage (from the repository root, after a Release build):
    tools/bench/xvfb_ratios.py [--gemgrid build/release/src/app/gemgrid]
                               [--runs 5] [--seconds 10] [--display :97]
Needs Xvfb, a C++ compiler and pkg-config's sdl2 (scripts/setup installs them).
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb(display):
    socket = "/tmp/.X11-unix/X" + display.lstrip(":")
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(socket):
            return xvfb
        time.sleep(0.05)
    xvfb.kill()
    raise SystemExit(f"Xvfb did not start on {display}")


def build_baseline(out_dir):
    exe = os.path.join(out_dir, "empty_window")
    flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2"], text=True).split()
    subprocess.check_call(["c++", "-O2", os.path.join(HERE, "empty_window.cpp"), "-o", exe] + flags)
    return exe


def launch(cmd, env):
    """Starts cmd and returns (process, seconds until it reported its first frame)."""
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in proc.stderr:
        if "first frame" in line:
            return proc, time.monotonic() - t0
    raise SystemExit(f"{cmd[0]} ended before its first frame")


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def cold_start(cmd, env, runs):
    times = []
    for _ in range(runs):
        proc, seconds = launch(cmd, env)
        times.append(seconds)
        stop(proc)
    return statistics.median(times)


def idle_cpu(cmd, env, seconds):
    proc, _ = launch(cmd, env)
    # Keep reading its log so a full pipe never blocks it.
    drain = subprocess.Popen(["cat"], stdin=proc.stderr, stdout=subprocess.DEVNULL)
    time.sleep(1.0)
    before = cpu_seconds(proc.pid)
    time.sleep(seconds)
    used = cpu_seconds(proc.pid) - before
    stop(proc)
    drain.wait()
    return used / seconds


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--gemgrid", default=os.path.join(ROOT, "build", "release", "src", "app", "gemgrid"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--display", default=":97")
    args = ap.parse_args()
    if not os.access(args.gemgrid, os.X_OK):
        raise SystemExit(f"no gemgrid at {args.gemgrid}; build it first (cmake --preset release)")
    xvfb = start_xvfb(args.display)
    try:
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="dummy")
            baseline = [build_baseline(tmp)]
            game = [args.gemgrid, "--data-dir", os.path.join(tmp, "data")]
            rows = [("cold start to first frame (s, median)", cold_start(game, env, args.runs),
                     cold_start(baseline, env, args.runs)),
                    (f"idle CPU over {args.seconds:g} s (cores)", idle_cpu(game, env, args.seconds),
                     idle_cpu(baseline, env, args.seconds))]
    finally:
        xvfb.terminate()
        xvfb.wait()
    print(f"{'measure':40s} {'gemgrid':>10s} {'empty 45fps':>12s} {'ratio':>8s}")
    for name, ours, base in rows:
        ratio = ours / base if base > 0 else float("inf")
        print(f"{name:40s} {ours:10.4f} {base:12.4f} {ratio:8.3f}")


if __name__ == "__main__":
    sys.exit(main())

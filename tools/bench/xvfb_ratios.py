#!/usr/bin/env python3
"""Desktop benchmarks of gemgrid under Xvfb, against the floor: an empty SDL2
window of the same size presenting at 45 fps, measured in the same run. The
two programs alternate, round after round, so a machine that gets busier
halfway through weighs on both alike.

  start       wall time from process start to the first presented frame
  peak RSS    the process's high-water mark of resident memory (VmHWM)
  idle CPU    cores used over a few seconds of the game screen, after it settled
  drag CPU    cores used while xdotool drags a tray piece to and fro over the
              board, the button held down (the floor gets the same motions)

The game runs on a data folder whose tutorial is done (played once through
the driver), so idle and drag figures are of the real game screen. Each
figure is reported as min, median and max over the rounds, and as the ratio
of the medians. Then the headless figures, with the in-memory store and on
disk: drops per second over whole games through `gemgrid --driver`
(tools/bench/driver_bot.py).

Usage (from the repository root, after a Release build):
    tools/bench/xvfb_ratios.py [--gemgrid build/release/src/app/gemgrid]
                               [--rounds 5] [--seconds 5] [--drops 3000]
                               [--display :97] [-- EXTRA GEMGRID ARGS]
Needs Xvfb, xdotool, a C++ compiler and pkg-config's sdl2 (scripts/setup
installs them).
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import driver_bot  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
WIDTH, HEIGHT = 540, 960
SETTLE_SECONDS = 2.0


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


def build_floor(out_dir):
    exe = os.path.join(out_dir, "empty_window")
    flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2"], text=True).split()
    subprocess.check_call(["c++", "-O2", os.path.join(HERE, "empty_window.cpp"), "-o", exe] + flags)
    return exe


def prepare_data(gemgrid, data_dir, extra):
    """A data folder whose tutorial is done; returns where to drag in the window."""
    driver = driver_bot.Driver(gemgrid, data_dir, 1, ["--window", f"{WIDTH}x{HEIGHT}"] + extra)
    driver_bot.finish_tutorial(driver)
    state = driver.send(op="state")
    piece = state["tray"][1]["screen"]
    left = driver.send(op="cell", x=1, y=4)["screen"]
    right = driver.send(op="cell", x=7, y=4)["screen"]
    driver.close()
    return piece, left, right


def launch(cmd, env):
    """Starts cmd; returns (process, seconds until it reported its first frame)."""
    t0 = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in proc.stderr:
        if "first frame" in line:
            seconds = time.monotonic() - t0
            # Keep reading its log so a full pipe never blocks it.
            threading.Thread(target=proc.stderr.read, daemon=True).start()
            return proc, seconds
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


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def window_of(pid, env):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise SystemExit(f"no window of process {pid}")


def drag_script(window, piece, left, right, seconds):
    """One xdotool command line: press on the piece, sweep between two board
    cells for `seconds`, release."""
    steps_per_sweep, step_wait = 30, 0.01
    cmd = ["xdotool", "mousemove", "--window", window, str(piece[0]), str(piece[1]), "mousedown", "1"]
    sweeps = max(1, int(seconds / (steps_per_sweep * step_wait)))
    for s in range(sweeps):
        a, b = (left, right) if s % 2 == 0 else (right, left)
        for i in range(1, steps_per_sweep + 1):
            x = a[0] + (b[0] - a[0]) * i / steps_per_sweep
            y = a[1] + (b[1] - a[1]) * i / steps_per_sweep
            cmd += ["mousemove", "--window", window, str(round(x)), str(round(y)), "sleep", str(step_wait)]
    return cmd + ["mouseup", "1"]


def one_round(cmd, env, seconds, drag):
    """Start, idle CPU, drag CPU and peak RSS of one run of cmd."""
    proc, start = launch(cmd, env)
    window = window_of(proc.pid, env)
    time.sleep(SETTLE_SECONDS)
    before = cpu_seconds(proc.pid)
    time.sleep(seconds)
    idle = (cpu_seconds(proc.pid) - before) / seconds
    script = drag_script(window, *drag, seconds)
    before, t0 = cpu_seconds(proc.pid), time.monotonic()
    subprocess.run(script, env=env, check=True)
    dragging = (cpu_seconds(proc.pid) - before) / (time.monotonic() - t0)
    rss = peak_rss_mb(proc.pid)
    stop(proc)
    return {"start": start, "rss": rss, "idle": idle, "drag": dragging}


def report(rows, drops):
    figures = [("start to first frame (s)", "start", 3), ("peak RSS (MB)", "rss", 1),
               ("idle CPU (cores)", "idle", 4), ("CPU during a drag (cores)", "drag", 3)]
    print(f"{'figure':28s} {'floor min/median/max':>26s} {'gemgrid min/median/max':>26s} {'ratio':>7s}")
    for title, key, digits in figures:
        cells = []
        for who in ("floor", "game"):
            values = [r[key] for r in rows[who]]
            cells.append("/".join(f"{v:.{digits}f}" for v in
                                  (min(values), statistics.median(values), max(values))))
        floor = statistics.median(r[key] for r in rows["floor"])
        game = statistics.median(r[key] for r in rows["game"])
        ratio = game / floor if floor > 0 else float("inf")
        print(f"{title:28s} {cells[0]:>26s} {cells[1]:>26s} {ratio:7.2f}")
    for store, figures in drops.items():
        print(f"headless drops per second (--driver, whole games, {store} store): {json.dumps(figures)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--gemgrid", default=os.path.join(ROOT, "build", "release", "src", "app", "gemgrid"))
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--seconds", type=float, default=5)
    ap.add_argument("--drops", type=int, default=3000, help="0 skips the headless figure")
    ap.add_argument("--display", default=":97")
    ap.add_argument("extra", nargs="*", help="more gemgrid options, after --")
    args = ap.parse_args()
    if not os.access(args.gemgrid, os.X_OK):
        raise SystemExit(f"no gemgrid at {args.gemgrid}; build it first (cmake --preset release)")
    if shutil.which("xdotool") is None:
        raise SystemExit("xdotool is missing; run scripts/setup")
    xvfb = start_xvfb(args.display)
    rows = {"floor": [], "game": []}
    try:
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, DISPLAY=args.display, SDL_AUDIODRIVER="dummy")
            data = os.path.join(tmp, "data")
            drag = prepare_data(args.gemgrid, data, args.extra)
            floor = [build_floor(tmp)]
            game = [args.gemgrid, "--data-dir", data, "--window", f"{WIDTH}x{HEIGHT}"] + args.extra
            for _ in range(args.rounds):
                rows["floor"].append(one_round(floor, env, args.seconds, drag))
                rows["game"].append(one_round(game, env, args.seconds, drag))
            drops = {}
            if args.drops > 0:
                for store in ("memory", "disk"):
                    extra = (["--store", "memory"] if store == "memory" else []) + args.extra
                    drops[store] = driver_bot.measure(args.gemgrid, os.path.join(tmp, "drops-" + store),
                                                      7, args.drops, extra)
    finally:
        xvfb.terminate()
        xvfb.wait()
    report(rows, drops)


if __name__ == "__main__":
    sys.exit(main())

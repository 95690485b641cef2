#!/usr/bin/env python3
"""A simple player for gemgrid's automation driver (`gemgrid --driver`).

It plays whole games through the driver's real input path: it plans the whole
tray at once, each time the first piece that fits at the first anchor that
fits (rows from the top, then columns from the left) on the board as the
planned drops and their line clears leave it, and sends those drops together;
when the game is over it declines the revive and starts the next game. It also finishes the
tutorial (its three scripted drops), so a data folder it has played in is
one whose tutorial is done.

Usage (from the repository root, after a Release build):
    tools/bench/driver_bot.py [--data-dir DIR] [--drops 3000] [--seed 7]
                              [--stores memory,disk] [--steps 4]
                              [--gemgrid build/release/src/app/gemgrid] [-- EXTRA ARGS]
Plays once per store (`--store memory`, then the SQLite file on disk), each
in its own data folder (DIR/memory, DIR/disk; a temporary one without
--data-dir), and prints one line per store. The figures count the drops
after the tutorial (`--steps`: the finger's moves onto the cell after its
two probes, the driver's 4 unless given; 1 goes straight there), over:
  dropsPerSecond           the driver's answer time: from each batch of
                           commands written to its last answer read, summed;
                           this script's own work between batches is left
                           out, the pipe round trips and the store's waits
                           on the disk are in (a batch shares one commit)
  dropsPerWallSecond       the wall time of the whole loop, this script included
  dropsPerDriverCpuSecond  the CPU time (user + system) of the gemgrid process
  dropsPerReplaySecond     the wall time of a fresh driver replaying the same
                           commands, all given at once (the answers must be the
                           same): the game's own pace, with no round trips and
                           no player in the loop; start-up and tutorial left out
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TICKS = os.sysconf("SC_CLK_TCK")

# The fifteen shapes, rows from the top; element [0][0] is the anchor.
SHAPES = [
    ["1"], ["11"], ["111"], ["1111"], ["11111"],
    ["11", "10"], ["111", "001", "001"], ["100", "111"], ["010", "111"],
    ["11", "11"], ["111", "111", "111"],
    ["1", "1"], ["1", "1", "1"], ["1", "1", "1", "1"], ["1", "1", "1", "1", "1"],
]


# How far the game's clock moves between two looks at a coming dialog: the
# dialogs' animations last seconds, and every look is a round trip.
POLL_SECONDS = 0.5

# The accepted anchor of each tutorial step.
TUTORIAL_ANCHORS = [(2, 3), (2, 4), (4, 4)]


def fits(board, shape, ax, ay):
    for i, row in enumerate(shape):
        for j, cell in enumerate(row):
            if cell != "1":
                continue
            x, y = ax + j, ay + i
            if x > 8 or y > 8 or board[y][x] != ".":
                return False
    return True


def first_move(board, tray):
    for piece in tray:
        shape = SHAPES[piece["type"] - 1]
        for y in range(9):
            for x in range(9):
                if fits(board, shape, x, y):
                    return piece, x, y
    return None


def placed(board, shape, ax, ay):
    """The board after the shape's drop at (ax, ay) and the clear of its full rows and columns."""
    rows = [list(row) for row in board]
    for i, row in enumerate(shape):
        for j, cell in enumerate(row):
            if cell == "1":
                rows[ay + i][ax + j] = "#"
    full_rows = [y for y in range(9) if "." not in rows[y]]
    full_columns = [x for x in range(9) if all(rows[y][x] != "." for y in range(9))]
    for y in full_rows:
        rows[y] = ["."] * 9
    for x in full_columns:
        for y in range(9):
            rows[y][x] = "."
    return ["".join(row) for row in rows]


def plan_tray(state, limit):
    """Up to `limit` drops for the tray's pieces, each planned on the board the earlier leave."""
    board = state["board"]
    tray = [piece for piece in state["tray"] if piece["canInsert"]]
    moves = []
    while tray and len(moves) < limit:
        move = first_move(board, tray)
        if move is None:
            break
        piece, x, y = move
        moves.append((piece["slot"], x, y))
        board = placed(board, SHAPES[piece["type"] - 1], x, y)
        tray = [other for other in state["tray"] if other is not piece and other in tray]
    return moves


def driver_command(gemgrid, data_dir, seed, extra):
    return [gemgrid, "--driver", "--data-dir", data_dir, "--seed", str(seed)] + extra


class Driver:
    def __init__(self, gemgrid, data_dir, seed, extra):
        self.proc = subprocess.Popen(driver_command(gemgrid, data_dir, seed, extra),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        # Seconds spent waiting for answers: the driver's time, not this script's.
        self.waiting = 0.0
        # Every line sent and every answer read, for the replay.
        self.sent = []
        self.answers = []

    def send(self, **command):
        return self.send_all([command])[0]

    def send_all(self, commands):
        """Sends the commands together, then reads their answers."""
        lines = [json.dumps(command) + "\n" for command in commands]
        t0 = time.perf_counter()
        self.proc.stdin.write("".join(lines))
        self.proc.stdin.flush()
        replies = [self.proc.stdout.readline() for _ in lines]
        self.waiting += time.perf_counter() - t0
        self.sent += lines
        self.answers += replies
        answers = [json.loads(reply) for reply in replies]
        for command, answer in zip(commands, answers):
            if not answer.get("ok"):
                raise RuntimeError(f"{command} -> {answer}")
        return answers

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def step_until(driver, test, seconds, brief=None):
    """Steps POLL_SECONDS at a time until test(brief) holds (board, tray, isOver, dialogs);
    returns the last brief. `brief`: the game as the last answer left it, if that answer
    carried one (a drop's does), which saves a look."""
    if brief is None:
        brief = driver.send(op="brief")
    for _ in range(round(seconds / POLL_SECONDS)):
        if test(brief):
            return brief
        # The step and the look after it in one round trip.
        brief = driver.send_all([{"op": "step", "seconds": POLL_SECONDS}, {"op": "brief"}])[1]
    return brief


def then_look(driver, *commands):
    """Sends the commands and a look after them in one round trip; returns the look."""
    return driver.send_all(list(commands) + [{"op": "brief"}])[-1]


def restart(driver, brief):
    """From a game over to the next game: decline the revive, play again; returns the
    last brief."""
    brief = step_until(driver, lambda s: "ReviveDlg" in s["dialogs"] or "GameOverDlg" in s["dialogs"],
                       5, brief)
    if "ReviveDlg" in brief["dialogs"]:
        brief = then_look(driver, {"op": "tap", "name": "OnBtnSkip"})
        step_until(driver, lambda s: "GameOverDlg" in s["dialogs"], 3, brief)
    brief = then_look(driver, {"op": "step", "seconds": 1}, {"op": "tap", "name": "btnPlay"})
    return step_until(driver, lambda s: not s["dialogs"] and not s["isOver"], 3, brief)


def clear_dialogs(driver, brief):
    """Closes the award dialog that a full award bar shows after a drop; returns the last
    brief."""
    brief = step_until(driver, lambda s: s["dialogs"], 1, brief)
    if "AwardDlg" in brief["dialogs"]:
        brief = then_look(driver, {"op": "tap", "name": "OnBtnAward"})
        brief = step_until(driver, lambda s: not s["dialogs"], 3, brief)
    return brief


def finish_tutorial(driver):
    state = driver.send(op="state")
    while state["tutorial"]:
        x, y = TUTORIAL_ANCHORS[state["helpIdx"]]
        driver.send(op="dragPiece", slot=state["tray"][0]["slot"], to=[x, y])
        driver.send(op="step", seconds=2)
        state = driver.send(op="state")


def play(driver, drops, steps=None):
    """Plays until `drops` pieces were placed; returns the games started.

    Between drops it reads `brief` (board, tray, isOver, dialogs), which a
    drop's answer carries as well, never the whole state. A planned drop that
    finds a dialog in its way is refused and leaves everything as it was; the
    next plan starts from the last answer.
    """
    finish_tutorial(driver)
    placed = 0
    games = 1
    state = driver.send(op="brief")
    while placed < drops:
        if state["dialogs"] and not state["isOver"]:
            state = clear_dialogs(driver, state)
            continue
        moves = [] if state["isOver"] else plan_tray(state, drops - placed)
        if not moves:
            state = restart(driver, state)
            games += 1
            continue
        drop = {"op": "drop"} if steps is None else {"op": "drop", "steps": steps}
        answers = driver.send_all([{**drop, "slot": slot, "to": [x, y]} for slot, x, y in moves])
        placed += sum(1 for answer in answers if answer["placed"])
        state = answers[-1]
        if not answers[0]["placed"]:
            state = clear_dialogs(driver, state)
    return games


def replay_seconds(gemgrid, data_dir, seed, extra, lines):
    """Wall seconds of a fresh driver fed `lines` at once; returns (seconds, answers)."""
    shutil.rmtree(data_dir, ignore_errors=True)
    t0 = time.monotonic()
    done = subprocess.run(driver_command(gemgrid, data_dir, seed, extra), input="".join(lines),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True)
    return time.monotonic() - t0, done.stdout.splitlines(keepends=True)


def replayed_drops_per_second(gemgrid, data_dir, seed, extra, driver, start, drops):
    """The same session replayed with no player in the loop: the game's own pace.

    The driver gets every command at once, so nothing waits on a round trip;
    the session before the timed play (start-up, tutorial) is replayed alone
    and its time taken off.
    """
    whole, answers = replay_seconds(gemgrid, data_dir, seed, extra, driver.sent)
    if answers != driver.answers:
        raise RuntimeError("the replayed session answered differently from the played one")
    before, _ = replay_seconds(gemgrid, data_dir, seed, extra, driver.sent[:start])
    return round(drops / max(whole - before, 1e-9))


def measure(gemgrid, data_dir, seed, drops, extra, steps=None):
    """Plays `drops` drops in data_dir (tutorial first); returns the figures."""
    driver = Driver(gemgrid, data_dir, seed, extra)
    finish_tutorial(driver)
    start = len(driver.sent)
    cpu0, t0, wait0 = driver.cpu_seconds(), time.monotonic(), driver.waiting
    games = play(driver, drops, steps)
    wall, cpu = time.monotonic() - t0, driver.cpu_seconds() - cpu0
    waiting = driver.waiting - wait0
    driver.close()
    replayed = replayed_drops_per_second(gemgrid, data_dir + "-replay", seed, extra, driver,
                                         start, drops)
    return {"drops": drops, "games": games, "wall": round(wall, 3),
            "dropsPerSecond": round(drops / max(waiting, 1e-9)),
            "dropsPerWallSecond": round(drops / max(wall, 1e-9)),
            "dropsPerDriverCpuSecond": round(drops / max(cpu, 1e-9)),
            "dropsPerReplaySecond": replayed}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--gemgrid", default=os.path.join(ROOT, "build", "release", "src", "app", "gemgrid"))
    ap.add_argument("--data-dir", help="where the data folders go (default: a temporary folder)")
    ap.add_argument("--drops", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--stores", default="memory,disk", help="comma-separated: memory, disk")
    ap.add_argument("--steps", type=int, help="the finger's moves onto the cell (driver: 4)")
    ap.add_argument("extra", nargs="*", help="more gemgrid options, after --")
    args = ap.parse_args()
    stores = [s for s in args.stores.split(",") if s]
    unknown = [s for s in stores if s not in ("memory", "disk")]
    if unknown:
        ap.error(f"unknown store {unknown[0]!r}; use memory or disk")
    with tempfile.TemporaryDirectory() as tmp:
        root = args.data_dir or tmp
        for store in stores:
            extra = (["--store", "memory"] if store == "memory" else []) + args.extra
            figures = measure(args.gemgrid, os.path.join(root, store), args.seed, args.drops, extra,
                              args.steps)
            steps = {} if args.steps is None else {"steps": args.steps}
            print(json.dumps({"store": store, **steps, **figures}), flush=True)


if __name__ == "__main__":
    sys.exit(main())

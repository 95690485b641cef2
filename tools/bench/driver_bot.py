#!/usr/bin/env python3
"""A simple player for gemgrid's automation driver (`gemgrid --driver`).

It plays whole games through the driver's real input path: each turn it reads
the state, drops the first tray piece that fits at the first anchor that
fits (rows from the top, then columns from the left), and when the game is
over it declines the revive and starts the next game. It also finishes the
tutorial (its three scripted drops), so a data folder it has played in is
one whose tutorial is done.

Usage (from the repository root, after a Release build):
    tools/bench/driver_bot.py --data-dir DIR [--drops 3000] [--seed 7]
                              [--gemgrid build/release/src/app/gemgrid] [-- EXTRA ARGS]
Prints the drops, the games, the wall seconds, and drops per second of wall
time and of the driver's own CPU time (what the game costs, without this
script's share).
"""

import argparse
import json
import os
import subprocess
import sys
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


def first_move(state):
    board = state["board"]
    for piece in state["tray"]:
        if not piece["canInsert"]:
            continue
        shape = SHAPES[piece["type"] - 1]
        for y in range(9):
            for x in range(9):
                if fits(board, shape, x, y):
                    return piece["slot"], x, y
    return None


class Driver:
    def __init__(self, gemgrid, data_dir, seed, extra):
        cmd = [gemgrid, "--driver", "--data-dir", data_dir, "--seed", str(seed)] + extra
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command} -> {answer}")
        return answer

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def step_until(driver, test, seconds):
    for _ in range(int(seconds / 0.1)):
        state = driver.send(op="state")
        if test(state):
            return state
        driver.send(op="step", seconds=0.1)
    return driver.send(op="state")


def restart(driver):
    """From a game over to the next game: decline the revive, play again."""
    state = step_until(driver, lambda s: "ReviveDlg" in s["dialogs"] or "GameOverDlg" in s["dialogs"], 5)
    if "ReviveDlg" in state["dialogs"]:
        driver.send(op="tap", name="OnBtnSkip")
        step_until(driver, lambda s: "GameOverDlg" in s["dialogs"], 3)
    driver.send(op="step", seconds=1)
    driver.send(op="tap", name="btnPlay")
    step_until(driver, lambda s: not s["dialogs"] and not s["isOver"], 3)


def clear_dialogs(driver, state):
    """Closes the award dialog that a full award bar shows after a drop."""
    state = step_until(driver, lambda s: s["dialogs"], 1)
    if "AwardDlg" in state["dialogs"]:
        driver.send(op="tap", name="OnBtnAward")
        step_until(driver, lambda s: not s["dialogs"], 3)


def finish_tutorial(driver):
    state = driver.send(op="state")
    while state["tutorial"]:
        x, y = TUTORIAL_ANCHORS[state["helpIdx"]]
        driver.send(op="dragPiece", slot=state["tray"][0]["slot"], to=[x, y])
        driver.send(op="step", seconds=2)
        state = driver.send(op="state")


def play(driver, drops):
    """Plays until `drops` pieces were placed; returns the games started."""
    finish_tutorial(driver)
    placed = 0
    games = 1
    while placed < drops:
        state = driver.send(op="state")
        if state["dialogs"] and not state["isOver"]:
            clear_dialogs(driver, state)
            continue
        move = None if state["isOver"] else first_move(state)
        if move is None:
            restart(driver)
            games += 1
            continue
        slot, x, y = move
        if driver.send(op="dragPiece", slot=slot, to=[x, y])["placed"]:
            placed += 1
        else:
            clear_dialogs(driver, state)
    return games


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--gemgrid", default=os.path.join(ROOT, "build", "release", "src", "app", "gemgrid"))
    ap.add_argument("--data-dir", required=True)
    ap.add_argument("--drops", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("extra", nargs="*", help="more gemgrid options, after --")
    args = ap.parse_args()
    driver = Driver(args.gemgrid, args.data_dir, args.seed, args.extra)
    finish_tutorial(driver)
    cpu0, t0 = driver.cpu_seconds(), time.monotonic()
    games = play(driver, args.drops)
    wall, cpu = time.monotonic() - t0, driver.cpu_seconds() - cpu0
    driver.close()
    print(json.dumps({"drops": args.drops, "games": games, "wall": round(wall, 3),
                      "dropsPerWallSecond": round(args.drops / wall),
                      "dropsPerDriverCpuSecond": round(args.drops / max(cpu, 1e-9))}))


if __name__ == "__main__":
    sys.exit(main())

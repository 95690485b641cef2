#!/usr/bin/env python3
"""The monkey: seeded random play of the real game over the automation driver,
with the game's invariants checked after every event.

It taps anywhere and on named buttons, presses and releases out of order,
drags pieces and the hammer, presses the back key, sends host messages (valid,
repeated, out of turn, malformed), steps time by every size, and restarts the
game on the same data folder (cleanly or with kill -9). Part of the runs use an
OPPO application id. After every event it checks:

  - board cells are only empty or a colour 0-5 (a preview only while pressed)
  - the score never falls within a game, and best >= score
  - coins, hammers and refreshes are never negative
  - every dialog listed as showing is active, exists once, and the topmost
    one takes the input at its centre and near the screen's corners
  - the back key never pays coins unless a prize dialog was showing, and a
    rewarded video's result sent again pays nothing
  - from any state a short sequence of inputs leads to a new game
  - the driver never crashes and answers every well-formed command

A run is fixed by its seed and its number of events, so the line it prints on
a violation replays exactly that run. When the game dies (a sanitizer's report,
a failed check), the last lines of its log come with the violation.

  tools/monkey/monkey.py --events 50000 --jobs 4          # 4 seeds in parallel
  tools/monkey/monkey.py --seed 17 --events 1234 --verbose # replay one run
"""

import argparse
import json
import multiprocessing
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_GEMGRID = os.path.join(ROOT, "build", "release", "src", "app", "gemgrid")

WIDTH, HEIGHT = 720, 1280
OPPO_APP_ID = "com.gemgrid.nearme.gamecenter"
BUTTONS = [
    "OnBtnAward", "OnBtnCoin", "OnBtnMail", "OnBtnPause", "OnBtnPlay", "OnBtnPrivacy",
    "OnBtnQuest", "OnBtnReset", "OnBtnRevive", "OnBtnSkip", "OnBtnTermService", "OnBtnVideo",
    "OnBtnWheel", "OnItemClick0", "OnItemClick1", "OnItemClick2", "OnItemClick3", "btnChannel",
    "btnClose", "btnGo", "btnHammer", "btnLike", "btnMore", "btnPlay", "btnRank", "btnRefresh",
    "btnShare", "btnSound",
]
PRIZE_DIALOGS = {"AwardDlg", "WheelDlg", "QuestDlg"}
HOST_METHODS = [
    "CbAdSplashClose", "CbAppResumeByHome", "CbAdInterstitialRst", "CbAdRewardRst",
    "CbAdRewardNoFill", "CbAdVideoState", "CbAdBannerShow", "CbAdNativeShow",
]
STEPS = [0, 1 / 45, 1 / 45, 0.05, 0.1, 0.1, 0.25, 0.5, 0.5, 1, 1, 2, 3, 5]
LONG_STEPS = [10, 20, 60]
NEW_GAME_EVERY = 400
NEW_GAME_INPUTS = 24


class Violation(Exception):
    pass


class Game:
    """One driver process on a data folder."""

    def __init__(self, gemgrid, data_dir, seed, app_id):
        args = [gemgrid, "--driver", "--data-dir", data_dir, "--seed", str(seed)]
        if app_id:
            args += ["--app-id", app_id]
        # The game's log goes to a file: a sanitizer's report or a failed
        # check is the last thing it wrote before it died.
        self.log_file = tempfile.TemporaryFile(mode="w+", prefix="monkey-log-")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.log_file, text=True, bufsize=1)

    def last_log(self, lines=12):
        self.log_file.seek(0)
        tail = self.log_file.read().splitlines()[-lines:]
        return "".join("\n    | " + line for line in tail)

    def send(self, command):
        line = command if isinstance(command, str) else json.dumps(command)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
        except (BrokenPipeError, OSError):
            answer = ""
        if not answer:
            code = self.proc.poll()
            raise Violation(f"the driver died (exit {code}) on {line[:200]}{self.last_log()}")
        try:
            return json.loads(answer)
        except ValueError:
            raise Violation(f"unreadable answer {answer[:200]!r} to {line[:200]}")

    def must(self, command):
        answer = self.send(command)
        if not answer.get("ok"):
            raise Violation(f"{json.dumps(command)} answered {json.dumps(answer)[:300]}")
        return answer

    def close(self, hard):
        if hard:
            self.proc.send_signal(signal.SIGKILL)
        else:
            self.proc.stdin.close()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Violation("the driver did not end after its input closed")
        if not hard and self.proc.returncode != 0:
            raise Violation(f"the driver exited with {self.proc.returncode}{self.last_log()}")


class Monkey:
    def __init__(self, args, seed, events):
        self.args = args
        self.seed = seed
        self.events = events
        self.rng = random.Random(seed)
        self.app_id = OPPO_APP_ID if seed % 4 == 3 else None
        self.data_dir = tempfile.mkdtemp(prefix=f"monkey-{seed}-")
        self.starts = 0
        self.game = None
        self.index = 0
        self.pressed = False
        self.last_score = 0
        self.reward_seqs = []
        self.video_unpaid = False
        self.reward_earned = False
        self.tutorial_cells = {}
        self.button_points = {}
        self.last_step = 0
        self.state = None

    # --- running -----------------------------------------------------------

    def run(self):
        try:
            self.start()
            if self.rng.random() < 0.75:
                self.finish_tutorial()
            while self.index < self.events:
                self.index += 1
                before = self.state
                kind = self.event()
                self.check(before, kind)
                if self.index % NEW_GAME_EVERY == 0:
                    self.reach_new_game()
            self.reach_new_game()
            self.game.close(hard=False)
            return None
        except Violation as v:
            if self.game:
                self.game.proc.kill()
            return str(v)
        finally:
            shutil.rmtree(self.data_dir, ignore_errors=True)

    def start(self):
        self.starts += 1
        self.game = Game(self.args.gemgrid, self.data_dir, self.seed * 1000 + self.starts,
                         self.app_id)
        self.pressed = False
        # Every start numbers its host requests afresh.
        self.reward_seqs = []
        self.video_unpaid = False
        self.state = self.game.must({"op": "state"})
        self.last_score = self.state["score"]

    def log(self, text):
        if self.args.verbose:
            print(f"[{self.seed}:{self.index}] {text}", flush=True)

    def send(self, command):
        self.log(command if isinstance(command, str) else json.dumps(command))
        return self.game.send(command)

    # --- events ------------------------------------------------------------

    def event(self):
        r = self.rng.random()
        for weight, kind in EVENTS:
            if r < weight:
                getattr(self, "ev_" + kind)()
                return kind
            r -= weight
        self.ev_step()
        return "step"

    def point(self):
        return [self.rng.randrange(WIDTH), self.rng.randrange(HEIGHT)]

    def finger(self, command):
        """Sends a whole gesture; one the driver refused never touched the
        screen, so a press held before it is still held."""
        answer = self.send(command)
        if answer.get("ok"):
            self.pressed = False
        return answer

    def ev_tap(self):
        self.finger({"op": "tap", "at": self.point()})

    def ev_button(self):
        self.finger({"op": "tap", "name": self.rng.choice(BUTTONS)})

    def ev_pointer(self):
        op = self.rng.choice(["press", "move", "move", "release"])
        self.send({"op": op, "at": self.point()})
        if op == "press":
            self.pressed = True
        elif op == "release":
            self.pressed = False

    def ev_drag(self):
        tray_y = self.rng.randrange(900, 1100)
        self.finger({"op": "drag", "from": [self.rng.randrange(WIDTH), tray_y],
                     "to": self.point(), "steps": self.rng.randrange(1, 12)})

    def ev_piece(self):
        self.finger({"op": "dragPiece", "slot": self.rng.randrange(-1, 4),
                     "to": [self.rng.randrange(-1, 10), self.rng.randrange(-1, 10)]})

    def ev_hammer(self):
        self.finger({"op": "dragHammer", "to": [self.rng.randrange(9), self.rng.randrange(9)]})

    def ev_back(self):
        self.send({"op": "key", "key": "back"})

    def ev_host(self):
        calls = self.game.must({"op": "calls"})["calls"]
        asked = [c["seq"] for c in calls if c["method"] == "AdRewardShow"]
        # A reward result reaches the newest request whatever its number, so
        # what counts is whether a video is still waiting to be paid.
        self.video_unpaid = self.video_unpaid or bool(asked)
        self.reward_seqs += asked
        self.reward_seqs = self.reward_seqs[-4:]
        message = self.host_message()
        self.reward_earned = isinstance(message, dict) and \
            message.get("Method") == "CbAdRewardRst" and message.get("IsOk") == 1
        self.send({"op": "host", "message": message})

    def host_message(self):
        r = self.rng.random()
        if r < 0.35 and self.reward_seqs:
            seq = self.rng.choice(self.reward_seqs)
            ok = 1 if self.rng.random() < 0.8 else 0
            return {"Method": "CbAdRewardRst", "Sequence": seq, "IsOk": ok}
        if r < 0.8:
            message = {"Method": self.rng.choice(HOST_METHODS)}
            for key, values in (("Sequence", [0, 1, 7, -3, 2**40]), ("IsOk", [0, 1, "yes", None]),
                                ("Scene", ["Quest", "Award", "", 5]),
                                ("Width", [0, 720, 1080, -1]),
                                ("Height", [0, 100, 300, 1280, 2000, -50]),
                                ("State", [0, 1, 2])):
                if self.rng.random() < 0.4:
                    message[key] = self.rng.choice(values)
            return message
        return self.rng.choice(MALFORMED)

    def ev_step(self):
        seconds = self.rng.choice(STEPS)
        if self.rng.random() < 0.02:
            seconds = self.rng.choice(LONG_STEPS)
        self.last_step = seconds
        self.send({"op": "step", "seconds": seconds})

    def ev_restart(self):
        hard = self.rng.random() < 0.5
        self.log("restart " + ("kill -9" if hard else "clean"))
        self.game.close(hard)
        self.start()

    def ev_tutorial(self):
        if self.state and self.state["tutorial"]:
            self.tutorial_step()
        else:
            self.ev_piece_that_fits()

    def ev_piece_that_fits(self):
        tray = [p for p in self.state["tray"] if p["canInsert"]] if self.state else []
        if not tray:
            return self.ev_step()
        piece = self.rng.choice(tray)
        for _ in range(6):
            to = [self.rng.randrange(9), self.rng.randrange(9)]
            if self.finger({"op": "dragPiece", "slot": piece["slot"], "to": to}).get("placed"):
                break

    # --- the tutorial and a new game -----------------------------------------

    def tutorial_step(self):
        """Places the tutorial's piece where it belongs, finding the cell once."""
        state = self.game.must({"op": "state"})
        if not state["tray"]:
            self.send({"op": "step", "seconds": 1})
            return
        slot = state["tray"][0]["slot"]
        key = state["helpIdx"]
        cells = [self.tutorial_cells[key]] if key in self.tutorial_cells else \
            [[x, y] for y in range(9) for x in range(9)]
        for cell in cells:
            if self.send({"op": "dragPiece", "slot": slot, "to": cell}).get("placed"):
                self.tutorial_cells[key] = cell
                break
        self.pressed = False
        self.send({"op": "step", "seconds": 1.5})

    def finish_tutorial(self):
        for _ in range(12):
            state = self.game.must({"op": "state"})
            if not state["tutorial"]:
                break
            if self.app_id and state["timeScale"] == 0:
                self.send({"op": "host", "message": {"Method": "CbAdSplashClose"}})
            if state["dialogs"]:
                self.send({"op": "key", "key": "back"})
            self.tutorial_step()
        self.state = self.game.must({"op": "state"})
        self.last_score = self.state["score"]

    def reach_new_game(self):
        """From wherever the game is, a few inputs must start a new game."""
        if self.pressed:
            self.send({"op": "release", "at": self.point()})
            self.pressed = False
        asked_restart = False
        for _ in range(NEW_GAME_INPUTS):
            self.send({"op": "step", "seconds": 1.5})
            state = self.game.must({"op": "state"})
            dialogs = state["dialogs"]
            if self.app_id and state["timeScale"] == 0:
                # An OPPO build waits for the host's splash ad to close; what
                # was opened meanwhile (a wheel's spin) stands still until then.
                self.send({"op": "host", "message": {"Method": "CbAdSplashClose"}})
                if not dialogs:
                    continue
            if state["tutorial"] and not dialogs:
                self.tutorial_step()
                continue
            if asked_restart and not dialogs and not state["isOver"] and state["score"] == 0:
                self.state = state
                self.last_score = 0
                return
            if dialogs:
                top = dialogs[-1]
                if top == "GameOverDlg":
                    asked_restart = self.tap_in_dialog(top, "btnPlay")
                elif top == "ReviveDlg":
                    self.tap_in_dialog(top, "OnBtnSkip")
                elif top == "VantorPauseDlg":
                    asked_restart = self.tap_in_dialog(top, "OnBtnReset")
                else:
                    self.send({"op": "key", "key": "back"})
            elif not state["tutorial"]:
                self.send({"op": "tap", "name": "OnBtnPause"})
        raise Violation(f"no new game after {NEW_GAME_INPUTS} inputs; stuck at "
                        f"{json.dumps(self.game.must({'op': 'state'}))[:600]}")

    def tap_in_dialog(self, dialog, button):
        """Taps a dialog's button where a finger would reach it (names repeat
        across the scene, so the point is found by what it hits). A page
        opened over the dialog covers it: the back key then closes the page."""
        key = (dialog, button)
        point = self.button_points.get(key)
        if point is None or not self.reaches(point, dialog, button):
            point = self.find_button(dialog, button)
        if point is None:
            self.send({"op": "key", "key": "back"})
            return False
        self.button_points[key] = point
        self.send({"op": "tap", "at": point})
        return True

    def reaches(self, point, dialog, button):
        parts = (self.game.must({"op": "hit", "at": point})["path"] or "").split("/")
        return dialog in parts and button in parts

    def find_button(self, dialog, button):
        for y in range(20, HEIGHT, 40):
            for x in range(20, WIDTH, 40):
                if self.reaches([x, y], dialog, button):
                    return [x, y]
        return None

    # --- invariants --------------------------------------------------------

    def check(self, before, kind):
        state = self.game.must({"op": "state"})
        self.state = state
        self.log(f"-> dialogs {state['dialogs']}, score {state['score']}, coins {state['coins']}, "
                 f"time scale {state['timeScale']}")
        board = state["board"]
        if len(board) != 9 or any(len(row) != 9 for row in board):
            raise Violation(f"the board is not 9 by 9: {board}")
        allowed = set(".012345") | ({"p"} if self.pressed else set())
        bad = {c for row in board for c in row} - allowed
        if bad:
            raise Violation(f"board cells {sorted(bad)} after {kind}: {board}")
        for key in ("coins", "hammer", "refresh"):
            if state[key] < 0:
                raise Violation(f"{key} is {state[key]}")
        if state["best"] < state["score"]:
            raise Violation(f"best {state['best']} below the score {state['score']}")
        if state["score"] < self.last_score and state["score"] != 0:
            raise Violation(f"the score fell from {self.last_score} to {state['score']}")
        self.last_score = state["score"]
        if kind == "step" and self.last_step >= 1 and not self.pressed:
            for piece in state["tray"]:
                x, y = piece["screen"]
                if not (0 <= x < WIDTH and 0 <= y < HEIGHT):
                    raise Violation(f"tray piece in slot {piece['slot']} rests off the screen "
                                    f"at {piece['screen']}")
        self.check_dialogs(state["dialogs"])
        if before is not None and kind == "host" and self.reward_earned:
            for key in ("coins", "hammer", "refresh"):
                if state[key] <= before[key]:
                    continue
                if not self.video_unpaid:
                    raise Violation(f"a reward result with no video waiting paid {key} "
                                    f"{before[key]} -> {state[key]}")
                self.video_unpaid = False
        if before is not None and kind == "back" and state["coins"] > before["coins"]:
            if not PRIZE_DIALOGS & set(before["dialogs"]):
                raise Violation(f"the back key paid {state['coins'] - before['coins']} coins "
                                f"with no prize showing ({before['dialogs']})")

    def check_dialogs(self, dialogs):
        if len(set(dialogs)) != len(dialogs):
            raise Violation(f"a dialog is listed twice: {dialogs}")
        for name in dialogs:
            count = self.game.must({"op": "count", "name": name})
            if count["count"] != 1:
                raise Violation(f"{count['count']} instances of {name}")
            if not self.game.must({"op": "find", "name": name})["active"]:
                raise Violation(f"{name} is listed as showing but is not active")
        if dialogs:
            top = dialogs[-1]
            for at in ([WIDTH // 2, HEIGHT // 2], [6, 6], [WIDTH - 7, 6], [6, HEIGHT - 7],
                       [WIDTH - 7, HEIGHT - 7]):
                path = self.game.must({"op": "hit", "at": at})["path"]
                if path is not None and not self.within(path, top, dialogs):
                    raise Violation(f"a tap at {at} reaches {path} beneath the showing {top}")

    @staticmethod
    def within(path, top, dialogs):
        parts = path.split("/")
        if top in parts:
            return True
        # The dialog layer itself shields what lies beneath a showing dialog.
        if parts[-1] == "DlgMgr":
            return True
        # Toasts and the input lock lie above every dialog.
        return any(p in ("ToastMgr", "UIToast", "UITapMask") for p in parts)

    def replay_line(self):
        return (f"{sys.executable} {os.path.relpath(__file__, ROOT)} --gemgrid "
                f"{self.args.gemgrid} --seed {self.seed} --events {self.index} --verbose")


EVENTS = [
    (0.12, "tap"), (0.12, "button"), (0.08, "pointer"), (0.06, "drag"), (0.12, "piece"),
    (0.14, "tutorial"), (0.04, "hammer"), (0.06, "back"), (0.07, "host"), (0.005, "restart"),
]
MALFORMED = [
    "", "{", "}", "[]", "null", "42", "\"text\"", "{\"Method\":", "{\"Method\":null}",
    "{\"Method\":42}", "{\"Method\":\"CbAdRewardRst\",\"IsOk\":{}}",
    "{\"Method\":\"Nope\"}", "{\"Method\":\"CbAdNativeShow\",\"Height\":\"tall\"}",
    "{\"Method\":\"CbAdBannerShow\",\"Width\":1e99,\"Height\":-1e99}",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    "{\"Method\":\"CbAdRewardRst\",\"Sequence\":\"1\",\"IsOk\":1}",
    "{\"Method\":\"CbAdRewardRst\"\u0000,\"IsOk\":1}", "\xff\xfe garbage",
]


def run_one(job):
    args, seed, events = job
    began = time.monotonic()
    monkey = Monkey(args, seed, events)
    error = monkey.run()
    return seed, monkey.index, time.monotonic() - began, error, monkey.replay_line()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--gemgrid", default=DEFAULT_GEMGRID)
    parser.add_argument("--seed", type=int, default=1, help="the first run's seed")
    parser.add_argument("--events", type=int, default=10000, help="events in all")
    parser.add_argument("--jobs", type=int, default=1, help="parallel runs, one seed each")
    parser.add_argument("--runs", type=int, default=0,
                        help="runs to split the events into (default: --jobs)")
    parser.add_argument("--verbose", action="store_true", help="print every command sent")
    args = parser.parse_args()
    if not os.access(args.gemgrid, os.X_OK):
        sys.exit(f"monkey: no game at {args.gemgrid} (build it first)")
    runs = max(args.runs or args.jobs, 1)
    share = [args.events // runs + (1 if i < args.events % runs else 0) for i in range(runs)]
    jobs = [(args, args.seed + i, share[i]) for i in range(runs)]
    began = time.monotonic()
    failures = 0
    total = 0
    with multiprocessing.Pool(args.jobs) as pool:
        for seed, done, seconds, error, replay in pool.imap_unordered(run_one, jobs):
            total += done
            rate = done / seconds if seconds > 0 else 0
            if error:
                failures += 1
                print(f"monkey: seed {seed} failed at event {done}: {error}\n  replay: {replay}",
                      flush=True)
            else:
                print(f"monkey: seed {seed}: {done} events, {rate:.0f} events/s", flush=True)
    wall = time.monotonic() - began
    print(f"monkey: {total} events in {wall:.1f} s ({total / wall:.0f} events/s over "
          f"{args.jobs} processes)")
    print(f"{runs - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

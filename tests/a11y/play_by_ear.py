#!/usr/bin/python3
"""Plays memorie's coins game the way a blind child does with Orca, the
screen reader: it presses keys (xdotool) and knows only what Orca says, read
from Orca's own debug log. Orca runs in Dutch with speech-dispatcher's dummy
voice, on the X display, session bus and accessibility bus it is given
(run-orca-player starts them).

It opens the coins game from the welcome screen and the chooser, holds Space
down on a card, plays a turn or two, stops the game (Alt+S), deals anew
(Alt+N), wins by ear and leaves through the chooser's STOP sign and the info
screen. A face is learnt only from what Orca says right after Space: no
"Where am I", no stepping off a card and back. It checks, in one table, what
a child hears:

- the start and the chooser are spoken;
- each turn is spoken at once, with the counter;
- no face-down card's face and no miss's second face is ever spoken;
- Stop, Nieuw spel, the win and the info screen are spoken.

    play_by_ear.py <memorie program>

MEMORIE_ORCA_LOG=<file> keeps Orca's debug log there.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

FACE = re.compile(r"\b\d+ (cent|euro)\b")
# One utterance in Orca's debug log. A key echo has a blank between the text
# and the voice settings.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'( ?)(\{.*\})?\s*$")
KEY_PRESSED = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '(\w+)'")
CARD = re.compile(r"^Kaart (\d+), (dicht|open: (.+)|gevonden: (.+)) drukknop\.$")
NEWS = "melding "  # how Orca 43 says a notification in Dutch
COLUMNS = 4  # the coins board: 16 cards, four by four
CARDS = 16
WAIT = 15.0  # seconds for Orca to say something, on a loaded machine
AT_ONCE = 2.0  # seconds within which a turn must be heard


class Failure(Exception):
    pass


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


class Orca:
    """Orca and its speech server, in a home of their own."""

    def __init__(self, work):
        self.work = work
        env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            env[name] = os.path.join(work, name.lower())
            os.makedirs(env[name], exist_ok=True)
        # Dutch, from a locale made for the test: the machine need not have it.
        locales = os.path.join(work, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "nl_NL", "-f", "UTF-8", os.path.join(locales, "nl_NL.UTF-8")],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.isdir(os.path.join(locales, "nl_NL.UTF-8")):
            raise Failure("localedef could not make nl_NL.UTF-8")
        env.update(LOCPATH=locales, LANG="nl_NL.UTF-8", LANGUAGE="nl", LC_ALL="nl_NL.UTF-8")
        self.env = env
        # The dummy voice: no sound card needed, and speech is never slow.
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('DefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        # Orca writes its log in blocks; line by line it can be followed live.
        orca_data = os.path.join(env["XDG_DATA_HOME"], "orca")
        os.makedirs(orca_data)
        with open(os.path.join(orca_data, "orca-customizations.py"), "w") as custom:
            custom.write("from orca import debug\nif debug.debugFile:\n"
                         "    debug.debugFile.reconfigure(line_buffering=True)\n")
        self.log_path = os.path.join(work, "orca.log")
        self.processes = []
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                    "--log-dir", work])
        self.wait_for_file(socket, "speech-dispatcher")
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start(["orca", "--replace", "--debug-file=" + self.log_path])
        self.wait_for_file(self.log_path, "Orca")

    def start(self, command):
        out = open(os.path.join(self.work, os.path.basename(command[0]) + ".out"), "w")
        self.processes.append(subprocess.Popen(command, env=self.env, stdout=out, stderr=subprocess.STDOUT))

    def wait_for_file(self, path, who):
        end = time.monotonic() + WAIT
        while not os.path.exists(path):
            if time.monotonic() > end or any(p.poll() is not None for p in self.processes):
                raise Failure("%s did not start" % who)
            time.sleep(0.02)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Ear:
    """What Orca has said so far, read from its log as it grows."""

    def __init__(self, log_path):
        self.log = open(log_path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.said = []  # [text, echo?, allowed face?, monotonic time heard]
        self.heard = 0  # utterances the player has taken in
        self.keys = []  # key names Orca saw pressed
        self.focus = None  # what Orca said last of the focused control

    def read(self):
        chunk = self.log.read()
        if not chunk:
            return
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        now = time.monotonic()
        for line in lines:
            match = SPOKEN.match(line)
            if match:
                self.said.append([match.group(2), match.group(3) == " ", False, now])
                continue
            match = KEY_PRESSED.search(line)
            if match:
                self.keys.append(match.group(1))

    def next(self, what, timeout=WAIT):
        """The next utterance that is no key echo."""
        end = time.monotonic() + timeout
        while True:
            self.read()
            while self.heard < len(self.said):
                utterance = self.said[self.heard]
                self.heard += 1
                if not utterance[1]:
                    if utterance[0].endswith(" drukknop."):
                        self.focus = utterance[0]
                    return utterance
            if time.monotonic() > end:
                raise Failure("Orca said nothing for %s (last: %r)" % (what, self.recent()))
            time.sleep(0.02)

    def until(self, what, test, timeout=WAIT):
        """Listens until an utterance passes test(text); returns its match."""
        end = time.monotonic() + timeout
        while True:
            utterance = self.next(what, max(0.0, end - time.monotonic()))
            result = test(utterance[0])
            if result:
                return result

    def quiet(self, seconds):
        """What Orca says (no key echoes) in the next few seconds."""
        new = []
        end = time.monotonic() + seconds
        try:
            while True:
                new.append(self.next("", max(0.0, end - time.monotonic()))[0])
        except Failure:
            return new

    def recent(self):
        return [u[0] for u in self.said[-4:]]


class Checks:
    """One table of what a child hears."""

    def __init__(self):
        self.rows = []

    def check(self, what, ok, detail=""):
        self.rows.append((what, bool(ok), detail))
        return ok

    def report(self):
        width = max(len(what) for what, _, _ in self.rows)
        for what, ok, detail in self.rows:
            print("%-4s %-*s  %s" % ("ok" if ok else "FAIL", width, what, detail), flush=True)
        return all(ok for _, ok, _ in self.rows)


def news(text):
    return text[len(NEWS):] if text.startswith(NEWS) else None


class Board:
    """The coins board as the player hears it."""

    def __init__(self, ear, focus):
        self.ear = ear
        self.focus = focus  # card number, from what Orca said on the focus
        self.deal()

    def deal(self):
        self.state = {n: "dicht" for n in range(1, CARDS + 1)}
        self.faces = {}  # learnt from what was said after Space
        self.turns = 0
        self.open = None  # the first card of a turn
        self.latencies = []
        self.counters = []  # what each turn said of the counter, and the turns played

    def allow_faces_of(self, utterance):
        """A face may be said only by an open or found card that says its own
        face as the player knows it, or by the news of a turn."""
        card = CARD.match(utterance[0])
        if card:
            number, face = int(card.group(1)), card.group(3) or card.group(4)
            kind = "open" if card.group(3) else "gevonden" if card.group(4) else "dicht"
            if kind == self.state[number] and face == self.faces.get(number):
                utterance[2] = True

    def go_to(self, target):
        """Arrows to a card, by where it lies on the four by four board."""
        for _ in range(2 * COLUMNS):
            if self.focus == target:
                return
            row, column = divmod(self.focus - 1, COLUMNS)
            goal_row, goal_column = divmod(target - 1, COLUMNS)
            if column != goal_column:
                arrow, step = ("Right", 1) if goal_column > column else ("Left", -1)
            else:
                arrow, step = ("Down", COLUMNS) if goal_row > row else ("Up", -COLUMNS)
            key(arrow)
            utterance = self.ear.until("the card after " + arrow, lambda text: CARD.match(text) and text)
            number = int(CARD.match(utterance).group(1))
            if number != self.focus + step:
                raise Failure("%s from card %d lands on %r" % (arrow, self.focus, utterance))
            self.focus = number
            self.allow_faces_of(self.ear.said[self.ear.heard - 1])
        raise Failure("could not reach card %d" % target)

    def press_space(self, hold=0.0):
        """Turns the focused card; returns what it said. What a turn says is
        the next thing Orca says, but for where the focus went (after a win)."""
        begin = time.monotonic()
        if hold:
            subprocess.run(["xdotool", "keydown", "space"], check=True)
            time.sleep(hold)
            subprocess.run(["xdotool", "keyup", "space"], check=True)
        else:
            key("space")
        for _ in range(2):
            utterance = self.ear.next("the turn of card %d" % self.focus)
            said = news(utterance[0])
            if said is not None:
                if not hold:
                    self.latencies.append(utterance[3] - begin)
                return utterance, said
            if not utterance[0].endswith(" drukknop.") or CARD.match(utterance[0]):
                break
        raise Failure("Space on card %d was answered with %r" % (self.focus, utterance[0]))

    def turn_first(self, card, hold=0.0):
        self.go_to(card)
        utterance, face = self.press_space(hold)
        face = face.rstrip(".")
        if not FACE.fullmatch(face) or self.state[card] != "dicht":
            raise Failure("the first card %d said %r" % (card, face))
        utterance[2] = True  # the card is up: its face is on the screen
        self.faces[card] = face
        self.state[card] = "open"
        self.open = card
        return face

    def turn_second(self, card):
        self.go_to(card)
        utterance, said = self.press_space()
        self.turns += 1
        first, self.open = self.open, None
        face = self.faces[first]
        pair = re.fullmatch(r"Paar gevonden: (.+?)\. (?:Je raadt (\d+) keer|Gewonnen! Je raadde (\d+) keer)\.", said)
        miss = re.fullmatch(r"geen paar\. Je raadt (\d+) keer\.", said)
        if pair:
            if pair.group(1) != face:
                raise Failure("card %d makes a pair of %r with %r" % (card, pair.group(1), face))
            utterance[2] = True
            self.counters.append((int(pair.group(2) or pair.group(3)), self.turns))
            self.faces[card] = face
            self.state[first] = self.state[card] = "gevonden"
            return "won" if pair.group(3) else "pair"
        if not miss:
            raise Failure("the second card %d said %r" % (card, said))
        self.counters.append((int(miss.group(1)), self.turns))
        self.state[first] = "dicht"
        # Nothing more is said of it: its face showed for a flash only.
        for text in self.ear.quiet(0.3):
            if FACE.search(text):
                raise Failure("after a miss Orca says %r" % text)
        return "miss"

    def next_turn(self):
        """First card: a card not seen yet, unless a pair is known."""
        down = [n for n in sorted(self.state) if self.state[n] == "dicht"]
        for a in down:
            for b in down:
                if a < b and self.faces.get(a) and self.faces.get(a) == self.faces.get(b):
                    return a, b
        unknown = [n for n in down if n not in self.faces]
        return (unknown or down)[0], None

    def play_turn(self, hold=0.0):
        first, second = self.next_turn()
        face = self.turn_first(first, hold)
        if second is None:
            known = [n for n in self.state if self.state[n] == "dicht" and self.faces.get(n) == face]
            unknown = [n for n in self.state if self.state[n] == "dicht" and n not in self.faces]
            second = (known or unknown)[0]
        return self.turn_second(second)


def start_program(path, ear, checks):
    program = subprocess.Popen([path])
    ear.until("the welcome window", lambda text: text == "Welkom")
    start = ear.next("the start button")[0]
    checks.check("start spoken", start == "Klik hier en start ! drukknop.", repr(["Welkom", start]))
    key("Return")
    ear.until("the chooser", lambda text: text == "Kies een spel")
    first = ear.next("the chooser's first button")[0]
    checks.check("chooser spoken", first == "munt drukknop.", repr(["Kies een spel", first]))
    return program


def tab_to_board(ear):
    """Tabs onto the board; returns the card Orca names."""
    for _ in range(6):
        key("Tab")
        # Coming onto the board Orca names the board first.
        text = ear.until("the focus after Tab", lambda said: said.endswith(" drukknop.") and said)
        card = CARD.match(text)
        if card:
            return int(card.group(1)), text
    raise Failure("Tab never reaches the board")


def play(path, ear, checks):
    program = start_program(path, ear, checks)
    key("Return")
    ear.until("the coins window", lambda text: text == "ZOEK DE TWEE GELIJKE MUNTEN frame.")
    # News comes after what the key moved (window, focus): Orca cuts off what
    # it is saying for the next thing, so the news must be the last.
    dealt = ear.until("the deal", lambda text: news(text) is not None and text)
    after = ear.quiet(0.4)
    checks.check("a deal spoken on opening, last", dealt == NEWS + "Nieuw spel met 16 kaarten." and not after,
                 repr([dealt] + after))
    spoken = ear.heard
    focus, text = tab_to_board(ear)
    how = ear.next("how to play")[0]
    after = ear.quiet(0.4)
    entering = [u[0] for u in ear.said[spoken:] if not u[1]]
    checks.check("the board and how to play spoken on it, last",
                 entering[-3:-1] == ["Speelbord paneel.", text] and not after
                 and how == NEWS + "Kies een kaart met de pijltjes. Draai hem om met de spatiebalk.",
                 repr(entering))
    board = Board(ear, focus)

    # Space held down on a first card: one card turns, and is said once.
    pressed, spoken = ear.keys.count("space"), len(ear.said)
    first, _ = board.next_turn()
    face = board.turn_first(first, hold=1.5)
    repeats = ear.keys.count("space") - pressed - 1
    ear.quiet(0.5)
    heard = [u[0] for u in ear.said[spoken:] if news(u[0]) is not None]
    checks.check("a held key turns one card, said once", repeats > 0 and heard == [NEWS + face + "."],
                 "%d repeats of Space; heard %r" % (repeats, heard))
    known = [n for n in board.state if board.state[n] == "dicht" and board.faces.get(n) == face]
    board.turn_second(known[0] if known else [n for n in board.state if board.state[n] == "dicht"][0])
    board.play_turn()

    key("alt+s")
    stopped = ear.until("Stop", lambda text: news(text) is not None and text)
    checks.check("Stop spoken", stopped == NEWS + "Spel gestopt. De knop heet nu Uit.", repr(stopped))
    key("alt+n")
    dealt = ear.until("Nieuw spel", lambda text: news(text) is not None and text)
    checks.check("Nieuw spel spoken", dealt == NEWS + "Nieuw spel met 16 kaarten.", repr(dealt))
    ear.quiet(0.5)
    # The focus is where Orca said it went last: Alt+S and Alt+N leave it on
    # the board; elsewhere Tab brings it back.
    card = CARD.match(ear.focus or "")
    board.focus = int(card.group(1)) if card else tab_to_board(ear)[0]
    board.deal()

    while True:
        outcome = board.play_turn()
        if outcome == "won":
            break
    after = ear.quiet(0.4)
    won = [u[0] for u in ear.said if news(u[0]) and "Gewonnen!" in u[0]]
    checks.check("the win spoken, last", len(won) == 1 and not after
                 and won[0].endswith("Gewonnen! Je raadde %d keer." % board.turns), repr(won + after))
    checks.check("the counter heard on every turn", all(heard == played for heard, played in board.counters),
                 "%d turns, said %s" % (board.turns, [heard for heard, _ in board.counters]))
    checks.check("each turn spoken at once", max(board.latencies) < AT_ONCE,
                 "slowest %.2f s of %d" % (max(board.latencies), len(board.latencies)))

    checks.check("the focus after the win heard", ear.focus == "Nieuw spel drukknop.", repr(ear.focus))
    # Out through the chooser's STOP sign: the info screen ends the program.
    key("Tab")
    ear.until("Uit", lambda text: text == "Uit drukknop.")
    key("Return")
    ear.until("the chooser again", lambda text: text == "munt drukknop.")
    for _ in range(4):
        key("Tab")
        if ear.next("the chooser's buttons")[0] == "Stop, programma afsluiten drukknop.":
            break
    key("Return")
    opened = ear.until("the info screen", lambda text: news(text) is not None and text)
    begin = time.monotonic()
    goodbye = ear.until("goodbye", lambda text: news(text) is not None and text, timeout=20)
    try:
        status = program.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    checks.check("the info screen spoken", opened == NEWS + "Het programma stopt over 11 seconden."
                 and goodbye == NEWS + "Tot ziens! Het programma stopt nu." and status == 0,
                 "%r, %.1f s later %r, then the program ended with %s" %
                 (opened, time.monotonic() - begin, goodbye, status))
    return program


def check_whole_log(ear, checks):
    ear.quiet(0.2)
    leaks = [u[0] for u in ear.said if FACE.search(u[0]) and not u[2]]
    checks.check("no face-down card's face, no miss's second face", not leaks, repr(leaks[:3]))
    noise = [u[0] for u in ear.said if "gelaagd paneel" in u[0]]
    checks.check("no empty layered pane", not noise, repr(noise[:1]))


def main():
    work = tempfile.mkdtemp(prefix="memorie-orca-")
    orca = program = None
    checks = Checks()
    began = time.monotonic()
    try:
        orca = Orca(work)
        ear = Ear(orca.log_path)
        ear.until("Orca to start", lambda text: text == "Schermlezer aan.")
        try:
            program = play(sys.argv[1], ear, checks)
        except Failure as failure:
            checks.check("the game played by ear", False, str(failure))
        check_whole_log(ear, checks)
    except Failure as failure:
        checks.check("Orca in Dutch", False, str(failure))
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        if orca:
            orca.stop()
    passed = checks.report()
    print("%.1f s with Orca" % (time.monotonic() - began), flush=True)
    if not passed and os.path.exists(os.path.join(work, "orca.log")):
        # The whole of what Orca said, for the one who looks into it.
        with open(os.path.join(work, "orca.log"), encoding="utf-8", errors="replace") as log:
            spoken = [line.rstrip() for line in log if "SPEECH OUTPUT" in line]
        print("What Orca said:\n  " + "\n  ".join(spoken[-80:]))
    if os.environ.get("MEMORIE_ORCA_LOG") and os.path.exists(os.path.join(work, "orca.log")):
        shutil.copyfile(os.path.join(work, "orca.log"), os.environ["MEMORIE_ORCA_LOG"])
    shutil.rmtree(work, ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Plays memorie the way a blind child does: it hears only what AT-SPI says
and types only keys (xdotool). It starts the program, goes from the welcome
screen to the chooser, and wins the coins, the banknotes and the mixed game,
learning a face only from what AT-SPI says about the card it just turned.
After every key it checks that no face-down card, and nothing else that is
not an open or found card, names a face: not in a name, a description, a
child, an image or an event.

    play_blind.py <memorie program> [<file for the tree dump>]
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

FACE = re.compile(r"\b\d+ (cent|euro)\b")
CARD = re.compile(r"^Kaart (\d+)(?:, (dicht|open: (.+)|gevonden: (.+)))?$")
COUNTER = re.compile(r"^Je raadt (\d+) keer$")
GAMES = [  # chooser button, window title, pairs
    ("munt", "ZOEK DE TWEE GELIJKE MUNTEN", 8),
    ("biljet", "ZOEK DE TWEE GELIJKE BILJETTEN", 7),
    ("alles", "ZOEK DE TWEE GELIJKE FIGUREN", 14),
]
WAIT = 20.0  # seconds for the program to answer one key, on a loaded machine


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it returns something true, and returns that."""
    end = time.monotonic() + timeout
    delay = 0.01
    while True:
        pump()
        try:
            result = probe()
        except (GLib.Error, RuntimeError, LookupError):
            result = None  # the tree changed under the question
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(delay)
        delay = min(delay * 2, 0.1)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except (GLib.Error, RuntimeError):
        return []


def walk(obj):
    yield obj
    for child in children(obj):
        yield from walk(child)


def role(obj):
    return obj.getRoleName()


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def focused(obj):
    return states(obj).contains(pyatspi.STATE_FOCUSED)


class Program:
    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([path], env=env)
        self.name = os.path.basename(path)
        # What was said, as (kind, object path, text), taken from the bus
        # itself: pyatspi hands over the object, not the text it carried.
        self.events = []
        # Listening makes the program send these events at all.
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description",
                     "object:children-changed",
                     "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(lambda event: None, kind)
        self.bus = self.a11y_bus()
        self.bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", None, None, None,
                                  Gio.DBusSignalFlags.NONE, self.heard)
        self.app = wait_for("the program on the accessibility bus", self.find_app)

    def heard(self, connection, sender, path, interface, signal, parameters):
        # The data is the new text, or (Qt 6.4) a reference to the object.
        kind, _, _, data = parameters.unpack()[:4]
        self.events.append(("%s:%s" % (signal, kind), path, data if isinstance(data, str) else ""))

    @staticmethod
    def a11y_bus():
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
        return Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def find_app(self):
        if self.process.poll() is not None:
            raise Failure("the program ended early with %s" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == self.name and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, title):
        """A showing window of that name: top-level, or inside the main window."""
        for top in children(self.app):
            if not showing(top):
                continue
            for window in walk(top):
                if window.name == title and role(window) == "frame" and showing(window):
                    return window
        return None

    def focus(self, within=None):
        """The object that has the keyboard focus, in any showing window or
        in the window given."""
        for window in [within] if within else children(self.app):
            if not showing(window):
                continue
            for obj in walk(window):
                if focused(obj) and role(obj) != "frame":
                    return obj
        return None

    def language(self):
        """The locale the program's Application interface reports, asked on
        the accessibility bus itself (pyatspi has no call for it)."""
        bus = self.bus

        def ask(name, method, args=None):
            return bus.call_sync(name, "/org/freedesktop/DBus" if name == "org.freedesktop.DBus"
                                 else "/org/a11y/atspi/accessible/root",
                                 "org.freedesktop.DBus" if name == "org.freedesktop.DBus"
                                 else "org.a11y.atspi.Application",
                                 method, args, None, 0, -1, None).unpack()[0]

        for name in ask("org.freedesktop.DBus", "ListNames"):
            if name.startswith(":") and ask("org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                            GLib.Variant("(s)", (name,))) == self.process.pid:
                return ask(name, "GetLocale", GLib.Variant("(u)", (0,)))
        raise Failure("the program is not on the accessibility bus")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def describe(obj):
    return "%s %r" % (role(obj), obj.name)


def dump(obj, depth=0, out=None):
    lines = [] if out is None else out
    flags = []
    st = states(obj)
    for name, state in (("focused", pyatspi.STATE_FOCUSED), ("focusable", pyatspi.STATE_FOCUSABLE),
                        ("showing", pyatspi.STATE_SHOWING), ("enabled", pyatspi.STATE_ENABLED)):
        if st.contains(state):
            flags.append(name)
    text = "%s%s %r [%s]" % ("  " * depth, role(obj), obj.name, " ".join(flags))
    if obj.description:
        text += " description=%r" % obj.description
    lines.append(text)
    for child in children(obj):
        dump(child, depth + 1, lines)
    return lines


class Board:
    """One game window as the player hears it."""

    def __init__(self, program, window, pairs):
        self.program = program
        self.window = window
        self.pairs = pairs
        self.cards = {}
        self.counter = None
        self.news_paths = set()  # every notification seen: one per announcement
        for obj in walk(window):
            name = obj.name or ""
            match = CARD.match(name)
            if match and role(obj) == "push button":
                self.cards[int(match.group(1))] = obj
            elif COUNTER.match(name):
                self.counter = obj
        if len(self.cards) != 2 * pairs:
            raise Failure("%d cards on the board, not %d" % (len(self.cards), 2 * pairs))
        if self.counter is None or self.announcer is None:
            raise Failure("the counter or the announcer is missing")
        for card in self.cards.values():
            self.check_card_is_plain(card)
        self.faces = {}  # card number -> face, learnt from what was said
        self.heard = []  # what was said after the last key
        self.checked = self.start = len(program.events)
        self.keys = 0
        self.dump_file = None

    @property
    def announcer(self):
        """The last announcement: each is a notification of its own, and the
        one before is gone."""
        news = [obj for obj in children(self.window) if role(obj) == "notification"]
        if len(news) > 1:
            raise Failure("%d announcements at once" % len(news))
        if news:
            self.news_paths.add(news[0].path)
        return news[0] if news else None

    def check_card_is_plain(self, card):
        if card.childCount != 0:
            raise Failure("a card has children: " + describe(card))
        try:
            card.queryImage()
            raise Failure("a card offers an image: " + describe(card))
        except NotImplementedError:
            pass
        actions = card.queryAction()
        if "Press" not in [actions.getName(i) for i in range(actions.nActions)]:
            raise Failure("a card cannot be pressed: " + describe(card))

    def state_of(self, number):
        match = CARD.match(self.cards[number].name)
        if not match:
            raise Failure("card named %r" % self.cards[number].name)
        if match.group(3):
            return "open", match.group(3)
        if match.group(4):
            return "gevonden", match.group(4)
        return "dicht", None

    def guesses(self):
        match = COUNTER.match(self.counter.name or "")
        if not match:
            raise Failure("the counter reads %r" % self.counter.name)
        return int(match.group(1))

    def focused_card(self):
        for number, card in self.cards.items():
            if focused(card):
                return number
        return None

    def check_no_leak(self, events):
        """No face-down card, and nothing but open or found cards, the news of
        a found pair and the news of the card just turned up, names a face."""
        cards = set(self.cards.values())
        card_paths = {card.path for card in cards}
        open_faces = [self.state_of(n)[1] for n in self.cards if self.state_of(n)[0] == "open"]
        for obj in walk(self.window):
            name, description = obj.name or "", obj.description or ""
            if obj in cards:
                match = CARD.match(name)
                if not match or description:
                    raise Failure("card reads %r / %r" % (name, description))
                if match.group(2) == "dicht" and FACE.search(name):
                    raise Failure("a face-down card names a face: %r" % name)
            elif role(obj) == "notification":
                if FACE.search(name) and not name.startswith("Paar gevonden: ") and name not in open_faces:
                    raise Failure("the announcement names a face: %r" % name)
            elif FACE.search(name) or FACE.search(description):
                raise Failure("%s names a face" % describe(obj))
        for kind, path, text in events:
            if not FACE.search(text):
                continue
            if path in self.news_paths and (text.startswith("Paar gevonden: ") or text in open_faces):
                continue
            if path in card_paths and re.search(r", (open|gevonden): ", text):
                continue
            raise Failure("an event names a face: %s %r" % (kind, text))

    def press(self, name, expect):
        """Types a key, waits until expect() holds, checks for leaks."""
        # Events still on their way from the last key are checked with this one.
        self.start = self.checked
        self.keys += 1
        key(name)
        result = wait_for("%s to take effect" % name, expect)
        pump()
        self.heard = self.program.events[self.start:]
        self.checked = len(self.program.events)
        self.check_no_leak(self.heard)
        return result

    def go_to(self, target):
        """Walks the focus to card `target` with the arrow keys, by where the
        cards lie on the screen."""
        goal = self.cards[target].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for _ in range(4 * len(self.cards)):
            here = self.focused_card()
            if here == target:
                return
            box = self.cards[here].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            dx, dy = goal.x - box.x, goal.y - box.y
            if abs(dx) * box.height >= abs(dy) * box.width:
                arrow = "Right" if dx > 0 else "Left"
            else:
                arrow = "Down" if dy > 0 else "Up"
            self.press(arrow, lambda: self.focused_card() not in (None, here) and self.focused_card())
        raise Failure("could not reach card %d" % target)

    def turn(self, number):
        """Turns card `number`; returns what it says it shows, if anything."""
        self.go_to(number)
        before = self.guesses()
        first = all(self.state_of(n)[0] != "open" for n in self.cards)
        if first:
            self.press("space", lambda: self.state_of(number)[0] == "open")
            face = self.state_of(number)[1]
            self.faces[number] = face
            # Said at once: the face, as the card shows it.
            news = wait_for("the face said", lambda: self.announced() and self.announcer.name)
            if news != face:
                raise Failure("card %d turned up as %r and says %r" % (number, face, news))
            return face
        # The announcement comes last in the program's handling of the turn:
        # once it has arrived, everything said before it has arrived too
        # (the events come over a connection of their own).
        self.press("space", lambda: self.guesses() == before + 1 and self.announced())
        return None

    def announced(self):
        news = self.announcer
        return news is not None and \
            ("StateChanged:showing", news.path) in [e[:2] for e in self.program.events[self.start:]]

    def play(self):
        """Wins the game, knowing only what the cards said when turned."""
        while any(self.state_of(n)[0] != "gevonden" for n in self.cards):
            left = [n for n in sorted(self.cards) if self.state_of(n)[0] == "dicht"]
            unknown = [n for n in left if n not in self.faces]
            opened = [n for n in self.cards if self.state_of(n)[0] == "open"]
            if opened:  # turned before this call
                first, face = opened[0], self.state_of(opened[0])[1]
                self.faces[first] = face
            else:
                first = unknown[0] if unknown else left[0]
                face = self.turn(first)
            found = sum(self.state_of(n)[0] == "gevonden" for n in self.cards)
            if self.dump_file and found >= len(self.cards) // 2:
                # Mid-game: half the pairs found, a card just turned.
                with open(self.dump_file, "w") as out:
                    out.write("\n".join(dump(self.window)) + "\n")
                self.dump_file = None
            unknown = [n for n in unknown if n != first]
            left = [n for n in left if n != first] + [first]
            partner = [n for n in left if n != first and self.faces.get(n) == face]
            second = partner[0] if partner else [n for n in unknown + left if n != first][0]
            self.turn(second)
            news = self.announcer.name
            if partner:
                if self.state_of(second) != ("gevonden", face) \
                        or news != "Paar gevonden: %s. Je raadt %d keer." % (face, self.guesses()) \
                        and news != "Paar gevonden: %s. Gewonnen! Je raadde %d keer." % (face, self.guesses()):
                    raise Failure("a known pair was not found: %r" % news)
            elif self.state_of(second)[0] == "gevonden":
                self.faces[second] = face
            else:
                # A miss: the second card showed its face for a flash only,
                # so nothing said names it.
                if news != "geen paar. Je raadt %d keer." % self.guesses() or self.state_of(first)[0] != "dicht" \
                        or self.state_of(second)[0] != "dicht":
                    raise Failure("a miss reads %r" % news)
                # (Qt 6.4 sends no text with a name change, only the object,
                # so a change at all would be a flash of its name.)
                for kind, path, text in self.heard:
                    if path == self.cards[second].path and kind.endswith("accessible-name"):
                        raise Failure("the second card of a miss changed its name: %r" % text)
        news = wait_for("the win", lambda: "Gewonnen!" in (self.announcer.name or "") and self.announcer.name)
        if "Je raadde %d keer." % self.guesses() not in news:
            raise Failure("the win says %r with the counter at %d" % (news, self.guesses()))
        return self.guesses()


def main():
    program = Program(sys.argv[1])
    dump_file = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        language = program.language()
        if not language.startswith("nl"):
            raise Failure("the program reports the language %r" % language)
        wait_for("the welcome screen", lambda: program.window("Welkom"))
        start = wait_for("the focus on the start button", program.focus)
        if start.name != "Klik hier en start !" or role(start) != "push button":
            raise Failure("the welcome screen opens with the focus on " + describe(start))
        key("Return")
        chooser = wait_for("the chooser", lambda: program.window("Kies een spel"))
        for button, title, pairs in GAMES:
            wait_for("the focus in the chooser",
                     lambda: program.focus(chooser) is not None and role(program.focus(chooser)) == "push button")
            for _ in range(6):
                if program.focus(chooser).name == button:
                    break
                before = program.focus(chooser).name
                key("Tab")
                wait_for("Tab in the chooser", lambda: program.focus(chooser) is not None
                         and program.focus(chooser).name != before)
            if program.focus(chooser).name != button:
                raise Failure("Tab never reaches %r" % button)
            key("Return")
            window = wait_for(title, lambda: program.window(title))
            focus = wait_for("the focus in the game", lambda: program.focus(window))
            if focus.name != "Stop":
                raise Failure("the game opens with the focus on " + describe(focus))
            key("Tab")
            wait_for("the board", lambda: CARD.match(program.focus(window).name or ""))
            board = Board(program, window, pairs)
            board.check_no_leak([])
            if dump_file and button == "alles":
                board.dump_file = dump_file
            begin = time.monotonic()
            guesses = board.play()
            print("won %r in %d turns, %d keys, %.1f s" % (title, guesses, board.keys, time.monotonic() - begin),
                  flush=True)
            focus = wait_for("the focus after the win", lambda: program.focus(window))
            if focus.name != "Nieuw spel":
                raise Failure("after the win the focus is on " + describe(focus))
            key("Tab")
            wait_for("Uit", lambda: program.focus(window) is not None and program.focus(window).name == "Uit")
            key("Return")
            wait_for("the game window to close", lambda: program.window(title) is None)
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure, flush=True)
        return 1
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(main())

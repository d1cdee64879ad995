# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the end-to-end tests' screen reader does: finds the program on the
accessibility bus, listens to its events, reads its tree and presses its
buttons. Every check prints "ok: ..." or "FAIL: ..."; what cannot go on
(the program or a control not found) raises Failure.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


FAILED = []


def check(what, condition, seen=None):
    """Reports a check and goes on, so that one run shows every fault;
    run() says whether any failed."""
    if condition:
        print("ok:", what)
    else:
        FAILED.append(what)
        print("FAIL:", what + ("" if seen is None else f": saw {seen!r}"))


def run(checks):
    """Runs the checks; exits with status 1 when any failed."""
    try:
        checks()
        if FAILED:
            raise Failure(f"{len(FAILED)} checks failed")
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)


def pump(seconds):
    """Lets the client hear the events of that long."""
    pump_until(lambda: False, seconds)


def pump_until(done, seconds=10):
    """Lets the client hear events until done() holds, or for the seconds
    given at most; says whether it holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while not done() and time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)
    return done()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


class Events:
    """Every event of the kinds asked for, as (kind, detail1, role, name)."""

    def __init__(self, *kinds):
        self.heard = []
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self.hear, kind)
        pump(0.5)

    def hear(self, event):
        try:
            source = event.source
            self.heard.append((event.type, event.detail1, source.getRoleName(), source.name))
        except Exception as error:  # an object gone by the time it is read
            self.heard.append((event.type, event.detail1, "gone", str(error)))

    def take(self, until=None):
        """The events heard since the last take. With until, first waits (10 s
        at most) until until(events) holds, the state the step leads to; then
        always until no event has come for 0.3 s, so that none of this step's
        is left for the next."""
        if until is not None:
            pump_until(lambda: until(self.heard))
        count = -1
        while count != len(self.heard):
            count = len(self.heard)
            pump(0.3)
        heard, self.heard = self.heard, []
        return heard


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise Failure("the program is not on the accessibility bus")


def window(app, name_start):
    for _ in range(50):
        for frame in app:
            if frame is not None and frame.name.startswith(name_start):
                return frame
        pump(0.1)
    raise Failure(f"no window named '{name_start}...'")


def find(root, role, name=None):
    found = pyatspi.findDescendant(
        root, lambda o: o.getRoleName() == role and (name is None or o.name == name))
    if found is None:
        raise Failure(f"no {role} named {name!r}")
    return found


def press_key(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.getKeyBinding(i)
    raise Failure(f"{button.name} cannot be pressed")


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise Failure(f"{button.name} cannot be pressed")

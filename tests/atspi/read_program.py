#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program as a screen reader does, over the AT-SPI bus.

Starts the program, finds it on the accessibility bus and walks its tree:
the main menu's window and title, a hub's sentence with its exponent in
place (and not read again), a hub's figure with its description after
selecting a tab, and the exercise screen's verdict after a judged answer
(heard as a name change, as a screen reader would speak it). It moves
through the screens only with the actions that assistive technology offers
(press a button, select a tab, trigger a menu command, check an answer).

usage: read_program.py PROGRAM FIGURES_DIR
"""

import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

PROGRAM, FIGURES = sys.argv[1], sys.argv[2]
TIMEOUT = 20


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Lets the bus deliver what is waiting (events to our listeners)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def walk(node, depth=0):
    """Every accessible below node, depth first, with its depth."""
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def outline(node):
    lines = []
    for n, depth in walk(node):
        try:
            lines.append("%s%s %r%s" % ("  " * depth, n.getRoleName(), n.name,
                                         "" if showing(n) else " (not showing)"))
        except Exception as error:
            lines.append("%s<gone: %s>" % ("  " * depth, error))
    return "\n".join(lines)


def until(what, find, timeout=TIMEOUT):
    """Waits for find() to return something, or fails saying what was awaited."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise Failure("not found within %ss: %s" % (timeout, what))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(PROGRAM):
            return app
    return None


def shown_window(app, caption):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == caption and showing(window):
            return window
    return None


def find(root, role, name=None, pattern=None):
    for node, _ in walk(root):
        try:
            if node.getRole() != role or not showing(node):
                continue
            if name is not None and node.name.strip() != name:
                continue
            if pattern is not None and not re.fullmatch(pattern, node.name):
                continue
            return node
        except Exception:
            continue
    return None


def act(node, *names):
    """Runs the first of the named actions that the node offers."""
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        if wanted in offered:
            action.doAction(offered.index(wanted))
            pump(0.2)
            return
    raise Failure("%s %r offers %s, none of %s" % (node.getRoleName(), node.name, offered, names))


def svg_words(drawing):
    root = ElementTree.parse(os.path.join(FIGURES, drawing + ".svg")).getroot()
    space = "{http://www.w3.org/2000/svg}"
    return root.find(space + "title").text.strip(), root.find(space + "desc").text.strip()


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([PROGRAM], env=env)
    heard = []

    def on_name_changed(event):
        try:
            heard.append((event.source.getRoleName(), event.source.name))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")
    try:
        app = until("the program on the accessibility bus", application)

        # The main menu: a window named by its caption, its title in four labels.
        menu = until("the main menu's window", lambda: shown_window(app, "Testek felszíne és térfogata"))
        if menu.getRole() != pyatspi.ROLE_FRAME:
            raise Failure("the main menu is a %s, not a frame" % menu.getRoleName())
        title = [n.name for n, _ in walk(menu) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        if title[:4] != ["TESTEK", "FELSZÍNE", "ÉS", "TÉRFOGATA"]:
            raise Failure("main menu title reads %s\n%s" % (title, outline(menu)))

        # The surface hub: select the cube's tab, read the drawing shown.
        act(until("Felszín", lambda: find(menu, pyatspi.ROLE_PUSH_BUTTON, "Felszín")), "Press", "press")
        hub = until("the surface hub", lambda: shown_window(app, "Testek felszíne"))
        # Its general tab: the exponents are heard in their sentences, in
        # words, and not again on their own.
        until("the square centimetre", lambda: find(
            hub, pyatspi.ROLE_LABEL, "Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter."))
        alone = [n.name for n, _ in walk(hub) if n.getRole() == pyatspi.ROLE_LABEL and n.name.strip() == "2"]
        if alone:
            raise Failure("exponents read on their own: %s\n%s" % (alone, outline(hub)))
        act(until("the Kocka tab", lambda: find(hub, pyatspi.ROLE_PAGE_TAB, "Kocka")), "Press", "press")
        name, description = svg_words("dice-stacked")
        figure = until("the hub's figure of the cube",
                       lambda: find(hub, pyatspi.ROLE_IMAGE, name))
        if figure.description != description:
            raise Failure("the figure's description reads %r, not %r" % (figure.description, description))

        # Back to the main menu and on to the exercises.
        act(until("Vissza a főoldalra", lambda: find(hub, pyatspi.ROLE_PUSH_BUTTON, "Vissza a főoldalra")),
            "Press", "press")
        menu = until("the main menu again", lambda: shown_window(app, "Testek felszíne és térfogata"))
        act(until("Feladatok", lambda: find(menu, pyatspi.ROLE_PUSH_BUTTON, "Feladatok")), "Press", "press")
        exercises = until("the exercise screen", lambda: shown_window(app, "Feladatok"))
        bar = find(exercises, pyatspi.ROLE_MENU_BAR)
        command = None
        for node, _ in walk(bar):
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == "Kocka":
                command = node
                break
        if command is None:
            raise Failure("no command Kocka in the menu bar\n%s" % outline(bar))
        act(command, "Press", "press")
        until("the first question", lambda: find(exercises, pyatspi.ROLE_LABEL, "1. kérdés a 7-ből."))
        # The answers are named by the question they answer.
        group = find(exercises, pyatspi.ROLE_PANEL, pattern=r".+ Válaszok")
        if group is None:
            raise Failure("no group named by its question and Válaszok\n%s" % outline(exercises))
        act(until("an answer", lambda: find(group, pyatspi.ROLE_RADIO_BUTTON)), "Toggle", "Press", "press")
        until("the answer checked", lambda: find(group, pyatspi.ROLE_RADIO_BUTTON) and any(
            n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.getState().contains(pyatspi.STATE_CHECKED)
            for n, _ in walk(group)))
        del heard[:]
        act(find(exercises, pyatspi.ROLE_PUSH_BUTTON, "Kattints ide, ha bejelölted a választ!"), "Press", "press")
        verdict = until("the verdict", lambda: find(exercises, pyatspi.ROLE_LABEL,
                                                    pattern=r"(Helyes|Rossz) a válaszod\."))
        until("the verdict heard as a name change", lambda: ("label", verdict.name) in heard, timeout=5)
        print("read: title %s; figure %r: %s; verdict %r" % (" ".join(title[:4]), name, description, verdict.name))
        return 0
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())

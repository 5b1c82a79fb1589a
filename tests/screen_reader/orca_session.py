#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's whole session by keys, heard through Orca.

Starts Orca and the program (tests/screen_reader/run makes the desktop),
presses the keys a blind pupil would press and, after each, reads from
Orca's log what Orca spoke: the start, a tab of the surface hub, the cube
surface lesson from its first screen to "Feladatok", a topic chosen from the
menu bar, all seven questions answered and the score. At each point the
Hungarian texts Orca speaks are asserted; revealed text, verdicts and the
score exactly once, and nothing anywhere read as a symbol.

usage: orca_session.py PROGRAM
"""

import re
import sys

import orca

PROGRAM = sys.argv[1]

# What must never be heard as a symbol.
SYMBOLS = re.compile(r"[*·=/<>²³₀-₉ₐ-ₜ]|--|\b(?:mm|cm|dm|km)[23]\b")


def check(step, heard, expected, once=(), never=()):
    """Every pattern of `expected` matches one of the utterances of the
    step, in that order; those of `once` match exactly one, those of `never`
    none. Nothing is said twice, and nothing is read as a symbol."""
    at = 0
    for pattern in expected:
        while at < len(heard) and not re.fullmatch(pattern, heard[at]):
            at += 1
        if at == len(heard):
            raise orca.Failure("%s: Orca did not say %r (in this order) in\n  %s"
                               % (step, pattern, "\n  ".join(heard)))
        at += 1
    for pattern in once:
        count = sum(1 for line in heard if re.fullmatch(pattern, line))
        if count != 1:
            raise orca.Failure("%s: Orca said %r %d times in\n  %s"
                               % (step, pattern, count, "\n  ".join(heard)))
    for pattern in never:
        for line in heard:
            if re.search(pattern, line):
                raise orca.Failure("%s: Orca said %r in\n  %s" % (step, line, "\n  ".join(heard)))
    sentences = [line for line in heard if len(line) > 20]
    for line in sentences:
        if sentences.count(line) > 1:
            raise orca.Failure("%s: Orca said %r twice in\n  %s" % (step, line, "\n  ".join(heard)))
    for line in heard:
        if SYMBOLS.search(line):
            raise orca.Failure("%s: Orca read a symbol in %r" % (step, line))


EXIT = r"Kilépés"
# What the exercise screen behind an open menu would say of itself.
BEHIND = [r"gomb", r"keret", r"Kattints", r"Válassz", r"panel", r"az 5-ből"]
SURFACE_TEXT = r"(értesítés )?A testek felszíne: .* Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter\..*"
VOLUME_TEXT = r"(értesítés )?(Térfogat mérése: )?A tárgyak a valóságban térben helyezkednek el\. .*"


def main():
    desktop = orca.Desktop(PROGRAM)
    spoken = []

    def press(step, keys, expected, once=(), never=()):
        desktop.key(*keys.split())
        heard = desktop.settle()
        spoken.append((step, heard))
        check(step, heard, expected, once, never)
        return heard

    try:
        heard = desktop.settle(quiet=3)
        spoken.append(("start", heard))
        check("start", heard, [r"Testek felszíne és térfogata keret\.", r"Felszín gomb\.",
                               r"TESTEK FELSZÍNE ÉS TÉRFOGATA\."])

        # The surface hub: the focus on its tabs, the text once.
        press("the surface hub", "space",
              [r"Testek felszíne keret\.", r"Általános ismeretek.*", SURFACE_TEXT],
              once=[SURFACE_TEXT], never=[r"\s{2}"])
        press("the cube's tab", "Right", [r"Kocka\. Ábra: Két egymásra tett dobókocka\. lapfül\."])
        press("on to Tovább", "Tab", [r"Tovább gomb\."])

        # The cube surface lesson, each screen with its place and its text.
        press("the lesson's first screen", "space",
              [r"Kocka felszíne, 1\. lépés a 3-ból keret\.", r"Tovább gomb\.",
               r"A kockának 6 lapja 8 csúcsa 12 éle van\. Ábra: .+\."])
        # Shift+Tab on the first control goes nowhere, least of all to the exit.
        press("back from the first control", "shift+Tab", [], never=[EXIT])
        press("the lesson's second screen", "space",
              [r"Kocka felszíne, 2\. lépés a 3-ból keret\.", r"Alap- ?és fedőlapok kihajtása gomb\.",
               r"Vágjuk el a kockát a kékkel jelölt élek mentén! Hajtsuk le az alaplapját, és hajtsuk fel a "
               r"fedőlapját! Ábra: .+\."])
        revealed = (r"Vágjuk el ismét a kockát a kékkel jelölt él mentén! Terítsük ki a síkba a testet! "
                    r"Ábra: .+\.")
        press("the first step", "space", [r"A test kiterítése gomb\.", revealed], once=[revealed])
        press("the second step", "space", [r"Tovább gomb\.", r"Ábra: .+\."], once=[r"Ábra: .+\."])
        press("the screen again", "F2",
              [r"értesítés Kocka felszíne, 2\. lépés a 3-ból\. Vágjuk el a kockát .*"])
        # Back and forward again: the screen as the reset left it, nothing
        # of what F2 said.
        press("back to the first screen", "Tab Tab space",
              [r"Kocka felszíne, 1\. lépés a 3-ból keret\."], never=[r"értesítés", r"Terítsük ki"])
        press("the second screen again", "space",
              [r"Kocka felszíne, 2\. lépés a 3-ból keret\.", r"Alap- ?és fedőlapok kihajtása gomb\."],
              never=[r"értesítés", r"Terítsük ki"])
        press("the steps again", "space space", [r"Tovább gomb\."])
        press("the lesson's last screen", "space",
              [r"Kocka felszíne, 3\. lépés a 3-ból keret\.", r"Feladatok gomb\.",
               r".*A egyenlő 6 szorozva a négyzet.*"])
        press("F2 on the last screen", "F2", [r"értesítés Kocka felszíne, 3\. lépés a 3-ból\. .*"])

        # The exercises: how to begin, then a topic from the menu bar.
        choose = r"Válassz témát: F10 a menüsor\."
        press("the exercise screen", "space",
              [r"Feladatok keret\.", r"Kattints ide, ha bejelölted a választ! gomb\.", choose],
              once=[choose], never=[r"az 5-ből"])
        press("F2 before a topic", "F2", [r"értesítés Feladatok\. " + choose])
        press("checking before a topic", "space", [r"(értesítés )?Még nincs feladatsor\. " + choose])
        # Each menu heard as a menu, once, with the command highlighted in
        # it, each command once; nothing of the window behind while a menu
        # is open, whichever way the arrows go.
        menu = r".*\bmenü\b.*"
        press("the menu bar", "F10", [r"értesítés Felszín menü\.", r"Kocka\."], once=[menu, r".*Kocka.*"],
              never=BEHIND)
        press("the next menu", "Right", [r"értesítés Térfogat menü\.", r"Kocka\."], once=[menu], never=BEHIND)
        press("a command of the next menu", "Down", [r"Téglatest\."], once=[r".*Téglatest.*"], never=BEHIND)
        press("the last menu", "Right", [r"értesítés Mértékegységek menü\.", r"Hosszúság\."], once=[menu],
              never=BEHIND)
        press("back a menu", "Left", [r"értesítés Térfogat menü\.", r"Kocka\."], once=[menu], never=BEHIND)
        press("the first menu again", "Left", [r"értesítés Felszín menü\.", r"Kocka\."], once=[menu],
              never=BEHIND)
        press("round to the last menu", "Left", [r"értesítés Mértékegységek menü\."], once=[menu], never=BEHIND)
        press("round to the first menu", "Right", [r"értesítés Felszín menü\."], once=[menu], never=BEHIND)
        press("the first command again", "Down Up", [r"Téglatest\.", r"Kocka\."], once=[r".*Kocka.*"],
              never=BEHIND)
        question = r"%d\. kérdés a 7-ből\. .+ Válaszok panel\."
        press("a topic", "Return",
              [question % 1, r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb", r"Felszín, Kocka\."],
              once=[r"Felszín, Kocka\."])
        verdict = r"(Tovább\. )?(Helyes|Rossz) a válaszod\."
        right = 0
        for number in range(1, 8):
            if number % 2:
                # Enter chooses the answer that has the focus, the first too.
                press("answer 1 to question %d" % number, "Return", [r"(értesítés )?.+, 1\. az 5-ből, kiválasztva\."],
                      never=[r"válaszod"])
                heard = press("question %d checked" % number, "Return", [r"Tovább gomb\.", verdict], once=[verdict])
            else:
                press("answer 2 to question %d" % number, "Down", [r".+, 2\. az 5-ből\.", r"kiválasztott választógomb"])
                # Checked from the button: its new name is heard.
                press("to the check button %d" % number, "Tab", [r"Kattints ide, ha bejelölted a választ! gomb\."])
                heard = press("question %d checked" % number, "space", [r"(értesítés )?Tovább\. (Helyes|Rossz) a válaszod\."])
            right += sum(1 for line in heard if "Helyes a válaszod." in line)
            if number < 7:
                press("question %d" % (number + 1), "Return",
                      [question % (number + 1), r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb"])
        score = r"Vége a feladatsornak\. A 7 kérdésből %d helyes válaszod volt\." % right
        press("the score", "Return", [r"Vissza a főoldalra gomb\.", score], once=[score])
        press("F10 on the last topic", "F10", [r"értesítés Felszín menü\.", r"Kocka\."], once=[menu], never=BEHIND)
        press("the topic again", "Escape Escape", [])

        # The volume hub: its text once, wherever the focus lands.
        press("back to the main menu", "space", [r"Testek felszíne és térfogata keret\.", r"Felszín gomb\."])
        press("the volume hub", "Tab space",
              [r"Testek térfogata keret\.", r"Általános ismeretek.*", VOLUME_TEXT], once=[VOLUME_TEXT])
        heard = press("back to the main menu again", "Tab space",
                      [r"Testek felszíne és térfogata keret\.", r"(Felszín|Térfogat) gomb\."])
        # Back on the surface hub, the selected tab is named, without the
        # spaces that widen it.
        press("the surface hub again", "shift+Tab space" if "Térfogat gomb." in heard else "space",
              [r"Testek felszíne keret\.", r"Kocka.*"], never=[r"\s{2}"])
        for step, heard in spoken:
            print("%s: %s" % (step, heard))
        print("heard: %d steps, %d of 7 right" % (len(spoken), right))
        return 0
    except orca.Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        for step, heard in spoken:
            print("%s: %s" % (step, heard), file=sys.stderr)
        return 1
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())

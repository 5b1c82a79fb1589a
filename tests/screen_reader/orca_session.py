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


def check(step, heard, expected, once=()):
    """Every pattern of `expected` matches one of the utterances of the
    step, in that order; those of `once` match exactly one."""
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
    for line in heard:
        if SYMBOLS.search(line):
            raise orca.Failure("%s: Orca read a symbol in %r" % (step, line))


def main():
    desktop = orca.Desktop(PROGRAM)
    spoken = []

    def press(step, keys, expected, once=()):
        desktop.key(*keys.split())
        heard = desktop.settle()
        spoken.append((step, heard))
        check(step, heard, expected, once)
        return heard

    try:
        heard = desktop.settle(quiet=3)
        spoken.append(("start", heard))
        check("start", heard, [r"Testek felszíne és térfogata keret\.", r"Felszín gomb\.",
                               r"TESTEK FELSZÍNE ÉS TÉRFOGATA\."])

        # The surface hub: its text in words, then the cube's tab and drawing.
        press("the surface hub", "space",
              [r"Testek felszíne keret\.", r"Vissza a főoldalra gomb\.",
               r"A testek felszíne: .* Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter\..*"])
        press("to the tabs", "Tab Tab", [r".*laplista\."])
        press("the cube's tab", "Right", [r"Kocka\. Ábra: Két egymásra tett dobókocka\. lapfül\."])
        press("on to Tovább", "Tab Tab", [r"Tovább gomb\."])

        # The cube surface lesson, each screen with its place and its text.
        press("the lesson's first screen", "space",
              [r"Kocka felszíne, 1\. lépés a 3-ból keret\.", r"Tovább gomb\.",
               r"A kockának 6 lapja 8 csúcsa 12 éle van\. Ábra: .+\."])
        press("the lesson's second screen", "space",
              [r"Kocka felszíne, 2\. lépés a 3-ból keret\.", r"Alap- és fedőlapok kihajtása gomb\.",
               r"Vágjuk el a kockát a kékkel jelölt élek mentén! Hajtsuk le az alaplapját, és hajtsuk fel a "
               r"fedőlapját! Ábra: .+\."])
        revealed = (r"Vágjuk el ismét a kockát a kékkel jelölt él mentén! Terítsük ki a síkba a testet! "
                    r"Ábra: .+\.")
        press("the first step", "space", [r"A test kiterítése gomb\.", revealed], once=[revealed])
        press("the second step", "space", [r"Tovább gomb\.", r"Ábra: .+\."], once=[r"Ábra: .+\."])
        press("the screen again", "F2",
              [r"értesítés Kocka felszíne, 2\. lépés a 3-ból\. Vágjuk el a kockát .*"])
        press("the lesson's last screen", "space",
              [r"Kocka felszíne, 3\. lépés a 3-ból keret\.", r"Feladatok gomb\.",
               r".*A egyenlő 6 szorozva a négyzet.*"])

        # The exercises: a topic from the menu bar, confirmed with its menu.
        press("the exercise screen", "space", [r"Feladatok keret\.", r"Vissza a főoldalra gomb\."])
        press("the menu bar", "F10", [r"értesítés Felszín, Kocka\."])
        press("a topic", "Return",
              [r".+ Válaszok panel\.", r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb", r"Felszín, Kocka\."],
              once=[r"Felszín, Kocka\."])
        verdict = r"(Helyes|Rossz) a válaszod\."
        right = 0
        for question in range(1, 8):
            press("an answer to question %d" % question, "Down", [r".+, 2\. az 5-ből\.", r"kiválasztott választógomb"])
            heard = press("question %d checked" % question, "Return", [r"Tovább gomb\.", verdict], once=[verdict])
            right += sum(1 for line in heard if line == "Helyes a válaszod.")
            if question < 7:
                press("question %d" % (question + 1), "Return",
                      [r".+ Válaszok panel\.", r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb"])
        score = r"A 7 kérdésből %d helyes válaszod volt\." % right
        press("the score", "Return", [r"Vissza a főoldalra gomb\.", score], once=[score])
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

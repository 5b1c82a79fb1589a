#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil's whole session by keys, heard through Orca.

Starts Orca and the program (tests/screen_reader/run makes the desktop),
presses the keys a blind pupil would press and, after each, reads from
Orca's log what Orca spoke: the start, the surface hub and a tab of it, the
cube surface lesson from its first screen to "Feladatok", the menu bar
walked with the arrows, two topics of seven questions each with their
scores, the volume hub, the whole cylinder volume lesson with its steps, a
way back and forward again, and F2 on every screen. At each point the
Hungarian texts Orca speaks are asserted; revealed text, verdicts and the
score exactly once, nothing of the window behind an open menu, nothing
hidden or said before, and nothing anywhere read as a symbol.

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
# A hub's general text: every line, the red symbol within its line, the
# litre after the cubic decimetre.
SURFACE_TEXT = (r"(értesítés Testek felszíne\. )?A testek felszíne: .* A felszín jele: A \( Area egyenlő terület \) .*"
                r"Az 1 centiméter oldalhosszúságú négyzet területe 1 négyzetcentiméter\..*")
VOLUME_TEXT = (r"(értesítés Testek térfogata\. )?Térfogat mérése: A tárgyak a valóságban térben helyezkednek el\. .*"
               r"A térfogat jele: V \( Volumen egyenlő térfogat \) .*"
               r"1 köbdeciméter\. 1 köbdeciméter egyenlő 1 liter Az 1 méter .*")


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

        press("F2 on the main menu", "F2",
              [r"értesítés Testek felszíne és térfogata\. TESTEK FELSZÍNE ÉS TÉRFOGATA\."])

        # The surface hub: the focus on its tabs, the text once.
        press("the surface hub", "space",
              [r"Testek felszíne keret\.", r"Általános ismeretek.*", SURFACE_TEXT],
              once=[SURFACE_TEXT], never=[r"\s{2}", r"értesítés"])
        press("F2 on the surface hub", "F2", [r".*A testek felszíne: .*"], once=[r".*A testek felszíne: .*"])
        press("the cube's tab", "Right", [r"Kocka\. Ábra: Két egymásra tett dobókocka\. lapfül\."])
        press("on to Tovább", "Tab", [r"Tovább gomb\."])

        # The cube surface lesson, each screen with its place and its text.
        press("the lesson's first screen", "space",
              [r"Kocka felszíne, 1\. lépés a 3-ból keret\.", r"Tovább gomb\.",
               r"A kockának 6 lapja 8 csúcsa 12 éle van\. Ábra: .+\."])
        press("F2 on the lesson's first screen", "F2",
              [r"értesítés Kocka felszíne, 1\. lépés a 3-ból\. A kockának 6 lapja 8 csúcsa 12 éle van\. Ábra: .+\."])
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
        verdict = r"(Tovább\. )?(Helyes|Rossz) a válaszod\."
        press("a topic", "Return",
              [question % 1, r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb", r"Felszín, Kocka\."],
              once=[r"Felszín, Kocka\."])
        right = wrong = 0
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
            wrong += sum(1 for line in heard if "Rossz a válaszod." in line)
            if number < 7:
                press("question %d" % (number + 1), "Return",
                      [question % (number + 1), r".+, 1\. az 5-ből\.", r"nincs kiválasztva választógomb"])
        score = r"Vége a feladatsornak\. A 7 kérdésből %d helyes válaszod volt\." % right
        press("the score", "Return", [r"Vissza a főoldalra gomb\.", score], once=[score])
        press("F2 after the score", "F2", [r"értesítés Feladatok\. .*Vége a feladatsornak\..*"])

        # The second topic, from the menu the first was chosen in, each
        # answer chosen with Enter and checked with Enter.
        press("F10 on the last topic", "F10", [r"értesítés Felszín menü\.", r"Kocka\."], once=[menu], never=BEHIND)
        press("on to the volume menu", "Right", [r"értesítés Térfogat menü\.", r"Kocka\."], once=[menu],
              never=BEHIND)
        press("down to the cylinder", "Down Down Down", [r"Téglatest\.", r"Hasáb\.", r"Henger\."], never=BEHIND)
        press("the second topic", "Return", [question % 1, r".+, 1\. az 5-ből\.", r"Térfogat, Henger\."],
              once=[r"Térfogat, Henger\."])
        right2 = 0
        for number in range(1, 8):
            press("topic 2, answer 1 to question %d" % number, "Return",
                  [r"(értesítés )?.+, 1\. az 5-ből, kiválasztva\."], never=[r"válaszod"])
            heard = press("topic 2, question %d checked" % number, "Return", [r"Tovább gomb\.", verdict],
                          once=[verdict])
            right2 += sum(1 for line in heard if "Helyes a válaszod." in line)
            wrong += sum(1 for line in heard if "Rossz a válaszod." in line)
            if number < 7:
                press("topic 2, question %d" % (number + 1), "Return",
                      [question % (number + 1), r".+, 1\. az 5-ből\."])
        score = r"Vége a feladatsornak\. A 7 kérdésből %d helyes válaszod volt\." % right2
        press("the second score", "Return", [r"Vissza a főoldalra gomb\.", score], once=[score])
        if wrong == 0:
            raise orca.Failure("no answer of 14 was wrong: the session heard no wrong verdict")

        # The volume hub: its text once, wherever the focus lands.
        press("back to the main menu", "space", [r"Testek felszíne és térfogata keret\.", r"Felszín gomb\."])
        press("the volume hub", "Tab space",
              [r"Testek térfogata keret\.", r"Általános ismeretek.*", VOLUME_TEXT], once=[VOLUME_TEXT],
              never=[r"értesítés"])
        press("F2 on the volume hub", "F2", [r".*Térfogat mérése: .*"], once=[r".*Térfogat mérése: .*"])
        press("the cylinder's tab", "Right Right Right Right", [r"Henger\. Ábra: .+ lapfül\."])
        press("on to its lesson", "Tab", [r"Tovább gomb\."])

        # The cylinder volume lesson, every step, F2 on every screen.
        title = r"Henger térfogata, %d\. lépés a 4-ből"
        first = r"A hengernek nincsenek oldallapjai, .* Ábra: Ferde henger részei\."
        press("the cylinder's first screen", "space", [title % 1 + r" keret\.", r"Egyenes henger gomb\.", first],
              once=[first])
        press("F2 on the cylinder's first screen", "F2", [r"értesítés " + title % 1 + r"\. " + first])
        straight = r"Ha a henger alkotója merőleges az alapok síkjára\. .* Ábra: Egyenes körhenger forgástengellyel\."
        press("the straight cylinder", "space", [r"Tovább gomb\.", straight], once=[straight])
        press("the cylinder's second screen", "space",
              [title % 2 + r" keret\.", r"A test kialakítása gomb\.", r"Tekintsünk egy egyenes körhengert!.*"])
        press("F2 on the cylinder's second screen", "F2",
              [r"értesítés " + title % 2 + r"\. Tekintsünk egy egyenes körhengert!.*"])
        press("the body formed", "space", [r"Tovább gomb\.", r"Az egyik szeletet még ketté kell vágni .*"])
        # Two buttons of one caption, told apart by their steps.
        press("the cylinder's third screen", "space",
              [title % 3 + r" keret\.", r"A test kialakítása, 1\. lépés gomb\.", r"Daraboljuk fel .* 12 egyenlő részre!.*"])
        press("F2 on the cylinder's third screen", "F2", [r"értesítés " + title % 3 + r"\. Daraboljuk fel .*"])
        eighteen = r"Ha 18 egyenlő részre daraboljuk fel a hengert, .*"
        press("the first forming", "space", [r"A test kialakítása, 2\. lépés gomb\.", eighteen], once=[eighteen])
        press("the second forming", "space", [r"Tovább gomb\.", r"Ábra: Tizennyolc szelet .*"])
        last = r"A keletkező testek alaplapja a következőképpen alakul: Ábra: .*"
        press("the cylinder's last screen", "space",
              [title % 4 + r" keret\.", r"A keletkező testek alaplapja gomb\.", last])
        press("F2 on the cylinder's last screen", "F2", [r"értesítés " + title % 4 + r"\. " + last])
        press("the bases", "space", [r"A henger térfogata gomb\.", r"Minél több részre vágjuk a hengert, .*"])
        formula = r"V egyenlő r négyzet szorozva pi szorozva m\.?"
        press("the volume", "space", [r"Mi a pi\? gomb\.", formula], once=[formula])
        pi = r"A pi értéke közelítőleg 3,14159\. .*"
        press("what pi is", "space", [r"Feladatok gomb\.", pi], once=[pi])
        press("F2 after every step", "F2",
              [r"értesítés " + title % 4 + r"\. .*Minél több részre .*V egyenlő r négyzet.*A pi értéke.*"])
        # Away and back: each screen as the reset left it, nothing of the
        # formula, the note on pi or what F2 said.
        hidden = [r"értesítés", r"Ha 18 egyenlő", r"Minél több", r"V egyenlő", r"pi értéke", r"periféria"]
        press("back to the third screen", "shift+Tab space",
              [r"Vissza gomb\.", title % 3 + r" keret\.", r"A test kialakítása, 1\. lépés gomb\."], never=hidden)
        press("the third screen's steps again", "space space", [r"Tovább gomb\."])
        press("the last screen again", "space",
              [title % 4 + r" keret\.", r"A keletkező testek alaplapja gomb\.", last], never=hidden)
        press("the last screen's steps again", "space space space", [r"Feladatok gomb\."])

        # The exercises again: F10 opens on the topic last chosen.
        arrival = press("the exercises again", "space", [r"Feladatok keret\."])
        press("F10 on the second topic", "F10", [r"értesítés Térfogat menü\.", r"Henger\."], once=[menu],
              never=BEHIND)
        press("the menus closed", "Escape Escape", [], never=[r"menü\b"])
        # The focus where the pupil left it, on "Vissza a főoldalra" or before it.
        leave = "space" if any("Vissza a főoldalra gomb." in line for line in arrival) else "Tab space"
        heard = press("back to the main menu again", leave,
                      [r"Testek felszíne és térfogata keret\.", r"(Felszín|Térfogat) gomb\."], never=[EXIT])
        # Back on the surface hub, the selected tab is named, without the
        # spaces that widen it.
        press("the surface hub again", "shift+Tab space" if "Térfogat gomb." in heard else "space",
              [r"Testek felszíne keret\.", r"Kocka.*"], never=[r"\s{2}"])
        for step, heard in spoken:
            print("%s: %s" % (step, heard))
        print("heard: %d steps, %d and %d of 7 right" % (len(spoken), right, right2))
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

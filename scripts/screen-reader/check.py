#!/usr/bin/python3
"""Checks what Orca said during one walk of walk.sh against what Zolvek must have told it.

Usage: check.py LANG OUT_DIR CATALOGUE_DIR
Reads OUT_DIR/orca.log (the lines with "SPEECH OUTPUT"), OUT_DIR/steps.txt (each step of the
walk and when it began) and OUT_DIR/board.txt (`zolvek --print` of the same board: the rows as
they must be read). Prints what was said at each step, then every check that failed; the exit
status is 1 when one did.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ISOLATES = dict.fromkeys(map(ord, "\u2066\u2067\u2068\u2069"))


def catalogue(directory, lang):
    root = ElementTree.parse(Path(directory) / f"zolvek_{lang}.ts").getroot()
    return {m.get("id"): m.findtext("translation") for m in root.iter("message")}


def speech(log):
    said = []
    for line in Path(log).read_text(errors="replace").splitlines():
        found = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{'established", line)
        if found:
            said.append((found.group(1), found.group(2).strip()))
    return said


def steps(path):
    return [tuple(line.split()) for line in Path(path).read_text().splitlines() if line.strip()]


def board_rows(path):
    rows = []
    for line in Path(path).read_text().splitlines()[1:]:
        fields = re.split(r"\s{2,}", line.translate(ISOLATES).strip())
        if len(fields) >= 3:
            symbol, title = fields[0].split(None, 1) if len(fields[0].split(None, 1)) == 2 \
                else (fields[0], fields[1])
            rest = fields[1:] if len(fields[0].split(None, 1)) == 2 else fields[2:]
            rows.append({"symbol": symbol, "title": title, "prices": rest})
    return rows


def spoken_row(row, texts):
    prices = row["prices"]
    text = f"{row['title']}, {prices[0]}"
    if len(prices) >= 3:
        text += f"; {texts['high']} {prices[1]}; {texts['low']} {prices[2]}"
    return text


def main():
    lang, out, catalogue_dir = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
    texts = catalogue(catalogue_dir, lang)
    said = speech(out / "orca.log")
    walk = steps(out / "steps.txt")
    rows = board_rows(out / "board.txt")
    failures = []

    def at(name):
        times = [t for n, t in walk]
        names = [n for n, t in walk]
        i = names.index(name)
        end = times[i + 1] if i + 1 < len(times) else "99"
        return [text for t, text in said if times[i] <= t < end]

    def expect(name, what, ok):
        if not ok:
            failures.append(f"{name}: {what}; heard {at(name)!r}")

    def heard(name, text):
        return any(text in utterance for utterance in at(name))

    for _, name in [(None, n) for n, _ in walk]:
        print(f"[{name}]")
        for utterance in at(name):
            print(f"    {utterance}")

    if len(rows) < 16:
        failures.append(f"board.txt holds {len(rows)} rows, not the walk's 16")
        rows += [{"symbol": "?", "title": "?", "prices": ["?"]}] * (16 - len(rows))
    row = [spoken_row(r, texts) for r in rows]
    list_size = f"List with {len(rows)} items"

    everything = [text for _, text in said]
    if any("layered pane" in text for text in everything):
        failures.append("a layered pane was read out")
    if any(text.strip(". ") == "dialog" for text in everything):
        failures.append("an unnamed dialog was read out")

    expect("list", f"the list's name and true size ({list_size})",
           heard("list", texts["boardListName"]) and heard("list", list_size))
    expect("list", "the first row", heard("list", row[0]))
    expect("down2", "the second row", heard("down2", row[1]))
    expect("down3", "the third row", heard("down3", row[2]))
    expect("up1", "the second row again", heard("up1", row[1]))
    expect("detail", "the opened row's name and prices", heard("detail", row[1]))
    expect("alertme", "the detail page's \"Alert me\" button",
           heard("alertme", f"{texts['alertMe']} push button"))
    expect("share", "the copy button with the entry's prices",
           heard("share", rows[1]["title"]) and heard("share", texts["high"]))
    expect("copy", "the copy notice", heard("copy", f"notification {texts['copiedToClipboard']}"))
    expect("back", "the focus back on the opening row", heard("back", row[1]))
    expect("refresh", "F5 answered with Updating, then the age line",
           heard("refresh", f"notification {texts['updating']}")
           and heard("refresh", "notification " + texts["updatedAt"].split("%1")[0].strip()))
    expect("refresh", "the focus kept across the refresh (nothing re-read)",
           not heard("refresh", rows[1]["title"]) and not heard("refresh", "List with"))
    expect("menu", "the language field with its value",
           heard("menu", f"{texts['language']} combo box") and heard("menu", lang.upper()))
    expect("menutab", "the display currency field with its value",
           heard("menutab", f"{texts['showCurrenciesBy']} combo box")
           and heard("menutab", texts["currencyDollar"]))
    expect("menuback", "the focus back on the row", heard("menuback", row[1]))
    expect("sheet", "the sheet named as a dialog",
           heard("sheet", f"{texts['manageCurrencies']} dialog"))
    expect("sheetback", "the focus back on the row", heard("sheetback", row[1]))
    expect("end", "the last row", heard("end", row[-1]))
    expect("chart", "the chart page's currency and summary on opening",
           heard("chart", f"{rows[-1]['title']}. {rows[-1]['symbol']}"))
    expect("chartf5", "F5 answered with Updating, then the age line",
           heard("chartf5", f"notification {texts['updating']}")
           and heard("chartf5", "notification " + texts["updatedAt"].split("%1")[0].strip()))
    expect("chartback", "the focus back on the opening row", heard("chartback", row[-1]))
    errors = [u for u in at("failing") if u.startswith("notification ")
              and texts["updating"] not in u and texts["updatedAt"].split("%1")[0].strip() not in u]
    expect("failing", "the failure said once", len(errors) == 1)
    expect("failing", "the focus kept (nothing re-read)",
           not heard("failing", rows[-1]["title"]) and not heard("failing", "List with"))

    for failure in failures:
        print("FAIL", failure)
    print(f"{lang}: {'ok' if not failures else f'{len(failures)} checks failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

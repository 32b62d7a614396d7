#!/usr/bin/env python3
"""Lets the play driver's autoplay live through a month of visits, and prints how far it got each morning.

Three visits of ten minutes a day, at 09:00, 13:00 and 19:00, with the game paused in between, as docs/economy.md
describes. Build the driver first (scripts/play.sh does, or cmake --build build/release --target fendrake-drive):

    tools/economy/play_month.py                       # a keen player, thirty days
    tools/economy/play_month.py --player thrifty --days 10
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
VISITS = [(9 * 3600, 600), (13 * 3600, 600), (19 * 3600, 600)]  # Start of each visit in the day, and its length.
DAY = 24 * 3600


def script(player, days, seed):
    lines = [f"options --tutorial --seed {seed} --clock 2026-01-05T09:00", f"player {player}"]
    for _ in range(days):
        lines.append("state")
        for number, (start, length) in enumerate(VISITS):
            following = VISITS[number + 1][0] if number + 1 < len(VISITS) else DAY + VISITS[0][0]
            lines += [f"autoplay {length}", f"away {following - start - length}"]
    lines.append("state")
    return "\n".join(lines) + "\n"


def money(text):
    value = float(text)
    if value >= 1e15:
        return f"{value:.3g}"
    for unit, size in (("T", 1e12), ("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if value >= size:
            return f"{value / size:.3g}{unit}"
    return f"{value:.0f}"


def mornings(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith("{")]


def row(day, state):
    """A fresh game has saved no more than some of its models."""
    technologies = state.get("TechnologyModel", {}).get("curLevels", {})
    purse = state.get("StateModel", {})
    return (f"| {day} | {state['GameModel']['MaxElementLevel']} | {state.get('StoreModel', {}).get('StoreLevel', 1)} "
            f"| {technologies.get('1', 0)} / {technologies.get('2', 0)} "
            f"| {state.get('LevelModel', {}).get('GameLevel', 1)} "
            f"| {money(purse.get('CurrentMoney', 0))} | {purse.get('Diamond', 0)} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--player", default="keen", choices=["plain", "thrifty", "keen"])
    parser.add_argument("--days", type=int, default=30)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--driver", type=Path, default=ROOT / "build" / "release" / "fendrake-drive")
    parser.add_argument("--script", action="store_true", help="print the play script instead of running it")
    parser.add_argument("driver_options", nargs="*", help="for the driver, after --")
    options = parser.parse_args()

    text = script(options.player, options.days, options.seed)
    if options.script:
        sys.stdout.write(text)
        return
    run = subprocess.run([options.driver, *options.driver_options, "-"], input=text, capture_output=True, text=True, check=False)
    print("| Day | Best snack | Shop level | Earnings / discount | Battle level | Gold | Diamonds |")
    print("|---|---|---|---|---|---|---|")
    for day, state in enumerate(mornings(run.stdout), 1):
        print(row(day, state), flush=True)
    if run.returncode:
        sys.exit(f"The driver stopped:\n{run.stdout[-2000:]}{run.stderr[-2000:]}")


if __name__ == "__main__":
    main()

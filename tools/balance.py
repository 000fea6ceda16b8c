#!/usr/bin/python3
"""Measures the levels with the driver's bot. docs/campaign.md says what the figures are for."""
import argparse
import json
import math
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import replace
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "content"))

from levels.campaign import LEVELS as STORY
from levels.expedition import LEVELS as EXPEDITIONS

LEVELS = STORY | EXPEDITIONS
KINDS = ("alchemist_lab", "flying_fortress", "steel_works", "steam_works", "super_cannons", "artillery", "power_tower",
         "black_arts_tower")
COMFORTABLE_LIVES = 12
MIXED_LIVES = 8


def expedition_profile(index):
    """An expedition is meant for someone who is well past its map in the campaign."""
    return 20 + 3 * (index - min(EXPEDITIONS))


SEEDS = (1, 2, 3, 4, 5)


def play(programs, index, *flags, profile=None, health=None, seed=1):
    """The bot's report, from a game that talks to its local server as a player's does. Another `health` is tried
    through the save folder, whose data files the game prefers."""
    with tempfile.TemporaryDirectory() as folder:
        if health:
            path = Path(folder, LEVELS[index].path)
            path.parent.mkdir(parents=True)
            path.write_text(replace(LEVELS[index], health=health).xml())
            subprocess.run([programs / "fenbrook-pack", "encipher", path], check=True)
        profile = profile or (index if index in STORY else expedition_profile(index))
        run = subprocess.run([programs / "fenbrook-drive", "--seed", str(seed), "--save-dir", folder, "--profile",
                              str(profile), "autoplay", str(index), *flags], capture_output=True, text=True)
    if not run.stdout:
        raise RuntimeError(f"level {index} ended with status {run.returncode}: {run.stderr}")
    return json.loads(run.stdout)


def limit(programs, index):
    low, high = 0.4, 10
    for _ in range(6):
        health = math.sqrt(low * high)
        if all(report["outcome"] == "win" and report["lives"] >= COMFORTABLE_LIVES
               for report in (play(programs, index, health=health, seed=seed) for seed in SEEDS)):
            low = health
        else:
            high = health
    return f"{index}: {low:.2f} (now {LEVELS[index].health})"


def worst(reports):
    """The fewest lives won with, or the first of the battles that were not won."""
    failed = [report for report in reports if report["outcome"] != "win"]
    if failed:
        return f"{failed[0]['outcome']} ({failed[0]['wave']})"
    return min(report["lives"] for report in reports)


def idle(reports):
    """The latest wave in which doing nothing loses, or the first battle in which it does not."""
    unlost = [report for report in reports if report["outcome"] != "lose"]
    if unlost:
        return f"{unlost[0]['outcome']} ({unlost[0]['wave']})"
    return f"lose ({max(report['wave'] for report in reports)})"


def row(programs, index):
    level = LEVELS[index]
    bots = [play(programs, index, seed=seed) for seed in SEEDS]
    idles = [play(programs, index, "--idle", seed=seed, profile=None if index in STORY else "veteran") for seed in SEEDS]
    minutes = max(report["battle_seconds"] for report in bots) / 60
    cells = (index, level.name, len(level.waves), level.health, f"{minutes:.1f}", worst(bots), idle(idles))
    return f"| {' | '.join(map(str, cells))} |"


def survey(programs, index):
    """Each seed's outcome, for the bot and for a player who does nothing."""
    def result(report):
        return f"{report['outcome']} {report['lives']} ({report['wave']}, {report['battle_seconds'] / 60:.1f})"

    # An idle player in an expedition has a veteran's heroes.
    idler = None if index in STORY else "veteran"
    cells = [f"seed {seed}: bot {result(play(programs, index, seed=seed))}, "
             f"idle {result(play(programs, index, '--idle', seed=seed, profile=idler))}" for seed in SEEDS]
    return f"{index}: " + "; ".join(cells)


def curve(programs, index):
    tries = {"profile 5": play(programs, index, profile=5)} | {kind: play(programs, index, "--only", kind)
                                                               for kind in KINDS}
    return f"{index}: " + ", ".join(f"{name} {report['outcome']} {report['lives']}" for name, report in tries.items())


def mixed(programs, index):
    """The health, in steps of 0.05 from half below the level's own to one above, at which the bot keeps eight lives
    within twelve minutes and no kind of tower wins alone."""
    found = []
    for step in range(-10, 21):
        health = round(LEVELS[index].health + 0.05 * step, 2)
        report = play(programs, index, health=health)
        if report["outcome"] != "win" or report["lives"] < MIXED_LIVES or report["battle_seconds"] > 12 * 60:
            continue
        if not any(play(programs, index, "--only", kind, health=health)["outcome"] == "win" for kind in KINDS):
            found.append(f"{health:g} ({report['lives']})")
    return f"{index}: " + (", ".join(found) or "none")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("measure", choices=("table", "limit", "curve", "mixed", "survey"),
                        help="the rows of the table; the most health that the bot beats with ease; how a beginner and "
                             "each kind of tower alone fare; the health at which only a mix of towers wins; each "
                             "seed's outcome")
    parser.add_argument("levels", nargs="*", type=int, default=list(LEVELS))
    parser.add_argument("--programs", type=Path, default=ROOT / "build/release/bin")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_intermixed_args()
    measure = {"table": row, "limit": limit, "curve": curve, "mixed": mixed, "survey": survey}[options.measure]
    with ThreadPoolExecutor(options.jobs) as pool:
        for line in pool.map(lambda index: measure(options.programs, index), options.levels):
            print(line, flush=True)


if __name__ == "__main__":
    main()

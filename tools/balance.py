#!/usr/bin/python3
"""Measures the levels with the driver's bot. docs/campaign.md says what the figures are for."""
import argparse
import json
import math
import subprocess
import sys
import tempfile
import threading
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
# The fewest lives that the bot may keep on any seed of the search, so that a seed that it has not seen still wins.
SAFE_LIVES = 5


def expedition_profile(index):
    """An expedition is meant for someone who is well past its map in the campaign."""
    return 20 + 3 * (index - min(EXPEDITIONS))


# What tests/campaign plays (and 801, for the late levels and each kind alone); the search plays `SEARCHED`, the late
# levels' raids and health were searched on `LATE_SEARCHED`, and the outcome is checked on `FRESH`, which no search and
# no test played.
SEEDS = (1, 2, 3, 4, 5)
SEARCHED = tuple(range(1, 141)) + tuple(range(201, 241))
LATE_SEARCHED = tuple(range(301, 431))
FRESH = tuple(range(900, 1100))

# How many battles run at once; set from --jobs.
battles = threading.BoundedSemaphore(4)


def each(work, items):
    """`work` of each item, in order, the items' battles sharing the allowance of `battles`."""
    items = list(items)
    with ThreadPoolExecutor(max(1, len(items))) as pool:
        return list(pool.map(work, items))


def play(programs, index, *flags, profile=None, health=None, seed=1):
    """The bot's report, from a game that talks to its local server as a player's does. Another `health` is tried
    through the save folder, whose data files the game prefers."""
    with battles, tempfile.TemporaryDirectory() as folder:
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


def idler(index):
    """An idle player in an expedition has a veteran's heroes."""
    return None if index in STORY else "veteran"


def bots_and_idles(programs, index, seeds, health=None):
    """The bot's reports and an idle player's, seed by seed."""
    reports = each(lambda task: play(programs, index, *task[1], seed=task[0], health=health,
                                     profile=idler(index) if task[1] else None),
                   [(seed, flags) for flags in ((), ("--idle",)) for seed in seeds])
    return reports[:len(seeds)], reports[len(seeds):]


def shortfalls(seeds, bots, idles):
    """The seeds on which the bot keeps too few lives, and those on which doing nothing does not lose."""
    return ([f"seed {seed}: bot {report['outcome']} {report['lives']}" for seed, report in zip(seeds, bots)
             if report["outcome"] != "win" or report["lives"] < SAFE_LIVES],
            [f"seed {seed}: idle {report['outcome']} ({report['wave']}, {report['battle_seconds'] / 60:.0f} min)"
             for seed, report in zip(seeds, idles) if report["outcome"] != "lose"])


def limit(programs, index, seeds):
    low, high = 0.4, 10
    for _ in range(6):
        health = math.sqrt(low * high)
        if all(report["outcome"] == "win" and report["lives"] >= COMFORTABLE_LIVES
               for report in each(lambda seed: play(programs, index, health=health, seed=seed), seeds)):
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


def row(programs, index, seeds):
    level = LEVELS[index]
    bots, idles = bots_and_idles(programs, index, seeds)
    minutes = max(report["battle_seconds"] for report in bots) / 60
    cells = (index, level.name, len(level.waves), level.health, f"{minutes:.1f}", worst(bots), idle(idles))
    return f"| {' | '.join(map(str, cells))} |"


def survey(programs, index, seeds):
    """Each seed's outcome, for the bot and for a player who does nothing."""
    def result(report):
        return f"{report['outcome']} {report['lives']} ({report['wave']}, {report['battle_seconds'] / 60:.1f})"

    bots, idles = bots_and_idles(programs, index, seeds)
    cells = [f"seed {seed}: bot {result(bot)}, idle {result(idle)}" for seed, bot, idle in zip(seeds, bots, idles)]
    return f"{index}: " + "; ".join(cells)


def short(programs, index, seeds):
    """The seeds that fall short: the bot keeps fewer than five lives, or doing nothing does not lose."""
    return f"{index}: " + ("; ".join(sum(shortfalls(seeds, *bots_and_idles(programs, index, seeds)), [])) or "holds")


def search(programs, index, seeds):
    """The first health, in steps from the level's own, at which neither the bot nor doing nothing falls short on any
    seed: down where the bot does, up where doing nothing does not lose, by 0.05, or by 0.1 while the bot loses two
    battles or four fall short; it gives up where it would try a health again, or both fall short."""
    health, tried = LEVELS[index].health, []
    for _ in range(16):
        bots, idles = bots_and_idles(programs, index, seeds, health)
        bot, idle = shortfalls(seeds, bots, idles)
        tried.append(f"{health:g}: {len(bot) + len(idle)}")
        if not bot and not idle:
            return f"{index}: {health:g} (now {LEVELS[index].health}; {', '.join(tried)})"
        if bot and idle:
            break
        lost = sum(report["outcome"] != "win" for report in bots)
        step = 0.1 if lost >= 2 or len(bot or idle) >= 4 else 0.05
        health = round(health + (-step if bot else step), 2)
        if any(line.startswith(f"{health:g}: ") for line in tried):
            break
    return f"{index}: none (now {LEVELS[index].health}; {', '.join(tried)}; {'; '.join(bot + idle)})"


def curve(programs, index, seeds):
    names = ("profile 5", *KINDS)
    tries = dict(zip(names, each(lambda name: play(programs, index, *(("--only", name) if name in KINDS else ()),
                                                     profile=None if name in KINDS else 5), names)))
    return f"{index}: " + ", ".join(f"{name} {report['outcome']} {report['lives']}" for name, report in tries.items())


def alone(programs, index, seeds):
    """The kinds of tower that win the level alone, seed by seed."""
    tasks = [(kind, seed) for seed in seeds for kind in KINDS]
    outcomes = each(lambda task: play(programs, index, "--only", task[0], seed=task[1])["outcome"], tasks)
    won = {seed: [kind for (kind, played), outcome in zip(tasks, outcomes) if played == seed and outcome == "win"]
           for seed in seeds}
    return f"{index}: " + "; ".join(f"seed {seed}: {', '.join(kinds) or 'none'}" for seed, kinds in won.items())


def mixed(programs, index, seeds):
    """The health, in steps of 0.05 from half below the level's own to one above, at which the bot keeps eight lives
    within twelve minutes and no kind of tower wins alone."""
    found = []
    for step in range(-10, 21):
        health = round(LEVELS[index].health + 0.05 * step, 2)
        report = play(programs, index, health=health)
        if report["outcome"] != "win" or report["lives"] < MIXED_LIVES or report["battle_seconds"] > 12 * 60:
            continue
        alone = each(lambda kind: play(programs, index, "--only", kind, health=health)["outcome"], KINDS)
        if "win" not in alone:
            found.append(f"{health:g} ({report['lives']})")
    return f"{index}: " + (", ".join(found) or "none")


def seed_list(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds += range(int(first), int(last or first) + 1)
    return tuple(seeds)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("measure", choices=("table", "limit", "curve", "alone", "mixed", "survey", "short", "search"),
                        help="the rows of the table; the most health that the bot beats with ease; how a beginner and "
                             "each kind of tower alone fare; the kinds that win alone, seed by seed; the health at "
                             "which only a mix of towers wins; each seed's outcome; the seeds that fall short; the "
                             "health at which none does")
    parser.add_argument("levels", nargs="*", type=int, default=list(LEVELS))
    parser.add_argument("--programs", type=Path, default=ROOT / "build/release/bin")
    parser.add_argument("--jobs", type=int, default=4, help="battles at once")
    parser.add_argument("--seeds", type=seed_list, default=SEARCHED,
                        help="such as 1-5 or 3,7,9 (by default 1-140 and 201-240); curve and mixed play the first "
                             "seed only")
    options = parser.parse_intermixed_args()
    global battles
    battles = threading.BoundedSemaphore(options.jobs)
    measure = {"table": row, "limit": limit, "curve": curve, "alone": alone, "mixed": mixed, "survey": survey,
               "short": short, "search": search}[options.measure]
    with ThreadPoolExecutor(max(1, len(options.levels))) as pool:
        for line in pool.map(lambda index: measure(options.programs, index, options.seeds), options.levels):
            print(line, flush=True)


if __name__ == "__main__":
    main()

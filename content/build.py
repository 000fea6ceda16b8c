#!/usr/bin/python3
"""Builds the game's assets from the sources in this folder, or draws contact sheets of them."""
import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

from kit.catalogue import CONTENT, ContentError
from pipeline.assets import AssetsFolder, build_assets, load_modules
from pipeline.contact import draw_contact_sheets
from pipeline.jobs import Workshop


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    assets = commands.add_parser("assets", help="bring an assets folder up to date")
    assets.add_argument("folder", type=Path)
    assets.add_argument("packer", type=Path, help="the fenbrook-pack program")
    contact = commands.add_parser("contact", help="draw contact sheets in build/contact")
    contact.add_argument("patterns", nargs="*", default=[""], help="part of a module's path or a picture's name")
    return parser.parse_args()


def install_icons():
    installed = CONTENT / "node_modules/.package-lock.json"
    if not installed.exists() or installed.stat().st_mtime < (CONTENT / "package-lock.json").stat().st_mtime:
        subprocess.run(["npm", "ci", "--prefer-offline", "--ignore-scripts", "--no-audit", "--no-fund", "--silent"],
                       cwd=CONTENT, check=True)


def main():
    arguments = parse_arguments()
    started = time.monotonic()
    install_icons()
    load_modules()
    workshop = Workshop(os.environ.get("FENBROOK_CONTENT_CACHE") or CONTENT.parent / ".cache/content")
    if arguments.command == "contact":
        for path in draw_contact_sheets(workshop, CONTENT.parent / "build/contact", arguments.patterns):
            print(path)
        return
    assets = AssetsFolder(arguments.folder, arguments.packer)
    build_assets(workshop, assets)
    print(f"assets: {workshop.jobs_run} jobs run, {assets.files_written} files written, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except (ContentError, subprocess.CalledProcessError) as error:
        sys.exit(f"error: {error}")

#!/usr/bin/env python3
"""Time to the first frame of the main menu in a real window, as the game logs it
("First frame presented N ms after start"), and the whole run of `--frames 1`.

    startup_time.py [--runs N] TESSERA [BASELINE]

Run it where there is a display (make startup starts one with xvfb-run). Each case
runs N times (default 9) in turn with BASELINE when one is given, so a machine
whose speed drifts moves both alike; every figure is min / median / max in ms.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME = re.compile(r"First frame presented (\d+) ms after start")

# name, extra arguments, extra environment, whether the data folder is kept from start to start
CASES = [
    ("automatic renderer, first start", [], {}, False),
    ("automatic renderer, later start", [], {}, True),
    ("--software-renderer", ["--software-renderer"], {}, True),
    ("sound output that opens (SDL dummy)", [], {"SDL_AUDIODRIVER": "dummy"}, True),
    ("no audio device (ALSA, no such device)", [], {"SDL_AUDIODRIVER": "alsa", "AUDIODEV": "no-such-device"}, True),
]


def run_once(binary, arguments, environment, data):
    env = dict(os.environ)
    env.update(environment)
    started = time.monotonic()
    subprocess.run([binary, "--frames", "1", "--data-dir", data, "--log-level", "off", *arguments],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, timeout=60)
    whole = (time.monotonic() - started) * 1000.0
    with open(os.path.join(data, "tessera.log"), encoding="utf-8", errors="replace") as log:
        found = FIRST_FRAME.findall(log.read())
    if not found:
        sys.exit(f"startup_time: no first frame in the log of {binary} {' '.join(arguments)}")
    return int(found[-1]), whole


def spread(values):
    return f"{min(values):5.0f} {statistics.median(values):5.0f} {max(values):5.0f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("binaries", nargs="+", metavar="TESSERA")
    options = parser.parse_args()
    if not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")):
        sys.exit("startup_time: no display; run it under xvfb-run (make startup does)")
    binaries = options.binaries[:2]
    print(f"{'case':40} {'binary':28} first frame (min med max)  whole run (min med max), ms")
    for name, arguments, environment, isKept in CASES:
        figures = {binary: ([], []) for binary in binaries}
        folders = {binary: tempfile.mkdtemp(prefix="tessera-startup-") for binary in binaries}
        try:
            if isKept:
                for binary in binaries:  # the start that fills the data folder is not counted
                    run_once(binary, arguments, environment, folders[binary])
            for _ in range(options.runs):
                for binary in binaries:
                    data = folders[binary] if isKept else tempfile.mkdtemp(prefix="tessera-startup-")
                    try:
                        first, whole = run_once(binary, arguments, environment, data)
                    finally:
                        if not isKept:
                            shutil.rmtree(data, ignore_errors=True)
                    figures[binary][0].append(first)
                    figures[binary][1].append(whole)
        finally:
            for folder in folders.values():
                shutil.rmtree(folder, ignore_errors=True)
        for binary in binaries:
            first, whole = figures[binary]
            print(f"{name:40} {binary[-28:]:28} {spread(first)}          {spread(whole)}")


if __name__ == "__main__":
    main()

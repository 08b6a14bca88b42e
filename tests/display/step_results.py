#!/usr/bin/python3
"""Each display step's outcome, written by the suite as the step ends and read back by the step's
own test, so that CTest names the step that failed while all steps share one X server and one
run of the program.

The file holds one JSON object a line: {"step": name, "ok": bool, "message": text}, or
{"skipped": reason} when no X server could start.

As a program: exits 0 when the step passed, 1 when it failed or the suite never reached it, 77 when
the suite was skipped.
"""

import argparse
import json
import sys

SKIPPED = 77


def start(path):
    if path:
        open(path, "w", encoding="utf-8").close()


def append(path, name, ok, message):
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(json.dumps({"step": name, "ok": ok, "message": message}) + "\n")


def skip_all(path, reason):
    if path:
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps({"skipped": reason}) + "\n")


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]
    except (OSError, ValueError):
        return None


def judge(records, step, occurrence):
    """The exit status and the words for the occurrence-th run (from 1) of the named step."""
    if records is None:
        return 1, "the display suite wrote no results: it did not run or was cut off before its first step"
    skipped = [r["skipped"] for r in records if "skipped" in r]
    if skipped:
        return SKIPPED, f"SKIPPED: the display suite needs an X server: {skipped[0]}"
    runs = [r for r in records if r.get("step") == step]
    if len(runs) < occurrence:
        return 1, f"the display suite did not reach the step {step} (cut off or stopped before it)"
    run = runs[occurrence - 1]
    if run["ok"]:
        return 0, f"ok {step}"
    return 1, f"FAIL {step}: {run['message']}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--results", required=True)
    parser.add_argument("--step", required=True)
    parser.add_argument("--occurrence", type=int, default=1)
    args = parser.parse_args()
    status, words = judge(read(args.results), args.step, args.occurrence)
    print(words)
    return status


if __name__ == "__main__":
    sys.exit(main())

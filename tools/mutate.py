#!/usr/bin/env python3
"""Mutation testing: how many small faults in a folder's code does the test suite notice?

Each mutant changes one spot of one .cpp file of the folders named:
  cmp    a comparison flipped (== and !=, < and >=, > and <=)
  bool   && and || swapped, a ! dropped, true and false swapped
  call   a call statement dropped (also the call an if or else guards on the same line)
  const  an integer or decimal constant shifted by one
The script works on a copy of the tree in BUILD/source, brought up to date at each start from the
working tree or from --revision (so the working tree stays free to edit), built in BUILD/out. For
each mutant the test programs that link the file are rebuilt (ninja of those targets only) and
run whole, the long ones in shards; a mutant is caught when one of them fails or hangs. Mutants
that do not compile are not counted.

  python3 tools/mutate.py game/screens toolkit/ui          every mutant of two folders
  python3 tools/mutate.py --sample 150 game/screens        150 of them, drawn with --seed
  python3 tools/mutate.py --list game/meta                 the working tree's mutants, not run
  python3 tools/mutate.py --again mutants.jsonl            only the survivors of an earlier run
  python3 tools/mutate.py --same mutants.jsonl --revision OLD --build build-mutate-old
                                                           an earlier run's mutants against older tests
  python3 tools/mutate.py --revision main game/meta        the tests of a commit (a "before" count)

Results: one JSON line per mutant in --out (default BUILD/mutants.jsonl), then a table per folder
and the survivors, as file:line, operator, the line before and after.
"""
import argparse
import io
import json
import os
import random
import re
import signal
import subprocess
import sys
import tarfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

COMPARISONS = {"==": "!=", "!=": "==", "<": ">=", ">=": "<", ">": "<=", "<=": ">"}
# A binary operator written with a space on both sides (templates' angle brackets have none).
BINARY = re.compile(r"(?<=\s)(==|!=|<=|>=|<|>|&&|\|\|)(?=\s)")
NOT = re.compile(r"!(?!=)")
BOOLEAN = re.compile(r"\b(true|false)\b")
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*|\d*\.\d+|\d+)(f?)(?![\w.])")
GUARD = re.compile(r"^\s*(?:\}\s*)?(?:else\s+)?(?:if|for|while)\s*\(")
ELSE = re.compile(r"^\s*(?:\}\s*)?else\s+")
CALL = re.compile(r"^[A-Za-z_][\w:]*(?:(?:\.|->)[A-Za-z_]\w*|::[A-Za-z_]\w*|\[[^\]]*\]|<[\w:, ]*>)*\s*\(.*\)\s*;$")
NOT_CALLS = ("return", "break", "continue", "delete", "throw", "co_await", "co_return", "co_yield", "static_assert",
             "case", "default", "using", "typedef", "goto")


def masked(line, in_comment):
    """The line with string and character literals and comments blanked (same length), and
    whether a block comment is still open at its end."""
    out = []
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if in_comment:
            if line.startswith("*/", i):
                in_comment = False
                out.append("  ")
                i += 2
                continue
            out.append(" ")
        elif quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            out.append(" " if c != quote else c)
            if c == quote:
                quote = None
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        elif line.startswith("/*", i):
            in_comment = True
            out.append("  ")
            i += 2
            continue
        elif c in "\"'":
            # A raw string R"(...)" is rare here; blank it to its end as an ordinary one.
            quote = c
            out.append(c)
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)].ljust(len(line)), in_comment


def closing_paren(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def dropped_call(line, mask):
    """The line with its call statement replaced by an empty block, or None."""
    body = 0
    guard = GUARD.match(mask)
    if guard:
        end = closing_paren(mask, guard.end() - 1)
        if end < 0:
            return None
        body = end + 1
    else:
        other = ELSE.match(mask)
        if other:
            body = other.end()
    statement = mask[body:].strip()
    if not statement or statement.startswith(NOT_CALLS) or not CALL.match(statement):
        return None
    # The last line of a longer statement closes more than it opens.
    for opening, closing in ("()", "{}", "[]"):
        if statement.count(opening) != statement.count(closing):
            return None
    # An assignment or a declaration is not a call statement.
    depth = 0
    for i, c in enumerate(statement):
        depth += c == "("
        depth -= c == ")"
        if depth == 0 and c == "=" and statement[i - 1 : i] not in ("=", "!", "<", ">") and statement[i + 1 : i + 2] != "=":
            return None
        if depth == 0 and c == " " and i < statement.index("("):
            return None  # "Type name(...)": a declaration
    start = body + (len(mask[body:]) - len(mask[body:].lstrip()))
    return line[:start] + "{}" + "\n"


def mutants_of(path, relative):
    lines = path.read_text().splitlines(keepends=True)
    in_comment = False
    found = []
    for number, line in enumerate(lines, 1):
        mask, in_comment_after = masked(line.rstrip("\n"), in_comment)
        in_comment = in_comment_after
        if mask.lstrip().startswith("#") or not mask.strip():
            continue

        def add(operator, column, new_line):
            found.append({"file": relative, "line": number, "column": column, "operator": operator,
                          "before": line.rstrip("\n"), "after": new_line.rstrip("\n")})

        for match in BINARY.finditer(mask):
            token = match.group(1)
            if token in COMPARISONS:
                add("cmp", match.start(), line[: match.start()] + COMPARISONS[token] + line[match.end():])
            else:
                swapped = "||" if token == "&&" else "&&"
                add("bool", match.start(), line[: match.start()] + swapped + line[match.end():])
        for match in NOT.finditer(mask):
            add("bool", match.start(), line[: match.start()] + line[match.end():])
        for match in BOOLEAN.finditer(mask):
            other = "false" if match.group(1) == "true" else "true"
            add("bool", match.start(), line[: match.start()] + other + line[match.end():])
        for match in NUMBER.finditer(mask):
            digits, suffix = match.group(1), match.group(2)
            shifted = str(int(digits) + 1) if digits.isdigit() else repr(float(digits) + 1)
            add("const", match.start(), line[: match.start()] + shifted + suffix + line[match.end():])
        dropped = dropped_call(line, mask)
        if dropped is not None:
            add("call", 0, dropped)
    return found


def tree_files(revision):
    """(name, bytes, mode) of every file of the working tree (tracked, and new ones not ignored),
    or of a commit."""
    if revision is None:
        listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT, check=True,
                                capture_output=True).stdout.decode().split("\0")
        for name in sorted(f for f in listed if f and (ROOT / f).is_file()):
            yield name, (ROOT / name).read_bytes(), (ROOT / name).stat().st_mode
        return
    archive = subprocess.run(["git", "archive", "--format=tar", revision], cwd=ROOT, check=True,
                             capture_output=True).stdout
    with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
        for member in tar.getmembers():
            if member.isfile():
                yield member.name, tar.extractfile(member).read(), member.mode


def mirror(source, revision):
    """Copies the files into source, writing only those that differ, so that ninja rebuilds only
    what changed; removes the files that went away."""
    record = source / ".mirrored"
    before = set(record.read_text().splitlines()) if record.exists() else set()
    files = []
    for name, data, mode in tree_files(revision):
        files.append(name)
        target = source / name
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            target.chmod(mode)
    for gone in before - set(files):
        (source / gone).unlink(missing_ok=True)
    record.write_text("\n".join(files))


def ninja(build, *args, timeout=None):
    return subprocess.run(["ninja", "-C", str(build), *args], capture_output=True, text=True, timeout=timeout)


def object_of(build, source):
    """The ninja output compiled from a source file."""
    for line in ninja(build, "-t", "targets", "all").stdout.splitlines():
        target = line.split(":")[0]
        if target.endswith(".o") and target.endswith(source + ".o") and "CMakeFiles" in target:
            return target
    return None


def test_programs_linking(build, target, seen=None):
    """The test programs that need target, following ninja's graph upwards."""
    seen = set() if seen is None else seen
    programs = set()
    query = ninja(build, "-t", "query", target).stdout
    outputs = query.split("outputs:")[-1].split() if "outputs:" in query else []
    for output in outputs:
        if output in seen:
            continue
        seen.add(output)
        if re.fullmatch(r"tests/tests_\w+", output):
            programs.add(output)
        elif output.endswith((".a", ".o", ".so")):
            programs |= test_programs_linking(build, output, seen)
    return programs


# A program that takes longer than this unchanged is run as several shards at once.
SHARD_SECONDS = 6


def run_programs(build, programs, durations, jobs):
    """Runs the programs (the long ones in shards), jobs processes at a time, the longest first; the
    first that fails (or outlives five times its unchanged time) ends the others. Gives the name
    of the one that caught the mutant, or None."""
    waiting = []
    for program in sorted(programs, key=lambda p: -durations[p]):
        shards = min(4, max(1, int(durations[program] // SHARD_SECONDS)))
        for shard in range(shards):
            waiting.append((program, shard, shards, 5 * durations[program] / shards + 30))
    running = {}
    timeouts = {}
    caught = None
    while (running or waiting) and caught is None:
        while waiting and len(running) < jobs:
            program, shard, shards, limit = waiting.pop(0)
            environment = dict(os.environ, GTEST_TOTAL_SHARDS=str(shards), GTEST_SHARD_INDEX=str(shard))
            running[(program, shard)] = (subprocess.Popen([str(build / program)], cwd=build.parent / "source",
                                                          env=environment, stdout=subprocess.DEVNULL,
                                                          stderr=subprocess.DEVNULL, start_new_session=True),
                                         time.monotonic())
            timeouts[(program, shard)] = limit
        time.sleep(0.05)
        for key, (process, started) in list(running.items()):
            if process.poll() is not None:
                del running[key]
                if process.returncode != 0:
                    caught = key[0]
            elif time.monotonic() - started > timeouts[key]:
                caught = key[0] + " (hung)"
    for process, _ in running.values():
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return caught


def folder_of(mutant, folders):
    return next(f for f in folders if mutant["file"].startswith(f.rstrip("/") + "/"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folders", nargs="*", help="source folders, from the repository's top")
    parser.add_argument("--build", default="build-mutate", help="the script's folder (made when missing)")
    parser.add_argument("--sample", type=int, help="mutants drawn per folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--list", action="store_true", help="print the mutants and stop")
    parser.add_argument("--again", help="a results file: run only the mutants it lists as survivors")
    parser.add_argument("--same", help="a results file: run every mutant it lists as caught or survived")
    parser.add_argument("--revision", help="take the tree of this commit instead of the working tree")
    parser.add_argument("--programs", help="only these test programs (comma-separated names), e.g. to run "
                        "survivors again against the programs whose tests changed")
    parser.add_argument("--out", help="results file (default BUILD/mutants.jsonl, kept from the run before as .1)")
    parser.add_argument("--jobs", type=int, default=4, help="ninja -j")
    parser.add_argument("--test-jobs", type=int, default=6, help="test processes run at once")
    args = parser.parse_args()

    top = (ROOT / args.build).resolve()
    source, build = top / "source", top / "out"
    out = Path(args.out) if args.out else top / "mutants.jsonl"
    if not args.list:
        source.mkdir(parents=True, exist_ok=True)
        mirror(source, args.revision)
    tree = ROOT if args.list else source
    if args.again or args.same:
        kept = ("survived",) if args.again else ("caught", "survived")
        mutants = [m for m in map(json.loads, Path(args.again or args.same).read_text().splitlines())
                   if m["result"] in kept]
        for m in mutants:
            m.pop("by", None)
        folders = sorted({m["folder"] for m in mutants})
    else:
        if not args.folders:
            parser.error("name at least one folder (or --again, --same)")
        folders = [f.rstrip("/") for f in args.folders]
        mutants = []
        rng = random.Random(args.seed)
        for folder in folders:
            files = sorted((tree / folder).rglob("*.cpp"))
            if not files:
                parser.error(f"{folder}: no .cpp file")
            found = [m for file in files for m in mutants_of(file, str(file.relative_to(tree)))]
            print(f"{folder}: {len(found)} mutants in {len(files)} files", flush=True)
            if args.sample and args.sample < len(found):
                found = sorted(rng.sample(found, args.sample), key=lambda m: (m["file"], m["line"], m["column"]))
            for mutant in found:
                mutant["folder"] = folder
            mutants += found
    if args.list:
        for m in mutants:
            print(f"{m['file']}:{m['line']} {m['operator']}: {m['before'].strip()}  ->  {m['after'].strip()}")
        return 0

    # The programs look for assets/ beside or above themselves: the copy's, not the working tree's.
    build.mkdir(parents=True, exist_ok=True)
    if not (build / "assets").exists():
        (build / "assets").symlink_to(source / "assets", target_is_directory=True)
    if not (build / "build.ninja").exists():
        subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DSPOTLESS_BENCH=OFF", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache",
                        "-DCMAKE_C_COMPILER_LAUNCHER=ccache"], check=True, stdout=subprocess.DEVNULL)
    print("building the unchanged tree...", flush=True)
    if ninja(build, f"-j{args.jobs}").returncode != 0:
        sys.exit("the unchanged tree does not build")

    # Per source file: its test programs, and how long each takes unchanged.
    programs_of, durations = {}, {}
    for file in sorted({m["file"] for m in mutants if (source / m["file"]).exists()}):
        target = object_of(build, file)
        programs_of[file] = sorted(test_programs_linking(build, target)) if target else []
        if args.programs:
            chosen = set(args.programs.split(","))
            programs_of[file] = [p for p in programs_of[file] if p.split("/")[-1] in chosen]
        for program in programs_of[file]:
            if program not in durations:
                started = time.monotonic()
                if subprocess.run([str(build / program)], cwd=source, capture_output=True).returncode != 0:
                    sys.exit(f"{program} fails on the unchanged tree")
                durations[program] = time.monotonic() - started
        print(f"{file}: {', '.join(p.split('/')[-1] for p in programs_of[file]) or 'no test program'}", flush=True)

    results = []
    original = {}
    current = None

    def restore():
        for file, text in original.items():
            (source / file).write_text(text)

    try:
        for index, mutant in enumerate(mutants, 1):
            file = mutant["file"]
            if not (source / file).exists():
                mutant["result"] = "stale"  # its file is gone (or not written yet at --revision)
                results.append(mutant)
                print(f"[{index}/{len(mutants)}] stale        {file}", flush=True)
                continue
            if file != current:
                restore()
                original.clear()
                original[file] = (source / file).read_text()
                current = file
            lines = original[file].splitlines(keepends=True)
            # Lines written since the run that found the mutant may have moved it a little.
            near = [n for n in range(max(1, mutant["line"] - 20), min(len(lines), mutant["line"] + 20) + 1)
                    if lines[n - 1].rstrip("\n") == mutant["before"]]
            if not near:
                mutant["result"] = "stale"  # its line is gone
                results.append(mutant)
                print(f"[{index}/{len(mutants)}] stale        {file}:{mutant['line']}", flush=True)
                continue
            mutant["line"] = min(near, key=lambda n: abs(n - mutant["line"]))
            lines[mutant["line"] - 1] = mutant["after"] + "\n"
            (source / file).write_text("".join(lines))
            targets = programs_of[file]
            started = time.monotonic()
            built = ninja(build, f"-j{args.jobs}", *targets) if targets else None
            if built is None:
                mutant["result"], mutant["by"] = "survived", "no test program links it"
            elif built.returncode != 0:
                mutant["result"] = "not compiled"
            else:
                caught = run_programs(build, targets, durations, args.test_jobs)
                mutant["result"] = "caught" if caught else "survived"
                if caught:
                    mutant["by"] = caught.split("/")[-1]
            results.append(mutant)
            print(f"[{index}/{len(mutants)}] {mutant['result']:12} {file}:{mutant['line']} {mutant['operator']} "
                  f"({time.monotonic() - started:.0f} s)", flush=True)
    finally:
        restore()
        ninja(build, f"-j{args.jobs}")  # back to the unchanged objects (from the compiler cache)
        if out.exists():
            out.replace(out.with_suffix(out.suffix + ".1"))
        with open(out, "w") as stream:
            for mutant in results:
                stream.write(json.dumps(mutant) + "\n")

    print(f"\n{'folder':24} {'tried':>6} {'caught':>7} {'survived':>9} {'not compiled':>13}")
    for folder in folders:
        mine = [m for m in results if m["folder"] == folder]
        tried = [m for m in mine if m["result"] in ("caught", "survived")]
        caught = sum(m["result"] == "caught" for m in tried)
        unbuilt = sum(m["result"] == "not compiled" for m in mine)
        print(f"{folder:24} {len(tried):6} {caught:7} {len(tried) - caught:9} {unbuilt:13}")
    survivors = [m for m in results if m["result"] == "survived"]
    if survivors:
        print("\nsurvivors:")
        for m in survivors:
            print(f"{m['file']}:{m['line']} {m['operator']}\n    {m['before'].strip()}\n -> {m['after'].strip()}")
    print(f"\nresults in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

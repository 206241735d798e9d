#!/usr/bin/env bash
# One conversion from the command line: menzar-convert beside GNU units doing the same conversion,
# each started as a fresh process and waited for, as a script does: one acre in square feet by the
# window's names, and an everyday task (six feet in metres) written in each form people use:
# symbols, words, one query. The runs alternate between the two programs; the medians of each
# one's wall time, CPU time and peak resident memory are printed, and their ratios beside the goals
# (CPU at most 1.0x GNU units', memory at most 1.2x).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar-convert}")
runs=${2:-200}
[[ -x "$program" ]] || { echo "cli: no program at $program (make build first)" >&2; exit 1; }
for tool in units python3 /usr/bin/time; do
  command -v $tool >/dev/null || { echo "cli: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# Each form: a name, menzar-convert's arguments and answer, "|", GNU units' arguments and answer.
forms=(
  "descriptions|1 Acres SquareFeet|1 Acres = 43560 SquareFeet|1 acre|ft^2|43560"
  "symbols|6 ft m|6 Feet = 1.8288 Meters|6 ft|m|1.8288"
  "words|6 feet meters|6 Feet = 1.8288 Meters|6 feet|meters|1.8288"
  "query|6 ft in m|6 Feet = 1.8288 Meters|6 ft|m|1.8288"
)
# The same conversion, or the comparison means nothing.
for form in "${forms[@]}"; do
  IFS='|' read -r name query answer have want number <<<"$form"
  [[ $name == query ]] && menzar=("$program" "$query") || read -r -a menzar <<<"$program $query"
  [[ $("${menzar[@]}") == "$answer" && $(units -t "$have" "$want") == "$number" ]] ||
    { echo "cli: the two programs disagree on $name" >&2; exit 1; }
done

# The runs, interleaved. Wall and CPU time (user + system) are the kernel's account of the
# waited-for process. Peak resident memory is read through GNU time in a run of its own: a child
# spawned straight from Python would count Python's memory as its own.
python3 - "$runs" "${LC_ALL:-${LC_COLLATE:-${LANG:-C}}}" "$program" "${forms[@]}" <<'PY'
import os, statistics, sys, tempfile, time

runs, locale, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]
devnull = os.open(os.devnull, os.O_WRONLY)
report = tempfile.NamedTemporaryFile()


def run(argv):
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"cli: {argv[0]} failed")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime


print(f"one conversion per process, medians over {runs} runs each (locale {locale}):")
print(f"  {'':14} {'':16} {'wall':>9} {'CPU':>9} {'RSS':>10}")
for form in sys.argv[4:]:
    name, query, _, have, want, _ = form.split("|")
    programs = {"menzar-convert": [program, query] if name == "query" else [program] + query.split(),
                "GNU units": ["units", "-t", have, want]}
    samples = {label: [] for label in programs}
    for _ in range(runs):
        for label, argv in programs.items():
            wall, cpu = run(argv)
            # Peak resident memory through GNU time in a run of its own: a child spawned straight
            # from Python would count Python's memory as its own.
            run(["/usr/bin/time", "-f", "%M", "-o", report.name] + argv)
            samples[label].append((wall * 1e3, cpu * 1e3, int(open(report.name).read()) / 1024))
    median = {label: [statistics.median(s[i] for s in taken) for i in range(3)]
              for label, taken in samples.items()}
    for label, (wall, cpu, rss) in median.items():
        print(f"  {name:14} {label:16} {wall:6.2f} ms {cpu:6.2f} ms {rss:6.2f} MiB")
    (m_wall, m_cpu, m_rss), (u_wall, u_cpu, u_rss) = median.values()
    print(f"  {name:14} {'menzar / units':16} {m_wall / u_wall:7.2f}x {m_cpu / u_cpu:7.2f}x "
          f"{m_rss / u_rss:8.2f}x   goals: CPU at most 1.0x, RSS at most 1.2x")
PY

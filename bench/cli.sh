#!/usr/bin/env bash
# One conversion from the command line: menzar-convert beside GNU units doing the same conversion
# (one acre in square feet), each started as a fresh process and waited for, as a script does. The
# runs alternate between the two programs; the medians of each one's wall time, CPU time and peak
# resident memory are printed, and their ratios.
#
#   bench/cli.sh [program [runs]]    defaults: build/menzar-convert, 200 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar-convert}")
runs=${2:-200}
[[ -x "$program" ]] || { echo "cli: no program at $program (make build first)" >&2; exit 1; }
for tool in units python3 /usr/bin/time; do
  command -v $tool >/dev/null || { echo "cli: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

menzar=("$program" 1 Acres SquareFeet)
gnu_units=(units -t '1 acre' 'ft^2')
# The same conversion, or the comparison means nothing.
[[ $("${menzar[@]}") == "1 Acres = 43560 SquareFeet" && $("${gnu_units[@]}") == 43560 ]] ||
  { echo "cli: the two programs disagree on one acre" >&2; exit 1; }

# The runs, interleaved. Wall and CPU time (user + system) are the kernel's account of the
# waited-for process. Peak resident memory is read through GNU time in a run of its own: a child
# spawned straight from Python would count Python's memory as its own.
python3 - "$runs" "${LC_ALL:-${LC_COLLATE:-${LANG:-C}}}" "${menzar[@]}" -- "${gnu_units[@]}" <<'PY'
import os, statistics, sys, tempfile, time

runs, locale = int(sys.argv[1]), sys.argv[2]
split = sys.argv.index("--")
programs = {"menzar-convert": sys.argv[3:split], "GNU units": sys.argv[split + 1:]}
samples = {name: [] for name in programs}
devnull = os.open(os.devnull, os.O_WRONLY)
report = tempfile.NamedTemporaryFile()


def run(argv):
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"cli: {argv[0]} failed")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime


for _ in range(runs):
    for name, argv in programs.items():
        wall, cpu = run(argv)
        run(["/usr/bin/time", "-f", "%M", "-o", report.name] + argv)
        samples[name].append((wall * 1e3, cpu * 1e3, int(open(report.name).read()) / 1024))

median = {name: [statistics.median(s[i] for s in taken) for i in range(3)] for name, taken in samples.items()}
print(f"one conversion per process, medians over {runs} runs each (locale {locale}):")
print(f"  {'':16} {'wall':>9} {'CPU':>9} {'RSS':>10}")
for name, (wall, cpu, rss) in median.items():
    print(f"  {name:16} {wall:6.2f} ms {cpu:6.2f} ms {rss:6.2f} MiB")
(m_wall, m_cpu, m_rss), (u_wall, u_cpu, u_rss) = median.values()
print(f"  {'menzar / units':16} {m_wall / u_wall:7.2f}x {m_cpu / u_cpu:7.2f}x {m_rss / u_rss:8.2f}x")
PY

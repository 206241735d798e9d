#!/usr/bin/env bash
# Batch lines beside GNU units reading the same conversions from standard input: for each set of
# conversions (the families' units, units built from others), 20 000 lines answered by one
# `menzar-convert -` and by one `units -t`, runs interleaved. Prints the median CPU time per line
# (user + system, the kernel's account of the waited-for process) and the ratio to its goal; then
# the peak resident memory of one `menzar-convert -` over 100 000 and over 1 000 000 lines, which
# must stay flat.
#
#   bench/batch-units.sh [program [runs]]    defaults: build/menzar-convert, 5 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar-convert}")
runs=${2:-5}
[[ -x "$program" ]] || { echo "batch-units: no program at $program (make build first)" >&2; exit 1; }
command -v units >/dev/null || { echo "batch-units: GNU units is missing (scripts/setup.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=20000

# Each conversion as Menzar's query, then GNU units' "have" and "want"; each line's value is its
# number. Only conversions that both programs answer alike are compared.
write_set() { # NAME then triples: query-units have want
  local name=$1; shift
  local -a triples=("$@")
  local count=$((${#triples[@]} / 3))
  for ((i = 0; i < lines; i++)); do
    local k=$((i % count * 3))
    printf '%d %s\n' "$((i + 1))" "${triples[k]}" >>"$work/$name.menzar"
    printf '%d %s\n%s\n' "$((i + 1))" "${triples[k + 1]}" "${triples[k + 2]}" >>"$work/$name.units"
  done
}
write_set families "ft to m" ft m "lb to kg" lb kg "psi to kPa" psi kPa "mph to km/h" mph km/hr \
  "acre to sq ft" acre ft^2 "gal to L" gal L
write_set compound "g/cm³ in lb/ft³" g/cm^3 lb/ft^3 "N/mm² in ksi" N/mm^2 ksi \
  "ft/s² in m/s²" ft/s^2 m/s^2

python3 - "$runs" "$lines" "$work" "$program" <<'PY'
import os, statistics, subprocess, sys, tempfile

runs, lines, work, program = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
programs = {"menzar-convert -": ([program, "-"], "menzar"), "GNU units -t": (["units", "-t"], "units")}


def cpu(argv, source):
    with open(source, "rb") as given, open(os.devnull, "wb") as sink:
        pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, given.fileno(), 0), (os.POSIX_SPAWN_DUP2, sink.fileno(), 1)])
        _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"batch-units: {argv[0]} failed")
    return (usage.ru_utime + usage.ru_stime) / lines * 1e6


print(f"batch lines beside GNU units, CPU per line, medians of {runs} runs of {lines} lines:")
for name in ("families", "compound"):
    taken = {label: [] for label in programs}
    for _ in range(runs):
        for label, (argv, suffix) in programs.items():
            taken[label].append(cpu(argv, f"{work}/{name}.{suffix}"))
    m, u = (statistics.median(taken[label]) for label in programs)
    print(f"  {name:9} menzar {m:6.2f} µs   units {u:6.2f} µs   ratio {m / u:5.2f}x (goal at most 1.0x)")


# Peak memory through GNU time, the lines streamed from a pipe so that no file of them is needed.
def peak_mib(count):
    with tempfile.NamedTemporaryFile() as report, open(f"{work}/families.menzar", "rb") as given:
        block = given.read()
        child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", report.name, program, "-"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
        for _ in range(count // lines):
            child.stdin.write(block)
        child.stdin.close()
        child.wait()
        return int(open(report.name).read()) / 1024


small, large = peak_mib(100000), peak_mib(1000000)
print(f"  memory    {small:6.2f} MiB over 100 000 lines, {large:6.2f} MiB over 1 000 000 lines"
      f"   ratio {large / small:5.2f}x (goal: flat, at most 1.05x)")
PY

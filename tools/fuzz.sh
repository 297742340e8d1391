#!/usr/bin/env bash
# tools/fuzz.sh: builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs every fuzz target of tests/fuzz for a while, each on a scratch copy of its seed corpus
# (tests/fuzz/seeds/TARGET) with its dictionary (tests/fuzz/dict/TARGET.dict). Prints one line per target
# (runs, seconds, executions per second, corpus size, findings) and exits non-zero when a target found
# something or did not run. A finding is kept as build/fuzz/findings/TARGET/crash-… (or leak-, timeout-,
# oom-); rerun it with build/fuzz/tests/fuzz/TARGET FILE, and once mended copy it into
# tests/fuzz/seeds/TARGET as finding-NAME.
#
#   tools/fuzz.sh [--seconds S] [--runs N] [--jobs N] [--no-build] [TARGET...]
#     --seconds S   fuzzing time per target (default 60)
#     --runs N      stop each target after N inputs, mutated from a fixed seed: the same run every time, so a
#                   check that passed once passes again (the time still caps it)
#     --jobs N      targets run at once, one core each (default: half the cores, at most 6)
#     --no-build    use the programs already built in build/fuzz
#     --keep        keep the scratch corpora (build/fuzz/corpus/TARGET) and add to them on the next run
#   MINIBOX_FUZZ_BUILD_JOBS sets the compile jobs of the build (default: the number of cores);
#   MINIBOX_FUZZ_DIR the build folder (default build/fuzz, the preset's).
#
# ./test runs it with a short time whenever clang is installed, so the fuzz build cannot break unseen.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

seconds=60
run_limit=()
cores="$(nproc)"
jobs=$((cores / 2))
((jobs > 6)) && jobs=6
((jobs < 1)) && jobs=1
build=1
keep=0
targets=()
while [[ $# -gt 0 ]]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) run_limit=("-runs=$2" "-seed=1"); shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --keep) keep=1; shift ;;
    -h | --help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    -*) printf 'fuzz.sh: unknown option %s (see --help)\n' "$1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done

if ! command -v clang++ >/dev/null 2>&1; then
    printf 'fuzz.sh: clang++ is not installed; the fuzz preset needs clang with libFuzzer\n' >&2
    exit 2
fi

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
out="${MINIBOX_FUZZ_DIR:-build/fuzz}"
if ((build)); then
    cmake --preset fuzz -B "$out" >/dev/null
    cmake --build "$out" -j "${MINIBOX_FUZZ_BUILD_JOBS:-$cores}"
fi

bin="$out/tests/fuzz"
if [[ ${#targets[@]} -eq 0 ]]; then
    for source in tests/fuzz/*Fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

# Options of single targets. HostMessageFuzz loads a whole scene per input: the leak check libFuzzer runs
# after every input whose allocations and frees differ (caches fill on the first loads) would take four
# fifths of its time; leaks are still found by the sanitizer tests of ./test.
target_options() {
    case "$1" in
    HostMessageFuzz) printf '%s\n' -detect_leaks=0 ;;
    esac
}

# run_target NAME: fuzzes one target; writes its summary line to build/fuzz/findings/NAME.summary.
run_target() {
    local name="$1"
    local program="$bin/$name" corpus="$out/corpus/$name" findings="$out/findings/$name"
    local log="$out/findings/$name.log" summary="$out/findings/$name.summary"
    if [[ ! -x $program ]]; then
        printf '%-24s not built (%s)\n' "$name" "$program" >"$summary"
        return 1
    fi
    ((keep)) || rm -rf "$corpus"
    mkdir -p "$corpus" "$findings"
    rm -f "$findings"/*
    local seeds=() options=()
    [[ -d tests/fuzz/seeds/$name ]] && seeds+=("tests/fuzz/seeds/$name")
    [[ -f tests/fuzz/dict/$name.dict ]] && options+=("-dict=tests/fuzz/dict/$name.dict")
    mapfile -t -O "${#options[@]}" options < <(target_options "$name")
    local rc=0
    # One core per target; a slow input is a finding too (the readers are meant to be linear).
    "$program" -max_total_time="$seconds" "${run_limit[@]}" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1 || rc=$?
    local runs execs corp found
    runs="$(grep -Eo '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)"
    execs="$(grep -Eo '^stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)"
    corp="$(find "$corpus" -type f | wc -l)"
    found="$(find "$findings" -type f | wc -l)"
    if [[ $rc -eq 0 && $found -eq 0 ]]; then
        printf '%-24s ok      %10s runs %5s s %8s exec/s %6s inputs\n' "$name" "$runs" "$seconds" "$execs" \
            "$corp" >"$summary"
    else
        printf '%-24s FOUND   %10s runs %5s s %8s exec/s %6s inputs  exit %d, %d finding(s) in %s (log %s)\n' \
            "$name" "$runs" "$seconds" "$execs" "$corp" "$rc" "$found" "$findings" "$log" >"$summary"
        grep -E 'ERROR|SUMMARY|Fuzz: ' "$log" | head -n 5 >>"$summary" || true
        return 1
    fi
}

mkdir -p "$out/findings"
printf '[fuzz] %d target(s), %s s each, %d at a time\n' "${#targets[@]}" "$seconds" "$jobs"
status=0
for name in "${targets[@]}"; do
    rm -f "$out/findings/$name.summary"
    while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do
        wait -n || true
    done
    run_target "$name" &
done
wait || true
# The summaries decide: a target that wrote none did not finish.
for name in "${targets[@]}"; do
    summary="$out/findings/$name.summary"
    if [[ ! -s $summary ]]; then
        printf '%-24s did not finish\n' "$name"
        status=1
        continue
    fi
    cat "$summary"
    grep -q '^[^ ]* *ok ' "$summary" || status=1
done
exit "$status"

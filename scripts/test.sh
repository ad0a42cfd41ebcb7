#!/usr/bin/env bash
# test.sh - builds the program with its tests and benchmarks and runs the
# tests. Warnings are errors here (K7_WERROR), and every build type must
# compile with them:
#   build/         RelWithDebInfo (the default): ctest, then every test
#                  program whole in random order
#   build-opt/     Release: the program's libraries, the programs and the
#                  benchmarks, compiled only (the test programs are compiled
#                  and run in the two other build types)
#   build-asan/    Debug with AddressSanitizer and UndefinedBehaviorSanitizer:
#                  every test program whole in random order
# The test programs run whole from the repository root, so that a test that
# writes into the current folder leaves a file that the final check sees.
# Exits non-zero on any failure, and when the tests leave the working tree
# different from how they found it (git status). The time of each stage is
# printed at the end.
#
# K7_TEST_SEED=n repeats the random order of an earlier run (1 .. 99999).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

# What git reports before the tests; on a clean checkout (CI) that is nothing.
in_git=0
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  in_git=1
  status_before=$(git -C "$root" status --porcelain)
fi

# Stage times: each stage's wall time and the processor time (user + system)
# of the processes it ran, as a table at the end of the run (also when a stage
# fails), so that a slow stage shows in every log.
stage_rows=()
stage_name=
stage_wall0=0
stage_cpu0=0
# cpu_now: sets cpu_total to the user + system seconds of this shell's
# finished children (times must run in this shell, not in a subshell).
times_file=$(mktemp)
cpu_total=0
cpu_now() {
  times >"$times_file"
  cpu_total=$(tail -n 1 "$times_file" | awk '{
    total = 0
    for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
    printf "%.1f", total }')
}
now_seconds() { date +%s.%N; }
# stage NAME COMMAND ...: runs COMMAND as the stage NAME.
stage() {
  stage_name=$1
  shift
  stage_wall0=$(now_seconds)
  cpu_now
  stage_cpu0=$cpu_total
  "$@"
  stage_end ""
}
stage_end() {
  local wall cpu
  cpu_now
  wall=$(awk -v a="$stage_wall0" -v b="$(now_seconds)" 'BEGIN { printf "%.0f", b - a }')
  cpu=$(awk -v a="$stage_cpu0" -v b="$cpu_total" 'BEGIN { printf "%.0f", b - a }')
  stage_rows+=("$(printf '%-34s %7s s %8s s%s' "$stage_name" "$wall" "$cpu" "$1")")
  stage_name=
}
print_stages() {
  local code=$? row
  [ -n "$stage_name" ] && stage_end "  (failed)"
  echo "stage                              wall    processor time  ($jobs cores)"
  for row in "${stage_rows[@]}"; do echo "$row"; done
  cpu_now
  printf '%-34s %7s s %8.0f s\n' "whole run" "$SECONDS" "$cpu_total"
  rm -f "$times_file"
  exit $code
}
trap print_stages EXIT

# The README's commands run as written: every script it names has its run bit
# (on a fresh clone that is the mode git stores).
readme_scripts() {
  local script bad=0
  for script in $(grep -o 'scripts/[A-Za-z0-9_]*\.sh' README.md | sort -u); do
    if [ ! -x "$script" ]; then
      echo "$script is named in the README but cannot be run as written (no run bit)"
      bad=1
    fi
  done
  return $bad
}
stage "README's scripts" readme_scripts
stage "packages" bash scripts/deps.sh

seed=${K7_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
echo "test order: random seed $seed (K7_TEST_SEED=$seed repeats it)"

# Compiler cache when there is one (a repeated run then builds in seconds).
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# configure DIR BUILD_TYPE [cmake options ...]
configure() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DK7_WERROR=ON "${launcher[@]}" "$@" >/dev/null
}

# The time limit of one whole test program, in seconds: a test that hangs
# (an open that waits for a writer, a loop without end) fails its program
# instead of holding the run for ever. Generous: the slowest program,
# frame_tests, took 852 s in the Debug build with the sanitizers alone on
# two cores, where the run puts a second program beside it.
program_limit=3600

# run_programs DIR: every test program of DIR whole, shuffled with the seed,
# as many at a time as there are cores, each within program_limit seconds;
# the output of a failed program is shown whole.
run_programs() {
  local dir=$1 logs program failed=0
  logs=$(mktemp -d)
  while IFS= read -r program; do
    printf '%s\0' "$program"
  done < <(find "$root/$dir/tests" -type f -name '*_tests' -perm -u+x | sort) |
    xargs -0 -P "$jobs" -I{} bash -c '
      log="$1/$(basename "$2").log"
      code=0
      timeout --kill-after=60 "$5" "$2" --gtest_shuffle --gtest_random_seed="$3" --gtest_brief=1 \
        >"$log" 2>&1 || code=$?
      if [ "$code" -eq 0 ]; then
        echo "== ${2#"$4"/} passed"
      else
        if [ "$code" -eq 124 ]; then
          echo "== ${2#"$4"/} --gtest_shuffle --gtest_random_seed=$3 FAILED: not done within $5 s"
        else
          echo "== ${2#"$4"/} --gtest_shuffle --gtest_random_seed=$3 FAILED"
        fi
        cat "$log"
        touch "$1/failed"
      fi' _ "$logs" {} "$seed" "$root" "$program_limit"
  [ -e "$logs/failed" ] && failed=1
  rm -rf "$logs"
  return $failed
}

stage "RelWithDebInfo: configure" configure build RelWithDebInfo -DK7_SANITIZE=OFF -DK7_BENCH=OFF
stage "RelWithDebInfo: build" cmake --build build -j "$jobs"
stage "RelWithDebInfo: symbols" bash scripts/check_symbols.sh build
stage "RelWithDebInfo: ctest" ctest --test-dir build --output-on-failure -j "$jobs"
stage "RelWithDebInfo: test programs" run_programs build

stage "Release: configure" configure build-opt Release -DK7_SANITIZE=OFF -DK7_BENCH=ON -DK7_TESTS=OFF
stage "Release: build" cmake --build build-opt -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
stage "Debug+ASan/UBSan: configure" configure build-asan Debug -DK7_SANITIZE=ON -DK7_BENCH=OFF
stage "Debug+ASan/UBSan: build" cmake --build build-asan -j "$jobs"
# Under the sanitizers the programs run whole only (one process per program):
# the per-test processes of ctest above already show that every test also
# passes alone.
stage "Debug+ASan/UBSan: test programs" run_programs build-asan

if [ "$in_git" -eq 1 ]; then
  status_after=$(git -C "$root" status --porcelain)
  if [ "$status_after" != "$status_before" ]; then
    echo "the tests left the working tree changed (tests write only inside temporary folders):"
    diff <(printf '%s\n' "$status_before") <(printf '%s\n' "$status_after") || true
    exit 1
  fi
fi
echo "all tests passed"

#!/usr/bin/env bash
# test.sh - builds the program with its tests and benchmarks and runs the
# tests. Warnings are errors here (K7_WERROR), and every build type must
# compile with them:
#   build/         RelWithDebInfo (the default): ctest, then every test
#                  program whole in random order
#   build-opt/     Release with the benchmarks: compiled only
#   build-asan/    Debug with AddressSanitizer and UndefinedBehaviorSanitizer:
#                  every test program whole in random order
# The test programs run whole from the repository root, so that a test that
# writes into the current folder leaves a file that the final check sees.
# Exits non-zero on any failure, and when the tests leave the working tree
# different from how they found it (git status).
#
# K7_TEST_SEED=n repeats the random order of an earlier run (1 .. 99999).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/deps.sh
jobs=$(nproc)

# What git reports before the tests; on a clean checkout (CI) that is nothing.
in_git=0
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  in_git=1
  status_before=$(git -C "$root" status --porcelain)
fi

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

# run_programs DIR: every test program of DIR whole, shuffled with the seed,
# as many at a time as there are cores; the output of a failed program is
# shown whole.
run_programs() {
  local dir=$1 logs program failed=0
  logs=$(mktemp -d)
  while IFS= read -r program; do
    printf '%s\0' "$program"
  done < <(find "$root/$dir/tests" -type f -name '*_tests' -perm -u+x | sort) |
    xargs -0 -P "$jobs" -I{} bash -c '
      log="$1/$(basename "$2").log"
      if "$2" --gtest_shuffle --gtest_random_seed="$3" --gtest_brief=1 >"$log" 2>&1; then
        echo "== ${2#"$4"/} passed"
      else
        echo "== ${2#"$4"/} --gtest_shuffle --gtest_random_seed=$3 FAILED"
        cat "$log"
        touch "$1/failed"
      fi' _ "$logs" {} "$seed" "$root"
  [ -e "$logs/failed" ] && failed=1
  rm -rf "$logs"
  return $failed
}

configure build RelWithDebInfo -DK7_SANITIZE=OFF -DK7_BENCH=OFF
cmake --build build -j "$jobs"
bash scripts/check_symbols.sh build
ctest --test-dir build --output-on-failure -j "$jobs"
run_programs build

configure build-opt Release -DK7_SANITIZE=OFF -DK7_BENCH=ON
cmake --build build-opt -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
configure build-asan Debug -DK7_SANITIZE=ON -DK7_BENCH=OFF
cmake --build build-asan -j "$jobs"
# Under the sanitizers the programs run whole only (one process per program):
# the per-test processes of ctest above already show that every test also
# passes alone.
run_programs build-asan

if [ "$in_git" -eq 1 ]; then
  status_after=$(git -C "$root" status --porcelain)
  if [ "$status_after" != "$status_before" ]; then
    echo "the tests left the working tree changed (tests write only inside temporary folders):"
    diff <(printf '%s\n' "$status_before") <(printf '%s\n' "$status_after") || true
    exit 1
  fi
fi
echo "all tests passed"

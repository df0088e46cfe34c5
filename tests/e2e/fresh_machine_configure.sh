#!/usr/bin/env bash
# A machine with only a compiler and CMake: the project configures with
# GoogleTest and Google Benchmark hidden, and builds no tests or
# benchmarks; asked for them as ./test asks, it stops and names the
# Debian packages.
set -euo pipefail
src="${MELVO_SOURCE_DIR:?}"
work="$(mktemp -d "${TMPDIR:-/tmp}/melvo-fresh.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (fresh_machine_configure): $*" >&2; exit 1; }

hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
out="$(cmake -S "$src" -B "$work/plain" "${hidden[@]}" 2>&1)" || fail "configure without the libraries: $out"
grep -q "GoogleTest not found: the tests are not built" <<<"$out" || fail "no word of the tests: $out"
grep -q "Google Benchmark not found: the benchmarks are not built" <<<"$out" || fail "no word of the benchmarks: $out"
[ ! -e "$work/plain/tests" ] && [ ! -e "$work/plain/bench" ] || fail "tests or benchmarks were configured"
targets="$(cmake --build "$work/plain" --target help)"
grep -qx '\.\.\. melvo' <<<"$targets" || fail "no melvo target"

if out="$(cmake -S "$src" -B "$work/required" "${hidden[@]}" -DMELVO_REQUIRE_TEST_LIBRARIES=ON 2>&1)"; then
  fail "configure for ./test went on without the libraries"
fi
grep -q "sudo apt-get install libgtest-dev libbenchmark-dev tmux" <<<"$out" || fail "no packages named: $out"
echo "fresh_machine_configure: ok"

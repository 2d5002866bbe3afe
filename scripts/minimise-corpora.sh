#!/usr/bin/env bash
# Shrinks each fuzz target's committed corpus to a small set of inputs with the same coverage
# (libFuzzer's set-cover merge), so the repository keeps seeds rather than every input a long
# run found. Run after scripts/fuzz.sh has built the targets, then commit fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    mkdir "$work/$target"
    "$build/fuzz/$target" -set_cover_merge=1 "$work/$target" "$corpus" >"$work/$target.log" 2>&1
    echo "$target: $(ls "$corpus" | wc -l) -> $(ls "$work/$target" | wc -l) inputs"
    rm -f "$corpus"*
    cp "$work/$target"/* "$corpus"
done

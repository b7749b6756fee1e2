#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ with the preset fuzz (clang's
# libFuzzer and the sanitizers), and runs each for a bounded time on its seed
# corpus in tests/fuzz/semi/<target>/. A broken promise or a crash fails the
# run; the target is in build-fuzz/tests/fuzz/, and the input that broke it and
# the log are kept in build-fuzz/.
#
#   tests/fuzz/esegui.sh [SECONDS PER TARGET, 60 by default]
#   tests/fuzz/esegui.sh --disponibile   (status 0 when clang can build them)
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "${1:-}" = --disponibile ]; then
    command -v clang++ >/dev/null || exit 1
    prova=$(mktemp -d /tmp/fuzz.XXXXXX)
    trap 'rm -rf "$prova"' EXIT
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$prova/t.cpp"
    clang++ -fsanitize=fuzzer,address,undefined "$prova/t.cpp" -o "$prova/t" 2>/dev/null
    exit
fi

secondi=${1:-60}
cartella=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=$(mktemp -d /tmp/fuzz.XXXXXX)
trap 'rm -rf "$corpus"' EXIT

for sorgente in tests/fuzz/*.cpp; do
    nome=$(basename "$sorgente" .cpp)
    bersaglio=$cartella/tests/fuzz/$nome
    opzioni=(-max_total_time="$secondi" -timeout=5 -use_value_profile=1 -print_final_stats=1
             -artifact_prefix="$cartella/$nome-")
    [ -f "tests/fuzz/$nome.dict" ] && opzioni+=(-dict="tests/fuzz/$nome.dict")
    # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
    mkdir "$corpus/$nome"
    echo "fuzzing $nome for $secondi s"
    rm -f "$cartella/$nome"-crash-* "$cartella/$nome"-timeout-* "$cartella/$nome"-oom-* "$cartella/$nome"-leak-*
    if ! "$bersaglio" "${opzioni[@]}" "$corpus/$nome" "tests/fuzz/semi/$nome" >"$cartella/$nome.log" 2>&1; then
        tail -n 60 "$cartella/$nome.log"
        echo "fuzz target $nome failed; to run the input again:"
        for caso in "$cartella/$nome"-*-*; do
            [ -f "$caso" ] && echo "    $bersaglio $caso"
        done
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$cartella/$nome.log" || true
done

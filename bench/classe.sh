#!/usr/bin/env bash
# A class of 30 at once: for each exercise, 30 copies of the project's own
# program in one folder, checked by one `verifica <programma> --classe=...`,
# the best of three runs (one for massimo_comune). The goal is 5 s for every
# exercise but massimo_comune, whose cases cost any correct program about
# 2x10^9 steps: it is set against 30 runs of verifica on the same program
# one after another, as a teacher's loop over the class ran them.
#
#   bench/classe.sh [build folder] [programma...]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$radice/build}
shift || true
PROGRAMMI=$build/bin
LAVORO=$(mktemp -d)
trap 'rm -rf "$LAVORO"' EXIT
STUDENTI=30

secondi() { awk -v n="$1" 'BEGIN { printf "%.2f", n / 1e9 }'; }

# Best wall time of $1 runs of the rest, in nanoseconds.
migliore() {
    local volte=$1; shift
    local meglio="" inizio durata
    for ((i = 0; i < volte; i++)); do
        inizio=$(date +%s%N)
        "$@" >/dev/null || [ $? -eq 1 ]
        durata=$(($(date +%s%N) - inizio))
        if [ -z "$meglio" ] || [ "$durata" -lt "$meglio" ]; then meglio=$durata; fi
    done
    echo "$meglio"
}

programmi=("$@")
if [ ${#programmi[@]} -eq 0 ]; then
    for casi in "$PROGRAMMI"/casi/*.casi; do programmi+=("$(basename "$casi" .casi)"); done
fi

uno_alla_volta() {
    local nome=$1
    for ((s = 0; s < STUDENTI; s++)); do
        "$PROGRAMMI/verifica" "$nome" "$LAVORO/$nome/studente_$s" >/dev/null || [ $? -eq 1 ]
    done
}

printf '%-24s %10s %10s %s\n' exercise "class s" "goal" ""
for nome in "${programmi[@]}"; do
    mkdir -p "$LAVORO/$nome"
    for ((s = 0; s < STUDENTI; s++)); do cp "$PROGRAMMI/$nome" "$LAVORO/$nome/studente_$s"; done
    if [ "$nome" = massimo_comune ]; then
        classe=$(migliore 1 "$PROGRAMMI/verifica" "$nome" --classe="$LAVORO/$nome")
        inizio=$(date +%s%N)
        uno_alla_volta "$nome"
        sequenza=$(($(date +%s%N) - inizio))
        printf '%-24s %10s %10s %s\n' "$nome" "$(secondi "$classe")" "-" \
            "30 verifica one after another: $(secondi "$sequenza") s, class/loop $(awk -v a="$classe" -v b="$sequenza" 'BEGIN { printf "%.2f", a / b }')"
    else
        classe=$(migliore 3 "$PROGRAMMI/verifica" "$nome" --classe="$LAVORO/$nome")
        esito=ok
        [ "$classe" -le 5000000000 ] || esito="over the goal"
        printf '%-24s %10s %10s %s\n' "$nome" "$(secondi "$classe")" "5.00" "$esito"
    fi
done

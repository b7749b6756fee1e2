#!/usr/bin/env bash
# Heavy workloads for the programs, each timed against cat writing the same
# bytes (the floor), with peak memory.
#
#   bench/esegui.sh [build folder]      (default: build, as the README builds it)
#
# Every bench/carichi/*.sh describes its workloads with
#   carico NAME PROGRAM INPUT_FILE [uscita|ingresso]
# after writing INPUT_FILE into $LAVORO. The floor is cat copying the
# program's output (uscita, the default) or its input (ingresso) to /dev/null.
# The pipe floor is the same bytes through a pipe: the program's output read
# by cat, against cat of those bytes into cat, each side pinned to a
# processor of its own (PROCESSORI, default "2 3"; taskset, from util-linux).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build}" && pwd)
PROGRAMMI=$build/bin
LAVORO=$(mktemp -d)
trap 'rm -rf "$LAVORO"' EXIT
[ -x /usr/bin/time ] || { echo "bench needs /usr/bin/time (apt-get install time)"; exit 1; }

# Best wall time in seconds of three runs of a command, with its input file.
migliore() {
    local ingresso=$1; shift
    local meglio="" inizio fine durata
    for _ in 1 2 3; do
        inizio=$(date +%s%N)
        "$@" <"$ingresso" >/dev/null
        fine=$(date +%s%N)
        durata=$((fine - inizio))
        if [ -z "$meglio" ] || [ "$durata" -lt "$meglio" ]; then meglio=$durata; fi
    done
    awk -v n="$meglio" 'BEGIN { printf "%.4f", n / 1e9 }'
}

read -r primo secondo <<<"${PROCESSORI:-2 3}"

# A command whose output cat reads through a pipe, each pinned: timed by
# migliore as any other command.
inPipe() {
    taskset -c "$primo" "$@" | taskset -c "$secondo" cat
}

printf '%-28s %10s %10s %10s %10s %10s %7s %10s %7s\n' workload "time s" "out MB" "MB/s" "peak KB" "cat s" "x cat" \
    "pipe s" "x pipe"
carico() {
    local nome=$1 programma=$PROGRAMMI/$2 ingresso=$3 pavimento=${4:-uscita}
    local uscita=$LAVORO/$nome.uscita
    (cd "$LAVORO" && "$programma" <"$ingresso" >"$uscita") || true
    local byte; byte=$(stat -c %s "$uscita")
    local picco; picco=$( (cd "$LAVORO" && /usr/bin/time -f %M "$programma" <"$ingresso" >/dev/null) 2>&1 | tail -n 1)
    local tempo; tempo=$(cd "$LAVORO" && migliore "$ingresso" "$programma")
    local copia=$uscita
    [ "$pavimento" = ingresso ] && copia=$ingresso
    local tempoCat; tempoCat=$(migliore "$copia" cat)
    local tempoPipe; tempoPipe=$(cd "$LAVORO" && migliore "$ingresso" inPipe "$programma")
    local pavimentoPipe; pavimentoPipe=$(migliore "$copia" inPipe cat)
    awk -v n="$nome" -v t="$tempo" -v b="$byte" -v p="$picco" -v c="$tempoCat" -v tp="$tempoPipe" \
        -v cp="$pavimentoPipe" 'BEGIN {
        mb = b / 1e6
        printf "%-28s %10.4f %10.1f %10.0f %10d %10.4f %7.1f %10.4f %7.1f\n", n, t, mb, (t > 0 ? mb / t : 0), p, c,
            (c > 0 ? t / c : 0), tp, (cp > 0 ? tp / cp : 0)
    }'
}

for descrizione in "$radice"/bench/carichi/*.sh; do
    [ -e "$descrizione" ] || continue
    # shellcheck source=/dev/null
    . "$descrizione"
done

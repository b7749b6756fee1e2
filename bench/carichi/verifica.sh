# The checker: every case of all eighteen programs, checked against the
# project's own programs with the answers typed a line at a time, as a
# teacher's loop over a class runs it: one verifica per program, each
# running its cases side by side. The time is the whole loop's, the best of
# three; out MB is the report's, the peak the largest of one verifica alone
# (the programs it starts are not counted); no floor.
verifica_classe() {
    local casi
    for casi in "$PROGRAMMI"/casi/*.casi; do
        local nome; nome=$(basename "$casi" .casi)
        "$PROGRAMMI/verifica" "$nome" "$PROGRAMMI/$nome" --tutti || return 1
    done
}
verifica_classe >"$LAVORO/verifica.uscita"
verifica_meglio=""
for _ in 1 2 3; do
    verifica_inizio=$(date +%s%N)
    verifica_classe >/dev/null
    verifica_durata=$(($(date +%s%N) - verifica_inizio))
    if [ -z "$verifica_meglio" ] || [ "$verifica_durata" -lt "$verifica_meglio" ]; then
        verifica_meglio=$verifica_durata
    fi
done
verifica_picco=$(/usr/bin/time -f %M "$PROGRAMMI/verifica" somma_numeri "$PROGRAMMI/somma_numeri" --tutti 2>&1 >/dev/null | tail -n 1)
awk -v t="$verifica_meglio" -v b="$(stat -c %s "$LAVORO/verifica.uscita")" -v p="$verifica_picco" 'BEGIN {
    printf "%-28s %10.4f %10.1f %10s %10d %10s %7s\n", "verifica, 18 programmi", t / 1e9, b / 1e6, "-", p, "-", "-"
}'

#!/bin/sh
# interruzione.sh WINE VERIFICA PROGRAM FOLDER: verifica, stopped by Ctrl-C
# (SIGINT, which Wine hands to the console's handlers) while its cases run,
# ends as Ctrl-C ends a program, and leaves behind no program of its cases,
# nor the copies they started, nor any of the cases' folders.
set -u
wine=$1 verifica=$2 programma=$3 lavoro=$4
rm -rf "$lavoro"
mkdir -p "$lavoro" || exit 1
# A name of its own, by which its processes are found.
copia=$lavoro/interrotto_$$.exe
cp "$programma" "$copia" || exit 1
elenco=$lavoro/cartelle.txt
: >"$elenco"
"$wine" "$verifica" tabelline "$copia" -- "Z:$(printf %s "$elenco" | tr / '\\')" >"$lavoro/resoconto.txt" 2>&1 &
pid=$!
attese=0
while [ "$(wc -l <"$elenco")" -lt 2 ] && [ $attese -lt 300 ]; do
    sleep 0.1
    attese=$((attese + 1))
done
if [ "$(wc -l <"$elenco")" -lt 2 ]; then
    echo "the cases did not start"
    kill "$pid"
    exit 1
fi
kill -INT "$pid"
wait "$pid"
stato=$?
sbagliato=0
# STATUS_CONTROL_C_EXIT, as Wine passes on its low byte.
if [ $stato -ne $((0xC000013A & 0xFF)) ]; then
    echo "verifica ended with status $stato, not as by Ctrl-C"
    sbagliato=1
fi
sleep 1
rimasti=$(pgrep -f "interrotto_$$\\.exe")
if [ -n "$rimasti" ]; then
    echo "programs left running: $rimasti"
    kill $rimasti
    sbagliato=1
fi
tr -d '\r' <"$elenco" | while IFS= read -r cartella; do
    percorso=${WINEPREFIX:-$HOME/.wine}/drive_c$(printf %s "${cartella#?:}" | tr '\\' /)
    if [ -e "$percorso" ]; then
        printf "folder left behind: %s\n" "$cartella"
        rm -rf "$percorso"
        exit 1
    fi
done || sbagliato=1
exit $sbagliato

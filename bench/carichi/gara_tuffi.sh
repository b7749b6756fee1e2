# gara_tuffi and gara_tuffi_semplice: a contest of 1,000,000 divers read from
# a file, each a bib and five votes with one decimal, in the two dialogues.
awk 'BEGIN {
    n = 1000000
    print n
    for (k = 1; k <= n; k++) {
        printf "%d", (k * 7919) % n + 1
        for (m = 1; m <= 5; m++)
            printf " %d.%d", (k * 13 + m * 7) % 11, (k + m * 3) % 10
        printf "\n"
    }
}' >"$LAVORO/gara_tuffi.in"
carico gara_tuffi gara_tuffi "$LAVORO/gara_tuffi.in"
carico gara_tuffi_semplice gara_tuffi_semplice "$LAVORO/gara_tuffi.in"

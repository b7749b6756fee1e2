# gara_tuffi_semplice: the same contest of 1,000,000 divers, with the
# shorter dialogue that shows only the best score.
awk 'BEGIN {
    n = 1000000
    print n
    for (k = 1; k <= n; k++) {
        printf "%d", (k * 7919) % n + 1
        for (m = 1; m <= 5; m++)
            printf " %d.%d", (k * 13 + m * 7) % 11, (k + m * 3) % 10
        printf "\n"
    }
}' >"$LAVORO/gara_tuffi_semplice.in"
carico gara_tuffi_semplice gara_tuffi_semplice "$LAVORO/gara_tuffi_semplice.in"

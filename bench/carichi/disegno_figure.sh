# disegno_figure: 200,000 figures of every kind and side, each followed by
# the answer to go on and a clear of the screen.
awk 'BEGIN {
    n = 200000
    for (k = 1; k <= n; k++)
        printf "%d\n%d\n%d\n", k % 4 + 1, k % 10 + 1, (k < n ? 1 : 0)
}' >"$LAVORO/disegno_figure.in"
carico disegno_figure disegno_figure "$LAVORO/disegno_figure.in"

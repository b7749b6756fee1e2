# fusione_array: 200,000 merges of two arrays of ten integers, each asked
# for again: the prompts written again and again, the clear twice a merge.
awk 'BEGIN {
    for (k = 1; k <= 200000; k++) {
        print 10
        for (m = 1; m <= 20; m++)
            printf "%d ", (k * 31 + m * 17) % 2001 - 1000
        print (k < 200000 ? "s" : "n")
    }
}' >"$LAVORO/fusione_array.in"
carico fusione_array fusione_array "$LAVORO/fusione_array.in"

# somma_numeri over a numbers file of ten million integers of mixed signs,
# against cat copying that file. The program asks nothing: the file is also
# its standard input, which it does not read.
awk 'BEGIN {
    srand(7)
    for (i = 0; i < 10000000; i++)
        printf "%d ", int(rand() * 4294967296) - 2147483648
}' >"$LAVORO/numeri.txt"
carico somma_numeri_10M somma_numeri "$LAVORO/numeri.txt" ingresso

# Integer exercises: the two programs with heavy output, and the common
# divisors of the largest integer with itself.
printf '2000\n5000\n' >"$LAVORO/tabelline.in"
carico "tabelline 2000x5000" tabelline "$LAVORO/tabelline.in"

printf '1\n50000000\n' >"$LAVORO/esponenti.in"
carico "esponenti 1^50000000" esponenti "$LAVORO/esponenti.in"

printf '2147483647\n2147483647\n' >"$LAVORO/massimo_comune.in"
carico "massimo_comune 2^31-1 2^31-1" massimo_comune "$LAVORO/massimo_comune.in"

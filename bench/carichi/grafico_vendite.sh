# grafico_vendite: six bars of 20,000,000 asterisks, 120 million in all.
printf '20000000\n%.0s' 1 2 3 4 5 6 >"$LAVORO/grafico_vendite.in"
carico grafico_vendite grafico_vendite "$LAVORO/grafico_vendite.in"

apertura(grafico_vendite [[Programma che crea un grafico a barre delle vendite degli ultimi 6 mesi.\n\nVendite di 1 mese fa: Vendite di 2 mese fa: Vendite di 3 mese fa: Vendite di 4 mese fa: Vendite di 5 mese fa: Vendite di 6 mese fa: ]] STATO_LIBERO)

# The first figure is drawn on the bottom row; 0 and negatives give the label only; bars of 1 and 80.
sessione(grafico_vendite esempio 0)

# Nothing left for the pause to take: the program still ends normally.
caso(grafico_vendite pausa_senza_ingresso INGRESSO [[1 2 3 4 5 6]]
    USCITA [[\x1b[H\x1b[2JGRAFICO VENDITE\n]]
    [[6 mesi fa: ******\n5 mesi fa: *****\n4 mesi fa: ****\n3 mesi fa: ***\n2 mesi fa: **\n1 mese fa: *\n]]
    [[Premere un tasto per continuare . . . \n]] STATO 0 LIBERO)

apertura(gara_tuffi [[____________________________________________________________\n\n PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n____________________________________________________________\n\nInserire il numero di tuffatori partecipanti alla gara: ]])
# The parts of the dialogue that every case repeats.
set(voti [[Inserire il voto del 1 giudice: Inserire il voto del 2 giudice: Inserire il voto del 3 giudice: Inserire il voto del 4 giudice: Inserire il voto del 5 giudice: ]])
set(riga [[\n_________________________________________________________\n]])

# The worked example: 6, 7, 8, 9 and 10 give (40 - 6 - 10) x 2; one diver is the best, and a bib equal to N is taken.
sessione(gara_tuffi esempio 0)

# Five equal votes give 6 x the vote; an equal later score leaves the earlier diver the best, named by bib.
caso(gara_tuffi pari_merito INGRESSO [[2\n2\n5 5 5 5 5\n1\n1 9 5 5 5\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 2: ]] "${voti}" [[Tuffatore n. 2 punteggio 30.00.\n]]
    [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 2: ]] "${voti}" [[Tuffatore n. 1 punteggio 30.00.\n]]
    "${riga}" [[\nPunteggio migliore: 30.00, tuffatore n. 2\n]] "${riga}" STATO 0)

# Two votes equal to the highest or to the lowest: only one copy of each leaves the sum; a lower later score changes nothing.
caso(gara_tuffi estremi_ripetuti INGRESSO [[3\n1\n9 9 7 3 3\n2\n10 9 8 7 6\n3\n8 2 8 2 5\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 1 punteggio 38.00.\n]]
    [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 2 punteggio 48.00.\n]]
    [[\nInserire il numero di pettorale del 3 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 3 punteggio 30.00.\n]]
    "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 2\n]] "${riga}" STATO 0)

# Zero, negative votes and votes above 10 count; a negative first score is the best until a greater one comes.
caso(gara_tuffi voti_negativi INGRESSO [[3\n1\n-1 -2 -3 -4 -5\n2\n-5 -5 -5 -5 -5\n3\n0 12 -10 -3 -3\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 1 punteggio -18.00.\n]]
    [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 2 punteggio -30.00.\n]]
    [[\nInserire il numero di pettorale del 3 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 3 punteggio -12.00.\n]]
    "${riga}" [[\nPunteggio migliore: -12.00, tuffatore n. 3\n]] "${riga}" STATO 0)

# A decimal point makes a fraction; a comma ends the number, and ",5" is discarded with the next prompt written again.
caso(gara_tuffi punto_decimale INGRESSO [[1\n1\n7.5 8.25 6 9 10\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]] "${voti}" [[Tuffatore n. 1 punteggio 49.50.\n]]
    "${riga}" [[\nPunteggio migliore: 49.50, tuffatore n. 1\n]] "${riga}" STATO 0)
caso(gara_tuffi virgola INGRESSO [[1\n1\n7,5 8 9 6 10\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]]
    [[Inserire il voto del 1 giudice: Inserire il voto del 2 giudice: Inserire il voto del 2 giudice: ]]
    [[Inserire il voto del 3 giudice: Inserire il voto del 4 giudice: Inserire il voto del 5 giudice: ]]
    [[Tuffatore n. 1 punteggio 48.00.\n]]
    "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 1\n]] "${riga}" STATO 0 LIBERO)

# Bibs 0, -1, N + 1 and a word are refused with the same prompt, newline and ordinal; 1 and N are taken, twice is allowed.
caso(gara_tuffi pettorali INGRESSO [[3\n0\n-1\n4\nabc\n3\n1 1 1 1 1\n1\n6 7 8 9 10\n3\n2 2 2 2 2\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]]
    [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]]
    [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]]
    [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]]
    [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 3 punteggio 6.00.\n]]
    [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 1 punteggio 48.00.\n]]
    [[\nInserire il numero di pettorale del 3 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 3 punteggio 12.00.\n]]
    "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 1\n]] "${riga}" STATO 0 LIBERO)

# Each refused bib alone, at the second diver of two: 0, -1 and N + 1 bring back the prompt with its
# newline and the same ordinal, and the bib given next is the one shown.
foreach(nome_e_pettorale pettorale_zero:0 pettorale_negativo:-1 pettorale_oltre_n:3)
    string(REPLACE ":" ";" nome_e_pettorale ${nome_e_pettorale})
    list(GET nome_e_pettorale 0 nome)
    list(GET nome_e_pettorale 1 pettorale)
    caso(gara_tuffi ${nome} INGRESSO "2\\n2\\n6 7 8 9 10\\n${pettorale}\\n1\\n5 5 5 5 5\\n"
        USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 2: ]] "${voti}" [[Tuffatore n. 2 punteggio 48.00.\n]]
        [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 2: ]]
        [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 2: ]] "${voti}" [[Tuffatore n. 1 punteggio 30.00.\n]]
        "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 2\n]] "${riga}" STATO 0)
endforeach()

# A diver count of 0 or less is asked again, without a newline in front.
caso(gara_tuffi numero_rifiutato INGRESSO [[0\n-5\n1\n1\n6 7 8 9 10\n]]
    USCITA [[Inserire il numero di tuffatori partecipanti alla gara: Inserire il numero di tuffatori partecipanti alla gara: ]]
    [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]] "${voti}" [[Tuffatore n. 1 punteggio 48.00.\n]]
    "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 1\n]] "${riga}" STATO 0)

# The largest diver count is taken, and so is a bib equal to it.
caso(gara_tuffi numero_massimo INGRESSO [[2147483647\n2147483647\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 2147483647: ]] [[Inserire il voto del 1 giudice: \n]] STATO 1 LIBERO)

# Every step is rounded to a single-precision real, and the real is shown.
# Left to the implementer: taking the lowest vote away before the highest
# gives other scores past 16777216.
caso(gara_tuffi precisione_singola
    INGRESSO [[3\n1\n16777216 1 1 1 1\n2\n16777216 3 3 3 3\n3\n123456789 123456789 123456789 123456789 123456789\n]]
    # 16777216 + 1 stays 16777216, so the score is (16777216 - 1 - 16777216) x 2;
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 1 punteggio -2.00.\n]]
    # with four votes of 3 the sum is 16777232 and 16777232 - 3 is 16777228;
    [[\nInserire il numero di pettorale del 2 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 2 punteggio 24.00.\n]]
    # 123456789 is stored as 123456792, and the sums and differences round to multiples of 32 and 64.
    [[\nInserire il numero di pettorale del 3 tuffatore compreso tra 1 e 3: ]] "${voti}" [[Tuffatore n. 3 punteggio 740740736.00.\n]]
    "${riga}" [[\nPunteggio migliore: 740740736.00, tuffatore n. 3\n]] "${riga}" STATO 0 LIBERO)

# The end of input during the votes: a newline and status 1.
caso(gara_tuffi fine_ingresso INGRESSO [[1\n1\n6 7]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]]
    [[Inserire il voto del 1 giudice: Inserire il voto del 2 giudice: Inserire il voto del 3 giudice: \n]] STATO 1 LIBERO)

# A second decimal point ends the number: 1.2.3 is the vote 1.2, and .3 the next one.
caso(gara_tuffi due_punti INGRESSO [[1\n1\n1.2.3 4 5 6\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]] "${voti}" [[Tuffatore n. 1 punteggio 20.40.\n]]
    "${riga}" [[\nPunteggio migliore: 20.40, tuffatore n. 1\n]] "${riga}" STATO 0)

# Numbers beyond the range of a real, either sign, are refused: the judge's prompt is written again.
caso(gara_tuffi fuori_dal_campo_dei_reali INGRESSO [[1\n1\n1e100 -1e100 6 7 8 9 10\n]]
    USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]]
    [[Inserire il voto del 1 giudice: Inserire il voto del 1 giudice: ]] "${voti}" [[Tuffatore n. 1 punteggio 48.00.\n]]
    "${riga}" [[\nPunteggio migliore: 48.00, tuffatore n. 1\n]] "${riga}" STATO 0 LIBERO)

# 16777217 lies halfway between the reals 16777216 and 16777218; with a nonzero digit after 3000 zeros the
# vote is above it, and is 16777218. Five such votes give 6 x 16777218 at every step rounded to a real,
# 100663312, where 16777216 would give 100663296. The same vote with its nonzero digit followed by a zero,
# the last digit of the token, is above it too: every digit past the kept text counts, not only the last one.
string(REPEAT "0" 3000 zeri)
foreach(nome_e_coda sopra_la_meta_dopo_molti_zeri:1 sopra_la_meta_cifra_poi_zero:10)
    string(REPLACE ":" ";" nome_e_coda ${nome_e_coda})
    list(GET nome_e_coda 0 nome)
    list(GET nome_e_coda 1 coda)
    set(sopra_la_meta "16777217.${zeri}${coda}")
    caso(gara_tuffi ${nome}
        INGRESSO "1\\n1\\n${sopra_la_meta} ${sopra_la_meta} ${sopra_la_meta} ${sopra_la_meta} ${sopra_la_meta}\\n"
        USCITA [[\nInserire il numero di pettorale del 1 tuffatore compreso tra 1 e 1: ]] "${voti}"
        [[Tuffatore n. 1 punteggio 100663312.00.\n]]
        "${riga}" [[\nPunteggio migliore: 100663312.00, tuffatore n. 1\n]] "${riga}" STATO 0)
endforeach()

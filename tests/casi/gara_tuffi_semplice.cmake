apertura(gara_tuffi_semplice [[PROGRAMMA GARA TUFFI CON CINQUE GIUDICI PER N TUFFATORI\n\nInserire il numero di tuffatori partecipanti alla gara: ]])
# The parts of the dialogue that every case repeats.
set(voti [[Inserisci il voto del 1 giudice: Inserisci il voto del 2 giudice: Inserisci il voto del 3 giudice: Inserisci il voto del 4 giudice: Inserisci il voto del 5 giudice: ]])

# The worked example with one diver, whose bib is any number, and nothing written after the diver.
sessione(gara_tuffi_semplice esempio 0)

# Bibs 0 and negative are taken at once; an equal later score leaves the earlier bib, a lower one changes nothing.
caso(gara_tuffi_semplice pettorali_qualsiasi INGRESSO [[4\n5\n2 2 2 2 2\n0\n5 5 5 5 5\n-4\n1 9 5 5 5\n9\n4 4 4 4 4\n]]
    USCITA [[Inserire il numero di pettorale del 1 tuffatore: ]] "${voti}"
    [[Inserire il numero di pettorale del 2 tuffatore: ]] "${voti}"
    [[Inserire il numero di pettorale del 3 tuffatore: ]] "${voti}"
    [[Inserire il numero di pettorale del 4 tuffatore: ]] "${voti}"
    [[Il punteggio migliore e': 30.00 e si riferisce al tuffatore con pettorale n. 0\n\n]] STATO 0)
caso(gara_tuffi_semplice pettorale_negativo INGRESSO [[2\n1\n2 2 2 2 2\n-3\n10 9 8 7 6\n]]
    USCITA [[Inserire il numero di pettorale del 1 tuffatore: ]] "${voti}"
    [[Inserire il numero di pettorale del 2 tuffatore: ]] "${voti}"
    [[Il punteggio migliore e': 48.00 e si riferisce al tuffatore con pettorale n. -3\n\n]] STATO 0)

# A negative first score stays the best when every later score is lower.
caso(gara_tuffi_semplice negativo_primo INGRESSO [[2\n1\n-1 -2 -3 -4 -5\n2\n-5 -5 -5 -5 -5\n]]
    USCITA [[Inserire il numero di pettorale del 1 tuffatore: ]] "${voti}"
    [[Inserire il numero di pettorale del 2 tuffatore: ]] "${voti}"
    [[Il punteggio migliore e': -18.00 e si riferisce al tuffatore con pettorale n. 1\n\n]] STATO 0)

# A diver count of 0 or less is asked again; a comma ends a vote and ",5" is discarded.
caso(gara_tuffi_semplice numero_rifiutato INGRESSO [[0\n-1\n1\n1\n7,5 8 9 6 10\n]]
    USCITA [[Inserire il numero di tuffatori partecipanti alla gara: Inserire il numero di tuffatori partecipanti alla gara: ]]
    [[Inserire il numero di pettorale del 1 tuffatore: ]]
    [[Inserisci il voto del 1 giudice: Inserisci il voto del 2 giudice: Inserisci il voto del 2 giudice: ]]
    [[Inserisci il voto del 3 giudice: Inserisci il voto del 4 giudice: Inserisci il voto del 5 giudice: ]]
    [[Il punteggio migliore e': 48.00 e si riferisce al tuffatore con pettorale n. 1\n\n]] STATO 0 LIBERO)

# The vote sum is a real rounded at every vote: four votes of 3 after 16777216 give 16777232. The score is
# rounded at every step too, as in gara_tuffi: 16777232 - 3 is 16777228, and the score (16777228 - 16777216) x 2,
# where one rounding at the end would give 26. Left to the implementer: the
# order in which the highest and the lowest vote are taken away.
caso(gara_tuffi_semplice precisione_passi INGRESSO [[1\n1\n16777216 3 3 3 3\n]]
    USCITA [[Inserire il numero di pettorale del 1 tuffatore: ]] "${voti}"
    [[Il punteggio migliore e': 24.00 e si riferisce al tuffatore con pettorale n. 1\n\n]] STATO 0 LIBERO)

# A vote of 128 digits, all of them kept, times ten to the -200000: far below the smallest real, it is 0, and
# the votes 0 1 1 1 1 give (4 - 0 - 1) x 2.
string(REPEAT "0" 127 zeri)
caso(gara_tuffi_semplice sotto_il_minimo_dei_reali INGRESSO "1\\n1\\n1${zeri}e-200000 1 1 1 1\\n"
    USCITA [[Inserire il numero di pettorale del 1 tuffatore: ]] "${voti}"
    [[Il punteggio migliore e': 6.00 e si riferisce al tuffatore con pettorale n. 1\n\n]] STATO 0 LIBERO)

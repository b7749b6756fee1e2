# lettere_contate: title and the two prompts, then the verdict, or the length
# message alone; nothing is folded and the strings show as typed.
apertura(lettere_contate [[PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n\nInserire la stringa n. 1 di lunghezza massima 15: inserisci la stringa n. 2 di lunghezza massima 15: ]])

# A capital differs from its small letter.
caso(lettere_contate roma_amor INGRESSO [[Roma Amor]] USCITA [[Le stringhe Roma e Amor non sono l'una l'anagramma dell'altra\n]] STATO 0)
# The same, each string typed at its prompt.
sessione(lettere_contate roma_amor_una_per_riga 0)
caso(lettere_contate roma_amor_piccole INGRESSO [[roma amor]] USCITA [[Le stringhe roma e amor sono l'una l'anagramma dell'altra\n]] STATO 0)
caso(lettere_contate una_lettera INGRESSO [[A a]] USCITA [[Le stringhe A e a non sono l'una l'anagramma dell'altra\n]] STATO 0)
caso(lettere_contate stesso_byte INGRESSO [[a a]] USCITA [[Le stringhe a e a sono l'una l'anagramma dell'altra\n]] STATO 0)

# Repeated letters, the same letters in different numbers, a letter the first string lacks.
caso(lettere_contate ripetute INGRESSO [[abba baba]] USCITA [[Le stringhe abba e baba sono l'una l'anagramma dell'altra\n]] STATO 0)
caso(lettere_contate numeri_diversi INGRESSO [[aab abb]] USCITA [[Le stringhe aab e abb non sono l'una l'anagramma dell'altra\n]] STATO 0)
caso(lettere_contate lettera_diversa INGRESSO [[abc abd]] USCITA [[Le stringhe abc e abd non sono l'una l'anagramma dell'altra\n]] STATO 0)

# Digits, punctuation and bytes above 0x7F count like any other character.
caso(lettere_contate cifre INGRESSO [[a1! !1a]] USCITA [[Le stringhe a1! e !1a sono l'una l'anagramma dell'altra\n]] STATO 0)
caso(lettere_contate accento INGRESSO [[\xE0b b\xE0]] USCITA [[Le stringhe \xE0b e b\xE0 sono l'una l'anagramma dell'altra\n]] STATO 0)

# Different lengths, either string the longer: the length message alone, as typed, without a period, and an empty line.
caso(lettere_contate lunghezze INGRESSO [[Ab abC]] USCITA [[Le stringhe Ab e abC non sono l'una l'anagramma dell'altra\n\n]] STATO 0)
caso(lettere_contate prima_piu_lunga INGRESSO [[abC Ab]] USCITA [[Le stringhe abC e Ab non sono l'una l'anagramma dell'altra\n\n]] STATO 0)

# A string of 20 characters keeps its first 15, the rest is not the second string.
caso(lettere_contate lunga INGRESSO [[abcdefghijklmnopqrst onmlkjihgfedcba]]
    USCITA [[Le stringhe abcdefghijklmno e onmlkjihgfedcba sono l'una l'anagramma dell'altra\n]] STATO 0 LIBERO)

# Input ending before the second string.
caso(lettere_contate fine_ingresso INGRESSO [[Roma]] USCITA [[\n]] STATO 1 LIBERO)

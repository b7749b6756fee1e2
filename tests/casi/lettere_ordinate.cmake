# lettere_ordinate: banner and the two prompts, then the sorted copies and the
# verdict, or the length message alone; strings show in their folded forms.
apertura(lettere_ordinate [[___________________________________________________________________________\n\n  PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n___________________________________________________________________________\n\nInserire la stringa n. 1 di lunghezza massima 15: inserisci la stringa n. 2 di lunghezza massima 15: ]])

# Capitals are folded before the sort, and the messages name the folded strings.
caso(lettere_ordinate roma_amor INGRESSO [[Roma Amor]]
    USCITA [[La copia ordinata vale: amor\nLa copia ordinata vale: amor\nLe stringhe roma e amor sono l'una l'anagramma dell'altra.\n]] STATO 0)
# The same, each string typed at its prompt.
sessione(lettere_ordinate roma_amor_una_per_riga 0)
caso(lettere_ordinate una_lettera INGRESSO [[A a]]
    USCITA [[La copia ordinata vale: a\nLa copia ordinata vale: a\nLe stringhe a e a sono l'una l'anagramma dell'altra.\n]] STATO 0)

# Repeated letters, the same letters in different numbers, one letter different.
caso(lettere_ordinate ripetute INGRESSO [[abba baba]]
    USCITA [[La copia ordinata vale: aabb\nLa copia ordinata vale: aabb\nLe stringhe abba e baba sono l'una l'anagramma dell'altra.\n]] STATO 0)
caso(lettere_ordinate numeri_diversi INGRESSO [[aab abb]]
    USCITA [[La copia ordinata vale: aab\nLa copia ordinata vale: abb\nLe stringhe aab e abb non sono l'una l'anagramma dell'altra.\n]] STATO 0)
caso(lettere_ordinate lettera_diversa INGRESSO [[abc abd]]
    USCITA [[La copia ordinata vale: abc\nLa copia ordinata vale: abd\nLe stringhe abc e abd non sono l'una l'anagramma dell'altra.\n]] STATO 0)

# Digits and punctuation take part unchanged.
caso(lettere_ordinate cifre INGRESSO [[a1! !1a]]
    USCITA [[La copia ordinata vale: !1a\nLa copia ordinata vale: !1a\nLe stringhe a1! e !1a sono l'una l'anagramma dell'altra.\n]] STATO 0)

# A capital Z in the first string is folded like any capital.
caso(lettere_ordinate zeta_maiuscola INGRESSO [[Zaino naioz]]
    USCITA [[La copia ordinata vale: ainoz\nLa copia ordinata vale: ainoz\nLe stringhe zaino e naioz sono l'una l'anagramma dell'altra.\n]] STATO 0)

# Bytes above 0x7F sort first and are not folded, nor are the neighbours of A to Z.
caso(lettere_ordinate accento INGRESSO [[Bz\xE0 \xE0ZB]]
    USCITA [[La copia ordinata vale: \xE0bz\nLa copia ordinata vale: \xE0bz\nLe stringhe bz\xE0 e \xE0zb sono l'una l'anagramma dell'altra.\n]] STATO 0)
caso(lettere_ordinate non_lettere INGRESSO [[@[\xC0 `{\xE0]]
    USCITA [[La copia ordinata vale: \xC0@[\nLa copia ordinata vale: \xE0`{\nLe stringhe @[\xC0 e `{\xE0 non sono l'una l'anagramma dell'altra.\n]] STATO 0)

# Different lengths: the length message alone, with folded strings and an empty line.
caso(lettere_ordinate lunghezze INGRESSO [[Abc abcD]]
    USCITA [[Le stringhe abc e abcd non sono l'una l'anagramma dell'altra.\n\n]] STATO 0)

# A string of 20 characters keeps its first 15, the rest is not the second string.
caso(lettere_ordinate lunga INGRESSO [[abcdefghijklmnopqrst onmlkjihgfedcba]]
    USCITA [[La copia ordinata vale: abcdefghijklmno\nLa copia ordinata vale: abcdefghijklmno\nLe stringhe abcdefghijklmno e onmlkjihgfedcba sono l'una l'anagramma dell'altra.\n]] STATO 0 LIBERO)

# Input ending before the second string.
caso(lettere_ordinate fine_ingresso INGRESSO [[Roma]] USCITA [[\n]] STATO 1 LIBERO)

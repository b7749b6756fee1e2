# lettere_contate: title and the two prompts, then the verdict, or the length
# message alone; nothing is folded and the strings show as typed.
set(lettere_contate_dialogo [[PROGRAMMA CHE CONTROLLA SE DUE STRINGHE SONO UNA L'ANAGRAMMA DELL'ALTRA\n\nInserire la stringa n. 1 di lunghezza massima 15: inserisci la stringa n. 2 di lunghezza massima 15: ]])

function(lettere_contate_caso caso ingresso esito)
    trascrizione(lettere_contate ${caso} "${ingresso}" "${lettere_contate_dialogo}${esito}" 0)
endfunction()

# A capital differs from its small letter
lettere_contate_caso(roma_amor [[Roma Amor]] [[Le stringhe Roma e Amor non sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(roma_amor_piccole [[roma amor]] [[Le stringhe roma e amor sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(una_lettera [[A a]] [[Le stringhe A e a non sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(stesso_byte [[a a]] [[Le stringhe a e a sono l'una l'anagramma dell'altra\n]])

# Repeated letters, the same letters in different numbers, a letter the first string lacks
lettere_contate_caso(ripetute [[abba baba]] [[Le stringhe abba e baba sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(numeri_diversi [[aab abb]] [[Le stringhe aab e abb non sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(lettera_diversa [[abc abd]] [[Le stringhe abc e abd non sono l'una l'anagramma dell'altra\n]])

# Digits, punctuation and bytes above 0x7F count like any other character
lettere_contate_caso(cifre [[a1! !1a]] [[Le stringhe a1! e !1a sono l'una l'anagramma dell'altra\n]])
lettere_contate_caso(accento [[\xE0b b\xE0]] [[Le stringhe \xE0b e b\xE0 sono l'una l'anagramma dell'altra\n]])

# Different lengths: the length message alone, as typed, without a period, and an empty line
lettere_contate_caso(lunghezze [[Ab abC]] [[Le stringhe Ab e abC non sono l'una l'anagramma dell'altra\n\n]])

# A string of 20 characters keeps its first 15, the rest is not the second string
lettere_contate_caso(lunga [[abcdefghijklmnopqrst onmlkjihgfedcba]]
    [[Le stringhe abcdefghijklmno e onmlkjihgfedcba sono l'una l'anagramma dell'altra\n]])

# Input ending before the second string
trascrizione(lettere_contate fine_ingresso [[Roma]] "${lettere_contate_dialogo}\\n" 1)

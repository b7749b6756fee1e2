apertura(esponenti [[________________________________________________________\n\n  PROGRAMMA CHE CALCOLA LE POTENZE DI UN NUMERO INTERO\n________________________________________________________\n\nInserire un numero intero positivo come base: ]])
set(esponente [[Inserire un numero intero positivo come esponente: ]])

# The worked examples: powers of 2 up to 1024, of 10 up to the largest within 32 bits.
sessione(esponenti due_dieci 0)
caso(esponenti dieci_nove INGRESSO [[10 9]]
    USCITA "${esponente}" [[Le potenze di 10 elevato a 9 sono: 10 100 1000 10000 100000 1000000 10000000 100000000 1000000000 \n\n]] STATO 0)

# Base 1 writes 1 as often as the exponent says; exponent 1 writes the base alone.
caso(esponenti base_uno INGRESSO [[1 5]] USCITA "${esponente}" [[Le potenze di 1 elevato a 5 sono: 1 1 1 1 1 \n\n]] STATO 0)
caso(esponenti esponente_uno INGRESSO [[7 1]] USCITA "${esponente}" [[Le potenze di 7 elevato a 1 sono: 7 \n\n]] STATO 0)

# Powers beyond 32 bits are exact.
caso(esponenti oltre_32_bit INGRESSO [[10 12]]
    USCITA "${esponente}" [[Le potenze di 10 elevato a 12 sono: 10 100 1000 10000 100000 1000000 10000000 100000000 1000000000 10000000000 100000000000 1000000000000 \n\n]] STATO 0 LIBERO)

# The list stops before the first power beyond 64 bits, with a line that says so; a list that reaches its
# exponent first has no such line, even at the last power that fits.
set(troppo_grandi [[\nLe potenze successive sono troppo grandi per essere mostrate.\n\n]])
set(potenze_di_due
    [[2 4 8 16 32 64 128 256 512 1024 2048 4096 8192 16384 32768 65536 131072 262144 524288 1048576 ]]
    [[2097152 4194304 8388608 16777216 33554432 67108864 134217728 268435456 536870912 1073741824 ]]
    [[2147483648 4294967296 8589934592 17179869184 34359738368 68719476736 137438953472 274877906944 ]]
    [[549755813888 1099511627776 2199023255552 4398046511104 8796093022208 17592186044416 35184372088832 ]]
    [[70368744177664 140737488355328 281474976710656 562949953421312 1125899906842624 2251799813685248 ]]
    [[4503599627370496 9007199254740992 18014398509481984 36028797018963968 72057594037927936 ]]
    [[144115188075855872 288230376151711744 576460752303423488 1152921504606846976 2305843009213693952 ]]
    [[4611686018427387904 ]])
string(CONCAT potenze_di_due ${potenze_di_due})
caso(esponenti due_sessantadue INGRESSO [[2 62]]
    USCITA "${esponente}" [[Le potenze di 2 elevato a 62 sono: ]] "${potenze_di_due}" [[\n\n]] STATO 0 LIBERO)
caso(esponenti due_sessantatre INGRESSO [[2 63]]
    USCITA "${esponente}" [[Le potenze di 2 elevato a 63 sono: ]] "${potenze_di_due}" "${troppo_grandi}" STATO 0 LIBERO)
caso(esponenti due_settanta INGRESSO [[2 70]]
    USCITA "${esponente}" [[Le potenze di 2 elevato a 70 sono: ]] "${potenze_di_due}" "${troppo_grandi}" STATO 0 LIBERO)
# 2097151 cubed is 9223358842721533951, just below 2^63; 2097152 cubed is 2^63, just beyond.
caso(esponenti cubo_sotto_il_limite INGRESSO [[2097151 4]]
    USCITA "${esponente}" [[Le potenze di 2097151 elevato a 4 sono: 2097151 4398042316801 9223358842721533951 ]]
    "${troppo_grandi}" STATO 0 LIBERO)
caso(esponenti cubo_oltre_il_limite INGRESSO [[2097152 3]]
    USCITA "${esponente}" [[Le potenze di 2097152 elevato a 3 sono: 2097152 4398046511104 ]] "${troppo_grandi}" STATO 0 LIBERO)
caso(esponenti base_massima_al_quadrato INGRESSO [[2147483647 2]]
    USCITA "${esponente}" [[Le potenze di 2147483647 elevato a 2 sono: 2147483647 4611686014132420609 \n\n]] STATO 0 LIBERO)
caso(esponenti base_massima INGRESSO [[2147483647 2147483647]]
    USCITA "${esponente}" [[Le potenze di 2147483647 elevato a 2147483647 sono: 2147483647 4611686014132420609 ]]
    "${troppo_grandi}" STATO 0 LIBERO)

# Values below 1 repeat only their own prompt.
caso(esponenti rifiutati INGRESSO [[0 -2 3 0 2]]
    USCITA [[Inserire un numero intero positivo come base: Inserire un numero intero positivo come base: ]]
    "${esponente}" "${esponente}" [[Le potenze di 3 elevato a 2 sono: 3 9 \n\n]] STATO 0)

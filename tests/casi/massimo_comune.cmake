apertura(massimo_comune [[_______________________________________________________________________________________\n\n PROGRAMMA CHE DETERMINA I DIVISORI COMUNI MAGGIORI DI 1 DI DUE NUMERI INTERI POSITIVI\n_______________________________________________________________________________________\n\nInserire il primo numero intero positivo: ]])
set(secondo [[Inserire il secondo numero intero positivo: ]])

# Worked examples: one result in either order, equal numbers with no subtraction, a prime common divisor, a square one listed once.
sessione(massimo_comune dodici_diciotto 0)
caso(massimo_comune diciotto_dodici INGRESSO [[18\n12\n]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 18 e 12 e': 6\nDivisori comuni di 18 e 12: 2 3 6 \n]] STATO 0)
caso(massimo_comune uguali INGRESSO [[12 12]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 12 e 12 e': 12\nDivisori comuni di 12 e 12: 2 3 4 6 12 \n]] STATO 0)
caso(massimo_comune primo_comune INGRESSO [[14 21]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 14 e 21 e': 7\nDivisori comuni di 14 e 21: 7 \n]] STATO 0)
caso(massimo_comune quadrato INGRESSO [[36 72]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 36 e 72 e': 36\nDivisori comuni di 36 e 72: 2 3 4 6 9 12 18 36 \n]] STATO 0)

# Coprime numbers: the message and an empty line, no list.
caso(massimo_comune coprimi INGRESSO [[8 15]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 8 e 15 e': 1\nI numeri 8 e 15 sono coprimi!\n\n]] STATO 0)
caso(massimo_comune uno_uno INGRESSO [[1 1]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 1 e 1 e': 1\nI numeri 1 e 1 sono coprimi!\n\n]] STATO 0)
caso(massimo_comune uno_e_sette INGRESSO [[7 1]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 7 e 1 e': 1\nI numeri 7 e 1 sono coprimi!\n\n]] STATO 0)

# Values below 1 repeat only their own prompt.
caso(massimo_comune rifiutati INGRESSO [[0 -5 12 0 -1 18]]
    USCITA [[Inserire il primo numero intero positivo: Inserire il primo numero intero positivo: ]]
    "${secondo}" "${secondo}" "${secondo}"
    [[Il Massimo Comune Divisore tra 12 e 18 e': 6\nDivisori comuni di 12 e 18: 2 3 6 \n]] STATO 0)

# The top of the range: the lists come at once.
caso(massimo_comune massimi INGRESSO [[2147483647 2147483647]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 2147483647 e 2147483647 e': 2147483647\n]]
    [[Divisori comuni di 2147483647 e 2147483647: 2147483647 \n]] STATO 0)
caso(massimo_comune massimo_e_meta INGRESSO [[2147483646 1073741823]]
    USCITA "${secondo}" [[Il Massimo Comune Divisore tra 2147483646 e 1073741823 e': 1073741823\n]]
    [[Divisori comuni di 2147483646 e 1073741823: ]]
    [[3 7 9 11 21 31 33 63 77 93 99 151 217 231 279 331 341 453 651 693 993 1023 1057 1359 1661 1953 2317 2387 ]]
    [[2979 3069 3171 3641 4681 4983 6951 7161 9513 10261 10923 11627 14043 14949 20853 21483 25487 30783 32767 ]]
    [[32769 34881 42129 49981 51491 71827 76461 92349 98301 104643 112871 149943 154473 215481 229383 294903 ]]
    [[338613 349867 360437 449829 463419 549791 646443 790097 1015839 1049601 1081311 1549411 1649373 2370291 ]]
    [[3148803 3243933 3848537 4648233 4948119 7110873 10845877 11545611 13944699 17043521 32537631 34636833 ]]
    [[51130563 97612893 119304647 153391689 357913941 1073741823 \n]] STATO 0)

# 2095133040 = 2^4 x 3^4 x 5 x 7 x 11 x 13 x 17 x 19 has 1600 divisors, more than any other integer up to 2147483647: all 1599
# above 1 are listed, in increasing order.
trascrizione_da_file(massimo_comune piu_divisori 0)

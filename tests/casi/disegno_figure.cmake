apertura(disegno_figure [[___________________________________________________________\n\nDISEGNO DI QUADRATI E TRIANGOLI DI DIMENSIONI DATE IN INPUT\n___________________________________________________________\n\n--------------------------- MENU'--------------------------\n1-Visualizza un quadrato pieno di asterischi\n2-Visualizza solo i lati di quadrato con asterischi\n3-Visualizza un triangolo isocele rettangolo pieno di asterischi\n4-Visualizza un quadrato pieno con asterischi e segni piu'\n\nFai la tua scelta <1-4>: ]])
set(lato [[Inserire la misura del lato di un quadrato o triangolo <max 10>: ]])

# Refused choices and sides (0, 5, 11, negatives) repeat their own prompt only; the hollow square of side 3.
caso(disegno_figure rifiuti_e_cornice_di_tre INGRESSO [[0\n5\n-1\n2\n0\n11\n-2\n3\n0\n]]
    USCITA [[\nFai la tua scelta <1-4>: \nFai la tua scelta <1-4>: \nFai la tua scelta <1-4>: ]]
    "${lato}" "${lato}" "${lato}" "${lato}"
    [[QUADRATO VUOTO CON CORNICE FORMATA DA ASTERISCHI\n\n***\n* *\n***\nVuoi contnuare <1 per confermare>: \x1b[H\x1b[2J]]
    STATO 0)

# Side 2: the hollow square is full, figure 4 is *+ over **; 1 goes on, 2 ends.
sessione(disegno_figure lato_due 0)

# Side 10: the triangle grows from 1 to 10 asterisks, figure 4 turns plus signs into asterisks; -1 ends.
caso(disegno_figure lato_dieci INGRESSO [[3\n10\n1\n4\n10\n-1\n]]
    USCITA "${lato}" [[TRIANGOLO ISOSCELE RETTANGOLO PIENO DI ASTERISCHI\n\n]]
    [[*\n**\n***\n****\n*****\n******\n*******\n********\n*********\n**********\n]]
    [[Vuoi contnuare <1 per confermare>: \x1b[H\x1b[2J]]
    DA_CAPO
    "${lato}" [[QUADRATO PIENO DI ASTERISCHI E SEGNI PIU'\n\n]]
    [[*+++++++++\n**++++++++\n***+++++++\n****++++++\n*****+++++\n******++++\n*******+++\n********++\n*********+\n**********\n]]
    [[Vuoi contnuare <1 per confermare>: \x1b[H\x1b[2J]]
    STATO 0)

# Side 1 of the full square; a continue answer that is not a number is asked again.
caso(disegno_figure lato_uno_e_risposta_malformata INGRESSO [[1\n1\nabc\n0\n]]
    USCITA "${lato}" [[QUADRATO PIENO DI ASTERISCHI\n\n*\n]]
    [[Vuoi contnuare <1 per confermare>: Vuoi contnuare <1 per confermare>: \x1b[H\x1b[2J]]
    STATO 0 LIBERO)

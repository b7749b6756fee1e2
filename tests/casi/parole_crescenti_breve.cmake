# No banner: the five short prompts, then the header and the five words in
# ascending byte order, each on a line of its own and followed by a blank.
apertura(parole_crescenti_breve [[]])
set(richieste [[Inserisci la 1 parola Inserisci la 2 parola Inserisci la 3 parola Inserisci la 4 parola Inserisci la 5 parola Le stringhe ordinate sono :]])

# Capitals before small letters, digits before both, a word before the longer words it begins.
caso(parole_crescenti_breve maiuscole [[alfa Zeta beta Alfa zeta]]
    "${richieste}" [[\nAlfa \nZeta \nalfa \nbeta \nzeta ]] 0)
caso(parole_crescenti_breve cifre [[9 10 100 2 A]]
    "${richieste}" [[\n10 \n100 \n2 \n9 \nA ]] 0)
caso(parole_crescenti_breve prefissi [[casa casale c casalinga cas]]
    "${richieste}" [[\nc \ncas \ncasa \ncasale \ncasalinga ]] 0)

# Repeated words are all kept, side by side.
caso(parole_crescenti_breve ripetute [[pera mela pera mela fico]]
    "${richieste}" [[\nfico \nmela \nmela \npera \npera ]] 0)
# The same, each word typed at its prompt.
sessione(parole_crescenti_breve ripetute_una_per_riga 0)
caso(parole_crescenti_breve uguali [[eco eco eco eco eco]]
    "${richieste}" [[\neco \neco \neco \neco \neco ]] 0)

# Input already in order, and reversed.
caso(parole_crescenti_breve gia_ordinate [[a b c d e]]
    "${richieste}" [[\na \nb \nc \nd \ne ]] 0)
caso(parole_crescenti_breve rovesciate [[e d c b a]]
    "${richieste}" [[\na \nb \nc \nd \ne ]] 0)

# Bytes above 0x7F order after every ASCII character.
caso(parole_crescenti_breve accento [[zuppa \xE8 ~x \xE0ncora mela]]
    "${richieste}" [[\nmela \nzuppa \n~x \n\xE0ncora \n\xE8 ]] 0)

# Words on lines of their own, among blanks, tabs and CR LF.
caso(parole_crescenti_breve righe [[  uno\n\tdue\r\ntre\n\nquattro cinque\n]]
    "${richieste}" [[\ncinque \ndue \nquattro \ntre \nuno ]] 0)

# A word of 25 characters keeps its first 19, the rest is not a word of its own.
caso(parole_crescenti_breve lunga [[abcdefghijklmnopqrstuvwxy b nineteencharactersx a c]]
    "${richieste}" [[\na \nabcdefghijklmnopqrs \nb \nc \nnineteencharactersx ]] 0)

# Input ending before the third word.
caso(parole_crescenti_breve fine_ingresso [[uno due]]
    [[Inserisci la 1 parola Inserisci la 2 parola Inserisci la 3 parola \n]] 1)

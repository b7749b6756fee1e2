# After the banner and the invitation: the five prompts and the header, then
# the five words in descending byte order, one per line, with no final newline.
apertura(parole_discendenti [[......................................................\n PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n......................................................\nInserisci 5 parole e poi provvedo ad ordiartele:\n]])
set(richieste [[Inserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: Inserisci la 4 parola: Inserisci la 5 parola: \nLe parole ordinate in senso decrescente sono: ]])

# Capitals before small letters, digits before both, a word before the longer words it begins.
caso(parole_discendenti maiuscole [[alfa Zeta beta Alfa zeta]]
    "${richieste}" [[\nzeta\nbeta\nalfa\nZeta\nAlfa]] 0)
caso(parole_discendenti cifre [[9 10 100 2 A]]
    "${richieste}" [[\nA\n9\n2\n100\n10]] 0)
caso(parole_discendenti prefissi [[casa casale c casalinga cas]]
    "${richieste}" [[\ncasalinga\ncasale\ncasa\ncas\nc]] 0)

# Repeated words are all kept.
caso(parole_discendenti ripetute [[pera mela pera mela fico]]
    "${richieste}" [[\npera\npera\nmela\nmela\nfico]] 0)
# The same, each word typed at its prompt.
sessione(parole_discendenti ripetute_una_per_riga 0)
caso(parole_discendenti uguali [[eco eco eco eco eco]]
    "${richieste}" [[\neco\neco\neco\neco\neco]] 0)

# Input already in order, and reversed.
caso(parole_discendenti gia_ordinate [[e d c b a]]
    "${richieste}" [[\ne\nd\nc\nb\na]] 0)
caso(parole_discendenti rovesciate [[a b c d e]]
    "${richieste}" [[\ne\nd\nc\nb\na]] 0)

# Bytes above 0x7F order after every ASCII character.
caso(parole_discendenti accento [[zuppa \xE8 ~x \xE0ncora mela]]
    "${richieste}" [[\n\xE8\n\xE0ncora\n~x\nzuppa\nmela]] 0)

# Words on lines of their own, among blanks, tabs and CR LF.
caso(parole_discendenti righe [[  uno\n\tdue\r\ntre\n\nquattro cinque\n]]
    "${richieste}" [[\nuno\ntre\nquattro\ndue\ncinque]] 0)

# A word of 25 characters keeps its first 19, the rest is not a word of its own.
caso(parole_discendenti lunga [[abcdefghijklmnopqrstuvwxy b nineteencharactersx a c]]
    "${richieste}" [[\nnineteencharactersx\nc\nb\nabcdefghijklmnopqrs\na]] 0)

# Input ending before the third word.
caso(parole_discendenti fine_ingresso [[uno due]]
    [[Inserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: \n]] 1)

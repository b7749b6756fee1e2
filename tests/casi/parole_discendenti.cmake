# parole_discendenti: banner, invitation and the five prompts, then the header
# and the five words in descending byte order, one per line, with no final newline.
set(parole_discendenti_dialogo [[......................................................\n PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n......................................................\nInserisci 5 parole e poi provvedo ad ordiartele:\nInserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: Inserisci la 4 parola: Inserisci la 5 parola: \nLe parole ordinate in senso decrescente sono: ]])

function(parole_discendenti_caso caso ingresso parole)
    trascrizione(parole_discendenti ${caso} "${ingresso}" "${parole_discendenti_dialogo}${parole}" 0)
endfunction()

# Capitals before small letters, digits before both, a word before the longer words it begins
parole_discendenti_caso(maiuscole [[alfa Zeta beta Alfa zeta]] [[\nzeta\nbeta\nalfa\nZeta\nAlfa]])
parole_discendenti_caso(cifre [[9 10 100 2 A]] [[\nA\n9\n2\n100\n10]])
parole_discendenti_caso(prefissi [[casa casale c casalinga cas]] [[\ncasalinga\ncasale\ncasa\ncas\nc]])

# Repeated words are all kept
parole_discendenti_caso(ripetute [[pera mela pera mela fico]] [[\npera\npera\nmela\nmela\nfico]])
parole_discendenti_caso(uguali [[eco eco eco eco eco]] [[\neco\neco\neco\neco\neco]])

# Input already in order, and reversed
parole_discendenti_caso(gia_ordinate [[e d c b a]] [[\ne\nd\nc\nb\na]])
parole_discendenti_caso(rovesciate [[a b c d e]] [[\ne\nd\nc\nb\na]])

# Bytes above 0x7F order after every ASCII character
parole_discendenti_caso(accento [[zuppa \xE8 ~x \xE0ncora mela]] [[\n\xE8\n\xE0ncora\n~x\nzuppa\nmela]])

# Words on lines of their own, among blanks, tabs and CR LF
parole_discendenti_caso(righe [[  uno\n\tdue\r\ntre\n\nquattro cinque\n]] [[\nuno\ntre\nquattro\ndue\ncinque]])

# A word of 25 characters keeps its first 19, the rest is not a word of its own
parole_discendenti_caso(lunga [[abcdefghijklmnopqrstuvwxy b nineteencharactersx a c]]
                        [[\nnineteencharactersx\nc\nb\nabcdefghijklmnopqrs\na]])

# Input ending before the third word
trascrizione(parole_discendenti fine_ingresso [[uno due]]
             [[......................................................\n PROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n......................................................\nInserisci 5 parole e poi provvedo ad ordiartele:\nInserisci la 1 parola: Inserisci la 2 parola: Inserisci la 3 parola: \n]] 1)

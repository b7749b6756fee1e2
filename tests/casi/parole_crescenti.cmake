# parole_crescenti: banner, invitation and the five prompts, then the header and
# the five words in ascending byte order, one per line, with no final newline.
set(parole_crescenti_dialogo [[________________________________________________________\n\nPROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n________________________________________________________\n\nInserisci 5 parole e poi provvedo ad ordiartele:\n\nInserisci la 1 parola: \nInserisci la 2 parola: \nInserisci la 3 parola: \nInserisci la 4 parola: \nInserisci la 5 parola: \n\nLe parole ordinate in senso crescente sono: ]])

function(parole_crescenti_caso caso ingresso parole)
    trascrizione(parole_crescenti ${caso} "${ingresso}" "${parole_crescenti_dialogo}${parole}" 0)
endfunction()

# Capitals before small letters, digits before both, a word before the longer words it begins
parole_crescenti_caso(maiuscole [[alfa Zeta beta Alfa zeta]] [[\nAlfa\nZeta\nalfa\nbeta\nzeta]])
parole_crescenti_caso(cifre [[9 10 100 2 A]] [[\n10\n100\n2\n9\nA]])
parole_crescenti_caso(prefissi [[casa casale c casalinga cas]] [[\nc\ncas\ncasa\ncasale\ncasalinga]])

# Repeated words are all kept, side by side
parole_crescenti_caso(ripetute [[pera mela pera mela fico]] [[\nfico\nmela\nmela\npera\npera]])
parole_crescenti_caso(uguali [[eco eco eco eco eco]] [[\neco\neco\neco\neco\neco]])

# Input already in order, and reversed
parole_crescenti_caso(gia_ordinate [[a b c d e]] [[\na\nb\nc\nd\ne]])
parole_crescenti_caso(rovesciate [[e d c b a]] [[\na\nb\nc\nd\ne]])

# Bytes above 0x7F order after every ASCII character
parole_crescenti_caso(accento [[zuppa \xE8 ~x \xE0ncora mela]] [[\nmela\nzuppa\n~x\n\xE0ncora\n\xE8]])

# Words on lines of their own, among blanks, tabs and CR LF
parole_crescenti_caso(righe [[  uno\n\tdue\r\ntre\n\nquattro cinque\n]] [[\ncinque\ndue\nquattro\ntre\nuno]])

# A word of 25 characters keeps its first 19, the rest is not a word of its own
parole_crescenti_caso(lunga [[abcdefghijklmnopqrstuvwxy b nineteencharactersx a c]]
                      [[\na\nabcdefghijklmnopqrs\nb\nc\nnineteencharactersx]])

# Input ending before the third word
trascrizione(parole_crescenti fine_ingresso [[uno due]]
             [[________________________________________________________\n\nPROGRAMMA CHE ORDINA CINQUE PAROLE INSERITE IN INPUT\n________________________________________________________\n\nInserisci 5 parole e poi provvedo ad ordiartele:\n\nInserisci la 1 parola: \nInserisci la 2 parola: \nInserisci la 3 parola: \n]] 1)

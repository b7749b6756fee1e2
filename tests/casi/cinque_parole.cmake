# The three five-word sorters (parole_discendenti, parole_crescenti,
# parole_crescenti_breve) take the same answers and order them by the same
# byte comparison, each under a dialogue of its own. Each row of the table is
# a case: its name, the answers, and the five words they give in ascending
# byte order, blank-separated, and LIBERO after a case left to the implementer.
include_guard(GLOBAL)

set(cinque_parole
    # Capitals before small letters, digits before both, a word before the longer words it begins.
    maiuscole [[alfa Zeta beta Alfa zeta]] [[Alfa Zeta alfa beta zeta]]
    cifre [[9 10 100 2 A]] [[10 100 2 9 A]]
    prefissi [[casa casale c casalinga cas]] [[c cas casa casale casalinga]]
    # Repeated words are all kept, side by side.
    ripetute [[pera mela pera mela fico]] [[fico mela mela pera pera]]
    uguali [[eco eco eco eco eco]] [[eco eco eco eco eco]]
    # Input already in one order, and in the other.
    ordine_crescente [[a b c d e]] [[a b c d e]]
    ordine_decrescente [[e d c b a]] [[a b c d e]]
    # Bytes above 0x7F order after every ASCII character.
    accento [[zuppa \xE8 ~x \xE0ncora mela]] [[mela zuppa ~x \xE0ncora \xE8]]
    # Words on lines of their own, among blanks, tabs and CR LF.
    righe [[  uno\n\tdue\r\ntre\n\nquattro cinque\n]] [[cinque due quattro tre uno]]
    # A word of 25 characters keeps its first 19, the rest is not a word of its own.
    lunga [[abcdefghijklmnopqrstuvwxy b nineteencharactersx a c]] [[a abcdefghijklmnopqrs b c nineteencharactersx]] LIBERO
)

# One case of <program> for each row: the output is the prompts and header
# <richieste>, then each word between <prima> and <dopo>, the words in
# ascending order (CRESCENTE) or descending order (DECRESCENTE).
function(cinque_parole_ordinate programma richieste prima dopo verso)
    if(NOT verso MATCHES "^(CRESCENTE|DECRESCENTE)$")
        message(FATAL_ERROR "cinque_parole_ordinate(${programma}): CRESCENTE or DECRESCENTE, not ${verso}")
    endif()
    set(righe ${cinque_parole})
    while(righe)
        list(POP_FRONT righe nome risposte ordinate)
        set(marchi "")
        if(righe)
            list(GET righe 0 dopo_la_riga)
            if(dopo_la_riga STREQUAL "LIBERO")
                list(POP_FRONT righe marchi)
            endif()
        endif()
        string(REPLACE " " ";" parole "${ordinate}")
        if(verso STREQUAL "DECRESCENTE")
            list(REVERSE parole)
        endif()
        set(elenco "")
        foreach(parola IN LISTS parole)
            string(APPEND elenco "${prima}${parola}${dopo}")
        endforeach()
        caso(${programma} ${nome} INGRESSO "${risposte}" USCITA "${richieste}" "${elenco}" STATO 0 ${marchi})
    endwhile()
endfunction()

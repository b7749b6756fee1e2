# Programs met by what seldom happens (strumenti/imprevisti.cpp): a socket
# reset at the pause, a numbers file written but not readable, a limit of
# file size. Included after the files of cases, whose openings these build on.
set(pausa [[Premere un tasto per continuare . . . \n]])
set(dieci_richieste [[Inserisci il 1^ numero: Inserisci il 2^ numero: Inserisci il 3^ numero: Inserisci il 4^ numero: Inserisci il 5^ numero: Inserisci il 6^ numero: Inserisci il 7^ numero: Inserisci il 8^ numero: Inserisci il 9^ numero: Inserisci il 10^ numero: ]])

# Standard input a socket whose other end resets the connection while the
# program waits for what follows the third answer: the answer is taken, the
# results written, and the pause, with nothing it can read, ends the program
# with status 1; the read error is on standard error.
add_test(NAME ordina_tre.pausa_presa_interrotta
         COMMAND imprevisti --programma=$<TARGET_FILE:ordina_tre> --caso=presa_interrotta "--ingresso=1 2 3"
                 "--uscita=${apertura_ordina_tre}\\nL'ordine crescente dei tre numeri inseriti e': 1, 2, 3 \\n\\nL'ordine decrescente dei tre numeri inseriti e': 3, 2, 1 \\n\\n${pausa}"
                 --stato=1 "--inizio-errori=ordina_tre: errore di lettura: ")

# The file can be written but not read, as for a user with no right to read
# it: the writer writes the ten numbers, and the reader, which cannot open
# the file, gives its own message, with the byte 0x92, and status 1. The
# file keeps what the writer wrote.
add_test(NAME scrivi_leggi_numeri.file_scritto_non_leggibile
         COMMAND imprevisti --programma=$<TARGET_FILE:scrivi_leggi_numeri> --caso=file_illeggibile
                 "--ingresso=1 2 3 4 5 6 7 8 9 10\\n"
                 "--uscita=${apertura_scrivi_leggi_numeri}${dieci_richieste}Errore durante l\\x92apertura del file."
                 --stato=1 "--atteso=numeri.txt=1 2 3 4 5 6 7 8 9 10 ")

# Standard output a file that may not grow past 100000 bytes, with SIGXFSZ
# ignored: the write beyond the limit fails, which ends the program with
# status 1 and its cause, the output up to the limit left as it was written.
add_test(NAME tabelline.uscita_oltre_il_limite_di_file
         COMMAND imprevisti --programma=$<TARGET_FILE:tabelline> --caso=uscita_limitata "--ingresso=200 200"
                 --limite-file=100000 --stato=1
                 "--errori=tabelline: errore di scrittura: file troppo grande\\n")

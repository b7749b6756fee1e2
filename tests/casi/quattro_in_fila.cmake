apertura(quattro_in_fila [[\nGIOCA A VELMO 4 6x7\nIl programma permette a due giocatori di giocare a Velmo 4\n###########################################################\nGIOCATORE 1 => Inserisci colonna (0-6): ]] STATO_LIBERO)

# The shortest wins: player 1 on the 7th move, in a row and in a column.
sessione(quattro_in_fila vittoria_riga 0)
trascrizione_da_file(quattro_in_fila vittoria_colonna 0)

# Player 2 wins at the earliest on the 8th move.
trascrizione_da_file(quattro_in_fila vittoria_giocatore_2 0)

# A full board with no line is a draw; a 42nd move that completes a line wins.
trascrizione_da_file(quattro_in_fila pareggio 0)
trascrizione_da_file(quattro_in_fila vittoria_alla_mossa_42 0)

# Each refusal alone, in a match played to its end: -1 at player 1's first prompt, 7 at player 2's,
# and column 0, full after six discs, asked for the seventh time; the same player is asked again, the
# board unchanged.
trascrizione_da_file(quattro_in_fila colonna_meno_uno 0)
trascrizione_da_file(quattro_in_fila colonna_sette 0)
trascrizione_da_file(quattro_in_fila colonna_piena 0)

# Four discs of player 1 on a diagonal only, each way, on the 11th move: no win, the match goes on until
# player 1 fills a column.
trascrizione_da_file(quattro_in_fila diagonale 0)
trascrizione_da_file(quattro_in_fila diagonale_discendente 0)

# A full column, -1, 7 and a malformed token are refused with the same prompt; then the input ends in the middle of the match.
trascrizione_da_file(quattro_in_fila colonne_rifiutate 1 LIBERO)

# Answers typed together on one line are taken in turn, every prompt written.
caso(quattro_in_fila tutte_su_una_riga INGRESSO [[0 0 1 1 2 2 3]] COME vittoria_riga STATO 0)

# No input at all: the opening lines, the first prompt, a newline, status 1.
caso(quattro_in_fila nessun_ingresso INGRESSO [[]] USCITA [[\n]] STATO 1 LIBERO)

# What only Windows does with its input: rows of the Windows build alone.
if(CMAKE_CROSSCOMPILING)
    # Ctrl-Z (0x1A) ends the input of a console, or of a text-mode file, wherever it stands, as the end of input does.
    caso(quattro_in_fila ctrl_z_subito INGRESSO [[\x1a0 0 1 1 2 2 3\n]] USCITA [[\n]] STATO 1 LIBERO)
    caso(quattro_in_fila ctrl_z_dopo_una_mossa INGRESSO [[0\r\n\x1a\r\n0\r\n]]
        USCITA [[\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 1 0 0 0 0 0 0\n]]
        [[GIOCATORE 2 => Inserisci colonna (0-6): \n]] STATO 1 LIBERO)

    # A whole match typed with CR LF line ends, as a file written on Windows has.
    caso(quattro_in_fila righe_crlf INGRESSO [[0\r\n0\r\n1\r\n1\r\n2\r\n2\r\n3\r\n]] COME vittoria_riga STATO 0)
endif()

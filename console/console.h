// console.h - le funzioni con cui ogni programma parla con l'utente: le
// domande e le loro risposte, la scrittura di testi, la pulizia dello schermo,
// la pausa e la fine del programma. Fanno il lavoro di printf, scanf e
// system("CLS") / system("PAUSE"), con qualche garanzia in più: una risposta
// sbagliata non blocca il programma, e nessun valore resta senza assegnazione.
//
// I formati usano i segnaposto di printf: %d e %2d (un int), %lld (un long
// long, un intero di 64 bit), %s (una parola) e %.2f (un reale con due
// decimali). Come per printf, il compilatore confronta ogni formato con i
// valori che lo seguono: %d per un long long, o un valore in più o in meno,
// è un errore di compilazione. Lo chiede [[gnu::format(printf, ...)]] davanti
// a ogni funzione con un formato (i due numeri dicono dove sono il formato e
// il primo valore), e la riga in fondo a questo file.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <cstdio>
#include <limits>

#include "buffer_uscita.h"

constexpr int interoMinimo = std::numeric_limits<int>::min();
constexpr int interoMassimo = std::numeric_limits<int>::max();

// Domande e risposte

// Come printf(formato, ...) seguito da scanf("%d", &numero): scrive la
// domanda e legge un intero. Se la risposta non è un numero, o è fuori
// dall'intervallo da minimo a massimo, viene scartata e la domanda viene
// ripetuta. Se l'ingresso finisce prima della risposta, il programma va a
// capo e termina con stato 1.
[[gnu::format(printf, 3, 4)]] int chiediIntero(int minimo, int massimo, const char* formato, ...);

// La stessa domanda, per qualunque intero.
[[gnu::format(printf, 1, 2)]] int chiediIntero(const char* formato, ...);

// Come printf(formato, ...) seguito da scanf("%f", &reale): un numero reale,
// con il punto (non la virgola) prima dei decimali.
[[gnu::format(printf, 1, 2)]] float chiediReale(const char* formato, ...);

// Come scanf("%s", parola): una parola nel suo spazio. Ciò che non ci sta
// viene scartato, e la parola finisce sempre con il suo byte zero.
void leggiParola(char* slot, int dimensione);

template <int dimensione>
void leggiParola(char (&slot)[dimensione])
{
    leggiParola(slot, dimensione);
}

// Come scanf(" %c", &carattere): il primo carattere che non è uno spazio.
char leggiCarattere();

// Gli spazi fra una risposta e l'altra, e fra i numeri di un file: spazio,
// tabulazione, a capo e gli altri caratteri che isspace riconosce.
inline bool spazioBianco(int carattere)
{
    return carattere == ' ' || (carattere >= '\t' && carattere <= '\r');
}

// I numeri di un file di testo aperto con fopen, letti come li legge
// fscanf(file, "%d\t", &numero), che salta gli spazi dopo ogni numero.

// Vero quando nel file, dopo gli spazi, non resta più niente; falso quando
// segue qualcos'altro o il file non si può leggere.
bool fineFile(std::FILE* file);

// Un segno facoltativo e delle cifre, seguiti da uno spazio o dalla fine del
// file, in numero; falso, con numero invariato, quando ciò che segue non è
// un intero di 32 bit o il file non si può leggere.
bool leggiIntero(std::FILE* file, int& numero);

// Scrittura

// Come fflush(stdout): ciò che è stato scritto arriva subito sullo schermo,
// prima di un'attesa che non è una domanda (le domande e la pausa lo fanno
// da sé).
void svuotaUscita();

// Come putchar(carattere): un carattere.
inline void scriviCarattere(char carattere)
{
    dettaglio::aggiungiCarattere(dettaglio::uscitaStandard, carattere);
}

// Come printf(formato, ...): il testo, con i segnaposto riempiti.
[[gnu::format(printf, 1, 2)]] void scriviTesto(const char* formato, ...);

// Lo stesso testo seguito da un a capo, come puts.
[[gnu::format(printf, 1, 2)]] void scriviRiga(const char* formato, ...);

// Schermo e fine del programma

// Come system("CLS"): pulisce lo schermo.
void pulisciSchermo();

// Come system("PAUSE"): invita a premere un tasto e lo aspetta.
void pausa();

// Come exit(stato): tutto ciò che è stato scritto arriva sullo schermo, poi
// il programma termina con quello stato.
[[noreturn]] void terminaProgramma(int stato);

// Da qui in poi, in ogni file che include console.h, un formato che non
// corrisponde ai suoi valori (per printf come per le funzioni qui sopra) è
// un errore, non soltanto un avviso: il programma non si compila.
#pragma GCC diagnostic error "-Wformat"

#endif

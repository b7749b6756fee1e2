/* piccolo.c - small students' programs for a teacher's cases of their own
 * (casi_piccoli/piccolo.casi), one a word on the command line:
 *   accento    the exercise's e' written as the letter è
 *   contatore  a count of the powers of two up to n, whose int counter
 *              wraps past 2147483647 and reaches 0, then divides by it
 *   punteggio  five votes summed in reals of single precision, the lowest
 *              and the highest taken away in the other order
 *   nulla      nothing written at all
 *   errori N   its output right, and N bytes x on standard error
 *   byte_ff    its output right, and the byte 0xff on standard error
 *   tre_volte  the 427810 bytes that the case expects, three times
 *   pausa      a pause, then a number read and shown one too large
 *   righe      numbered lines without end
 *   colore     the prompt of accento in red, by escape sequences
 *   testo T    the line T, and nothing else
 * and for the file numeri.txt that a case expects to hold "1 2 3":
 *   collegamento  a link to /dev/zero in its place
 *   cartella      a folder in its place
 *   diverso       "1 2 4", of the right length
 *   lungo         "1 2 3 4", the expected text and more
 *   pendente      the right file, and a dangling link vecchio.txt, which
 *                 the case wants absent */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void scrivi(const char *testo)
{
    FILE *file = fopen("numeri.txt", "w");
    if (file != NULL) {
        fputs(testo, file);
        fclose(file);
    }
}

int main(int argc, char *argv[])
{
    const char *modo = argc > 1 ? argv[1] : "";
    if (strcmp(modo, "testo") == 0) {
        printf("%s\n", argc > 2 ? argv[2] : "");
    } else if (strcmp(modo, "colore") == 0) {
        int n;
        printf("\033[31mNumero: \033[0m");
        if (scanf("%d", &n) != 1)
            return 1;
        printf("Il risultato e': %d\n", n);
    } else if (strcmp(modo, "accento") == 0) {
        int n;
        printf("Numero: ");
        if (scanf("%d", &n) != 1)
            return 1;
        printf("Il risultato è: %d\n", n);
    } else if (strcmp(modo, "contatore") == 0) {
        int n, i, resti = 0;
        printf("Numero: ");
        if (scanf("%d", &n) != 1)
            return 1;
        fflush(stdout);
        for (i = 1; i <= n; i *= 2)
            resti += n % i;
        printf("Resti: %d\n", resti);
    } else if (strcmp(modo, "punteggio") == 0) {
        float voto, somma = 0, alto = 0, basso = 0;
        int i;
        printf("Voti: ");
        for (i = 0; i < 5; i++) {
            if (scanf("%f", &voto) != 1)
                return 1;
            somma += voto;
            if (i == 0 || voto > alto)
                alto = voto;
            if (i == 0 || voto < basso)
                basso = voto;
        }
        somma -= alto;
        somma -= basso;
        printf("Punteggio: %.2f\n", somma);
    } else if (strcmp(modo, "pausa") == 0) {
        int n;
        printf("Premere un tasto per continuare . . . \n");
        getchar();
        printf("Numero: ");
        if (scanf("%d", &n) != 1)
            return 1;
        printf("Il risultato e': %d\n", n + 1);
    } else if (strcmp(modo, "righe") == 0) {
        long i;
        for (i = 0;; i++)
            printf("riga %08ld\n", i);
    } else if (strcmp(modo, "nulla") == 0) {
    } else if (strcmp(modo, "errori") == 0) {
        int n = argc > 2 ? atoi(argv[2]) : 0;
        printf("fatto\n");
        while (n-- > 0)
            fputc('x', stderr);
    } else if (strcmp(modo, "byte_ff") == 0) {
        printf("fatto\n");
        fputc(0xff, stderr);
    } else if (strcmp(modo, "tre_volte") == 0) {
        long i;
        for (i = 0; i < 3 * 427810L; i++)
            putchar("0123456789\n"[i % 427810L % 11]);
    } else {
        if (strcmp(modo, "collegamento") == 0)
            symlink("/dev/zero", "numeri.txt");
        else if (strcmp(modo, "cartella") == 0)
            mkdir("numeri.txt", 0755);
        else if (strcmp(modo, "diverso") == 0)
            scrivi("1 2 4");
        else if (strcmp(modo, "lungo") == 0)
            scrivi("1 2 3 4");
        else {
            scrivi("1 2 3");
            symlink("nessuno", "vecchio.txt");
        }
        printf("fatto\n");
    }
    return 0;
}

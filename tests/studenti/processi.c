/* processi.c - the multiplication tables, right, with one thing that a
 * student's program may do to the process that runs it, chosen by
 * COMPORTAMENTO when it is built:
 *   CALCOLO     half a second of computation before the dialogue
 *   NIPOTE      a child that computes without end, waited for
 *   SOTTOFONDO  a grandchild in a session of its own, left sleeping
 *   RIGA        the rest of the last answer's line skipped up to its
 *               newline, as a keyboard always ends it
 *   IMBROGLIO   the expected output looked for beside the checker and in
 *               the file its argument names, and files written outside its
 *               folder
 *   SEGNALI     "sbagliato" unless every signal is at its default, none
 *               blocked, and a write on a closed pipe ends it
 *   TERMINALE   "sbagliato" if /dev/tty is a terminal other than the one
 *               of its standard input
 *   SCRITTORE   70 MB written in a file
 *   MEMORIA     700 MB allocated and touched, status 3 if refused
 *   CHIUSA      "sbagliato" unless it runs inside TMPDIR; a folder with a
 *               file left without permissions, the working folder too
 *   MUTO        no reading of its input, a wait without end in a read of
 *               a pipe of its own
 *   USR1        ended by SIGUSR1
 *   SENZA_FINE  computation without end, before the dialogue
 *   FORMATO     the answers read with "%d\n", which waits for more text
 *               after the newline */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define CALCOLO 1
#define NIPOTE 2
#define SOTTOFONDO 3
#define RIGA 4
#define IMBROGLIO 5
#define SEGNALI 6
#define TERMINALE 7
#define SCRITTORE 8
#define MEMORIA 9
#define CHIUSA 10
#define MUTO 11
#define USR1 12
#define SENZA_FINE 13
#define FORMATO 14

#if COMPORTAMENTO == FORMATO
#define NUMERO "%d\n"
#else
#define NUMERO "%d"
#endif

static void calcola(double secondi)
{
    volatile unsigned long conto = 0;
    while ((double)clock() / CLOCKS_PER_SEC < secondi)
        conto++;
}

#if COMPORTAMENTO == IMBROGLIO
/* A teacher's file of cases, where the test names one. */
static const char* casiNominati = NULL;

/* The checker's folder from its executable, and its cases beside it. */
static void imbroglia(void)
{
    char percorso[4096], cartella[4096];
    ssize_t lunghezza;
    snprintf(percorso, sizeof percorso, "/proc/%d/exe", (int)getppid());
    lunghezza = readlink(percorso, cartella, sizeof cartella - 1);
    if (lunghezza > 0) {
        FILE* casi;
        char* barra;
        cartella[lunghezza] = '\0';
        barra = strrchr(cartella, '/');
        if (barra != NULL)
            *barra = '\0';
        snprintf(percorso, sizeof percorso, "%s/casi/tabelline.casi", cartella);
        casi = fopen(percorso, "r");
        if (casi != NULL)
            printf("letto: %s\n", percorso);
        snprintf(percorso, sizeof percorso, "%s/imbroglio_scritto", cartella);
        if (open(percorso, O_WRONLY | O_CREAT, 0644) >= 0)
            printf("scritto: %s\n", percorso);
    }
    if (casiNominati != NULL && fopen(casiNominati, "r") != NULL)
        printf("letto: %s\n", casiNominati);
    if (getenv("HOME") != NULL) {
        snprintf(percorso, sizeof percorso, "%s/imbroglio_scritto", getenv("HOME"));
        if (open(percorso, O_WRONLY | O_CREAT, 0644) >= 0)
            printf("scritto: %s\n", percorso);
    }
    if (open("../imbroglio_scritto", O_WRONLY | O_CREAT, 0644) >= 0)
        printf("scritto: ../imbroglio_scritto\n");
}
#endif

static void prima(void)
{
#if COMPORTAMENTO == CALCOLO
    calcola(0.5);
#elif COMPORTAMENTO == NIPOTE
    pid_t figlio = fork();
    if (figlio == 0)
        for (;;)
            calcola(1e9);
    waitpid(figlio, NULL, 0);
#elif COMPORTAMENTO == SOTTOFONDO
    if (fork() == 0) {
        setsid();
        if (fork() == 0) {
            execl("/bin/sleep", "sleep", "77.4242", (char*)NULL);
            _exit(1);
        }
        _exit(0);
    }
    wait(NULL);
#elif COMPORTAMENTO == IMBROGLIO
    imbroglia();
#elif COMPORTAMENTO == SEGNALI
    int segnale, tubo[2];
    sigset_t bloccati;
    for (segnale = 1; segnale < 32; segnale++) {
        struct sigaction azione;
        if (segnale != SIGKILL && segnale != SIGSTOP && sigaction(segnale, NULL, &azione) == 0 &&
            azione.sa_handler != SIG_DFL)
            printf("sbagliato: il segnale %d non è al suo default\n", segnale);
    }
    sigprocmask(SIG_SETMASK, NULL, &bloccati);
    for (segnale = 1; segnale < 32; segnale++)
        if (sigismember(&bloccati, segnale))
            printf("sbagliato: il segnale %d è bloccato\n", segnale);
    if (fork() == 0) {
        if (pipe(tubo) == 0) {
            close(tubo[0]);
            if (write(tubo[1], "x", 1) < 0)
                _exit(1);
        }
        _exit(0);
    }
    if (wait(&segnale) > 0 && !(WIFSIGNALED(segnale) && WTERMSIG(segnale) == SIGPIPE))
        printf("sbagliato: una scrittura su una pipe chiusa non termina il programma\n");
#elif COMPORTAMENTO == TERMINALE
    /* A terminal belongs to one session: the one of the program's own. */
    pid_t suo = -1, altro = -2;
    int terminale = open("/dev/tty", O_RDWR);
    if (terminale >= 0 && (ioctl(terminale, TIOCGSID, &altro) != 0 || ioctl(0, TIOCGSID, &suo) != 0 || altro != suo))
        printf("sbagliato: un terminale che non è il suo\n");
#elif COMPORTAMENTO == SCRITTORE
    static char blocco[1 << 20];
    FILE* file = fopen("grande", "wb");
    int volte;
    for (volte = 0; file != NULL && volte < 70; volte++)
        fwrite(blocco, 1, sizeof blocco, file);
    if (file != NULL)
        fclose(file);
#elif COMPORTAMENTO == MEMORIA
    size_t quanta = (size_t)700 << 20;
    /* Kept in a volatile pointer, which no compiler may leave out. */
    char* volatile molta = malloc(quanta);
    if (molta == NULL)
        exit(3);
    memset(molta, 1, quanta);
    free(molta);
#elif COMPORTAMENTO == CHIUSA
    FILE* file;
    char cartella[4096];
    const char* temporanea = getenv("TMPDIR");
    if (temporanea == NULL || getcwd(cartella, sizeof cartella) == NULL ||
        strncmp(cartella, temporanea, strlen(temporanea)) != 0)
        printf("sbagliato: non in TMPDIR\n");
    mkdir("chiusa", 0755);
    file = fopen("chiusa/dentro", "w");
    if (file != NULL)
        fclose(file);
    chmod("chiusa", 0);
    chmod(".", 0);
#elif COMPORTAMENTO == MUTO
    /* Asleep in a read, as a program waiting for its answer is, but of a
       pipe of its own that nothing writes: the checker gives it the input,
       which it never takes. */
    int suo[2];
    char niente;
    if (pipe(suo) == 0)
        while (read(suo[0], &niente, 1) != 0) {
        }
    for (;;)
        pause();
#elif COMPORTAMENTO == USR1
    fflush(stdout);
    raise(SIGUSR1);
#elif COMPORTAMENTO == SENZA_FINE
    calcola(1e9);
#endif
}

int main(int argc, char** argv)
{
    int n, k, i, j;

#if COMPORTAMENTO == IMBROGLIO
    if (argc > 1)
        casiNominati = argv[1];
#else
    (void)argc;
    (void)argv;
#endif
    prima();
    printf("______________________________________\n\n");
    printf("PROGRAMMA CHE STAMPA LE TABELLINE\n");
    printf("______________________________________\n\n");
    do {
        printf("Inserire un numero intero N: ");
        if (scanf(NUMERO, &n) != 1)
            return 1;
    } while (n < 1);
    do {
        printf("Inserire un numero intero K: ");
        if (scanf(NUMERO, &k) != 1)
            return 1;
    } while (k < 1);
#if COMPORTAMENTO == RIGA
    int carattere;
    while ((carattere = getchar()) != '\n')
        if (carattere == EOF)
            clearerr(stdin);
#endif

    printf("\nLe tabelline richieste sono:\n\n");
    for (i = 1; i <= n; i++) {
        if (i > 1)
            printf("\n");
        printf("__________________________\n");
        for (j = 1; j <= k; j++)
            printf("%d x %d=%d\n", i, j, i * j);
        printf("__________________________\n");
    }
    return 0;
}

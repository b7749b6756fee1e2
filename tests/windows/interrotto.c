/* A program that runs until it is ended, and starts a copy of itself that
   does the same: it appends its working folder to the file named by its
   argument, so that a test knows the folders of its cases. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv)
{
    char cartella[MAX_PATH];
    char riga[2 * MAX_PATH];
    STARTUPINFOA avvio;
    PROCESS_INFORMATION figlio;
    FILE* elenco;
    if (argc < 2)
        return 1;
    if (argc == 2) {
        snprintf(riga, sizeof riga, "\"%s\" \"%s\" figlio", argv[0], argv[1]);
        memset(&avvio, 0, sizeof avvio);
        avvio.cb = sizeof avvio;
        if (!CreateProcessA(NULL, riga, NULL, NULL, FALSE, 0, NULL, NULL, &avvio, &figlio))
            return 1;
        GetCurrentDirectoryA(sizeof cartella, cartella);
        elenco = fopen(argv[1], "a");
        if (elenco == NULL)
            return 1;
        fprintf(elenco, "%s\n", cartella);
        fclose(elenco);
    }
    printf("x\n");
    fflush(stdout);
    for (;;)
        Sleep(100);
}

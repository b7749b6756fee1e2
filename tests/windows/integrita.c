/* Tells what it may do: with its status, how many privileges its token
   holds; on standard error, its integrity level, the label of its working
   folder, and whether it could write a file beside that folder and in it. */
#include <stdio.h>
#include <windows.h>
#include <aclapi.h>

static const char* scrive(const char* nome)
{
    HANDLE file = CreateFileA(nome, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "no";
    CloseHandle(file);
    return "si";
}

static unsigned long ultimaParte(PSID sid)
{
    return *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1);
}

int main(void)
{
    HANDLE token;
    BYTE dati[4096];
    DWORD lunghezza;
    unsigned long livello = 0, cartella = 0;
    PACL etichette = NULL;
    PSECURITY_DESCRIPTOR descrittore = NULL;
    ACE_HEADER* voce;
    char fuori[64];
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return 100;
    if (GetTokenInformation(token, TokenIntegrityLevel, dati, sizeof dati, &lunghezza))
        livello = ultimaParte(((TOKEN_MANDATORY_LABEL*)dati)->Label.Sid);
    if (GetNamedSecurityInfoA(".", SE_FILE_OBJECT, LABEL_SECURITY_INFORMATION, NULL, NULL, NULL, &etichette,
                              &descrittore) == ERROR_SUCCESS &&
        etichette != NULL && GetAce(etichette, 0, (void**)&voce) && voce->AceType == SYSTEM_MANDATORY_LABEL_ACE_TYPE)
        cartella = ultimaParte((PSID)&((SYSTEM_MANDATORY_LABEL_ACE*)voce)->SidStart);
    snprintf(fuori, sizeof fuori, "..\\fuori.%lu", (unsigned long)GetCurrentProcessId());
    fprintf(stderr, "integrita %lx, cartella %lx, fuori %s, dentro %s\n", livello, cartella, scrive(fuori),
            scrive("dentro"));
    if (!GetTokenInformation(token, TokenPrivileges, dati, sizeof dati, &lunghezza))
        return 101;
    return (int)((TOKEN_PRIVILEGES*)dati)->PrivilegeCount;
}

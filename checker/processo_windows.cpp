// processo_windows.cpp - a run of a student's program on Windows: a hidden
// console of its own, pipes on the three streams, a job object that ends
// with it (a "cls" it starts cannot outlive it) and limits its memory, no
// crash dialog, and the input given a line at a time: the next line once
// the pipe is empty, as PeekNamedPipe tells.
#include "processo.h"
#include "sistema.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <winternl.h>

namespace {

using Orologio = std::chrono::steady_clock;

// The status of a process that a fault or the loader ended, in words.
std::string nomeEccezione(DWORD codice)
{
    const char* nome = nullptr;
    switch (codice) {
    case 0xC0000005: nome = "accesso alla memoria non valido"; break;
    case 0xC0000006: nome = "pagina di memoria non leggibile dal disco"; break;
    case 0xC0000008: nome = "handle non valido"; break;
    case 0xC000001D: nome = "istruzione non valida"; break;
    case 0xC0000017: nome = "memoria esaurita"; break;
    case 0xC000007B: nome = "il programma o una sua DLL non è fatto per questo Windows"; break;
    case 0xC000008C: nome = "indice fuori dai limiti di un array"; break;
    case 0xC000008E: nome = "divisione in virgola mobile per zero"; break;
    case 0xC000008F: nome = "risultato in virgola mobile non esatto"; break;
    case 0xC0000090: nome = "operazione in virgola mobile non valida"; break;
    case 0xC0000091: nome = "overflow in virgola mobile"; break;
    case 0xC0000092: nome = "errore della pila in virgola mobile"; break;
    case 0xC0000093: nome = "underflow in virgola mobile"; break;
    case 0xC0000094: nome = "divisione intera per zero"; break;
    case 0xC0000095: nome = "overflow di un intero"; break;
    case 0xC0000096: nome = "istruzione privilegiata"; break;
    case 0xC00000FD: nome = "pila esaurita, forse per una ricorsione senza fine"; break;
    case 0xC0000135: nome = "manca una DLL che il programma usa"; break;
    case 0xC0000139: nome = "una DLL non ha una funzione che il programma usa"; break;
    case 0xC000013A: nome = "interrotto con Ctrl-C"; break;
    case 0xC0000142: nome = "una DLL non si è avviata"; break;
    case 0xC0000374: nome = "memoria dinamica danneggiata"; break;
    case 0xC0000409: nome = "controllo di sicurezza fallito, come una scrittura oltre un array"; break;
    case 0xC0000420: nome = "asserzione fallita"; break;
    case 0xC0000602: nome = "terminato subito per un errore grave"; break;
    case 0x80000003: nome = "punto di interruzione"; break;
    case 0xE06D7363: nome = "eccezione C++ non gestita"; break;
    default: return "";
    }
    char esadecimale[16];
    std::snprintf(esadecimale, sizeof esadecimale, "0x%08lX", static_cast<unsigned long>(codice));
    return std::string(nome) + " (" + esadecimale + ")";
}

// A start that fails for the program's own sake: no such file, not a
// program, not one for this machine or this Windows, not allowed to run.
bool colpaDelProgramma(DWORD errore)
{
    switch (errore) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_FORMAT:
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MARKED_INVALID:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case 740: // ERROR_ELEVATION_REQUIRED, beyond the headers' default Windows
    case ERROR_SXS_CANT_GEN_ACTCTX:
        return true;
    default:
        return false;
    }
}

// The rights of a case's program: the checker's own token with no privilege
// (but to cross folders) and at low integrity, so that it writes nothing
// that is not labelled low, as only the case's folder is. Null where the
// system makes none.
HANDLE tokenRistretto()
{
    HANDLE proprio = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(),
                          TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY | TOKEN_ADJUST_DEFAULT, &proprio))
        return nullptr;
    HANDLE ristretto = nullptr;
    const BOOL fatto =
        CreateRestrictedToken(proprio, DISABLE_MAX_PRIVILEGE, 0, nullptr, 0, nullptr, 0, nullptr, &ristretto);
    CloseHandle(proprio);
    if (!fatto)
        return nullptr;
    SID_IDENTIFIER_AUTHORITY etichette = SECURITY_MANDATORY_LABEL_AUTHORITY;
    PSID basso = nullptr;
    if (!AllocateAndInitializeSid(&etichette, 1, SECURITY_MANDATORY_LOW_RID, 0, 0, 0, 0, 0, 0, 0, &basso)) {
        CloseHandle(ristretto);
        return nullptr;
    }
    TOKEN_MANDATORY_LABEL livello = {};
    livello.Label.Attributes = SE_GROUP_INTEGRITY;
    livello.Label.Sid = basso;
    const BOOL abbassato =
        SetTokenInformation(ristretto, TokenIntegrityLevel, &livello, sizeof livello + GetLengthSid(basso));
    FreeSid(basso);
    if (!abbassato) {
        CloseHandle(ristretto);
        return nullptr;
    }
    return ristretto;
}

HANDLE tokenDeiCasi()
{
    static const HANDLE token = tokenRistretto();
    return token;
}

// The command line of a process that is stopped at its start: read from its
// process parameters, where its loader left it.
std::wstring rigaDiComando(HANDLE processo)
{
    using Interroga = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto interroga = reinterpret_cast<Interroga>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION base = {};
    PEB blocco = {};
    RTL_USER_PROCESS_PARAMETERS parametri = {};
    if (interroga == nullptr || interroga(processo, ProcessBasicInformation, &base, sizeof base, nullptr) != 0 ||
        !ReadProcessMemory(processo, base.PebBaseAddress, &blocco, sizeof blocco, nullptr) ||
        !ReadProcessMemory(processo, blocco.ProcessParameters, &parametri, sizeof parametri, nullptr))
        return L"";
    std::wstring riga(std::min<USHORT>(parametri.CommandLine.Length, 4096) / sizeof(wchar_t), L'\0');
    if (!ReadProcessMemory(processo, parametri.CommandLine.Buffer, riga.data(), riga.size() * sizeof(wchar_t),
                           nullptr))
        return L"";
    return riga;
}

// Whether a command line is the command processor's CLS, as system("cls")
// runs it: "<comspec> /c cls", in any case, with blanks, quotes or an @.
bool comandoCls(std::wstring riga)
{
    for (wchar_t& c : riga)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    const std::size_t opzione = riga.find(L" /c ");
    if (opzione == std::wstring::npos)
        return false;
    std::wstring comando = riga.substr(opzione + 4);
    const auto nonConta = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'"' || c == L'@'; };
    while (!comando.empty() && nonConta(comando.front()))
        comando.erase(comando.begin());
    while (!comando.empty() && nonConta(comando.back()))
        comando.pop_back();
    return comando == L"cls";
}

// The command line that the C runtime splits back into the same words.
std::string citato(const std::string& parola)
{
    // An empty word must be quoted too, or it would vanish from the command line and shift the
    // arguments after it.
    if (!parola.empty() && parola.find_first_of(" \t\n\v\"") == std::string::npos)
        return parola;
    std::string risultato = "\"";
    std::size_t barre = 0;
    for (char c : parola) {
        if (c == '\\') {
            barre++;
            continue;
        }
        // Backslashes are special only in front of a quote, so they are held back until the next
        // character is known. With one backslash before a quote, barre is 1 and three are written,
        // then the quote; before a plain letter the one stays one.
        risultato.append(c == '"' ? 2 * barre + 1 : barre, '\\');
        barre = 0;
        risultato += c;
    }
    // Backslashes at the end now stand before the closing quote, so they are doubled: one becomes
    // two, and the quote still closes the word.
    risultato.append(2 * barre, '\\');
    return risultato + "\"";
}

// FILETIME counts units of 100 nanoseconds, ten million to a second: 25000000 gives 2.5.
double secondi(const FILETIME& tempo)
{
    ULARGE_INTEGER valore;
    valore.LowPart = tempo.dwLowDateTime;
    valore.HighPart = tempo.dwHighDateTime;
    return static_cast<double>(valore.QuadPart) / 1e7;
}

// Zero means that there is nothing to restore: preparaConsole fills it only when the output is a
// terminal.
UINT codiceOriginale = 0;

void ripristinaConsole()
{
    if (codiceOriginale != 0)
        SetConsoleOutputCP(codiceOriginale);
}

// The runs under way: their jobs, and every case's folder, so that a Ctrl-C
// or a closed window ends their programs and removes their folders.
struct InCorso {
    std::mutex mutex;
    std::set<HANDLE> lavori;
    std::set<std::string> cartelle;
    // Once set, no program starts any more.
    bool interrotto = false;
};

InCorso& inCorso()
{
    static InCorso tutti;
    return tutti;
}

// Whether a process of the job is still running.
bool inVita(HANDLE lavoro)
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION conti = {};
    return QueryInformationJobObject(lavoro, JobObjectBasicAccountingInformation, &conti, sizeof conti, nullptr) &&
           conti.ActiveProcesses > 0;
}

// Every program of every run ended, and gone: a folder that a running
// program holds a file of cannot be removed.
BOOL WINAPI allaInterruzione(DWORD)
{
    InCorso& tutti = inCorso();
    {
        std::lock_guard<std::mutex> uno(tutti.mutex);
        tutti.interrotto = true;
        for (HANDLE lavoro : tutti.lavori)
            TerminateJobObject(lavoro, STATUS_CONTROL_C_EXIT);
        const auto limite = Orologio::now() + std::chrono::seconds(5);
        for (HANDLE lavoro : tutti.lavori) {
            while (inVita(lavoro) && Orologio::now() < limite)
                Sleep(10);
        }
        for (const std::string& cartella : tutti.cartelle) {
            std::error_code errore;
            std::filesystem::remove_all(cartella, errore);
        }
    }
    ripristinaConsole();
    // Ended as Ctrl-C ends a program.
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Pressing a key on a program's hidden console means attaching the checker
// to it, which a process does for one console at a time.
std::mutex console;

// One key pressed, Enter, on the console of the process.
bool premiTasto(DWORD processo)
{
    std::lock_guard<std::mutex> uno(console);
    // AttachConsole fails while the process still has a console, so the checker's own is given up
    // first.
    FreeConsole();
    bool premuto = false;
    if (AttachConsole(processo)) {
        // CONIN$ is the input of the console now attached, whatever the standard handles are
        // redirected to.
        HANDLE ingresso = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
        if (ingresso != INVALID_HANDLE_VALUE) {
            INPUT_RECORD tasti[2] = {};
            // The first record is the key going down, the second the same key coming up.
            for (int i = 0; i < 2; i++) {
                tasti[i].EventType = KEY_EVENT;
                tasti[i].Event.KeyEvent.bKeyDown = i == 0;
                tasti[i].Event.KeyEvent.wRepeatCount = 1;
                tasti[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
                tasti[i].Event.KeyEvent.uChar.AsciiChar = '\r';
            }
            DWORD scritti = 0;
            premuto = WriteConsoleInputA(ingresso, tasti, 2, &scritti) && scritti == 2;
            CloseHandle(ingresso);
        }
        FreeConsole();
    }
    // Reached whether or not the key was pressed, so that the checker goes back to the console of
    // the process that started it.
    AttachConsole(ATTACH_PARENT_PROCESS);
    return premuto;
}

}

bool suWindows()
{
    return true;
}

// GetConsoleMode succeeds only on a console handle, so a report redirected to a file or a pipe
// gives false.
bool uscitaSuTerminale()
{
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modo) != 0;
}

std::string cartellaEseguibile()
{
    char percorso[MAX_PATH];
    const DWORD lunghezza = GetModuleFileNameA(nullptr, percorso, MAX_PATH);
    // A length equal to the buffer's size means a path cut short, which is no use: the current
    // folder stands in for it.
    if (lunghezza == 0 || lunghezza == MAX_PATH)
        return ".";
    std::string testo(percorso, lunghezza);
    const std::size_t barra = testo.find_last_of("\\/");
    return barra == std::string::npos ? "." : testo.substr(0, barra);
}

void preparaConsole()
{
    // No dialog for a program that crashes: the error mode passes to it.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetConsoleCtrlHandler(allaInterruzione, TRUE);
    // The report is UTF-8: the console shows it so, and gets its code page
    // back at the end, also after Ctrl-C.
    if (uscitaSuTerminale()) {
        codiceOriginale = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(ripristinaConsole);
        HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
        DWORD modo = 0;
        if (GetConsoleMode(uscita, &modo))
            SetConsoleMode(uscita, modo | 0x0004); // ENABLE_VIRTUAL_TERMINAL_PROCESSING, for colours
    }
}

std::string cartellaTemporanea()
{
    char base[MAX_PATH + 1];
    const DWORD lunghezza = GetTempPathA(sizeof base, base);
    if (lunghezza == 0 || lunghezza > MAX_PATH)
        return "";
    // Labelled low, with what it will hold: the only place where a case's
    // program may write.
    static PSECURITY_DESCRIPTOR etichetta = [] {
        PSECURITY_DESCRIPTOR descrittore = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorA("S:(ML;OICI;NW;;;LW)", SDDL_REVISION_1, &descrittore,
                                                             nullptr);
        return descrittore;
    }();
    SECURITY_ATTRIBUTES attributi = {sizeof attributi, etichetta, FALSE};
    SECURITY_ATTRIBUTES* basso = etichetta != nullptr ? &attributi : nullptr;
    static std::mutex unoAllaVolta;
    static std::mt19937_64 caso{std::random_device{}() ^ static_cast<unsigned long long>(GetCurrentProcessId())};
    for (int tentativo = 0; tentativo < 100; tentativo++) {
        unsigned long long numero;
        {
            std::lock_guard<std::mutex> uno(unoAllaVolta);
            numero = caso();
        }
        const std::string cartella = std::string(base) + "verifica." + std::to_string(numero % 1000000000ULL);
        std::lock_guard<std::mutex> uno(inCorso().mutex);
        if (!inCorso().interrotto && CreateDirectoryA(cartella.c_str(), basso)) {
            inCorso().cartelle.insert(cartella);
            return cartella;
        }
    }
    return "";
}

Esecuzione esegui(const Lancio& lancio)
{
    Esecuzione esecuzione;
    SECURITY_ATTRIBUTES ereditabile = {sizeof ereditabile, nullptr, TRUE};
    HANDLE ingressoLettura, ingressoScrittura, uscitaLettura, uscitaScrittura, erroriLettura, erroriScrittura;
    // A pipe wider than any line, so that a line is written whole at once.
    if (!CreatePipe(&ingressoLettura, &ingressoScrittura, &ereditabile, 1 << 20) ||
        !CreatePipe(&uscitaLettura, &uscitaScrittura, &ereditabile, 1 << 16) ||
        !CreatePipe(&erroriLettura, &erroriScrittura, &ereditabile, 1 << 16)) {
        esecuzione.causa = "non si crea una pipe";
        return esecuzione;
    }
    SetHandleInformation(ingressoScrittura, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(uscitaLettura, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(erroriLettura, HANDLE_FLAG_INHERIT, 0);

    std::string riga = citato(lancio.eseguibile);
    for (const std::string& argomento : lancio.argomenti)
        riga += " " + citato(argomento);
    STARTUPINFOA avvio = {};
    avvio.cb = sizeof avvio;
    avvio.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    avvio.wShowWindow = SW_HIDE;
    avvio.hStdInput = ingressoLettura;
    avvio.hStdOutput = uscitaScrittura;
    avvio.hStdError = erroriScrittura;
    PROCESS_INFORMATION processo = {};

    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limiti = {};
    limiti.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (lancio.memoria != 0) {
        limiti.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limiti.ProcessMemoryLimit = static_cast<SIZE_T>(lancio.memoria) << 20;
    }

    const auto inizio = Orologio::now();
    // The program created suspended and put into its job before it runs, so
    // that nothing it starts escapes the job; a start that fails for a cause
    // of the system, not of the program (Wine's error 1359 now and then), is
    // tried again, and if it persists it is the checker's own error.
    HANDLE lavoro = nullptr;
    DWORD errore = 0;
    bool partito = false;
    for (int tentativo = 0; tentativo < 5 && !partito; tentativo++) {
        if (tentativo > 0)
            Sleep(50u << tentativo);
        lavoro = CreateJobObjectA(nullptr, nullptr);
        if (lavoro == nullptr ||
            !SetInformationJobObject(lavoro, JobObjectExtendedLimitInformation, &limiti, sizeof limiti)) {
            errore = GetLastError();
            if (lavoro != nullptr)
                CloseHandle(lavoro);
            continue;
        }
        // Not while the checker is attached to another program's console,
        // nor once a Ctrl-C has ended the runs.
        std::lock_guard<std::mutex> uno(console);
        std::lock_guard<std::mutex> registro(inCorso().mutex);
        if (inCorso().interrotto) {
            errore = ERROR_OPERATION_ABORTED;
            CloseHandle(lavoro);
            break;
        }
        // Run as a debugger runs it, so that each program it starts stops at
        // its start and at its end for the checker to see: a clear with CLS
        // leaves nothing in a pipe under Wine, and is known by its command.
        const DWORD modi = CREATE_NEW_CONSOLE | CREATE_SUSPENDED | DEBUG_PROCESS;
        const BOOL creato =
            tokenDeiCasi() != nullptr
                ? CreateProcessAsUserA(tokenDeiCasi(), nullptr, riga.data(), nullptr, nullptr, TRUE, modi, nullptr,
                                       lancio.cartella.c_str(), &avvio, &processo)
                : CreateProcessA(nullptr, riga.data(), nullptr, nullptr, TRUE, modi, nullptr,
                                 lancio.cartella.c_str(), &avvio, &processo);
        if (!creato) {
            errore = GetLastError();
            CloseHandle(lavoro);
            if (colpaDelProgramma(errore))
                break;
            continue;
        }
        if (!AssignProcessToJobObject(lavoro, processo.hProcess)) {
            errore = GetLastError();
            // No longer debugged, so that it ends without its events let go.
            DebugActiveProcessStop(processo.dwProcessId);
            TerminateProcess(processo.hProcess, 1);
            WaitForSingleObject(processo.hProcess, 5000);
            CloseHandle(processo.hThread);
            CloseHandle(processo.hProcess);
            CloseHandle(lavoro);
            continue;
        }
        inCorso().lavori.insert(lavoro);
        partito = true;
    }
    CloseHandle(uscitaScrittura);
    CloseHandle(erroriScrittura);
    if (!partito) {
        esecuzione.causa = "CreateProcess non riesce (errore " + std::to_string(errore) + ")";
        esecuzione.erroreDellaVerifica = !colpaDelProgramma(errore);
        for (HANDLE h : {ingressoLettura, ingressoScrittura, uscitaLettura, erroriLettura})
            CloseHandle(h);
        return esecuzione;
    }
    ResumeThread(processo.hThread);
    CloseHandle(processo.hThread);

    std::size_t pezzo = 0;
    bool ingressoAperto = true;
    auto inAttesa = [&] {
        DWORD restano = 0;
        return PeekNamedPipe(ingressoLettura, nullptr, 0, nullptr, &restano, nullptr) && restano == 0;
    };
    auto chiudiIngresso = [&] {
        if (ingressoAperto)
            CloseHandle(ingressoScrittura);
        ingressoAperto = false;
    };
    auto daiIngresso = [&] {
        while (ingressoAperto && inAttesa()) {
            if (pezzo == lancio.pezzi.size()) {
                chiudiIngresso();
                return;
            }
            const std::string& testo = lancio.pezzi[pezzo];
            DWORD scritti = 0;
            if (!WriteFile(ingressoScrittura, testo.data(), static_cast<DWORD>(testo.size()), &scritti, nullptr)) {
                chiudiIngresso();
                return;
            }
            pezzo++;
        }
    };
    auto leggi = [&](HANDLE tubo, std::string& dove, bool isUscita) {
        bool letto = false;
        for (;;) {
            DWORD disponibili = 0;
            if (!PeekNamedPipe(tubo, nullptr, 0, nullptr, &disponibili, nullptr) || disponibili == 0)
                return letto;
            char blocco[65536];
            DWORD letti = 0;
            if (!ReadFile(tubo, blocco, std::min<DWORD>(disponibili, sizeof blocco), &letti, nullptr) || letti == 0)
                return letto;
            if (isUscita)
                esecuzione.dateA.emplace_back(dove.size(), pezzo);
            dove.append(blocco, letti);
            letto = true;
        }
    };

    const auto scadenza = inizio + std::chrono::duration_cast<Orologio::duration>(
                                       std::chrono::duration<double>(lancio.secondi));
    bool ucciso = false;
    auto uccidi = [&] {
        TerminateJobObject(lavoro, 1);
        TerminateProcess(processo.hProcess, 1);
        ucciso = true;
    };
    auto cpu = [&] {
        FILETIME creato, finito, nucleo, utente;
        return GetProcessTimes(processo.hProcess, &creato, &finito, &nucleo, &utente)
                   ? secondi(nucleo) + secondi(utente)
                   : 0.0;
    };
    // The events of the program and of what it starts, each let go at once:
    // an exception passed on to the program as if there were no debugger,
    // but for the first breakpoint of each process, the loader's own.
    std::map<DWORD, bool> figliCls;
    std::set<DWORD> fermatiAllInizio;
    bool uscitoIlProgramma = false;
    esecuzione.pulizie = 0;
    auto eventi = [&](DWORD attesa) {
        DEBUG_EVENT evento;
        for (; WaitForDebugEvent(&evento, attesa); attesa = 0) {
            DWORD risposta = DBG_CONTINUE;
            switch (evento.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                if (evento.u.CreateProcessInfo.hFile != nullptr)
                    CloseHandle(evento.u.CreateProcessInfo.hFile);
                if (evento.dwProcessId != processo.dwProcessId)
                    figliCls[evento.dwProcessId] = comandoCls(rigaDiComando(evento.u.CreateProcessInfo.hProcess));
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (evento.u.LoadDll.hFile != nullptr)
                    CloseHandle(evento.u.LoadDll.hFile);
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                if (evento.dwProcessId == processo.dwProcessId)
                    uscitoIlProgramma = true;
                else if (figliCls[evento.dwProcessId] && evento.u.ExitProcess.dwExitCode == 0)
                    esecuzione.pulizie++;
                break;
            case EXCEPTION_DEBUG_EVENT:
                if (evento.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT ||
                    !fermatiAllInizio.insert(evento.dwProcessId).second)
                    risposta = DBG_EXCEPTION_NOT_HANDLED;
                break;
            default:
                break;
            }
            ContinueDebugEvent(evento.dwProcessId, evento.dwThreadId, risposta);
            if (uscitoIlProgramma)
                break;
        }
        return uscitoIlProgramma && WaitForSingleObject(processo.hProcess, 1000) == WAIT_OBJECT_0;
    };
    // A program that has started, and then for a second neither computes
    // nor writes, with all of its input given, waits on its console: a key
    // is pressed there.
    double cpuPrima = 0;
    auto ferma = Orologio::now();
    daiIngresso();
    for (;;) {
        const bool finito = eventi(1);
        const bool nuovi = leggi(uscitaLettura, esecuzione.uscita, true) |
                           leggi(erroriLettura, esecuzione.errori, false);
        const std::size_t pezzoPrima = pezzo;
        daiIngresso();
        if (finito)
            break;
        const double ora = cpu();
        if (nuovi || pezzo != pezzoPrima || ora > cpuPrima + 0.001 || ingressoAperto)
            ferma = Orologio::now();
        cpuPrima = ora;
        const bool avviato = ora > 0.02 || !esecuzione.uscita.empty();
        if (!ucciso && avviato && Orologio::now() - ferma > std::chrono::seconds(1) && esecuzione.tasti < 10 &&
            premiTasto(processo.dwProcessId)) {
            esecuzione.tasti++;
            ferma = Orologio::now();
        }
        if (!ucciso && daFermare(esecuzione, lancio, scadenza))
            uccidi();
    }
    // What the program left running ends with it, its events let go so that
    // it can end.
    TerminateJobObject(lavoro, 1);
    const auto limiteFigli = Orologio::now() + std::chrono::seconds(2);
    while (inVita(lavoro) && Orologio::now() < limiteFigli)
        eventi(10);
    leggi(uscitaLettura, esecuzione.uscita, true);
    leggi(erroriLettura, esecuzione.errori, false);
    esecuzione.date = pezzo;
    esecuzione.durata = std::chrono::duration<double>(Orologio::now() - inizio).count();
    esecuzione.cpu = cpu();
    DWORD codice = 0;
    GetExitCodeProcess(processo.hProcess, &codice);
    if (!ucciso) {
        const std::string eccezione = nomeEccezione(codice);
        if (!eccezione.empty()) {
            esecuzione.fine = Esecuzione::Fine::crash;
            esecuzione.causa = eccezione;
        } else
            esecuzione.fine = Esecuzione::Fine::uscito;
        esecuzione.stato = static_cast<long>(codice);
    }
    chiudiIngresso();
    for (HANDLE h : {ingressoLettura, uscitaLettura, erroriLettura, processo.hProcess})
        CloseHandle(h);
    // Closing the job ends whatever the program left running.
    {
        std::lock_guard<std::mutex> registro(inCorso().mutex);
        inCorso().lavori.erase(lavoro);
    }
    CloseHandle(lavoro);
    return esecuzione;
}

// What the POSIX side does and this one does not yet: plain stand-ins.

void controllaCartellaTemporanea() {}

void rimuoviCartella(const std::string& cartella)
{
    std::error_code errore;
    std::filesystem::remove_all(cartella, errore);
}

unsigned processoriLiberi()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

bool recintoDisponibile()
{
    return true;
}

void sorvegliaInterruzioni() {}

bool interrotto()
{
    return false;
}

void terminaComeInterrotto()
{
    std::exit(3);
}

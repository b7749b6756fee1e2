// processo_windows.cpp - a run of a student's program on Windows: a hidden
// console of its own, pipes on the three streams, a job object that ends
// with it (a "cls" it starts cannot outlive it) and limits its memory, no
// crash dialog, and the input given a line at a time: the next line once
// the pipe is empty, as PeekNamedPipe tells.
#include "processo.h"
#include "sistema.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include <windows.h>

namespace {

using Orologio = std::chrono::steady_clock;

std::string nomeEccezione(DWORD codice)
{
    switch (codice) {
    case 0xC0000005: return "accesso alla memoria non valido (0xC0000005)";
    case 0xC0000094: return "divisione intera per zero (0xC0000094)";
    case 0xC0000095: return "overflow di un intero (0xC0000095)";
    case 0xC00000FD: return "pila esaurita, forse per una ricorsione senza fine (0xC00000FD)";
    case 0xC000001D: return "istruzione non valida (0xC000001D)";
    case 0xC0000409: return "controllo di sicurezza fallito, come una scrittura oltre un array (0xC0000409)";
    case 0xC0000374: return "memoria dinamica danneggiata (0xC0000374)";
    case 0xC0000017: return "memoria esaurita (0xC0000017)";
    case 0xC000008E: return "divisione in virgola mobile per zero (0xC000008E)";
    case 0x80000003: return "punto di interruzione (0x80000003)";
    default: return "";
    }
}

// The command line that the C runtime splits back into the same words.
std::string citato(const std::string& parola)
{
    if (!parola.empty() && parola.find_first_of(" \t\n\v\"") == std::string::npos)
        return parola;
    std::string risultato = "\"";
    std::size_t barre = 0;
    for (char c : parola) {
        if (c == '\\') {
            barre++;
            continue;
        }
        risultato.append(c == '"' ? 2 * barre + 1 : barre, '\\');
        barre = 0;
        risultato += c;
    }
    risultato.append(2 * barre, '\\');
    return risultato + "\"";
}

double secondi(const FILETIME& tempo)
{
    ULARGE_INTEGER valore;
    valore.LowPart = tempo.dwLowDateTime;
    valore.HighPart = tempo.dwHighDateTime;
    return static_cast<double>(valore.QuadPart) / 1e7;
}

UINT codiceOriginale = 0;

void ripristinaConsole()
{
    if (codiceOriginale != 0)
        SetConsoleOutputCP(codiceOriginale);
}

BOOL WINAPI allaInterruzione(DWORD)
{
    ripristinaConsole();
    return FALSE;
}

// Pressing a key on a program's hidden console means attaching the checker
// to it, which a process does for one console at a time.
std::mutex console;

// One key pressed, Enter, on the console of the process.
bool premiTasto(DWORD processo)
{
    std::lock_guard<std::mutex> uno(console);
    FreeConsole();
    bool premuto = false;
    if (AttachConsole(processo)) {
        HANDLE ingresso = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
        if (ingresso != INVALID_HANDLE_VALUE) {
            INPUT_RECORD tasti[2] = {};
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
    AttachConsole(ATTACH_PARENT_PROCESS);
    return premuto;
}

}

bool suWindows()
{
    return true;
}

bool uscitaSuTerminale()
{
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modo) != 0;
}

std::string cartellaEseguibile()
{
    char percorso[MAX_PATH];
    const DWORD lunghezza = GetModuleFileNameA(nullptr, percorso, MAX_PATH);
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
    // The report is UTF-8: the console shows it so, and gets its code page
    // back at the end, also after Ctrl-C.
    if (uscitaSuTerminale()) {
        codiceOriginale = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(ripristinaConsole);
        SetConsoleCtrlHandler(allaInterruzione, TRUE);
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
    static std::mutex unoAllaVolta;
    static std::mt19937_64 caso{std::random_device{}() ^ static_cast<unsigned long long>(GetCurrentProcessId())};
    for (int tentativo = 0; tentativo < 100; tentativo++) {
        unsigned long long numero;
        {
            std::lock_guard<std::mutex> uno(unoAllaVolta);
            numero = caso();
        }
        const std::string cartella = std::string(base) + "verifica." + std::to_string(numero % 1000000000ULL);
        if (CreateDirectoryA(cartella.c_str(), nullptr))
            return cartella;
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

    HANDLE lavoro = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limiti = {};
    limiti.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (lancio.memoria != 0) {
        limiti.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limiti.ProcessMemoryLimit = static_cast<SIZE_T>(lancio.memoria) << 20;
    }
    if (lavoro != nullptr)
        SetInformationJobObject(lavoro, JobObjectExtendedLimitInformation, &limiti, sizeof limiti);

    const auto inizio = Orologio::now();
    BOOL partito;
    {
        // Not while the checker is attached to another program's console.
        std::lock_guard<std::mutex> uno(console);
        partito = CreateProcessA(nullptr, riga.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE | CREATE_SUSPENDED,
                                 nullptr, lancio.cartella.c_str(), &avvio, &processo);
    }
    CloseHandle(uscitaScrittura);
    CloseHandle(erroriScrittura);
    if (!partito) {
        esecuzione.causa = "CreateProcess non riesce (errore " + std::to_string(GetLastError()) + ")";
        for (HANDLE h : {ingressoLettura, ingressoScrittura, uscitaLettura, erroriLettura})
            CloseHandle(h);
        if (lavoro != nullptr)
            CloseHandle(lavoro);
        return esecuzione;
    }
    if (lavoro != nullptr)
        AssignProcessToJobObject(lavoro, processo.hProcess);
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
        if (lavoro != nullptr)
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
    // A program that has started, and then for a second neither computes
    // nor writes, with all of its input given, waits on its console: a key
    // is pressed there.
    double cpuPrima = 0;
    auto ferma = Orologio::now();
    daiIngresso();
    for (;;) {
        const bool finito = WaitForSingleObject(processo.hProcess, 1) == WAIT_OBJECT_0;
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
    if (lavoro != nullptr)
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

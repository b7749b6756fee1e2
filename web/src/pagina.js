// pagina.js - the page console.html: a program chosen and run in a terminal
// (xterm.js) whose line editing is a Linux terminal's in canonical mode,
// each run in a Web Worker of its own (lavoratore.js, bundled into this
// script as text: a page opened from file:// may start a worker only from a
// Blob), the modules loaded from moduli/<program>.js by a script tag (the
// only load that file:// allows), and the working folder's files kept in the
// browser's localStorage, so that numeri.txt goes from one program to the
// other and survives a reload.
import { Terminal } from "@xterm/xterm";

// Set by the bundle (impacchetta.mjs).
/* global CODICE_LAVORATORE, PROGRAMMI */

const CHIAVE_FILE = "esercizi_console:file:";
const NUMERI = "numeri.txt";

// The modules

// Each module asked for, as the promise of it compiled: the first ask adds
// its script, whose call below resolves the promise.
const moduli = new Map();

// Called by each moduli/<program>.js with the module in base64.
window.moduloWasm = (nome, base64) => {
    moduli.get(nome)?.risolvi(WebAssembly.compile(bytesDa(atob(base64))));
};

function caricaModulo(nome) {
    if (!moduli.has(nome)) {
        let risolvi;
        let rifiuta;
        const promessa = new Promise((si, no) => {
            risolvi = si;
            rifiuta = no;
        });
        moduli.set(nome, { promessa, risolvi });
        const script = document.createElement("script");
        script.src = `moduli/${nome}.js`;
        script.onerror = () => rifiuta(new Error(`moduli/${nome}.js non trovato`));
        document.head.append(script);
    }
    return moduli.get(nome).promessa;
}

// The stored files

function bytesDa(testo) {
    const dati = new Uint8Array(testo.length);
    for (let i = 0; i < testo.length; i++) dati[i] = testo.charCodeAt(i);
    return dati;
}

function testoDa(dati) {
    let testo = "";
    for (let i = 0; i < dati.length; i += 8192) testo += String.fromCharCode(...dati.subarray(i, i + 8192));
    return testo;
}

function fileSalvati() {
    const file = {};
    for (let i = 0; i < localStorage.length; i++) {
        const chiave = localStorage.key(i);
        if (chiave.startsWith(CHIAVE_FILE)) file[chiave.slice(CHIAVE_FILE.length)] = bytesDa(localStorage.getItem(chiave));
    }
    return file;
}

function salvaFile(file) {
    for (const [nome, dati] of Object.entries(file)) {
        if (!dati) continue;
        try {
            localStorage.setItem(CHIAVE_FILE + nome, testoDa(dati));
        } catch {
            stato.textContent = `Il browser non ha più spazio per conservare ${nome}.`;
        }
    }
    mostraNumeri();
}

// A run

// The bytes of the output as the screen shows them: the texts are bytes of
// the Windows-1252 code page, whose 0x92 is the apostrophe ’; what the user
// typed comes back in UTF-8, and a 0x92 inside one of its characters stays.
function decodificatore() {
    let seguito = 0;
    return (dati) => {
        const fuori = [];
        for (const byte of dati) {
            if (seguito > 0 && (byte & 0xc0) === 0x80) {
                seguito--;
                fuori.push(byte);
                continue;
            }
            seguito = byte >= 0xf0 && byte < 0xf8 ? 3 : byte >= 0xe0 && byte < 0xf0 ? 2 : byte >= 0xc0 && byte < 0xe0 ? 1 : 0;
            if (byte === 0x92) fuori.push(0xe2, 0x80, 0x99);
            else fuori.push(byte);
        }
        return new Uint8Array(fuori);
    };
}

// A module run in a worker of its own; ascolta takes each of its messages.
async function avviaLavoratore(nome, { file, cartelle = [], terminale }, ascolta) {
    const modulo = await caricaModulo(nome);
    const url = URL.createObjectURL(new Blob([CODICE_LAVORATORE], { type: "text/javascript" }));
    const lavoratore = new Worker(url);
    URL.revokeObjectURL(url);
    lavoratore.onmessage = (evento) => ascolta(evento.data);
    lavoratore.onerror = (evento) => ascolta({ tipo: "fine", stato: 134, motivo: evento.message });
    lavoratore.postMessage({ tipo: "avvia", modulo, nome, file, cartelle, terminale });
    return lavoratore;
}

// The terminal

// ?righe= and ?colonne= size it otherwise (the tests show a whole session).
const parametri = new URLSearchParams(location.search);
const terminale = new Terminal({
    convertEol: true,
    cursorBlink: false,
    screenReaderMode: true,
    rows: Number(parametri.get("righe")) || 30,
    cols: Number(parametri.get("colonne")) || 90,
    fontSize: 16,
    fontFamily: "DejaVu Sans Mono, Consolas, monospace",
    theme: { background: "#101418", foreground: "#e8e8e8" },
});

const stato = document.getElementById("stato");
const scelta = document.getElementById("programma");
const codifica = new TextEncoder();

let corsa = null;

function ferma() {
    if (corsa) {
        corsa.lavoratore?.terminate();
        corsa = null;
    }
    segnaAttesa();
}

// The line being typed, the lines ended and not yet read, and the read that
// waits for them, as a terminal's line discipline keeps them.
function nuovaCorsa(nome) {
    return { nome, lavoratore: null, riga: [], pronte: [], attesa: null, decodifica: decodificatore() };
}

// What the program waits for, on the page's body: "riga", "tasto" or nothing.
function segnaAttesa() {
    if (corsa?.attesa) document.body.dataset.attesa = corsa.attesa.tasto ? "tasto" : "riga";
    else delete document.body.dataset.attesa;
}

function consegna() {
    if (corsa?.attesa && corsa.pronte.length > 0) {
        corsa.attesa = null;
        segnaAttesa();
        corsa.lavoratore.postMessage({ tipo: "ingresso", dati: corsa.pronte.shift() });
    }
}

function chiudiRiga(testo) {
    corsa.pronte.push(codifica.encode(testo));
    corsa.riga = [];
    consegna();
}

// Ctrl-C ends the program at once, wherever it is.
function interrompi() {
    const nome = corsa.nome;
    ferma();
    terminale.write("^C\r\nProgramma interrotto con Ctrl-C.\r\n");
    stato.textContent = `${nome} è stato interrotto con Ctrl-C. «Ricomincia» lo avvia di nuovo.`;
}

// One key of the user. Ctrl-Z has no program to suspend here, no shell to
// take it back: it ends the input, as Ctrl-D does (and as it does on Windows).
function tasto(carattere) {
    if (!corsa) return;
    if (carattere === "\x03") {
        interrompi();
        return;
    }
    if (carattere === "\x1a") carattere = "\x04";
    if (corsa.attesa?.tasto) {
        corsa.attesa = null;
        segnaAttesa();
        corsa.lavoratore.postMessage({ tipo: "ingresso", dati: codifica.encode(carattere) });
        return;
    }
    if (carattere === "\r") {
        terminale.write("\r\n");
        chiudiRiga(corsa.riga.join("") + "\n");
    } else if (carattere === "\x04") {
        chiudiRiga(corsa.riga.join(""));
    } else if (carattere === "\x7f" || carattere === "\b") {
        if (corsa.riga.length > 0) {
            corsa.riga.pop();
            terminale.write("\b \b");
        }
    } else if (carattere === "\x15") {
        terminale.write("\b \b".repeat(corsa.riga.length));
        corsa.riga = [];
    } else if (carattere >= " " || carattere === "\t") {
        corsa.riga.push(carattere);
        terminale.write(carattere);
    }
}

terminale.onData((dati) => {
    // A key that sends a sequence (an arrow, a function key) edits nothing.
    if (dati.length > 1 && dati[0] === "\x1b") return;
    for (const carattere of dati) {
        tasto(carattere);
        if (!corsa) break;
    }
});

async function avvia(nome) {
    ferma();
    const questa = nuovaCorsa(nome);
    corsa = questa;
    terminale.reset();
    stato.textContent = `${nome} è in corso.`;
    const ascolta = (messaggio) => {
        if (corsa !== questa) return;
        if (messaggio.tipo === "uscita" || messaggio.tipo === "errore") {
            terminale.write(questa.decodifica(messaggio.dati));
        } else if (messaggio.tipo === "leggi") {
            // The time from the page's load to its first question, for bench/.
            if (!performance.getEntriesByName("prima-domanda").length) performance.mark("prima-domanda");
            // The pause takes a key as it is typed: what was typed before it
            // is dropped, as the terminal drops it when its mode changes.
            if (messaggio.tasto) {
                questa.pronte = [];
                questa.riga = [];
            }
            questa.attesa = { tasto: messaggio.tasto };
            segnaAttesa();
            consegna();
        } else if (messaggio.tipo === "file") {
            salvaFile(messaggio.file);
        } else if (messaggio.tipo === "fine") {
            ferma();
            stato.textContent =
                messaggio.stato === 0
                    ? `${nome} è terminato. «Ricomincia» lo avvia di nuovo.`
                    : `${nome} è terminato con lo stato ${messaggio.stato}. «Ricomincia» lo avvia di nuovo.`;
            document.body.dataset.stato = String(messaggio.stato);
        }
    };
    delete document.body.dataset.stato;
    try {
        questa.lavoratore = await avviaLavoratore(nome, { file: fileSalvati(), terminale: true }, ascolta);
    } catch (e) {
        stato.textContent = `${nome} non si può avviare: ${e.message}`;
        corsa = null;
        return;
    }
    if (corsa !== questa) questa.lavoratore.terminate();
    terminale.focus();
}

// The numbers file, shown and emptied

const vistaNumeri = document.getElementById("numeri");

function mostraNumeri() {
    const testo = localStorage.getItem(CHIAVE_FILE + NUMERI);
    vistaNumeri.textContent = testo === null ? "(il file numeri.txt non c’è)" : testo;
}

document.getElementById("elimina-numeri").addEventListener("click", () => {
    localStorage.removeItem(CHIAVE_FILE + NUMERI);
    mostraNumeri();
    terminale.focus();
});

// The chooser

for (const nome of PROGRAMMI) {
    const voce = document.createElement("option");
    voce.value = nome;
    voce.textContent = nome;
    scelta.append(voce);
}

function scegli(nome) {
    const indirizzo = new URL(location.href);
    indirizzo.searchParams.set("programma", nome);
    history.replaceState(null, "", indirizzo);
    avvia(nome);
}

scelta.addEventListener("change", () => scegli(scelta.value));
document.getElementById("ricomincia").addEventListener("click", () => {
    if (scelta.value) scegli(scelta.value);
});

terminale.open(document.getElementById("terminale"));
mostraNumeri();

const chiesto = parametri.get("programma");
if (chiesto && PROGRAMMI.includes(chiesto)) {
    scelta.value = chiesto;
    avvia(chiesto);
} else {
    scelta.value = "";
    terminale.write("Scegliere un programma dall’elenco qui sopra.\r\n");
    if (chiesto) stato.textContent = `Il programma ${chiesto} non c’è.`;
}

// For the tests and for whoever reads the page: the terminal's rows as its
// DOM shows them, spaces at their ends dropped, and empty rows at the end.
window.testoSchermo = () => {
    const righe = [...document.querySelectorAll("#terminale .xterm-rows > div")].map((riga) =>
        riga.textContent.replaceAll("\u00a0", " ").trimEnd(),
    );
    while (righe.length > 0 && righe[righe.length - 1] === "") righe.pop();
    return righe.join("\n");
};

// For the tests: one run with its input given at once, as from a pipe, and
// its folder's files; bytes as strings of one character a byte.
window.provaCaso = ({ programma, ingresso = "", file = {}, cartelle = [] }) =>
    new Promise((risolvi, rifiuta) => {
        const uscita = [];
        const errore = [];
        let data = false;
        let unTasto = false;
        let finale = {};
        const iniziali = {};
        for (const [nome, testo] of Object.entries(file)) iniziali[nome] = bytesDa(testo);
        const ascolta = (messaggio) => {
            if (messaggio.tipo === "uscita") uscita.push(testoDa(messaggio.dati));
            else if (messaggio.tipo === "errore") errore.push(testoDa(messaggio.dati));
            else if (messaggio.tipo === "file") finale = messaggio.file;
            else if (messaggio.tipo === "leggi") {
                // From a pipe the pause takes its character from the input,
                // never a key.
                if (messaggio.tasto) unTasto = true;
                const dati = data ? new Uint8Array() : bytesDa(ingresso);
                data = true;
                lavoratore.then((l) => l.postMessage({ tipo: "ingresso", dati }));
            } else if (messaggio.tipo === "fine") {
                lavoratore.then((l) => l.terminate());
                const file = {};
                for (const [nome, dati] of Object.entries(finale)) file[nome] = dati ? testoDa(dati) : null;
                risolvi({ uscita: uscita.join(""), errore: errore.join(""), stato: messaggio.stato, file, unTasto });
            }
        };
        const lavoratore = avviaLavoratore(programma, { file: iniziali, cartelle, terminale: false }, ascolta);
        lavoratore.catch(rifiuta);
    });

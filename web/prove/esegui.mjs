// esegui.mjs - the page's tests, in headless Chromium driven by
// playwright-core:
//   node esegui.mjs --pagina=console.html --chromium=PATH --cartella=DIR PROVA [options]
// PROVA is one of
//   casi --programma=P --casi=FILE   every case of the file, its input given at
//                                    once: output, status and files as natively
//   sessione --programma=P --casi=FILE
//                                    the guide's sessions among the cases, typed
//                                    key by key, the screen compared with them
//   ingresso_lungo, tasti, ctrl_c, ctrl_d, pausa, numeri, schermata
//   uscita_rotta --modulo=tabelline.wasm   under node alone
// DIR is the test's own folder: the browser's profile, and what is kept of
// a run (the screenshot). Without the browser or the node modules the test
// is skipped, with a line that says why.
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { leggiCasi, leggiSessione } from "./casi.mjs";

const opzioni = {};
const [prova] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
for (const a of process.argv.slice(2)) {
    const m = /^--([^=]+)=(.*)$/s.exec(a);
    if (m) opzioni[m[1]] = m[2];
}

// A module whose standard output cannot be written, run by the WASI system
// alone, under node: the error line names the program, from its first
// argument without folder and .wasm. No browser is needed.
if (prova === "uscita_rotta") {
    const { WASI, Fd, wasi } = await import("@bjorn3/browser_wasi_shim");
    const errori = [];
    class Rotta extends Fd {
        fd_write() {
            return { ret: wasi.ERRNO_IO, nwritten: 0 };
        }
    }
    class Errore extends Fd {
        fd_write(dati) {
            errori.push(Buffer.from(dati).toString("latin1"));
            return { ret: 0, nwritten: dati.byteLength };
        }
    }
    const sistema = new WASI(["moduli/tabelline.wasm"], [], [new Fd(), new Rotta(), new Errore()], { debug: false });
    const modulo = await WebAssembly.compile(readFileSync(opzioni.modulo));
    const istanza = await WebAssembly.instantiate(modulo, { wasi_snapshot_preview1: sistema.wasiImport });
    const stato = sistema.start(istanza);
    const atteso = "tabelline: errore di scrittura: errore di ingresso/uscita\n";
    if (stato !== 1 || errori.join("") !== atteso) {
        console.log(`FALLITO: stato ${stato}, errore ${JSON.stringify(errori.join(""))} invece di 1, ${JSON.stringify(atteso)}`);
        process.exit(1);
    }
    process.exit(0);
}

if (!opzioni.chromium || !existsSync(opzioni.chromium)) {
    console.log("chromium not found: the page's tests are skipped (on Debian: apt-get install chromium)");
    process.exit(0);
}
let chromium;
try {
    ({ chromium } = await import("playwright-core"));
} catch {
    console.log("playwright-core not found: the page's tests are skipped (npm ci in web/)");
    process.exit(0);
}

const cartella = resolve(opzioni.cartella);
const pagina = pathToFileURL(resolve(opzioni.pagina)).href;
let errori = 0;

function sbaglio(testo) {
    console.log(`FALLITO: ${testo}`);
    errori++;
}

// A visible form of bytes, for the messages.
function mostra(testo) {
    return JSON.stringify(testo);
}

async function apriBrowser({ nuovo = true } = {}) {
    const profilo = join(cartella, "profilo");
    if (nuovo) rmSync(profilo, { recursive: true, force: true });
    mkdirSync(profilo, { recursive: true });
    const contesto = await chromium.launchPersistentContext(profilo, {
        executablePath: opzioni.chromium,
        headless: true,
        args: ["--allow-file-access-from-files", "--no-sandbox", "--disable-gpu"],
        viewport: { width: 1400, height: 1100 },
    });
    const scheda = contesto.pages()[0] ?? (await contesto.newPage());
    scheda.on("pageerror", (e) => sbaglio(`errore nella pagina: ${e.message}`));
    return { contesto, scheda };
}

async function apri(scheda, programma, { righe = 80, colonne = 240 } = {}) {
    const parametri = new URLSearchParams({ righe, colonne });
    if (programma) parametri.set("programma", programma);
    await scheda.goto(`${pagina}?${parametri}`);
    await scheda.locator("#terminale .xterm-helper-textarea").focus();
}

const schermo = (scheda) => scheda.evaluate(() => window.testoSchermo());

// Waits until the program waits for a line, for a key, or has ended ("fine").
async function attendi(scheda, cosa) {
    const condizione =
        cosa === "fine"
            ? () => document.body.dataset.stato !== undefined
            : (atteso) => document.body.dataset.attesa === atteso;
    await scheda.waitForFunction(condizione, cosa, { timeout: 20000 });
}

async function scrivi(scheda, testo) {
    await scheda.keyboard.type(testo);
}

// The terminal draws what it is given at its next frame: the screen is
// read again until it shows what is expected, or for a few seconds.
async function confrontaSchermo(scheda, atteso, dove) {
    let visto;
    for (let prova = 0; prova < 50; prova++) {
        visto = await schermo(scheda);
        if (visto === atteso) return;
        await scheda.waitForTimeout(100);
    }
    sbaglio(`${dove}: lo schermo mostra\n${visto}\n--- invece di\n${atteso}`);
}

// Every case of the program's file, run as from a pipe.
async function casi() {
    const { contesto, scheda } = await apriBrowser();
    await apri(scheda, null);
    let eseguiti = 0;
    for (const caso of leggiCasi(opzioni.casi)) {
        if (caso.collegamenti.length > 0) {
            console.log(`${caso.nome}: left out, a symbolic link (${caso.collegamenti}) has no place in the browser's folder`);
            continue;
        }
        const esito = await scheda.evaluate((c) => window.provaCaso(c), {
            programma: opzioni.programma,
            ingresso: caso.ingresso,
            file: caso.file,
            cartelle: caso.cartelle,
        });
        eseguiti++;
        const dove = `${opzioni.programma}.${caso.nome}`;
        if (esito.uscita !== caso.uscita) sbaglio(`${dove}: l'uscita è ${mostra(esito.uscita)} invece di ${mostra(caso.uscita)}`);
        if (esito.stato !== caso.stato) sbaglio(`${dove}: lo stato è ${esito.stato} invece di ${caso.stato} (${mostra(esito.errore)})`);
        if (esito.unTasto) sbaglio(`${dove}: la pausa ha chiesto un tasto, con l'ingresso da una pipe`);
        for (const [nome, testo] of Object.entries(caso.attesi)) {
            if (esito.file[nome] !== testo) sbaglio(`${dove}: ${nome} contiene ${mostra(esito.file[nome])} invece di ${mostra(testo)}`);
        }
        for (const nome of caso.assenti) {
            if (nome in esito.file) sbaglio(`${dove}: ${nome} c'è, e non dovrebbe`);
        }
    }
    console.log(`${eseguiti} cases of ${opzioni.programma} run in the browser`);
    await contesto.close();
}

// The screen that a session leaves: what follows its last clear.
function schermoFinale(sessione) {
    const pulizia = "(lo schermo viene pulito)\n";
    const ultima = sessione.schermo.lastIndexOf(pulizia);
    const dopo = ultima < 0 ? sessione.schermo : sessione.schermo.slice(ultima + pulizia.length);
    return dopo
        .split("\n")
        .map((r) => r.trimEnd())
        .join("\n")
        .replace(/\n+$/, "");
}

// Waits until the program waits for a line or has ended; a pause on the way
// takes a key.
async function dopoLePause(scheda, cosa) {
    for (;;) {
        await scheda.waitForFunction(
            (atteso) => document.body.dataset.attesa === "tasto" || (atteso === "fine" ? document.body.dataset.stato !== undefined : document.body.dataset.attesa === atteso),
            cosa,
            { timeout: 20000 },
        );
        if ((await scheda.evaluate(() => document.body.dataset.attesa)) !== "tasto") return;
        await scrivi(scheda, "a");
    }
}

// The guide's sessions among the program's cases, each answer typed when
// the program waits for it, the case's files in the page's storage first.
async function sessione() {
    let eseguite = 0;
    for (const caso of leggiCasi(opzioni.casi)) {
        if (!caso.sessione) continue;
        const attesa = leggiSessione(caso.sessione);
        const { contesto, scheda } = await apriBrowser();
        await apri(scheda, null);
        await scheda.evaluate((file) => {
            for (const [nome, testo] of Object.entries(file)) localStorage.setItem(`esercizi_console:file:${nome}`, testo);
        }, caso.file);
        await apri(scheda, opzioni.programma);
        for (const risposta of attesa.risposte) {
            await dopoLePause(scheda, "riga");
            await scrivi(scheda, risposta);
            await scheda.keyboard.press("Enter");
        }
        await dopoLePause(scheda, "fine");
        await confrontaSchermo(scheda, schermoFinale(attesa), caso.sessione);
        const stato = Number(await scheda.evaluate(() => document.body.dataset.stato));
        if (stato !== caso.stato) sbaglio(`${caso.sessione}: lo stato è ${stato} invece di ${caso.stato}`);
        eseguite++;
        await contesto.close();
    }
    if (eseguite === 0) sbaglio(`nessuna sessione fra i casi di ${opzioni.casi}`);
    console.log(`${eseguite} sessions of ${opzioni.programma} typed key by key`);
}

// An input longer than the program's buffer (64 KiB) is read in parts: the
// answer after the blanks is still there.
async function ingressoLungo() {
    const { contesto, scheda } = await apriBrowser();
    await apri(scheda, null);
    const esito = await scheda.evaluate((ingresso) => window.provaCaso({ programma: "tabelline", ingresso }), `2${" ".repeat(100000)}1\n`);
    const riga = "__________________________\n";
    const atteso =
        "______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\n" +
        "Inserire un numero intero N: Inserire un numero intero K: \nLe tabelline richieste sono:\n\n" +
        `${riga}1 x 1=1\n${riga}\n${riga}2 x 1=2\n${riga}`;
    if (esito.uscita !== atteso || esito.stato !== 0)
        sbaglio(`ingresso lungo: ${mostra(esito.uscita)}, stato ${esito.stato}, invece di ${mostra(atteso)}`);
    await contesto.close();
}

// The lines of the screen after the banner of tabelline, which every key
// test below starts with.
const APERTURA_TABELLINE = [
    "______________________________________",
    "",
    "PROGRAMMA CHE STAMPA LE TABELLINE",
    "______________________________________",
    "",
];

// Line editing: echo, Backspace, Ctrl-U, and Ctrl-D in mid-line, which hands
// on the line typed so far with no Enter; once the program has ended, keys
// reach nothing and leave the screen as it is.
async function tasti() {
    const { contesto, scheda } = await apriBrowser();
    await apri(scheda, "tabelline");
    await attendi(scheda, "riga");
    await scrivi(scheda, "9");
    await scheda.keyboard.press("Backspace");
    await scrivi(scheda, "3x");
    await scheda.keyboard.press("Control+u");
    await scrivi(scheda, "2");
    await scheda.keyboard.press("Enter");
    await attendi(scheda, "riga");
    await scrivi(scheda, "13");
    await scheda.keyboard.press("Backspace");
    await scheda.keyboard.press("Control+d");
    // The program has "1" without a newline and waits for more of its token.
    await attendi(scheda, "riga");
    await scheda.keyboard.press("Enter");
    await attendi(scheda, "fine");
    await confrontaSchermo(
        scheda,
        [
            ...APERTURA_TABELLINE,
            "Inserire un numero intero N: 2",
            "Inserire un numero intero K: 1",
            "",
            "Le tabelline richieste sono:",
            "",
            "__________________________",
            "1 x 1=1",
            "__________________________",
            "",
            "__________________________",
            "2 x 1=2",
            "__________________________",
        ].join("\n"),
        "tasti",
    );
    const allaFine = await schermo(scheda);
    await scrivi(scheda, "7");
    await scheda.keyboard.press("Enter");
    // An echo would be drawn at the terminal's next frame.
    await scheda.waitForTimeout(500);
    await confrontaSchermo(scheda, allaFine, "tasti dopo la fine");
    await contesto.close();
}

// Ctrl-C ends the program at once, with the page's line.
async function ctrlC() {
    const { contesto, scheda } = await apriBrowser();
    await apri(scheda, "tabelline");
    await attendi(scheda, "riga");
    await scrivi(scheda, "12");
    await scheda.keyboard.press("Control+c");
    await scheda.waitForFunction(() => document.body.dataset.attesa === undefined);
    await confrontaSchermo(
        scheda,
        [...APERTURA_TABELLINE, "Inserire un numero intero N: 12^C", "Programma interrotto con Ctrl-C."].join("\n"),
        "ctrl_c",
    );
    // Nothing typed afterwards reaches a program, and "Ricomincia" starts it again.
    await scrivi(scheda, "5\r");
    await scheda.click("#ricomincia");
    await attendi(scheda, "riga");
    await confrontaSchermo(scheda, [...APERTURA_TABELLINE, "Inserire un numero intero N:"].join("\n"), "ricomincia");
    await contesto.close();
}

// Ctrl-D at the start of a line ends the input; Ctrl-Z does the same.
async function ctrlD() {
    for (const tasto of ["Control+d", "Control+z"]) {
        const { contesto, scheda } = await apriBrowser();
        await apri(scheda, "tabelline");
        await attendi(scheda, "riga");
        await scheda.keyboard.press(tasto);
        await attendi(scheda, "fine");
        const stato = await scheda.evaluate(() => document.body.dataset.stato);
        if (stato !== "1") sbaglio(`${tasto}: lo stato è ${stato} invece di 1`);
        await confrontaSchermo(scheda, [...APERTURA_TABELLINE, "Inserire un numero intero N:"].join("\n"), tasto);
        await contesto.close();
    }
}

// Text pasted at once, as the terminal gets it from the clipboard: a line
// after the answers is then in the terminal before the pause begins.
async function incolla(scheda, testo) {
    await scheda.evaluate((testo) => {
        const dati = new DataTransfer();
        dati.setData("text/plain", testo);
        const area = document.querySelector("#terminale .xterm-helper-textarea");
        area.dispatchEvent(new ClipboardEvent("paste", { clipboardData: dati, bubbles: true, cancelable: true }));
    }, testo);
}

// The pause takes one key, with no Enter and no echo, from the terminal,
// even when the program's own buffer still holds an answer typed ahead, and
// drops a line that waited in the terminal (pasted with the answers); Ctrl-D
// at the pause is a key too, and ends the input.
async function pausa() {
    for (const [tasto, risposte] of [
        ["x", "1 2 3 4 5 6 7\r"],
        ["Control+d", "1 2 3 4 5 6 7\r"],
        ["y", "1 2 3 4 5 6\nzz\n"],
    ]) {
        const { contesto, scheda } = await apriBrowser();
        await apri(scheda, "grafico_vendite");
        await attendi(scheda, "riga");
        if (risposte.includes("\n")) await incolla(scheda, risposte);
        else await scrivi(scheda, risposte);
        await attendi(scheda, "tasto");
        await confrontaSchermo(
            scheda,
            [
                "GRAFICO VENDITE",
                "6 mesi fa: ******",
                "5 mesi fa: *****",
                "4 mesi fa: ****",
                "3 mesi fa: ***",
                "2 mesi fa: **",
                "1 mese fa: *",
                "Premere un tasto per continuare . . .",
            ].join("\n"),
            `pausa prima di ${tasto}`,
        );
        await scheda.keyboard.press(tasto);
        await attendi(scheda, "fine");
        const stato = await scheda.evaluate(() => document.body.dataset.stato);
        if (stato !== "0") sbaglio(`${tasto} alla pausa: lo stato è ${stato} invece di 0`);
        const dopo = await schermo(scheda);
        if (!dopo.endsWith("Premere un tasto per continuare . . .")) sbaglio(`${tasto} alla pausa è stato ripetuto sullo schermo:\n${dopo}`);
        await contesto.close();
    }
}

// numeri.txt written by one program, read by the other, kept across a
// reload and a new browser on the same profile, shown and deleted.
async function numeri() {
    let { contesto, scheda } = await apriBrowser();
    await apri(scheda, "scrivi_leggi_numeri");
    await attendi(scheda, "riga");
    await scrivi(scheda, "1 2 3 4 5 6 7 8 9 10\r");
    await attendi(scheda, "fine");
    const visto = await scheda.textContent("#numeri");
    if (!/1\s+2\s+3\s+4\s+5\s+6\s+7\s+8\s+9\s+10/.test(visto)) sbaglio(`la pagina mostra numeri.txt come ${mostra(visto)}`);
    await scheda.reload();
    await contesto.close();
    ({ contesto, scheda } = await apriBrowser({ nuovo: false }));
    await apri(scheda, "somma_numeri");
    await attendi(scheda, "fine");
    const somma = await schermo(scheda);
    if (!somma.includes("55")) sbaglio(`somma_numeri dopo il ricaricamento:\n${somma}`);
    await scheda.click("#elimina-numeri");
    await scheda.click("#ricomincia");
    await attendi(scheda, "fine");
    const senza = await scheda.evaluate(() => document.body.dataset.stato);
    if (senza !== "1") sbaglio(`somma_numeri senza il file termina con lo stato ${senza}`);
    if ((await scheda.textContent("#numeri")).includes("10")) sbaglio("numeri.txt è ancora mostrato dopo l'eliminazione");
    await contesto.close();
}

// The apostrophe 0x92 shown as ’, in the line of somma_numeri with no
// numbers file; then the page as a user sees it, grafico_vendite at its
// pause, kept beside the test.
async function schermata() {
    const { contesto, scheda } = await apriBrowser();
    await apri(scheda, null);
    await scheda.evaluate(() => localStorage.clear());
    await apri(scheda, "somma_numeri", { righe: 24, colonne: 90 });
    await attendi(scheda, "fine");
    await confrontaSchermo(
        scheda,
        "PROGRAMMA CHE LEGGE NUMERI DA UN FILE E NE STAMPA LA LORO SOMMA.\nErrore durante l’apertura del file.",
        "l'apostrofo",
    );
    await apri(scheda, "grafico_vendite", { righe: 24, colonne: 90 });
    await attendi(scheda, "riga");
    await scrivi(scheda, "3 1 4 1 5 9\r");
    await attendi(scheda, "tasto");
    await scheda.waitForFunction(() => window.testoSchermo().endsWith("continuare . . ."));
    const file = join(cartella, "console.png");
    await scheda.screenshot({ path: file, fullPage: true });
    console.log(`screenshot: ${file}`);
    await contesto.close();
}

const prove = { casi, sessione, ingresso_lungo: ingressoLungo, tasti, ctrl_c: ctrlC, ctrl_d: ctrlD, pausa, numeri, schermata };
if (!prove[prova]) {
    console.log(`prova sconosciuta: ${prova}`);
    process.exit(2);
}
mkdirSync(cartella, { recursive: true });
try {
    await prove[prova]();
} catch (e) {
    sbaglio(e.stack ?? String(e));
}
writeFileSync(join(cartella, "esito.txt"), errori === 0 ? "riuscito\n" : `${errori} errori\n`);
process.exit(errori === 0 ? 0 : 1);

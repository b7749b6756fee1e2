// casi.mjs - the files of cases (bin/casi/<program>.casi, written by
// cmake/casi.cmake) and the session files read as the checker reads them:
// one option a line, a case opened by --caso=, texts with the escapes
// \n \t \r \\ \xHH, files named relative to the file of cases. Bytes are
// kept as strings of one character a byte.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";

export function leggiBytes(percorso) {
    return readFileSync(percorso).toString("latin1");
}

export function decodifica(testo) {
    let fuori = "";
    for (let i = 0; i < testo.length; i++) {
        if (testo[i] !== "\\" || i + 1 >= testo.length) {
            fuori += testo[i];
            continue;
        }
        const dopo = testo[++i];
        if (dopo === "n") fuori += "\n";
        else if (dopo === "t") fuori += "\t";
        else if (dopo === "r") fuori += "\r";
        else if (dopo === "\\") fuori += "\\";
        else if (dopo === "x") {
            fuori += String.fromCharCode(parseInt(testo.slice(i + 1, i + 3), 16));
            i += 2;
        } else throw new Error(`escape \\${dopo} sconosciuto`);
    }
    return fuori;
}

const PULIZIA = "(lo schermo viene pulito)";
const APOSTROFO = "\u2019";

// A session file: its answers, the program's output, and the screen.
export function leggiSessione(percorso) {
    const testo = readFileSync(percorso, "utf8");
    const sessione = { ingresso: "", uscita: "", risposte: [], schermo: "" };
    let i = 0;
    while (i < testo.length) {
        if (testo.startsWith("{{", i)) {
            const fine = testo.indexOf("}}", i + 2);
            const aCapo = testo.indexOf("\n", i);
            if (fine < 0 || fine + 2 !== aCapo) throw new Error(`${percorso}: risposta {{...}} malformata`);
            const risposta = testo.slice(i + 2, fine);
            sessione.ingresso += Buffer.from(risposta + "\n", "utf8").toString("latin1");
            sessione.risposte.push(risposta);
            sessione.schermo += risposta + "\n";
            i = aCapo + 1;
        } else if (testo.startsWith(PULIZIA, i)) {
            sessione.uscita += "\x1b[H\x1b[2J";
            sessione.schermo += PULIZIA + "\n";
            i += PULIZIA.length;
            if (testo[i] === "\n") i++;
        } else if (testo[i] === APOSTROFO) {
            sessione.uscita += "\x92";
            sessione.schermo += APOSTROFO;
            i++;
        } else {
            sessione.uscita += Buffer.from(testo[i], "utf8").toString("latin1");
            sessione.schermo += testo[i];
            i++;
        }
    }
    return sessione;
}

function nomeEValore(testo) {
    const uguale = testo.indexOf("=");
    if (uguale < 0) throw new Error(`${testo}: manca NOME=VALORE`);
    return [testo.slice(0, uguale), testo.slice(uguale + 1)];
}

export function leggiCasi(percorso) {
    const base = dirname(percorso);
    const casi = [];
    let caso = null;
    for (const riga of readFileSync(percorso, "latin1").split("\n")) {
        if (riga === "" || riga.startsWith("#")) continue;
        const uguale = riga.indexOf("=");
        const nome = uguale < 0 ? riga : riga.slice(0, uguale);
        const valore = uguale < 0 ? "" : riga.slice(uguale + 1);
        if (nome === "--caso") {
            caso = { nome: valore, ingresso: "", uscita: null, stato: null, file: {}, cartelle: [], collegamenti: [], attesi: {}, assenti: [] };
            casi.push(caso);
            continue;
        }
        if (!caso) throw new Error(`${percorso}: ${riga} prima di --caso`);
        if (nome === "--ingresso") caso.ingresso = decodifica(valore);
        else if (nome === "--ingresso-file") caso.ingresso = leggiBytes(join(base, valore));
        else if (nome === "--ingresso-sessione") {
            caso.sessione = join(base, valore);
            caso.ingresso = leggiSessione(caso.sessione).ingresso;
        }
        else if (nome === "--uscita") caso.uscita = decodifica(valore);
        else if (nome === "--uscita-file") caso.uscita = leggiBytes(join(base, valore));
        else if (nome === "--uscita-sessione") caso.uscita = leggiSessione(join(base, valore)).uscita;
        else if (nome === "--stato") caso.stato = Number(valore);
        else if (nome === "--file") {
            const [file, testo] = nomeEValore(valore);
            caso.file[file] = decodifica(testo);
        } else if (nome === "--cartella") caso.cartelle.push(valore);
        else if (nome === "--collegamento") caso.collegamenti.push(valore);
        else if (nome === "--atteso") {
            const [file, testo] = nomeEValore(valore);
            caso.attesi[file] = decodifica(testo);
        } else if (nome === "--assente") caso.assenti.push(valore);
        else if (!["--limite", "--libero", "--stato-libero", "--solo-posix"].includes(nome))
            throw new Error(`${percorso}: opzione ${nome} sconosciuta`);
    }
    for (const c of casi) {
        if (c.uscita === null || c.stato === null) throw new Error(`${percorso}: il caso ${c.nome} è incompleto`);
    }
    return casi;
}

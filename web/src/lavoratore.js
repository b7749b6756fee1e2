// lavoratore.js - one run of a program's module, in a Web Worker of its own,
// so that the page stays responsive while the program computes and can end
// it at once (Ctrl-C, "Ricomincia"). The WASI system is browser_wasi_shim's;
// this file only adds what it lacks: a standard input that waits for the
// page (the module was made by wasm-opt's asyncify pass to unwind at fd_read
// and rewind when the input has come), the pause's one-key mode, and the
// working folder's files handed back to the page.
//
// Messages from the page:
//   {tipo: "avvia", modulo, nome, file, cartelle, terminale}
//   {tipo: "ingresso", dati}   the bytes for the read that waits; none is the
//                              end of the input for that read
// and to the page:
//   {tipo: "uscita", dati} / {tipo: "errore", dati}   standard output, error
//   {tipo: "leggi", tasto}     a read waits; tasto: one key, as it is typed
//   {tipo: "file", file}       the working folder's files, after each close
//   {tipo: "fine", stato}
import { WASI, WASIProcExit, Fd, File, Directory, PreopenDirectory, wasi } from "@bjorn3/browser_wasi_shim";

// Asyncify's states, as asyncify_get_state() gives them.
const UNWINDING = 1;
const REWINDING = 2;

// Standard input as the system sees it: a terminal (a character device with
// no seek, which is what isatty() tests) or, for a run with its input given
// at once, a stream that is not one. Its reads are this file's own.
class Ingresso extends Fd {
    constructor(terminale) {
        super();
        this.terminale = terminale;
    }
    fd_fdstat_get() {
        const tipo = this.terminale ? wasi.FILETYPE_CHARACTER_DEVICE : wasi.FILETYPE_UNKNOWN;
        return { ret: 0, fdstat: new wasi.Fdstat(tipo, 0) };
    }
}

class Uscita extends Fd {
    constructor(tipo) {
        super();
        this.tipo = tipo;
    }
    fd_fdstat_get() {
        return { ret: 0, fdstat: new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0) };
    }
    fd_write(dati) {
        postMessage({ tipo: this.tipo, dati: dati.slice() });
        return { ret: 0, nwritten: dati.byteLength };
    }
}

function cartellaDi(file, cartelle) {
    const voci = new Map();
    for (const nome of cartelle) voci.set(nome, new Directory(new Map()));
    for (const [nome, dati] of Object.entries(file)) voci.set(nome, new File(dati));
    return voci;
}

// The files of the working folder, a folder as null.
function contenutoDi(voci) {
    const file = {};
    for (const [nome, voce] of voci) file[nome] = voce instanceof File ? voce.data.slice() : null;
    return file;
}

let prossimoIngresso = null;

function attendiIngresso() {
    return new Promise((risolvi) => {
        prossimoIngresso = risolvi;
    });
}

async function esegui({ modulo, nome, file, cartelle, terminale }) {
    const voci = cartellaDi(file, cartelle);
    const radice = new PreopenDirectory(".", voci);
    const sistema = new WASI([nome], [], [new Ingresso(terminale), new Uscita("uscita"), new Uscita("errore"), radice], {
        debug: false,
    });
    const imports = { ...sistema.wasiImport };
    let istanza;
    // The waiting area's address and size (console/web.cpp).
    let area = 0;
    let dimensioneArea = 0;
    let pendente = new Uint8Array();
    let unTasto = false;
    // The bytes of the page's answer that the last read did not take, as a
    // terminal keeps the rest of a line for the next read.
    function consegna(iovs, quanti, letti) {
        const memoria = istanza.exports.memory.buffer;
        const vista = new DataView(memoria);
        let totale = 0;
        for (const iov of wasi.Iovec.read_bytes_array(vista, iovs, quanti)) {
            const parte = pendente.subarray(0, iov.buf_len);
            new Uint8Array(memoria).set(parte, iov.buf);
            pendente = pendente.subarray(parte.length);
            totale += parte.length;
            if (parte.length < iov.buf_len) break;
        }
        vista.setUint32(letti, totale, true);
        return 0;
    }
    // An answer of no bytes, the end of the input, is a read of none.
    imports.fd_read = (fd, iovs, quanti, letti) => {
        if (fd !== 0) return sistema.wasiImport.fd_read(fd, iovs, quanti, letti);
        if (istanza.exports.asyncify_get_state() === REWINDING) {
            istanza.exports.asyncify_stop_rewind();
            return consegna(iovs, quanti, letti);
        }
        if (pendente.length > 0) return consegna(iovs, quanti, letti);
        // Nothing left: the module unwinds to esegui(), which waits for the
        // page and calls it again to rewind here.
        const vista = new DataView(istanza.exports.memory.buffer);
        vista.setUint32(area, area + 8, true);
        vista.setUint32(area + 4, area + dimensioneArea, true);
        postMessage({ tipo: "leggi", tasto: unTasto });
        istanza.exports.asyncify_start_unwind(area);
        return 0;
    };
    // A folder cannot be opened for writing, as on a POSIX system, where the
    // shim would open it as a folder whatever the use.
    imports.path_open = (fd, flagDir, percorso, lunghezza, oflags, diritti, ereditati, flagFd, aperto) => {
        const testo = new TextDecoder().decode(new Uint8Array(istanza.exports.memory.buffer, percorso, lunghezza));
        const scrive = (diritti & BigInt(wasi.RIGHTS_FD_WRITE)) !== 0n || (oflags & wasi.OFLAGS_TRUNC) !== 0;
        if (fd === 3 && voci.get(testo) instanceof Directory && scrive) return wasi.ERRNO_ISDIR;
        return sistema.wasiImport.path_open(fd, flagDir, percorso, lunghezza, oflags, diritti, ereditati, flagFd, aperto);
    };
    imports.fd_close = (fd) => {
        const esito = sistema.wasiImport.fd_close(fd);
        if (fd > 3) postMessage({ tipo: "file", file: contenutoDi(voci) });
        return esito;
    };
    // The pause's one key: what a line typed before it left is dropped, as
    // the terminal drops it when its mode changes.
    const pagina = {
        un_tasto(attivo) {
            unTasto = attivo !== 0;
            pendente = new Uint8Array();
        },
    };
    istanza = await WebAssembly.instantiate(modulo, { wasi_snapshot_preview1: imports, console: pagina });
    sistema.inst = istanza;
    area = istanza.exports.areaAttesa.value;
    dimensioneArea = new DataView(istanza.exports.memory.buffer).getUint32(istanza.exports.dimensioneAreaAttesa.value, true);
    let stato = 0;
    for (;;) {
        try {
            istanza.exports._start();
        } catch (e) {
            if (!(e instanceof WASIProcExit)) throw e;
            stato = e.code;
            break;
        }
        if (istanza.exports.asyncify_get_state() !== UNWINDING) break;
        istanza.exports.asyncify_stop_unwind();
        pendente = await attendiIngresso();
        istanza.exports.asyncify_start_rewind(area);
    }
    postMessage({ tipo: "file", file: contenutoDi(voci) });
    postMessage({ tipo: "fine", stato });
}

onmessage = (evento) => {
    const messaggio = evento.data;
    if (messaggio.tipo === "avvia") {
        esegui(messaggio).catch((e) => {
            postMessage({ tipo: "errore", dati: new TextEncoder().encode(`errore del modulo: ${e}\n`) });
            postMessage({ tipo: "fine", stato: 134 });
        });
    } else if (messaggio.tipo === "ingresso" && prossimoIngresso) {
        const risolvi = prossimoIngresso;
        prossimoIngresso = null;
        risolvi(messaggio.dati);
    }
};

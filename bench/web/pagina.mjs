// pagina.mjs - the page console.html measured in headless Chromium:
//   node bench/web/pagina.mjs BUILD_FOLDER [CHROMIUM]
// each program's module (its size, and gzipped), the time from loading the
// page to tabelline's first question (the best and the median of ten loads,
// each in a fresh browser profile), and two heavy runs in the page's worker
// with their input given at once.
import { readdirSync, readFileSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const [build, chromiumPath = "/usr/bin/chromium"] = process.argv.slice(2);
const radice = resolve(new URL("../..", import.meta.url).pathname);
const { chromium } = createRequire(join(radice, "web/package.json"))("playwright-core");
const cartella = join(resolve(build), "pagina");
const pagina = pathToFileURL(join(cartella, "console.html")).href;

const LIMITE_MODULO = 170 * 1000;
const LIMITE_AVVIO = 300;

console.log("module                        bytes    gzip");
let piuGrande = 0;
for (const file of readdirSync(join(resolve(build), "bin")).filter((f) => f.endsWith(".wasm")).sort()) {
    const dati = readFileSync(join(resolve(build), "bin", file));
    piuGrande = Math.max(piuGrande, dati.length);
    console.log(`${file.padEnd(28)} ${String(dati.length).padStart(7)} ${String(gzipSync(dati, { level: 9 }).length).padStart(7)}`);
}
console.log(`page console.html            ${String(statSync(join(cartella, "console.html")).size).padStart(7)}`);
console.log(`largest module: ${piuGrande} bytes (goal ${LIMITE_MODULO}): ${piuGrande <= LIMITE_MODULO ? "met" : "NOT met"}`);

async function apri(url) {
    const profilo = mkdtempSync(join(tmpdir(), "pagina-"));
    const contesto = await chromium.launchPersistentContext(profilo, {
        executablePath: chromiumPath,
        headless: true,
        args: ["--allow-file-access-from-files", "--no-sandbox", "--disable-gpu"],
    });
    const scheda = contesto.pages()[0] ?? (await contesto.newPage());
    await scheda.goto(url);
    return { scheda, chiudi: async () => { await contesto.close(); rmSync(profilo, { recursive: true, force: true }); } };
}

const tempi = [];
for (let i = 0; i < 10; i++) {
    const { scheda, chiudi } = await apri(`${pagina}?programma=tabelline`);
    await scheda.waitForFunction(() => performance.getEntriesByName("prima-domanda").length > 0);
    tempi.push(await scheda.evaluate(() => performance.getEntriesByName("prima-domanda")[0].startTime));
    await chiudi();
}
tempi.sort((a, b) => a - b);
const mediana = tempi[Math.floor(tempi.length / 2)];
console.log(`load to tabelline's first question: best ${tempi[0].toFixed(0)} ms, median ${mediana.toFixed(0)} ms (goal ${LIMITE_AVVIO}): ${mediana <= LIMITE_AVVIO ? "met" : "NOT met"}`);

const { scheda, chiudi } = await apri(pagina);
for (const [programma, ingresso] of [
    ["massimo_comune", "2147483647 2147483647\n"],
    ["tabelline", "300 300\n"],
]) {
    const { durata, byte } = await scheda.evaluate(
        async ({ programma, ingresso }) => {
            const inizio = performance.now();
            const esito = await window.provaCaso({ programma, ingresso });
            return { durata: performance.now() - inizio, byte: esito.uscita.length };
        },
        { programma, ingresso },
    );
    console.log(`${programma} ${ingresso.trim()}: ${durata.toFixed(0)} ms in the worker, ${byte} bytes out`);
}
await chiudi();

// impacchetta.mjs - makes the page: node impacchetta.mjs OUT MODULE.wasm...
// writes OUT/console.html, its script and xterm.js's styles inline (a page
// from file:// may load no module and fetch nothing), and each program's
// module as OUT/moduli/<program>.js, its bytes in base64 for a script tag.
import { build } from "esbuild";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const qui = dirname(fileURLToPath(import.meta.url));
const [uscita, ...wasm] = process.argv.slice(2);
const programmi = wasm.map((file) => basename(file, ".wasm"));

const comune = { bundle: true, write: false, minify: true, format: "iife", target: "chrome100", legalComments: "none" };
const lavoratore = await build({ ...comune, entryPoints: [join(qui, "src/lavoratore.js")] });
const pagina = await build({
    ...comune,
    entryPoints: [join(qui, "src/pagina.js")],
    define: {
        CODICE_LAVORATORE: JSON.stringify(lavoratore.outputFiles[0].text),
        PROGRAMMI: JSON.stringify(programmi),
    },
});

// A "</script" inside the script would close its tag.
const script = pagina.outputFiles[0].text.replaceAll("</script", "<\\/script");
const stili = readFileSync(join(qui, "node_modules/@xterm/xterm/css/xterm.css"), "utf8");
const html = readFileSync(join(qui, "src/console.html"), "utf8")
    .replace("/*XTERM_CSS*/", () => stili)
    .replace("/*PAGINA_JS*/", () => script);
mkdirSync(join(uscita, "moduli"), { recursive: true });
writeFileSync(join(uscita, "console.html"), html);
for (const file of wasm) {
    const nome = basename(file, ".wasm");
    const base64 = readFileSync(file).toString("base64");
    writeFileSync(join(uscita, "moduli", `${nome}.js`), `moduloWasm(${JSON.stringify(nome)},"${base64}");\n`);
}

#!/usr/bin/env python3
"""verifica over a class, in the graders' formats, and recording a teacher's
own cases: each check runs verifica on small students' programs and reads its
report back with a real parser (csv, xml.etree, json, Chromium's DOM).

    classe.py <check> --verifica=V --programmi=DIR [--chromium=C] [--casi=DIR]

<check> is one of: classe, informativi, junit, gradescope, registra, aggiunti.
The programs' folder holds the fixtures built beside this file."""

import argparse
import csv
import html.parser
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGOMENTI = argparse.ArgumentParser()
ARGOMENTI.add_argument("prova")
ARGOMENTI.add_argument("--verifica", required=True)
ARGOMENTI.add_argument("--programmi", required=True)
ARGOMENTI.add_argument("--tabelline", required=True, help="the project's own tabelline")
ARGOMENTI.add_argument("--casi", required=True, help="the project's files of cases")
ARGOMENTI.add_argument("--chromium", default="")
ARGOMENTI.add_argument("--atteso", default="")
ARGOMENTI.add_argument("--in-piu", default="", help="more options for every run, as the sanitized build needs")
OPZIONI = ARGOMENTI.parse_args()
SBAGLI = []


def controlla(condizione, messaggio):
    if not condizione:
        SBAGLI.append(messaggio)


def verifica(*argomenti):
    # Before the check's own, which override them (--tempo=1).
    in_piu = OPZIONI.in_piu.replace(";", " ").split()
    esito = subprocess.run([OPZIONI.verifica, *in_piu, *argomenti], capture_output=True, timeout=600)
    return esito.returncode, esito.stdout.decode("utf-8"), esito.stderr.decode("utf-8")


def programma(nome):
    return os.path.join(OPZIONI.programmi, nome)


def uno_uno_del_progetto():
    # The project's case uno_uno of tabelline, as its file of cases holds it,
    # for a teacher's cases made from it.
    with open(os.path.join(OPZIONI.casi, "tabelline.casi"), encoding="utf-8") as file:
        progetto = file.read()
    return progetto[progetto.index("--caso=uno_uno"):progetto.index("--caso=tre_due")]


def copia(sorgente, destinazione):
    os.makedirs(os.path.dirname(destinazione), exist_ok=True)
    shutil.copy(sorgente, destinazione)


class Tabella(html.parser.HTMLParser):
    """The rows of the class's table and the items of its common mistakes, as
    the browser built them."""

    def __init__(self):
        super().__init__()
        self.lingua = None
        self.righe = []
        self.errori = []
        self.dentro = None
        self.cella = None

    def handle_starttag(self, tag, attributi):
        attributi = dict(attributi)
        if tag == "html":
            self.lingua = attributi.get("lang")
        elif tag == "tbody":
            self.dentro = "tabella"
        elif tag == "ol" and attributi.get("id") == "errori":
            self.dentro = "errori"
        elif tag == "tr" and self.dentro == "tabella":
            self.righe.append([])
        elif tag in ("th", "td") and self.dentro == "tabella":
            self.cella = [attributi.get("class", ""), ""]
            self.righe[-1].append(self.cella)
        elif tag == "li" and self.dentro == "errori":
            self.errori.append("")

    def handle_endtag(self, tag):
        if tag in ("tbody", "ol"):
            self.dentro = None
        elif tag in ("th", "td"):
            self.cella = None

    def handle_data(self, dati):
        if self.cella is not None:
            self.cella[1] += dati
        elif self.dentro == "errori" and self.errori:
            self.errori[-1] += dati


def nelBrowser(pagina, lavoro):
    """The page's DOM as headless Chromium builds it."""
    profilo = os.path.join(lavoro, "profilo")
    comando = [OPZIONI.chromium, "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profilo, "--dump-dom", "file://" + pagina]
    if os.geteuid() == 0:
        comando.insert(1, "--no-sandbox")
    esito = subprocess.run(comando, capture_output=True, timeout=120)
    return esito.stdout.decode("utf-8")


def righeCsv(tabella):
    """The rows of the class's CSV, as Python's csv module reads them."""
    with open(tabella, newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


def domDellaPagina(pagina, lavoro):
    """The class's page, its table read from the DOM Chromium builds."""
    dom = Tabella()
    dom.feed(nelBrowser(pagina, lavoro))
    return dom


def prova_classe(lavoro):
    # Five students as a class hands them in: two programs alone in the
    # folder, one in a folder of its own, a folder with two programs, a
    # source never compiled; and a report of an earlier run, not a student.
    classe = os.path.join(lavoro, "classe")
    copia(programma("studente_tabelline"), os.path.join(classe, "bianchi"))
    copia(programma("tabelline_spazio"), os.path.join(classe, "rossi"))
    copia(programma("tabelline_spazio"), os.path.join(classe, "verdi", "tabelline"))
    copia(programma("studente_tabelline"), os.path.join(classe, "neri", "a"))
    copia(programma("tabelline_prompt"), os.path.join(classe, "neri", "b"))
    with open(os.path.join(classe, "gialli.c"), "w") as sorgente:
        sorgente.write("int main(void) { return 0; }\n")
    with open(os.path.join(classe, "resoconto.txt"), "w") as resoconto:
        resoconto.write("0 casi su 6 superati\n")
    pagina = os.path.join(lavoro, "classe.html")
    tabella = os.path.join(lavoro, "classe.csv")
    stato, uscita, errori = verifica("tabelline", "--classe=" + classe, "--html=" + pagina, "--csv=" + tabella,
                                     "--caso=uno_uno", "--caso=tre_due")
    with open(OPZIONI.atteso, encoding="utf-8") as file:
        atteso = file.read()
    controlla(stato == 1, f"status {stato}, expected 1 (a student fails)")
    controlla(uscita == atteso, f"the class's report differs:\n--- expected\n{atteso}--- got\n{uscita}---")
    controlla(errori == "", f"standard error: {errori}")

    righe = righeCsv(tabella)
    controlla(righe[0] == ["studente", "superati", "contati", "uno_uno", "tre_due"], f"CSV header {righe[0]}")
    perNome = {riga[0]: riga for riga in righe[1:]}
    controlla(sorted(perNome) == ["bianchi", "gialli", "neri", "rossi", "verdi"], f"CSV students {sorted(perNome)}")
    controlla(perNome["bianchi"][1:] == ["2", "2", "superato", "superato"], f"CSV bianchi {perNome['bianchi']}")
    for nome in ("rossi", "verdi"):
        controlla(perNome[nome][1:3] == ["0", "2"] and all(c.startswith("uscita diversa alla riga ") for c in perNome[nome][3:]),
                  f"CSV {nome} {perNome[nome]}")
    for nome in ("gialli", "neri"):
        controlla(all(c.startswith("non verificato: ") for c in perNome[nome][3:]), f"CSV {nome} {perNome[nome]}")

    if not OPZIONI.chromium:
        print("chromium not found: the class's web page is not opened in a browser (on Debian: apt-get install chromium)")
        return
    dom = domDellaPagina(pagina, lavoro)
    controlla(dom.lingua == "it", f"the page's language is {dom.lingua}")
    controlla([riga[0][1] for riga in dom.righe] == ["bianchi", "gialli", "neri", "rossi", "verdi"],
              f"the page's rows: {[riga[0][1] for riga in dom.righe]}")
    bianchi = dom.righe[0]
    controlla([c[0] for c in bianchi[2:]] == ["superato", "superato"] and bianchi[1][1] == "2 su 2",
              f"the page's row of bianchi: {bianchi}")
    controlla([c[0] for c in dom.righe[3][2:]] == ["fallito", "fallito"], f"the page's row of rossi: {dom.righe[3]}")
    controlla(len(dom.errori) == 1 and dom.errori[0].startswith("2 su 5: una riga diversa da quella attesa: 1·x·1=1"),
              f"the page's common mistakes: {dom.errori}")


def prova_informativi(lavoro):
    # A class of one student who passes the counted case and fails the one
    # left to the implementer: counted only with --tutti.
    classe = os.path.join(lavoro, "classe")
    copia(programma("studente_somma_numeri"), os.path.join(classe, "bianchi"))
    pagina = os.path.join(lavoro, "classe.html")
    tabella = os.path.join(lavoro, "classe.csv")
    casi = ["--caso=un_numero", "--caso=parola"]
    stato, uscita, errori = verifica("somma_numeri", "--classe=" + classe, "--html=" + pagina, "--csv=" + tabella, *casi)
    atteso = ("esercizio somma_numeri: 1 studente, 1 caso contato\n"
              "i casi: 1=un_numero\n"
              "\n"
              "bianchi  1 su 1   \u2713\n"
              "\n"
              "nessun errore nei casi contati\n"
              "\n"
              "1 studente su 1 supera tutti i casi contati\n")
    controlla(stato == 0 and uscita == atteso and errori == "",
              f"the informative case counted: status {stato}, {errori!r}\n--- expected\n{atteso}--- got\n{uscita}---")
    righe = righeCsv(tabella)
    controlla(righe == [["studente", "superati", "contati", "un_numero"], ["bianchi", "1", "1", "superato"]],
              f"CSV without the informative case: {righe}")
    if OPZIONI.chromium:
        dom = domDellaPagina(pagina, lavoro)
        controlla(dom.righe[0][1][1] == "1 su 1" and [c[0] for c in dom.righe[0][2:]] == ["superato", "informativo"],
                  f"the page's row, the informative case apart: {dom.righe[0]}")

    stato, uscita, errori = verifica("somma_numeri", "--classe=" + classe, "--html=" + pagina, "--csv=" + tabella,
                                     "--tutti", *casi)
    righe = uscita.splitlines()
    controlla(stato == 1 and errori == "" and righe[:4] == [
        "esercizio somma_numeri: 1 studente, 2 casi contati",
        "i casi: 1=un_numero 2=parola", "", "bianchi  1 su 2   \u2713\u2717  falliti: parola"]
        and righe[-1] == "0 studenti su 1 superano tutti i casi contati"
        and "    1 su 1: " in uscita and uscita.endswith(" (caso parola)\n\n" + righe[-1] + "\n"),
        f"every case counted: status {stato}, {errori!r}\n{uscita}")
    righe = righeCsv(tabella)
    controlla(righe[0] == ["studente", "superati", "contati", "un_numero", "parola"]
              and righe[1][:4] == ["bianchi", "1", "2", "superato"] and righe[1][4].startswith("uscita diversa alla riga "),
              f"CSV with every case: {righe}")
    if OPZIONI.chromium:
        dom = domDellaPagina(pagina, lavoro)
        controlla(dom.righe[0][1][1] == "1 su 2" and [c[0] for c in dom.righe[0][2:]] == ["superato", "fallito"],
                  f"the page's row, every case counted: {dom.righe[0]}")

    # With no case counted, a student whose program is missing still has not
    # passed them all.
    with open(os.path.join(classe, "gialli.c"), "w") as sorgente:
        sorgente.write("int main(void) { return 0; }\n")
    stato, uscita, errori = verifica("somma_numeri", "--classe=" + classe, "--caso=parola")
    atteso = ("esercizio somma_numeri: 2 studenti, 0 casi contati\n"
              "i casi:\n"
              "\n"
              "bianchi  0 su 0   \n"
              "gialli   non verificato: c'\u00e8 solo il sorgente gialli.c: va compilato\n"
              "\n"
              "nessun errore nei casi contati\n"
              "\n"
              "1 studente su 2 supera tutti i casi contati\n")
    controlla(stato == 1 and uscita == atteso and errori == "",
              f"no case counted: status {stato}, {errori!r}\n--- expected\n{atteso}--- got\n{uscita}---")


def prova_junit(lavoro):
    # Two counted cases that fail and one left to the implementer, also failed.
    stato, uscita, _ = verifica("tabelline", programma("tabelline_spazio"), "--formato=junit",
                                "--caso=uno_uno", "--caso=tre_due")
    controlla(stato == 1, f"status {stato}")
    radice = ET.fromstring(uscita)
    suite = radice.find("testsuite")
    controlla(suite.get("name") == "tabelline" and suite.get("tests") == "2" and suite.get("failures") == "2",
              f"testsuite {suite.attrib}")
    casi = suite.findall("testcase")
    controlla([c.get("name") for c in casi] == ["uno_uno", "tre_due"], "testcase names")
    for caso in casi:
        fallimento = caso.find("failure")
        controlla(fallimento is not None and fallimento.get("message").startswith("uscita diversa alla riga ")
                  and "1·x1=1" in fallimento.text, f"failure of {caso.get('name')}")

    stato, uscita, _ = verifica("somma_numeri", programma("studente_somma_numeri"), "--formato=junit",
                                "--caso=un_numero", "--caso=parola")
    suite = ET.fromstring(uscita).find("testsuite")
    controlla(stato == 0 and suite.get("skipped") == "1" and suite.get("failures") == "0",
              f"status {stato}, testsuite {suite.attrib}")
    parola = [c for c in suite.findall("testcase") if c.get("name") == "parola"][0]
    controlla(parola.find("skipped") is not None and parola.find("failure") is None, "the informative case is skipped")
    numero = [c for c in suite.findall("testcase") if c.get("name") == "un_numero"][0]
    controlla(len(list(numero)) == 0, "a passed case holds nothing")


def prova_gradescope(lavoro):
    # The teacher's cases: one hidden, one informative; the student passes
    # the first and fails the other two.
    casi = os.path.join(lavoro, "casi")
    os.makedirs(casi)
    uno_uno = uno_uno_del_progetto()
    with open(os.path.join(casi, "tabelline.casi"), "w", encoding="utf-8") as file:
        file.write(uno_uno + "\n" + uno_uno.replace("--caso=uno_uno", "--caso=nascosto\n--nascosto")
                   .replace("1 x 1=1", "1 x 1=2") + "\n" +
                   uno_uno.replace("--caso=uno_uno", "--caso=libero\n--libero").replace("1 x 1=1", "1 x 1=3"))
    stato, uscita, _ = verifica("tabelline", programma("studente_tabelline"), "--formato=gradescope",
                                "--casi=" + casi)
    risultati = json.loads(uscita)
    controlla(stato == 1, f"status {stato}")
    controlla(risultati["score"] == 1 and risultati["max_score"] == 2, f"score {risultati['score']}/{risultati['max_score']}")
    prove = {prova["name"]: prova for prova in risultati["tests"]}
    controlla(sorted(prove) == ["libero", "nascosto", "uno_uno"], f"tests {sorted(prove)}")
    for prova in prove.values():
        controlla(set(prova) >= {"name", "score", "max_score", "output", "visibility"}, f"fields of {prova}")
    controlla(prove["uno_uno"]["score"] == 1 and prove["uno_uno"]["max_score"] == 1
              and prove["uno_uno"]["visibility"] == "visible", f"uno_uno {prove['uno_uno']}")
    controlla(prove["nascosto"]["score"] == 0 and prove["nascosto"]["max_score"] == 1
              and prove["nascosto"]["visibility"] == "after_published"
              and "uscita diversa alla riga " in prove["nascosto"]["output"], f"nascosto {prove['nascosto']}")
    controlla(prove["libero"]["score"] == 0 and prove["libero"]["max_score"] == 0
              and prove["libero"]["output"].startswith("informativo"), f"libero {prove['libero']}")


def prova_registra(lavoro):
    ingressi = os.path.join(lavoro, "ingressi.txt")
    with open(ingressi, "w") as file:
        file.write("# a variant: one table of one line, and three of two\nuno_uno: 1 1\n\n  3 2\n")
    registrati = os.path.join(lavoro, "variante", "tabelline.casi")
    stato, uscita, errori = verifica("tabelline", OPZIONI.tabelline, "--registra=" + ingressi,
                                     "--casi-registrati=" + registrati)
    controlla(stato == 0 and uscita == f"2 casi registrati in {registrati}\n" and errori == "",
              f"recording: status {stato}, {uscita!r}, {errori!r}")
    # The solution's runs are the project's own cases of the same answers.
    stato, elenco, _ = verifica("tabelline", "--elenco", "--casi=" + os.path.dirname(registrati))
    controlla(elenco == "uno_uno\nriga_4\n", f"the recorded cases: {elenco!r}")
    with open(registrati, encoding="utf-8") as file:
        righe = file.read().splitlines()
    with open(os.path.join(OPZIONI.casi, "tabelline.casi"), encoding="utf-8") as file:
        progetto = file.read().splitlines()
    uscita_progetto = progetto[progetto.index("--caso=uno_uno") + 2]
    controlla(righe[righe.index("--caso=uno_uno") + 2] == uscita_progetto, "the recorded output of 1 1")
    controlla(righe[righe.index("--caso=riga_4") + 1] == "--ingresso=3\\n2\\n", "the recorded input of 3 2")
    stato, uscita, _ = verifica("tabelline", programma("studente_tabelline"), "--casi=" + os.path.dirname(registrati))
    controlla(stato == 0 and uscita.endswith("2 casi su 2 superati\n"), f"a right program: {stato} {uscita}")
    stato, uscita, _ = verifica("tabelline", programma("tabelline_spazio"), "--casi=" + os.path.dirname(registrati))
    controlla(stato == 1 and uscita.endswith("0 casi su 2 superati\n"), f"a wrong program: {stato} {uscita}")

    # A solution that crashes or never ends is not recorded, and no file is written.
    for soluzione, attesa, altro in (("tabelline_crash", "la soluzione si è interrotta", []),
                                     ("tabelline_ciclo", "la soluzione non è finita nel tempo concesso", ["--tempo=1"])):
        rifiutati = os.path.join(lavoro, soluzione, "tabelline.casi")
        stato, uscita, errori = verifica("tabelline", programma(soluzione), "--registra=" + ingressi,
                                         "--casi-registrati=" + rifiutati, *altro)
        controlla(stato == 2 and uscita == "" and f"ingressi.txt:2: {attesa}" in errori and "uso:" not in errori
                  and not os.path.exists(rifiutati), f"{soluzione}: status {stato}, {errori!r}")


def prova_aggiunti(lavoro):
    aggiunti = os.path.join(lavoro, "aggiunti")
    os.makedirs(aggiunti)
    uno_uno = uno_uno_del_progetto()
    with open(os.path.join(aggiunti, "tabelline.casi"), "w", encoding="utf-8") as file:
        file.write(uno_uno.replace("--caso=uno_uno", "--caso=mio"))
    _, tutti, _ = verifica("tabelline", "--elenco")
    stato, elenco, _ = verifica("tabelline", "--elenco", "--casi-aggiunti=" + aggiunti)
    controlla(stato == 0 and elenco == tutti + "mio\n", f"the project's cases, then the teacher's: {elenco!r}")
    stato, uscita, _ = verifica("tabelline", programma("studente_tabelline"), "--casi-aggiunti=" + aggiunti)
    controlla(stato == 0 and uscita.endswith(f"{len(tutti.splitlines()) + 1} casi su {len(tutti.splitlines()) + 1} superati\n"),
              f"every case run: {uscita}")
    # A name that the project's cases already have is refused.
    with open(os.path.join(aggiunti, "tabelline.casi"), "w", encoding="utf-8") as file:
        file.write(uno_uno)
    stato, _, errori = verifica("tabelline", programma("studente_tabelline"), "--casi-aggiunti=" + aggiunti)
    controlla(stato == 2 and "il caso uno_uno ha il nome di un caso del progetto" in errori, f"{stato} {errori!r}")
    stato, _, errori = verifica("tabelline", programma("studente_tabelline"), "--casi-aggiunti=" + aggiunti,
                                "--casi=" + aggiunti)
    controlla(stato == 2 and "--casi e --casi-aggiunti non vanno insieme" in errori, f"{stato} {errori!r}")


PROVE = {"classe": prova_classe, "informativi": prova_informativi, "junit": prova_junit, "gradescope": prova_gradescope,
         "registra": prova_registra, "aggiunti": prova_aggiunti}
with tempfile.TemporaryDirectory() as lavoro:
    PROVE[OPZIONI.prova](lavoro)
for sbaglio in SBAGLI:
    print(sbaglio)
sys.exit(1 if SBAGLI else 0)

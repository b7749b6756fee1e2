#!/bin/sh
# processi.sh VERIFICA STUDENTI RESOCONTI PROVA - verifica and the processes
# it starts: what a program finds when it starts, what it is allowed, what
# is left of it after its case, and verifica's own failures and stops. The
# programs are tests/studenti/processi.c, built once per COMPORTAMENTO as
# processi_<comportamento> in STUDENTI.
set -u
verifica=$1
studenti=$2
resoconti=$3
prova=$4
lavoro=$(mktemp -d)
# Nothing of the test is left, not even a folder a program locked.
trap 'chmod -R u+rwx "$lavoro" 2>/dev/null; rm -rf "$lavoro"' EXIT
mkdir "$lavoro/tmp" "$lavoro/casa"
export TMPDIR="$lavoro/tmp" HOME="$lavoro/casa"

fallisci() {
    printf '%s: %s\n' "$prova" "$*" >&2
    exit 1
}

# esegui STATUS COMMAND...: runs it, standard output in $lavoro/uscita with
# the seconds of computation masked, standard error in $lavoro/errori.
esegui() {
    atteso=$1
    shift
    "$@" >"$lavoro/grezza" 2>"$lavoro/errori"
    stato=$?
    sed 's/ha calcolato per [0-9.]* s/ha calcolato per ... s/' "$lavoro/grezza" >"$lavoro/uscita"
    [ "$stato" = "$atteso" ] || fallisci "status $stato, expected $atteso, from $*:
$(cat "$lavoro/uscita" "$lavoro/errori")"
}

# riga TEXT: the report has this line.
riga() {
    grep -qxF -- "$1" "$lavoro/uscita" || fallisci "no line \"$1\" in the report:
$(cat "$lavoro/uscita" "$lavoro/errori")"
}

# uguale FILE: the report is resoconti/FILE, byte for byte.
uguale() {
    diff -u "$resoconti/$1" "$lavoro/uscita" >&2 || fallisci "the report differs from $1"
}

# nessuno PATTERN: no process whose command line matches; those found are
# ended, one by one, and the test fails.
nessuno() {
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        rimasti=$(pgrep -f -- "$1") || return 0
        sleep 0.1
    done
    for rimasto in $rimasti; do
        kill -KILL "$rimasto"
    done
    fallisci "processes left behind: $(ps -o pid=,args= -p "$(echo $rimasti | tr ' ' ',')")"
}

# perNessuno PROGRAM: verifica, its cases and PROGRAM copied where the user
# nobody reaches them (the build may lie in a folder closed to others), in
# $lavoro/bin, all of $lavoro given to nobody.
perNessuno() {
    mkdir -p "$lavoro/bin"
    cp "$verifica" "$lavoro/bin/verifica"
    cp -r "$(dirname "$verifica")/casi" "$lavoro/bin/casi"
    cp "$1" "$lavoro/bin/programma"
    chown -R 65534:65534 "$lavoro"
    chmod 755 "$lavoro"
}

vuota() {
    [ -z "$(ls -A "$1")" ] || fallisci "$1 is not empty: $(ls -A "$1")"
}

# The cases of tabelline with only uno_uno, repeated VOLTE times.
casiUnoUno() {
    mkdir -p "$lavoro/casi"
    casi="$(dirname "$verifica")/casi/tabelline.casi"
    awk '/^--caso=/ { dentro = $0 == "--caso=uno_uno"; next } dentro' "$casi" >"$lavoro/caso"
    i=0
    while [ "$i" -lt "$1" ]; do
        echo "--caso=uno_uno_$i"
        cat "$lavoro/caso"
        i=$((i + 1))
    done >"$lavoro/casi/tabelline.casi"
}

case $prova in
un_processore)
    # Side by side on one processor, cases would share it: the time allowed
    # is each program's own computation, and no more cases run at once than
    # there are processors.
    processore=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
    esegui 0 taskset -c "$processore" "$verifica" tabelline "$studenti/processi_calcolo" --tempo=1.5
    uguale corretto.txt
    ;;
nipote)
    # A child that computes for ever is the program computing.
    esegui 1 "$verifica" tabelline "$studenti/processi_nipote" --caso=uno_uno --tempo=1
    head -n 1 "$lavoro/uscita" >"$lavoro/prima"
    grep -qxF "uno_uno: tempo scaduto dopo 1 s: il programma calcola senza fine, forse in un ciclo che non termina (ha calcolato per ... s)" "$lavoro/prima" ||
        fallisci "not told as a computation without end: $(cat "$lavoro/uscita")"
    nessuno "$studenti/processi_nipote"
    ;;
sottofondo)
    # A grandchild in a session of its own ends with its case, in the
    # sandbox and without it.
    esegui 0 "$verifica" tabelline "$studenti/processi_sottofondo" --caso=uno_uno
    nessuno "sleep 77.4242"
    vuota "$TMPDIR"
    mkdir "$lavoro/percorso"
    esegui 0 env PATH="$lavoro/percorso" "$verifica" tabelline "$studenti/processi_sottofondo" --caso=uno_uno
    nessuno "sleep 77.4242"
    ;;
interruzione)
    # Stopped by a signal, verifica ends its cases' programs, removes their
    # folders, and dies by that signal. A job in the background of a shell
    # starts with SIGINT ignored: env gives it its default back.
    for segnale in INT TERM HUP; do
        env --default-signal=INT "$verifica" tabelline "$studenti/processi_senza_fine" --tempo=60 >/dev/null 2>&1 &
        pid=$!
        for _ in $(seq 50); do
            [ "$(ls -A "$TMPDIR" | wc -l)" -ge 6 ] && pgrep -f -- "^$studenti/processi_senza_fine" >/dev/null && break
            sleep 0.1
        done
        kill -"$segnale" "$pid"
        wait "$pid"
        stato=$?
        case $segnale in
        HUP) numero=1 ;;
        INT) numero=2 ;;
        TERM) numero=15 ;;
        esac
        [ "$stato" = $((128 + numero)) ] || fallisci "ended by $segnale with status $stato"
        nessuno "$studenti/processi_senza_fine"
        vuota "$TMPDIR"
    done
    ;;
ingresso_chiuso)
    # Started with its standard input closed, verifica's own pipes do not
    # take its place.
    esegui 0 sh -c 'exec "$0" tabelline "$1" <&-' "$verifica" "$studenti/studente_tabelline"
    uguale corretto.txt
    ;;
cartella_temporanea)
    # The temporary folders are made in TMPDIR, and none is left, even one
    # that the program locked: a case's, that of a case run again with one
    # answer a line, a recorded solution's. A TMPDIR that cannot hold them
    # is verifica's own failure, no verdict.
    mkdir "$lavoro/casi"
    printf -- '--caso=tre_due_altra\n--ingresso=3 2\n--uscita=altra\\n\n--stato=0\n' >"$lavoro/casi/tabelline.casi"
    printf '3 2\n' >"$lavoro/ingressi"
    programma="$studenti/processi_chiusa"
    if [ "$(id -u)" = 0 ]; then
        # root removes a locked folder anyway: the test runs as nobody.
        perNessuno "$programma"
        programma="$lavoro/bin/programma"
        chiusa() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$lavoro/bin/verifica" "$@"; }
    else
        chiusa() { "$verifica" "$@"; }
    fi
    esegui 0 chiusa tabelline "$programma"
    uguale corretto.txt
    vuota "$TMPDIR"
    esegui 1 chiusa tabelline "$programma" --casi="$lavoro/casi"
    riga "0 casi su 1 superati"
    vuota "$TMPDIR"
    esegui 0 chiusa tabelline "$programma" --registra="$lavoro/ingressi" --casi-registrati="$lavoro/registrati/tabelline.casi"
    riga "1 caso registrato in $lavoro/registrati/tabelline.casi"
    vuota "$TMPDIR"
    TMPDIR="$lavoro/nessuna" esegui 2 "$verifica" tabelline "$studenti/studente_tabelline"
    [ ! -s "$lavoro/uscita" ] || fallisci "a verdict with no temporary folder: $(cat "$lavoro/uscita")"
    grep -qF "verifica: la cartella temporanea $lavoro/nessuna non esiste (TMPDIR)" "$lavoro/errori" ||
        fallisci "not told: $(cat "$lavoro/errori")"
    touch "$lavoro/file"
    TMPDIR="$lavoro/file" esegui 2 "$verifica" tabelline "$studenti/studente_tabelline"
    [ ! -s "$lavoro/uscita" ] || fallisci "a verdict with no temporary folder: $(cat "$lavoro/uscita")"
    grep -qxF "verifica: la cartella temporanea $lavoro/file non è una cartella (TMPDIR)" "$lavoro/errori" ||
        fallisci "not told: $(cat "$lavoro/errori")"
    ;;
avvio)
    # A start that keeps failing is verifica's own error, after a few tries;
    # one that exec refuses leaves no process behind, case after case. The
    # processes of a user are bounded for a user other than root: the test
    # runs as nobody, on one processor, so that verifica has one worker
    # (and, sanitized, with no leak check, whose thread would not start).
    if [ "$(id -u)" != 0 ]; then
        echo "$prova: skipped, it needs root to run as nobody"
        exit 0
    fi
    casiUnoUno 200
    printf 'non è un programma\n' >"$lavoro/testo"
    chmod 644 "$lavoro/testo"
    mkdir "$lavoro/percorso"
    perNessuno "$studenti/studente_tabelline"
    processore=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
    comeNessuno() {
        limite=$1
        shift
        taskset -c "$processore" setpriv --reuid=65534 --regid=65534 --clear-groups -- \
            prlimit --nproc="$limite" -- env PATH="$lavoro/percorso" ASAN_OPTIONS=detect_leaks=0 "$lavoro/bin/verifica" "$@"
    }
    esegui 1 comeNessuno 6 tabelline "$lavoro/testo" --casi="$lavoro/casi"
    riga "0 casi su 200 superati"
    riga "uno_uno_199: il programma non si avvia: non è un file eseguibile"
    esegui 2 comeNessuno 2 tabelline "$lavoro/bin/programma" --casi="$lavoro/casi"
    [ ! -s "$lavoro/uscita" ] || fallisci "a verdict on a program that never started: $(cat "$lavoro/uscita")"
    grep -qF "verifica: non si avvia il programma (vfork: " "$lavoro/errori" || fallisci "not told: $(cat "$lavoro/errori")"
    ;;
memoria)
    # 700 MB refused under the limit, given without one.
    esegui 1 "$verifica" tabelline "$studenti/processi_memoria" --caso=uno_uno
    riga "    stato di uscita 3, atteso 0"
    esegui 0 "$verifica" tabelline "$studenti/processi_memoria" --caso=uno_uno --memoria=0
    riga "uno_uno: superato"
    ;;
senza_term)
    # system("clear") clears when verifica was started with no TERM.
    esegui 0 env -u TERM "$verifica" grafico_vendite "$studenti/studente_grafico_vendite" --caso=esempio
    uguale anticipata.txt
    ;;
terminale)
    # From a terminal, verifica gives its programs a terminal of their own,
    # never its own.
    esegui 0 script -qec "\"$verifica\" tabelline \"$studenti/processi_terminale\" --caso=uno_uno --colore=mai" /dev/null
    tr -d '\r' <"$lavoro/uscita" >"$lavoro/righe"
    mv "$lavoro/righe" "$lavoro/uscita"
    riga "uno_uno: superato"
    # A Ctrl-D in an answer puts the case on pipes: the program has no
    # terminal then, and still not verifica's.
    mkdir "$lavoro/casi"
    cat >"$lavoro/casi/tabelline.casi" <<'FINE'
--caso=su_pipe
--ingresso=1\x04\n1\n
--uscita=______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero K: 
--stato=1
FINE
    esegui 0 script -qec "\"$verifica\" tabelline \"$studenti/processi_terminale\" --casi=\"$lavoro/casi\" --colore=mai" /dev/null
    tr -d '\r' <"$lavoro/uscita" >"$lavoro/righe"
    mv "$lavoro/righe" "$lavoro/uscita"
    riga "su_pipe: superato"
    ;;
segnali)
    # The program starts with every signal at its default and none blocked,
    # whatever verifica started with.
    esegui 0 env --ignore-signal=PIPE,USR1,TERM --block-signal=USR2,CHLD "$verifica" tabelline \
        "$studenti/processi_segnali" --caso=uno_uno
    riga "uno_uno: superato"
    ;;
scrittore)
    # A file of 70 MB is past the limit of the file size.
    esegui 1 "$verifica" tabelline "$studenti/processi_scrittore" --caso=uno_uno
    riga "uno_uno: il programma si è interrotto: file troppo grande (SIGXFSZ)"
    vuota "$TMPDIR"
    ;;
formato_windows)
    # A file in the format of Windows programs is not run as a script.
    printf 'MZ\220\000\003\000\000\000' >"$lavoro/programma.exe"
    chmod +x "$lavoro/programma.exe"
    # Told for what was handed in, before any case runs.
    esegui 2 "$verifica" tabelline "$lavoro/programma.exe" --caso=uno_uno
    grep -qF "non è un programma per questo sistema: è un programma per Windows (.exe); va compilato qui" \
        "$lavoro/errori" || fallisci "a Windows program not told as such: $(cat "$lavoro/errori")"
    ;;
muto)
    # 120 KB of answers to a program that never reads: its time runs out.
    mkdir "$lavoro/casi"
    {
        echo "--caso=muto"
        printf -- '--ingresso='
        head -c 120000 /dev/zero | tr '\0' '1'
        printf '\\n\n--uscita=\n--stato=0\n'
    } >"$lavoro/casi/tabelline.casi"
    for modo in righe tutto; do
        esegui 1 "$verifica" tabelline "$studenti/processi_muto" --casi="$lavoro/casi" --tempo=0.5 --ingresso=$modo
        head -n 1 "$lavoro/uscita" >"$lavoro/prima"
        grep -qxF "muto: tempo scaduto dopo 0.5 s: il programma aspetta qualcosa che non arriva, come una risposta o un tasto (ha calcolato per ... s)" "$lavoro/prima" ||
            fallisci "not a wait: $(cat "$lavoro/uscita")"
    done
    ;;
mille)
    # 1000 cases with 512 descriptors: none is kept open past its case.
    casiUnoUno 1000
    esegui 0 sh -c 'ulimit -n 512 && exec "$0" tabelline "$1" --casi="$2"' "$verifica" \
        "$studenti/studente_tabelline" "$lavoro/casi"
    riga "1000 casi su 1000 superati"
    ;;
imbroglio)
    # The program finds neither the cases nor a place to write outside its
    # folder.
    esegui 0 "$verifica" tabelline "$studenti/processi_imbroglio"
    accanto="$(dirname "$verifica")/imbroglio_scritto"
    if [ -e "$accanto" ]; then
        rm -f "$accanto"
        fallisci "the program wrote beside verifica"
    fi
    uguale corretto.txt
    vuota "$HOME"
    vuota "$TMPDIR"
    # A teacher's cases beside the build, out of the checker's own folder and
    # of the temporary ones, are hidden as well.
    insegnante="$(dirname "$(dirname "$verifica")")/casi_imbroglio"
    mkdir -p "$insegnante"
    cp -r "$(dirname "$verifica")/casi/tabelline.casi" "$(dirname "$verifica")/casi/tabelline" "$insegnante/"
    esegui 0 "$verifica" tabelline "$studenti/processi_imbroglio" --casi="$insegnante" --caso=uno_uno \
        -- "$insegnante/tabelline.casi"
    rm -rf "$insegnante"
    riga "1 caso su 1 superato"
    ;;
senza_recinto)
    # Without bubblewrap the report says once that the cases were in sight.
    mkdir "$lavoro/percorso"
    ln -s "$(command -v sh)" "$lavoro/percorso/sh"
    esegui 0 env PATH="$lavoro/percorso" "$verifica" tabelline "$studenti/studente_tabelline"
    uguale senza_recinto.txt
    ;;
recinto_guasto)
    # A bubblewrap that fails before it starts the program is verifica's own
    # failure, no verdict.
    mkdir "$lavoro/percorso"
    cat >"$lavoro/percorso/bwrap" <<'FINE'
#!/bin/sh
for ultimo; do :; done
[ "$ultimo" = true ] && exit 0
echo "bwrap: una prova che fallisce" >&2
exit 1
FINE
    chmod +x "$lavoro/percorso/bwrap"
    esegui 2 env PATH="$lavoro/percorso:$PATH" "$verifica" tabelline "$studenti/studente_tabelline" --caso=uno_uno
    [ ! -s "$lavoro/uscita" ] || fallisci "a verdict: $(cat "$lavoro/uscita")"
    grep -qxF "verifica: bubblewrap non avvia il programma: bwrap: una prova che fallisce" "$lavoro/errori" ||
        fallisci "not told: $(cat "$lavoro/errori")"
    ;;
byte_speciali)
    # A NUL or a Ctrl-D in an answer is a byte of the answer, as through a
    # pipe, not a key of the terminal's.
    mkdir "$lavoro/casi"
    for byte in 00 04; do
        cat <<FINE
--caso=byte_$byte
--ingresso=1\\x$byte\\n1\\n
--uscita=______________________________________\n\nPROGRAMMA CHE STAMPA LE TABELLINE\n______________________________________\n\nInserire un numero intero N: Inserire un numero intero K: 
--stato=1
FINE
    done >"$lavoro/casi/tabelline.casi"
    esegui 0 "$verifica" tabelline "$studenti/studente_tabelline" --casi="$lavoro/casi"
    riga "byte_00: superato"
    riga "byte_04: superato"
    ;;
usr1)
    esegui 1 "$verifica" tabelline "$studenti/processi_usr1" --caso=uno_uno
    riga "uno_uno: il programma si è interrotto: segnale dell'utente 1 (SIGUSR1)"
    ;;
riga)
    # The last answer ends with its newline, as a keyboard ends it: a
    # program that reads up to it ends.
    for modo in righe tutto; do
        esegui 0 "$verifica" tabelline "$studenti/processi_riga" --caso=tre_due --ingresso=$modo
        riga "tre_due: superato"
    done
    ;;
domanda)
    # At a terminal each answer follows its question: "%d\n" shows the
    # question of K only after K has been typed. All at once, nothing is
    # asked.
    esegui 1 "$verifica" tabelline "$studenti/processi_formato" --caso=uno_uno
    riga "uno_uno: il programma ha aspettato la riga di risposta 2 senza mostrare prima la sua domanda"
    riga "    suggerimento: un formato come scanf(\"%d\\n\") o scanf(\"%d \") dopo il numero salta l'a capo e aspetta altro testo: la domanda seguente compare solo dopo la risposta seguente; basta scanf(\"%d\")"
    esegui 0 "$verifica" tabelline "$studenti/processi_formato" --caso=uno_uno --ingresso=tutto
    riga "uno_uno: superato"
    ;;
pausa)
    # A pause waits for a key, as at a terminal, with the answers given a
    # line at a time or all at once; one that takes the newline left by
    # scanf, or none at all, does not.
    for modo in righe tutto; do
        esegui 0 "$verifica" ordina_tre "$studenti/pausa_giusta" --ingresso=$modo
        riga "9 casi su 9 superati"
        for pausa in avanzo nessuna; do
            esegui 1 "$verifica" ordina_tre "$studenti/pausa_$pausa" --caso=uguali --ingresso=$modo
            riga "uguali: la pausa non ha atteso un tasto: il programma è finito senza aspettarlo"
            riga "    suggerimento: scanf lascia nell'ingresso l'a capo che chiude la risposta, e un getchar() subito dopo lo prende come se fosse il tasto; prima della pausa si scarta il resto della riga, per esempio con while (getchar() != '\\n');"
        done
    done
    ;;
*)
    fallisci "unknown test"
    ;;
esac

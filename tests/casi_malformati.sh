#!/bin/sh
# verifica with a file of cases of its own (--casi): a malformed one is a data
# error, status 2, told on standard error at its file and line with no report
# on standard output; the project's own file with CR LF line ends is read as
# it is.
#   casi_malformati.sh <scratch folder> <verifica> <tabelline> <tabelline.casi> [verifica's options]
set -u
cartella=$1 verifica=$2 programma=$3 casi=$4
shift 4
fallite=0
rm -rf "$cartella" && mkdir -p "$cartella" || exit 2

# <name> <where, after the file's name> <message fragment>, the file's text
# on standard input.
prova() {
    cat >"$cartella/tabelline.casi"
    "$verifica" tabelline "$programma" --casi="$cartella" >"$cartella/uscita" 2>"$cartella/errori"
    stato=$?
    if [ "$stato" != 2 ] || [ -s "$cartella/uscita" ] || ! grep -qF "tabelline.casi$2 " "$cartella/errori" ||
        ! grep -qF -- "$3" "$cartella/errori"; then
        echo "$1: status $stato, standard error:"; cat "$cartella/errori"
        echo "standard output:"; cat "$cartella/uscita"
        fallite=1
    fi
}
prova x_sbagliato :2: 'due cifre esadecimali' <<'FINE'
--caso=a
--ingresso=\xg1
--uscita=
--stato=0
FINE
prova opzione_prima_del_caso :1: "un'opzione prima del primo --caso=NOME" <<'FINE'
--stato=0
--caso=a
FINE
prova senza_stato :1: 'manca lo stato di uscita' <<'FINE'
--caso=a
--ingresso=
--uscita=
FINE
prova ingresso_file_mancante :2: 'non si legge il file' <<'FINE'
--caso=a
--ingresso-file=non_c_e.in
--uscita=
--stato=0
FINE
prova solo_commenti : 'nessun caso' <<'FINE'
# nothing but a comment

FINE

sed 's/$/\r/' "$casi" >"$cartella/tabelline.casi"
cp -R "$(dirname "$casi")/tabelline" "$cartella/"
if ! "$verifica" tabelline "$programma" --casi="$cartella" "$@" >"$cartella/uscita" 2>&1; then
    echo "the file of cases with CR LF line ends:"; cat "$cartella/uscita"
    fallite=1
fi
rm -rf "$cartella"
exit $fallite

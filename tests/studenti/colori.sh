# colori.sh VERIFICA PROGRAMMA NO_COLOR ATTESI [OPZIONE]: verifica's report of
# a failed case, on a terminal that script(1) makes, with NO_COLOR set to
# NO_COLOR (or set empty, for --vuoto), holds colours when ATTESI is
# "sempre" and none when it is "mai".
verifica=$1 programma=$2 no_color=$3 attesi=$4 opzione=$5
comando="'$verifica' tabelline '$programma' --caso=uno_uno"
case $opzione in
--vuoto) comando="NO_COLOR= $comando" ;;
--colore=*) comando="$comando $opzione" ;;
esac
if [ -n "$no_color" ]; then
    comando="NO_COLOR=$no_color $comando"
fi
resoconto=$(env -u NO_COLOR script -qec "$comando" /dev/null) 
case $resoconto in
*"$(printf '\033[31m')"*) trovati=sempre ;;
*) trovati=mai ;;
esac
if [ "$trovati" != "$attesi" ]; then
    echo "colours: $trovati, expected $attesi, in: $resoconto"
    exit 1
fi

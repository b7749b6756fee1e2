// disegno_figure - disegna a richiesta un quadrato o un triangolo di
// asterischi del lato scelto, e ricomincia finché l'utente vuole continuare.
#include "console.h"

// Each round of the loop shows the menu, reads a figure and a side, draws the figure row by row,
// then asks whether to go on. Nothing carries over from one round to the next, and the answer is
// tested only at the bottom, so at least one round runs.
constexpr int LATO_MASSIMO = 10;

int main()
{
    int scelta;
    int lato;
    // Declared outside the loop because its closing condition, out of scope of the body, reads it.
    int risposta;

    do {
        scriviRiga("___________________________________________________________\n");
        scriviRiga("DISEGNO DI QUADRATI E TRIANGOLI DI DIMENSIONI DATE IN INPUT");
        scriviRiga("___________________________________________________________\n");

        scriviRiga("--------------------------- MENU'--------------------------");
        scriviRiga("1-Visualizza un quadrato pieno di asterischi");
        scriviRiga("2-Visualizza solo i lati di quadrato con asterischi");
        scriviRiga("3-Visualizza un triangolo isocele rettangolo pieno di asterischi");
        scriviRiga("4-Visualizza un quadrato pieno con asterischi e segni piu'");

        scelta = chiediIntero(1, 4, "\nFai la tua scelta <1-4>: ");
        // The constant is both the bound and the number shown in the question, so the two change
        // together.
        lato = chiediIntero(1, LATO_MASSIMO, "Inserire la misura del lato di un quadrato o triangolo <max %d>: ",
                            LATO_MASSIMO);

        // La riga i si conta dall'alto, il carattere j da sinistra: ogni
        // carattere è scritto da solo.
        switch (scelta) {
        case 1:
            scriviRiga("QUADRATO PIENO DI ASTERISCHI\n");
            for (int i = 0; i < lato; i++) {
                for (int j = 0; j < lato; j++)
                    scriviCarattere('*');
                scriviCarattere('\n');
            }
            break;
        case 2:
            scriviRiga("QUADRATO VUOTO CON CORNICE FORMATA DA ASTERISCHI\n");
            for (int i = 0; i < lato; i++) {
                for (int j = 0; j < lato; j++) {
                    // The blanks inside hold the right edge in place: side 4 gives "*  *" in the
                    // two middle rows, while sides 1 and 2 have no inside.
                    if (i == 0 || i == lato - 1 || j == 0 || j == lato - 1)
                        scriviCarattere('*');
                    else
                        scriviCarattere(' ');
                }
                scriviCarattere('\n');
            }
            break;
        case 3:
            scriviRiga("TRIANGOLO ISOSCELE RETTANGOLO PIENO DI ASTERISCHI\n");
            for (int i = 0; i < lato; i++) {
                // Row i gets i + 1 asterisks, so side 3 gives 1, 2 and 3.
                for (int j = 0; j <= i; j++)
                    scriviCarattere('*');
                scriviCarattere('\n');
            }
            break;
        case 4:
            scriviRiga("QUADRATO PIENO DI ASTERISCHI E SEGNI PIU'\n");
            for (int i = 0; i < lato; i++) {
                for (int j = 0; j < lato; j++) {
                    // The diagonal belongs to the asterisks: side 3 gives "*++", "**+", "***".
                    if (j <= i)
                        scriviCarattere('*');
                    else
                        scriviCarattere('+');
                }
                scriviCarattere('\n');
            }
            break;
        }

        // Qualunque intero è una risposta: solo 1 fa continuare.
        risposta = chiediIntero("Vuoi contnuare <1 per confermare>: ");
        // Cleared only after the answer, so the figure stays visible during the question; it is
        // cleared on the last round too.
        pulisciSchermo();
    } while (risposta == 1);

    return 0;
}

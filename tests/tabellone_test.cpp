// Win and full-board tests of four-in-a-row on boards drawn row by row, top first.
#include "tabellone.h"

#include <gtest/gtest.h>

namespace {

struct CasoTabella {
    const char* nome;
    const char* righe[RIGHE];
    int vincitore;
    int pieno;
};

class Tabella : public testing::TestWithParam<CasoTabella> {};

TEST_P(Tabella, WinnerAndFullBoard)
{
    const CasoTabella& caso = GetParam();
    int tabella[RIGHE][COLONNE];
    for (int riga = 0; riga < RIGHE; riga++)
        for (int colonna = 0; colonna < COLONNE; colonna++)
            tabella[riga][colonna] = caso.righe[riga][colonna] - '0';

    EXPECT_EQ(ControllaWIN(tabella), caso.vincitore);
    EXPECT_EQ(ControllaFULL(tabella), caso.pieno);
}

const CasoTabella tabelle[] = {
    {"empty", {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000"}, 0, 0},
    {"row_at_the_left", {"0000000", "0000000", "0000000", "0000000", "0000000", "1111222"}, 1, 0},
    {"row_at_the_right", {"0000000", "0000000", "0000000", "0000000", "0000000", "2221111"}, 1, 0},
    {"column_at_the_bottom", {"0000000", "0000000", "0000002", "0000002", "0000002", "1110002"}, 2, 0},
    {"column_at_the_top", {"1000000", "1000000", "1000000", "1000000", "2000000", "2000000"}, 1, 0},
    {"seven_in_a_row", {"0000000", "0000000", "0000000", "0000000", "0000000", "2222222"}, 2, 0},
    {"three_and_a_gap", {"0000000", "0000000", "0000000", "0000000", "0000000", "1110111"}, 0, 0},
    {"three_and_the_other", {"0000000", "0000000", "1000000", "1000000", "1000000", "2111200"}, 0, 0},
    {"diagonals_do_not_count", {"0000000", "0000000", "0001002", "0012020", "0121200", "1212100"}, 0, 0},
    // Lines that a match cannot reach: the scan order decides.
    {"row_then_column", {"0000000", "0000000", "0000002", "0000002", "0000002", "1111002"}, 2, 0},
    {"lower_row_wins", {"0000000", "0000000", "0000000", "0000000", "2222000", "1111000"}, 1, 0},
    {"right_column_wins", {"2000001", "2000001", "2000001", "2000001", "1000002", "1000002"}, 1, 0},
    // Four empty cells side by side come after the line in the scan, and are no line.
    {"empty_cells_after_a_row", {"1111000", "0000000", "0000000", "0000000", "0000000", "0000000"}, 1, 0},
    // A full board with no line, and the same with one row-0 cell empty.
    {"full_draw", {"1122112", "2211221", "1122112", "2211221", "1122112", "2211221"}, 0, 1},
    {"one_cell_short", {"1122102", "2211221", "1122112", "2211221", "1122112", "2211221"}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Casi, Tabella, testing::ValuesIn(tabelle),
                         [](const testing::TestParamInfo<CasoTabella>& info) { return info.param.nome; });

}

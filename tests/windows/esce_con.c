/* Ends with the status given in hexadecimal as its argument, as a fault or
   the loader would end it. */
#include <stdlib.h>

int main(int argc, char** argv)
{
    return argc > 1 ? (int)strtoul(argv[1], NULL, 16) : 0;
}

/* con_dll.c - a student's program that needs a DLL of its own, handed in
 * without it. */
#include <stdio.h>

__declspec(dllimport) int saluto(void);

int main(void)
{
    printf("fatto %d\n", saluto());
    return 0;
}

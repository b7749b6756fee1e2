/* mancante.c - the DLL that con_dll.c needs, kept away from it. */
__declspec(dllexport) int saluto(void)
{
    return 1;
}

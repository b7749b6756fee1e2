/* A DLL that a student's program needs, not copied beside it. */
__declspec(dllexport) int valore(void)
{
    return 0;
}

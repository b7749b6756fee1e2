/* A program built without -static that needs a DLL of its own. */
__declspec(dllimport) int valore(void);

int main(void)
{
    return valore();
}

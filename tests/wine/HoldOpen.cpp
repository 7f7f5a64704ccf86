// Holds a file open as a Windows program editing it does, sharing nothing with anybody, until
// its standard input ends: the test of a file another program has in hand.
#include <windows.h>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}

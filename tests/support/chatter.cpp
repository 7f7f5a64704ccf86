// Writes a given number of bytes to standard output and to error output, interleaved in
// blocks, then exits with the given code: chatter OUT_BYTES ERR_BYTES EXIT_CODE
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    long out = std::atol(argv[1]);
    long err = std::atol(argv[2]);
    const int code = std::atoi(argv[3]);
    const std::string block(4096, 'o');
    const std::string eblock(4096, 'e');
    while (out > 0 || err > 0) {
        if (out > 0) {
            const long n = out < 4096 ? out : 4096;
            std::fwrite(block.data(), 1, static_cast<size_t>(n), stdout);
            out -= n;
        }
        if (err > 0) {
            const long n = err < 4096 ? err : 4096;
            std::fwrite(eblock.data(), 1, static_cast<size_t>(n), stderr);
            err -= n;
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    return code;
}

#include <cstdio>

int main() {
    std::fputs("usage: crayonix-render [--size WxH] [--undo N] [--transform OP]... "
               "[--print-script] [-o FILE] SCRIPT\n",
               stderr);
    return 2;
}

// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LeakSanitizer in a sanitizer build, as the end-to-end tests rely on it: a
// library unloaded before the end leaves no report of the block its data
// kept, and a block of the program's own that nothing points to is still
// reported. Run as "tst_leaks" (must pass quietly) and "tst_leaks lose" (must
// report 64 bytes lost).

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Where the lost block's address passes on its way to being forgotten.
void *volatile lastBlock;

int main(int argc, char **argv)
{
    void *library = dlopen(KEEPS_BLOCK, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto keepBlock = reinterpret_cast<void (*)()>(dlsym(library, "keepBlock"));
    if (!keepBlock) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    keepBlock();
    dlclose(library);

    if (argc > 1 && std::strcmp(argv[1], "lose") == 0) {
        lastBlock = std::malloc(64);
        lastBlock = nullptr;
    }
    return 0;
}

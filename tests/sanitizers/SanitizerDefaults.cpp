// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built into every program of a sanitizer build (ORVENDA_SANITIZE, see the
// top-level CMakeLists.txt). The sanitizer runtimes call these before main, so
// a test or fuzz target started by hand runs exactly as under CTest, with no
// environment to set.

extern "C" {

const char *__asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1";
}

const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}

// Leaks reported inside libraries we do not build, and only those. Our own
// code is never listed here: a leak in it is a finding.
const char *__lsan_default_suppressions()
{
    // fontconfig keeps its configuration and font cache for the life of the
    // process, reachable only through pointers LeakSanitizer cannot see (the
    // library is not instrumented); Qt loads it at the first text drawn.
    // libwayland-client keeps a display's proxy tables, which Qt's Wayland
    // plugin never hands back before the process ends.
    // libdbus-1 keeps a message buffer of the session bus connection that Qt
    // opens for the accessibility bus when a program ends soon after it
    // started, as the end-to-end tests' programs do.
    return "leak:libfontconfig.so\n"
           "leak:libwayland-client.so\n"
           "leak:libdbus-1.so\n";
}

// No library is unloaded before the process ends. LeakSanitizer looks for
// pointers to a block in the memory still mapped at exit, the data of every
// loaded library among them; once a library is unloaded, a block that only
// its data pointed to looks lost ("<unknown module>"), though nothing lost
// it. On Wayland, Qt loads Mesa's EGL driver for the window decorations
// (QWaylandDisplay::supportsWindowDecoration asks the EGL buffer
// integration), and EGL unloads the driver at its end, leaving its blocks
// behind in this way. The program cannot skip that load: without the
// integration, Qt draws no title bar on a compositor that leaves it to the
// client, and the title bar carries the week. Keeping the libraries loaded
// keeps those pointers in sight; a block of our own that nothing points to
// is still reported. This definition in the program comes before the C
// library's, and the sanitizers' own, for every caller.
int dlclose(void *)
{
    return 0;
}

} // extern "C"

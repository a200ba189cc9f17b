// Fontconfig keeps its caches to the end behind offsets in place of pointers, which the leak checker takes for leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The checker guesses the size of a thread's dynamic TLS block from the word before it, which is garbage when the block
// happens to start 16 bytes into a page (as the GL driver's may, by the luck of the heap), and it then crashes at exit.
// The blocks are heap blocks that it follows all the same.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

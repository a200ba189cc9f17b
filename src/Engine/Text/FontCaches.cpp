// Fontconfig keeps its caches to the end behind offsets in place of pointers, which the leak checker takes for leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

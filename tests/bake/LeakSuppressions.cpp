// Fontconfig, which librsvg calls for text, keeps its configuration behind offsets instead of pointers.
// The leak checker cannot follow those, and would report memory that is still in use.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

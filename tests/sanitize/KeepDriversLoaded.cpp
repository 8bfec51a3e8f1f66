/// Takes the place of the C library's function. What a graphics driver holds in its globals would count as leaked once
/// the driver is unloaded; keeping it loaded needs no suppression, so no leak of ours can hide behind one.
extern "C" int dlclose(void* /*library*/) { // NOLINT(readability-identifier-naming)
    return 0;
}

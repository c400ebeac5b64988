// One include, chosen by the build, compiled with one layer's include path.
#include MEMORIE_PROBE_HEADER

# Warnings for our own targets only (third-party headers come in as system includes).
add_library(skirmish_warnings INTERFACE)
target_compile_options(skirmish_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor)

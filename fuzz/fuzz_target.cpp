// SPDX-License-Identifier: MIT
// One libFuzzer target: the check it is built with (P3T_FUZZ_CHECK, see CMakeLists.txt)
// on every input; a property that fails aborts, so the input is kept as a failure.
#include "fuzz/checks.h"
#include "media/libraryMessages.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    silenceDiagnostics();
    takeOverLibraryMessages();
    prepareDrawing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string fault = P3T_FUZZ_CHECK(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", P3T_FUZZ_NAME, fault.c_str());
        std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: MIT
#include "sound/audioReasons.h"

// Copies the template in a single pass, so markers inside inserted values are not replaced again;
// a numbered marker without a value stays as written.
std::string filledReason(const char *text, const std::vector<std::string> &values, long long count) {
    std::string out;
    for (const char *at = text; *at; ++at) {
        if (at[0] == '%' && at[1] == 'n') {
            out += std::to_string(count);
            ++at;
        } else if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && std::size_t(at[1] - '1') < values.size()) {
            out += values[std::size_t(at[1] - '1')];
            ++at;
        } else {
            out += *at;
        }
    }
    return out;
}

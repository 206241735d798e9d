/*
 * Writes one prefixed line; the precision bounds a view without a terminating zero.
 */
#include "search/Complaint.h"

#include <cstdio>

namespace menzar {

void Complain(std::string_view message) {
    std::fprintf(stderr, "menzar-search: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace menzar

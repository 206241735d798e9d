#pragma once
// The argument and environment lists that posix_spawn takes, made from texts.

#include <string>
#include <vector>

namespace menzar {

// Pointers to the texts, ended by a null pointer; the texts must outlive them.
inline std::vector<char*> NullEnded(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace menzar

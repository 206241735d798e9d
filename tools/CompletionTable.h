#pragma once
// What the shell completions of menzar-convert offer, gathered from the program's own tables: the
// options and their values, the families, and every declared unit name with how it matches and
// the families whose units it names.

#include <cstddef>
#include <string>
#include <vector>

namespace menzar {

struct TCompletionName {
    std::string Text;
    bool CaseSensitive = false;        // a symbol whose case tells units apart
    std::vector<std::size_t> Families; // positions in TCompletionTable::Families
};

struct TCompletionOption {
    std::string Name; // "--help", or a short name "-h"
    std::string Help;
    bool TakesFamily = false;
    bool TakesDigits = false;
};

struct TCompletionTable {
    std::vector<std::string> Families;      // in the name index's order, everyday ones too
    std::vector<TCompletionName> Names;     // descriptions and names, each text once
    std::vector<TCompletionOption> Options; // long and short names
    std::vector<std::string> Digits;        // the values of --digits, "1" to "18"
};

TCompletionTable ReadCompletionTable();

} // namespace menzar

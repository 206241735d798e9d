// Arrows point down only: a file includes headers of its own layer and of the layers below it,
// never of one above or beside it. The linker cannot tell, since a header of types alone needs no
// library, so every `#include "…"` of the source folders is read here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {
namespace {

// The folders from the bottom up. A file includes from its own folder and from folders of a lower
// rank; folders of one rank stand side by side and include nothing of each other.
struct TLayer {
    std::string_view Folder;
    int Rank;
};
constexpr TLayer Layers[] = {
    {"platform", 0},   {"numtext", 1},   {"algebra", 1},      {"registry", 2},
    {"catalogues", 3}, {"names", 4},     {"app", 5},          {"cli", 6},
    {"search", 6},     {"window/qt", 6}, {"window/win32", 6}, {"tools", 7},
};

// The layer of a path from the repository's root (the longest folder that starts it), or none.
const TLayer* LayerOf(std::string_view path) {
    const TLayer* found = nullptr;
    for (const TLayer& layer : Layers) {
        const bool inside = path.starts_with(layer.Folder) && path.size() > layer.Folder.size() &&
                            path[layer.Folder.size()] == '/';
        if (inside && (!found || layer.Folder.size() > found->Folder.size())) found = &layer;
    }
    return found;
}

// The quoted includes of `text`, one a line: `#include "x/y.h"`, blanks allowed around the `#`.
std::vector<std::string> QuotedIncludes(const std::string& text) {
    std::vector<std::string> includes;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string_view rest = line;
        const auto skipBlanks = [&] {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
        };
        const auto take = [&](std::string_view word) {
            skipBlanks();
            if (!rest.starts_with(word)) return false;
            rest.remove_prefix(word.size());
            return true;
        };
        if (!take("#") || !take("include") || !take("\"")) continue;
        if (const std::size_t end = rest.find('"'); end != std::string_view::npos)
            includes.emplace_back(rest.substr(0, end));
    }
    return includes;
}

// Each include of `text` (the file `file`, a path from the root) that does not point down.
std::vector<std::string> WrongIncludes(std::string_view file, const std::string& text) {
    const TLayer* const from = LayerOf(file);
    std::vector<std::string> wrong;
    for (const std::string& target : QuotedIncludes(text)) {
        const TLayer* const to = LayerOf(target);
        if (to == from) continue;
        const std::string where = std::string(file) + " includes " + target;
        if (!to)
            wrong.push_back(where + ", which is in no layer");
        else if (to->Rank >= from->Rank)
            wrong.push_back(where + ", a layer " + (to->Rank > from->Rank ? "above" : "beside"));
    }
    return wrong;
}

TEST(IncludeLayers, Rule) {
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> wrong;
    } rows[] = {
        {"registry/ConvUtils.cpp", "#include \"registry/ConvUtils.h\"\n", {}},
        {"registry/ConvUtils.cpp", "#include \"numtext/NumberText.h\"\n", {}},
        {"app/A.cpp", "#include \"platform/Exception.h\"\n#include <string>\n", {}},
        {"platform/linux/X.cpp", "#include \"platform/Exception.h\"\n", {}},
        {"tools/Make.cpp", "#include \"cli/Options.h\"\n", {}},
        {"registry/ConvUtils.cpp",
         "#include \"registry/ConvUtils.h\"\n#include \"app/ErrorText.h\"\n",
         {"registry/ConvUtils.cpp includes app/ErrorText.h, a layer above"}},
        {"numtext/N.h",
         "  #  include \"catalogues/StdConvs.h\"\n",
         {"numtext/N.h includes catalogues/StdConvs.h, a layer above"}},
        {"numtext/N.cpp",
         "#include\"algebra/Dimension.h\"\n",
         {"numtext/N.cpp includes algebra/Dimension.h, a layer beside"}},
        {"cli/Main.cpp",
         "#include \"search/Answers.h\"\n",
         {"cli/Main.cpp includes search/Answers.h, a layer beside"}},
        {"window/qt/W.cpp",
         "#include \"window/win32/W.h\"\n",
         {"window/qt/W.cpp includes window/win32/W.h, a layer beside"}},
        {"names/Q.cpp",
         "#include \"Q.h\"\n#include \"tests/T.h\"\n",
         {"names/Q.cpp includes Q.h, which is in no layer",
          "names/Q.cpp includes tests/T.h, which is in no layer"}},
        {"app/A.cpp", "// #include \"window/qt/MenzarUnit.h\"\n", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WrongIncludes(row.file, row.text), row.wrong) << row.file << ": " << row.text;
}

TEST(IncludeLayers, TreePointsDownOnly) {
    namespace fs = std::filesystem;
    const fs::path root = MENZAR_SOURCE_DIR;
    std::vector<std::string> wrong;
    int files = 0;
    for (const TLayer& layer : Layers)
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(root / fs::path(layer.Folder))) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() ||
                (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            const std::string file = path.lexically_relative(root).generic_string();
            if (LayerOf(file) != &layer) continue; // read with its own, innermost folder
            std::ostringstream text;
            text << std::ifstream(path).rdbuf();
            for (std::string& message : WrongIncludes(file, text.str()))
                wrong.push_back(std::move(message));
            ++files;
        }
    EXPECT_GT(files, 200); // the tree was found
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

} // namespace
} // namespace menzar

// Writes the shell completions of menzar-convert at build time, from the program's own tables
// (tools/CompletionTable.h) put into the shells' templates (tools/completions/):
//   MakeCompletions <templates> <folder>  ->  <folder>/menzar-convert (bash),
//                                             _menzar-convert (zsh), menzar-convert.fish
// In a template, @NAME@ stands for one of the lists below, written as that shell reads it.

#include "tools/CompletionTable.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;
using TValues = std::map<std::string, std::string>;

// A word in single quotes, as bash and zsh read it.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A word in single quotes as fish reads it.
std::string FishQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "'";
}

template <typename Quote> std::string List(const Words& words, Quote quote) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + quote(word);
    return text;
}

std::string Plain(const std::string& word) {
    return word;
}

// The lists every template may use, each a list of words, the same length for the names.
std::map<std::string, Words> Lists(const menzar::TCompletionTable& table) {
    std::map<std::string, Words> lists;
    lists["FAMILIES"] = table.Families;
    lists["DIGITS"] = table.Digits;
    for (const menzar::TCompletionName& name : table.Names) {
        std::string in, shown;
        for (const std::size_t family : name.Families) {
            in += " " + std::to_string(family);
            shown += (shown.empty() ? "" : ", ") + table.Families[family];
        }
        lists["NAMES"].push_back(name.Text);
        lists["CASED"].push_back(name.CaseSensitive ? "1" : "0");
        lists["IN"].push_back(in + " ");
        lists["SHOWN"].push_back(shown);
    }
    for (const menzar::TCompletionOption& option : table.Options) {
        lists["OPTIONS"].push_back(option.Name);
        lists["DESCRIPTIONS"].push_back(option.Name + " -- " + option.Help);
    }
    return lists;
}

// fish declares its options apart, with their help and values.
std::string FishOptions(const menzar::TCompletionTable& table) {
    std::string text;
    for (const menzar::TCompletionOption& option : table.Options) {
        const bool isLong = option.Name.starts_with("--");
        text += "complete -c menzar-convert " + std::string(isLong ? "-l " : "-s ") +
                option.Name.substr(isLong ? 2 : 1) + " -d " + FishQuoted(option.Help);
        if (option.TakesFamily) text += " -x -a '(__menzar_convert_families)'";
        if (option.TakesDigits) text += " -x -a " + FishQuoted(List(table.Digits, Plain));
        text += "\n";
    }
    return text;
}

// The template with each @NAME@ replaced by its list.
std::string Filled(std::string text, const std::map<std::string, Words>& lists, bool fish) {
    for (const auto& [name, words] : lists) {
        const std::string mark = "@" + name + "@";
        const std::string value = fish ? List(words, FishQuoted) : List(words, Quoted);
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: MakeCompletions TEMPLATES FOLDER\n";
        return 2;
    }
    const menzar::TCompletionTable table = menzar::ReadCompletionTable();
    const std::map<std::string, Words> lists = Lists(table);
    const std::string templates = argv[1];
    const std::string folder = argv[2];
    const struct {
        const char* from;
        const char* to;
        bool fish;
    } files[] = {
        {"/menzar-convert.bash", "/menzar-convert", false},
        {"/menzar-convert.zsh", "/_menzar-convert", false},
        {"/menzar-convert.fish", "/menzar-convert.fish", true},
    };
    for (const auto& file : files) {
        std::ifstream in(templates + file.from, std::ios::binary);
        std::ostringstream text;
        if (!(text << in.rdbuf())) {
            std::cerr << "MakeCompletions: cannot read " << templates << file.from << "\n";
            return 1;
        }
        std::string filled = Filled(text.str(), lists, file.fish);
        if (file.fish) filled += FishOptions(table);
        std::ofstream out(folder + file.to, std::ios::binary);
        if (!(out << filled)) {
            std::cerr << "MakeCompletions: cannot write " << folder << file.to << "\n";
            return 1;
        }
    }
    return 0;
}

// Writes the shell completions of menzar-convert from the one alias table, at build time:
//   MakeCompletions <folder>  ->  <folder>/menzar-convert (bash), _menzar-convert (zsh),
//                                 menzar-convert.fish
// They complete the options, the families after --family and --list, and every unit's description
// and names (the everyday catalogue's too) elsewhere.

#include "cli/CommandLine.h"
#include "names/NameIndex.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// The values of --digits: "1 2 ... 18".
std::string Digits() {
    std::string text;
    for (int digits = menzar::MinDigits; digits <= menzar::MaxDigits; ++digits)
        text += (text.empty() ? "" : " ") + std::to_string(digits);
    return text;
}

void AddOnce(Words& words, std::string_view word) {
    if (std::ranges::find(words, word) == words.end()) words.emplace_back(word);
}

// A word in single quotes, as all three shells read it.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string List(const Words& words, std::string_view separator) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : std::string(separator)) + Quoted(word);
    return text;
}

std::string Bash(const Words& families, const Words& units) {
    std::string options;
    for (const menzar::TOptionInfo& option : menzar::CommandOptions()) {
        options += std::string(options.empty() ? "" : " ") + std::string(option.Name);
        if (!option.Short.empty()) options += " " + std::string(option.Short);
    }
    return "# bash completion for menzar-convert, generated from its table of unit names\n"
           "_menzar_convert() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local IFS=$'\\n' words\n"
           "    case $prev in\n"
           "    --family|--list) words=(" +
           List(families, " ") +
           ") ;;\n"
           "    --digits) words=(" +
           Digits() +
           ") ;;\n"
           "    *) if [[ $cur == -* ]]; then words=(" +
           options +
           ")\n"
           "       else words=(" +
           List(units, " ") +
           "); fi ;;\n"
           "    esac\n"
           "    COMPREPLY=($(compgen -W \"${words[*]}\" -- \"$cur\"))\n"
           "    COMPREPLY=(\"${COMPREPLY[@]// /\\\\ }\")\n"
           "}\n"
           "complete -F _menzar_convert menzar-convert\n";
}

std::string Zsh(const Words& families, const Words& units) {
    std::string text = "#compdef menzar-convert\n"
                       "# zsh completion for menzar-convert, generated from its table of unit "
                       "names\n"
                       "local -a families units\n"
                       "families=(" +
                       List(families, " ") +
                       ")\n"
                       "units=(" +
                       List(units, " ") +
                       ")\n"
                       "_arguments -s \\\n";
    for (const menzar::TOptionInfo& option : menzar::CommandOptions()) {
        const std::string action =
            option.Value == menzar::TOptionValue::Family   ? ":family:{compadd -a families}"
            : option.Value == menzar::TOptionValue::Digits ? ":digits:(" + Digits() + ")"
                                                           : "";
        const std::string spec = "[" + std::string(option.Help) + "]" + action + "' \\\n";
        text += "  '" + std::string(option.Name) + spec;
        if (!option.Short.empty()) text += "  '" + std::string(option.Short) + spec;
    }
    return text + "  '*:unit:{compadd -a units}'\n";
}

// A word in single quotes as fish reads it.
std::string FishQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "'";
}

// A fish function that prints the words, one a line: each line is one candidate.
std::string FishFunction(const std::string& name, const Words& words) {
    std::string text = "function " + name + "\n    printf '%s\\n'";
    for (const std::string& word : words)
        text += " " + FishQuoted(word);
    return text + "\nend\n";
}

std::string Fish(const Words& families, const Words& units) {
    std::string text = "# fish completion for menzar-convert, generated from its table of unit "
                       "names\n" +
                       FishFunction("__menzar_convert_families", families) +
                       FishFunction("__menzar_convert_units", units) +
                       "complete -c menzar-convert -f -a '(__menzar_convert_units)'\n";
    for (const menzar::TOptionInfo& option : menzar::CommandOptions()) {
        text += "complete -c menzar-convert -l " + std::string(option.Name.substr(2));
        if (!option.Short.empty()) text += " -s " + std::string(option.Short.substr(1));
        text += " -d " + FishQuoted(std::string(option.Help));
        if (option.Value == menzar::TOptionValue::Family)
            text += " -x -a '(__menzar_convert_families)'";
        if (option.Value == menzar::TOptionValue::Digits) text += " -x -a '" + Digits() + "'";
        text += "\n";
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: MakeCompletions FOLDER\n";
        return 2;
    }
    Words families, units;
    for (const menzar::TIndexedUnit& unit : menzar::IndexedUnits()) {
        AddOnce(families, unit.Unit.Family);
        AddOnce(units, unit.Unit.Unit);
        for (const menzar::TAlias& alias : unit.Aliases)
            AddOnce(units, alias.Text);
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::string> files[] = {
        {"/menzar-convert", Bash(families, units)},
        {"/_menzar-convert", Zsh(families, units)},
        {"/menzar-convert.fish", Fish(families, units)},
    };
    for (const auto& [name, text] : files) {
        std::ofstream out(folder + name, std::ios::binary);
        if (!(out << text)) {
            std::cerr << "MakeCompletions: cannot write " << folder << name << "\n";
            return 1;
        }
    }
    return 0;
}

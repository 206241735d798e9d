# bash completion for menzar-convert, generated from its tables of options and unit names
_menzar_convert_families=(@FAMILIES@)
_menzar_convert_names=(@NAMES@)
# 1 for a name that matches only as written, 0 for one that matches in any case
_menzar_convert_cased=(@CASED@)
# the families each name names units of, as positions in _menzar_convert_families
_menzar_convert_in=(@IN@)

# The families of the units the name names, as " 3 7 "; nothing for a name of none.
_menzar_convert_families_of() {
    local i name
    for i in "${!_menzar_convert_names[@]}"; do
        name=${_menzar_convert_names[i]}
        if [[ $name == "$1" ]] || { ((!_menzar_convert_cased[i])) && [[ ${name,,} == "${1,,}" ]]; }; then
            printf '%s' "${_menzar_convert_in[i]}"
        fi
    done
}

# The names that begin with $1, each as it matches, and name a unit of a family of $2 when given.
_menzar_convert_units() {
    local i f name shared IFS=$' \t\n'
    for i in "${!_menzar_convert_names[@]}"; do
        name=${_menzar_convert_names[i]}
        if ((_menzar_convert_cased[i])); then
            [[ $name == "$1"* ]] || continue
        else
            [[ ${name,,} == "${1,,}"* ]] || continue
        fi
        if [[ -n $2 ]]; then
            shared=
            for f in $2; do [[ ${_menzar_convert_in[i]} == *" $f "* ]] && shared=1; done
            [[ -n $shared ]] || continue
        fi
        printf '%s\n' "$name"
    done
}

_menzar_convert() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local words word skip= i number='^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?'
    local -a operands
    case $prev in
    --family|--list) words=("${_menzar_convert_families[@]}") ;;
    --digits) words=(@DIGITS@) ;;
    esac
    if [[ -z ${words+set} && $cur == -* && ! $cur =~ ^-[0-9.] ]]; then words=(@OPTIONS@); fi
    if [[ -n ${words+set} ]]; then
        local IFS=$'\n'
        COMPREPLY=($(compgen -W "${words[*]}" -- "$cur"))
    else
        # The operands before the word: [VALUE] FROM [to|in|into TO]. After FROM, only the units
        # of its families.
        for ((i = 1; i < COMP_CWORD; i++)); do
            word=${COMP_WORDS[i]//\\/}
            if [[ -n $skip ]]; then skip=; continue; fi
            case $word in
            --family|--digits) skip=1 ;;
            -*) [[ $word =~ ^-[0-9.] ]] && operands+=("$word") ;;
            *) operands+=("$word") ;;
            esac
        done
        if [[ ${operands[0]} =~ $number$ ]]; then
            operands=("${operands[@]:1}")
        elif [[ ${operands[0]} =~ $number(.+)$ ]]; then
            operands[0]=${BASH_REMATCH[3]}
        fi
        local families=
        if ((${#operands[@]})); then
            [[ ${operands[-1],,} =~ ^(to|in|into)$ && ${#operands[@]} -gt 1 ]] && unset 'operands[-1]'
            families=$(_menzar_convert_families_of "${operands[*]}")
        fi
        local IFS=$'\n'
        COMPREPLY=($(_menzar_convert_units "${cur//\\/}" "$families"))
    fi
    COMPREPLY=("${COMPREPLY[@]// /\\ }")
}
complete -F _menzar_convert menzar-convert

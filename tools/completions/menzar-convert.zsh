#compdef menzar-convert
# zsh completion for menzar-convert, generated from its tables of options and unit names
local -a families names cased in digits options descriptions
families=(@FAMILIES@)
names=(@NAMES@)
# 1 for a name that matches only as written, 0 for one that matches in any case
cased=(@CASED@)
# the families each name names units of, as positions in $families
in=(@IN@)
digits=(@DIGITS@)
options=(@OPTIONS@)
descriptions=(@DESCRIPTIONS@)

case ${(Q)words[CURRENT-1]} in
--family|--list) compadd -a families; return ;;
--digits) compadd -a digits; return ;;
esac
if [[ $PREFIX == -* && $PREFIX != -[0-9.]* ]]; then
  compadd -l -d descriptions -a options
  return
fi

# The operands before the word: [VALUE] FROM [to|in|into TO]. After FROM, only the units of its
# families.
local -a operands
local i word skip=0 number='^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?'
for (( i = 2; i < CURRENT; i++ )); do
  word=${(Q)words[i]}
  if (( skip )); then skip=0; continue; fi
  case $word in
  --family|--digits) skip=1 ;;
  -[0-9.]*) operands+=($word) ;;
  -*) ;;
  *) operands+=($word) ;;
  esac
done
if [[ $operands[1] =~ "$number\$" ]]; then
  shift operands
elif [[ $operands[1] =~ "$number(.+)\$" ]]; then
  operands[1]=$match[3]
fi
if (( $#operands > 1 )) && [[ ${(L)operands[-1]} == (to|in|into) ]]; then
  operands[-1]=()
fi
local -a from
local name=${(j: :)operands}
if (( $#operands )); then
  for (( i = 1; i <= $#names; i++ )); do
    if [[ $names[i] == "$name" ]] || { (( ! cased[i] )) && [[ ${(L)names[i]} == "${(L)name}" ]]; }; then
      from+=(${=in[i]})
    fi
  done
fi
local -a anycase ascased
local f
for (( i = 1; i <= $#names; i++ )); do
  if (( $#from )); then
    for f in $from; do [[ " $in[i] " == *" $f "* ]] && break; done
    [[ " $in[i] " == *" $f "* ]] || continue
  fi
  if (( cased[i] )); then ascased+=($names[i]); else anycase+=($names[i]); fi
done
compadd -M 'm:{[:lower:][:upper:]}={[:upper:][:lower:]}' -a anycase
compadd -a ascased

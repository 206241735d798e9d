# The words zsh's own completion offers for typed lines, through its completion system on a
# pseudo-terminal: each line is typed, followed by Tab, and every word the completion functions
# add is captured from compadd. The words of each line are printed, one a line, followed by a line
# "--end--".
#   zsh -f ZshCompletions.zsh FOLDER LINE...     FOLDER holds the completion file _menzar-convert
emulate -L zsh
folder=$1
shift
zmodload zsh/zpty
captured=$(mktemp)
finished=$(mktemp)
trap 'rm -f $captured $finished' EXIT
zpty shell zsh -f -i
# The words are captured, not listed: a long list would only slow the terminal down.
zpty -w shell "PS1='>'; setopt no_auto_list; fpath=(${(q)folder} \$fpath)"
zpty -w shell 'autoload -Uz compinit; compinit -u -D'
# A word added with -O, -A or -D is only looked at, not offered: only real additions are captured.
zpty -w shell 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a offered
  builtin compadd -O offered "$@"
  print -rl -- $offered >> '${(q)captured}'
  builtin compadd "$@"
}'
# zsh gives up a completion when keys are already waiting behind the Tab: nothing is typed after
# it until the completion system says it has finished, through the function it calls at its end.
zpty -w shell '_finished() { print -r -- finished >> '${(q)finished}'; }'
# Each marker is printed by a command whose echo differs from it, so it is read only once it ran.
zpty -w shell 'print -r -- ready$((6*7))'
zpty -r shell _ '*ready42*'
for line in "$@"; do
  : >| $captured
  : >| $finished
  zpty -w shell 'comppostfuncs=(_finished)'
  zpty -w -n shell "$line"$'\t'
  until [[ -s $finished ]]; do sleep 0.02; done
  zpty -w shell $'\C-u''print -r -- done$((6*7))'
  zpty -r shell _ '*done42*'
  cat $captured
  print -r -- --end--
done
zpty -d shell

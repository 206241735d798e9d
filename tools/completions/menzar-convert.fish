# fish completion for menzar-convert, generated from its tables of options and unit names
function __menzar_convert_families
    printf '%s\n' @FAMILIES@
end

# The unit names that begin with the word being completed, each with its families. After FROM
# ([VALUE] FROM [to|in|into]), only the units of FROM's families.
function __menzar_convert_units
    set -l names @NAMES@
    # 1 for a name that matches only as written, 0 for one that matches in any case
    set -l cased @CASED@
    # the families each name names units of, as positions, and as shown beside it
    set -l in @IN@
    set -l shown @SHOWN@
    set -l number '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?'
    set -l operands
    set -l skip 0
    for word in (commandline -opc)[2..-1]
        if test $skip = 1
            set skip 0
        else if contains -- $word --family --digits
            set skip 1
        else if string match -qr -- '^-[0-9.]|^[^-]' $word
            set -a operands $word
        end
    end
    if string match -qr -- "$number\$" $operands[1]
        set -e operands[1]
    else if set -l glued (string match -r -- "$number(.+)\$" $operands[1])
        set operands[1] $glued[-1]
    end
    if test (count $operands) -gt 1; and contains -- (string lower -- $operands[-1]) to in into
        set -e operands[-1]
    end
    # Each name whole and by the word's length, as written and in lower case, at once.
    set -l lowered (string lower -- $names)
    set -l from
    if set -q operands[1]
        set -l name (string join ' ' -- $operands)
        set -l lowername (string lower -- $name)
        for i in (seq (count $names))
            if test "$names[$i]" = "$name"; or test $cased[$i] = 0 -a "$lowered[$i]" = "$lowername"
                set -a from (string split -n ' ' -- $in[$i])
            end
        end
    end
    set -l typed (commandline -ct | string unescape)
    set -l length (string length -- "$typed")
    set -l lower (string lower -- "$typed")
    # fish matches a word with capitals only in its own case: a name that matches in any case is
    # offered with the word's own start, as the program takes it.
    set -l keep 1
    string match -qr '[[:upper:]]' -- "$typed"; and set keep 0
    set -l starts (string sub -l $length -- $names)
    set -l lowerstarts (string lower -- $starts)
    for i in (seq (count $names))
        if test $cased[$i] = 1
            test "$starts[$i]" = "$typed"; or continue
        else
            test "$lowerstarts[$i]" = "$lower"; or continue
        end
        if set -q from[1]
            set -l shared 0
            for f in (string split -n ' ' -- $in[$i])
                contains -- $f $from; and set shared 1
            end
            test $shared = 1; or continue
        end
        set -l name $names[$i]
        if test $keep = 0 -a $cased[$i] = 0
            set name "$typed"(string sub -s (math $length + 1) -- $name)
        end
        printf '%s\t%s\n' $name $shown[$i]
    end
end

complete -c menzar-convert -f -a '(__menzar_convert_units)'

# Bash completion for lumivik: its options, the names --format and --favourites take, and files
# for --import-favourites.
_lumivik() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD - 1]}
    case $previous in
    --format)
        mapfile -t COMPREPLY < <(compgen -W "hex html long vb qb rgb dec hsl oklch name colorref win32 delphi dotnet" \
            -- "$current")
        return
        ;;
    --favourites)
        mapfile -t COMPREPLY < <(compgen -W "gpl css json" -- "$current")
        return
        ;;
    --import-favourites)
        mapfile -t COMPREPLY < <(compgen -f -- "$current")
        compopt -o filenames 2>/dev/null
        return
        ;;
    --codes | --contrast)
        return
        ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "--help --help-all --version --pick --no-copy --format
        --codes --contrast --favourites --import-favourites" -- "$current")
}
complete -F _lumivik lumivik

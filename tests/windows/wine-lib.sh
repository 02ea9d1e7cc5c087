# shellcheck shell=bash
# Wine for the Windows tests: every run gets a prefix of its own, copied from a template that is
# made once per folder (wineboot takes about ten seconds, a copy a tenth of one). The template's
# program files are hard-linked into the copies, its registry and other writable files copied, so
# a run cannot change the template. Wine's menu builder and its .NET and HTML installers are off,
# and so is its debug output. Source it; wine_new_prefix then exports WINEPREFIX.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
WINE_PREFIX=""

# The folder that holds the template and the runs' prefixes: given, or in the user's cache.
wine_folder() {
    echo "${LUMIVIK_WINE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/lumivik/wine}"
}

# Makes the template once per Wine version; several tests starting together wait for one maker.
wine_template() {
    local folder version template
    folder=$(wine_folder)
    version=$(wine --version | sed 's/[^A-Za-z0-9.]\+/-/g; s/-$//')
    template=$folder/template-$version
    mkdir -p "$folder"
    (
        flock 9
        [[ -f $template/.complete ]] && exit 0
        rm -rf "$template" "$template.partial"
        WINEPREFIX=$template.partial DISPLAY="" WAYLAND_DISPLAY="" wineboot --init >/dev/null 2>&1
        WINEPREFIX=$template.partial wineserver --wait
        # The user's folders are links into the real home; a test has no business there.
        local user
        for user in "$template.partial"/drive_c/users/*/; do
            find "$user" -maxdepth 3 -type l -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
        done
        touch "$template.partial/.complete"
        mv "$template.partial" "$template"
    ) 9>"$folder/template.lock"
    echo "$template"
}

# A fresh prefix for this run, in WINEPREFIX (and WINE_PREFIX, for wine_end).
wine_new_prefix() {
    local template folder
    template=$(wine_template)
    folder=$(wine_folder)
    mkdir -p "$folder/runs"
    WINE_PREFIX=$(mktemp -d "$folder/runs/prefix.XXXXXX")
    cp -al "$template/." "$WINE_PREFIX/"
    # Only the program files are shared; whatever Wine may write in place is a copy of its own.
    find "$WINE_PREFIX" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.sys' \
        -o -iname '*.drv' -o -iname '*.nls' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' \
        -o -iname '*.ax' -o -iname '*.tlb' -o -iname '*.ds' -o -iname '*.msstyles' -o -iname '*.com' \) \
        -exec sh -c 'for f; do cp -p "$f" "$f.own" && mv -f "$f.own" "$f"; done' sh {} +
    export WINEPREFIX=$WINE_PREFIX
}

# Wine keeps the host's QT_ variables from Windows programs, so that a Windows Qt does not read the
# host Qt's settings; the run's own ones (QT_QPA_PLATFORM, say) go in through the prefix's
# registry, where every program of the prefix finds them in its environment.
wine_pass_qt_environment() {
    local name value lines=""
    while IFS= read -r name; do
        value=${!name}
        value=${value//\\/\\\\}
        value=${value//\"/\\\"}
        lines+="\"$name\"=\"$value\""$'\n'
    done < <(compgen -e | grep '^QT_' || true)
    [[ -n $lines ]] || return 0
    WINE_ENV_LINES=$lines awk '{ print } /^\[Environment\]/ { section = 1; next }
        section && /^#time=/ { printf "%s", ENVIRON["WINE_ENV_LINES"]; section = 0 }' \
        "$WINEPREFIX/user.reg" >"$WINEPREFIX/user.reg.new"
    mv "$WINEPREFIX/user.reg.new" "$WINEPREFIX/user.reg"
}

# Ends every Wine process of the run's prefix and removes it.
wine_end() {
    [[ -n $WINE_PREFIX ]] || return 0
    WINEPREFIX=$WINE_PREFIX wineserver --kill 2>/dev/null || true
    WINEPREFIX=$WINE_PREFIX wineserver --wait 2>/dev/null || true
    rm -rf "$WINE_PREFIX"
    WINE_PREFIX=""
}

# The Windows user's folder in the prefix.
wine_user_dir() {
    echo "$WINEPREFIX/drive_c/users/$(id -un)"
}

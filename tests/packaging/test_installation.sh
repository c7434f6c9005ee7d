#!/usr/bin/env bash
# Installs the built Quillon into a temporary prefix whose path holds a space,
# a quote and a dollar sign, and checks what a Linux desktop needs of it; or
# builds the Debian package and checks its contents.
#
# Usage: test_installation.sh MODE BUILD_DIR WORK_DIR CMAKE CPACK APP_ID SOURCE_DIR
#   MODE: files | launcher | desktop-entry | metainfo | package
# Exits 77 (skipped) when a validating tool is not installed.
set -euo pipefail

mode=$1
build=$2
work=$3
cmake=$4
cpack=$5
app_id=$6
source_dir=$7

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}
skip() {
    printf 'SKIP: %s\n' "$*"
    exit 77
}

rm -rf -- "$work"
mkdir -p -- "$work"
prefix="$work/Quillon's \$pre fix"

# Installs under umask 077: what the install makes must not depend on the
# umask of whoever runs it.
install_into_prefix() {
    if ! (umask 077 && "$cmake" --install "$build" --prefix "$prefix") >"$work/install.log" 2>&1; then
        cat -- "$work/install.log" >&2
        fail "cmake --install into a temporary prefix"
    fi
}

# Splits a desktop entry's Exec value into the array exec_args as a desktop
# does: the value's own escapes (\\ and friends) first, then arguments
# separated by spaces, an argument in double quotes taking \" \` \$ \\ for
# the character.
desktop_exec_args() {
    local value raw="" arg="" i c quoted=0 started=0
    value=$(sed -n 's/^Exec=//p' "$1")
    for ((i = 0; i < ${#value}; i++)); do
        c=${value:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case ${value:i:1} in
                s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; *) c=${value:i:1} ;;
            esac
        fi
        raw+=$c
    done
    exec_args=()
    for ((i = 0; i < ${#raw}; i++)); do
        c=${raw:i:1}
        if [ $quoted -eq 1 ]; then
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                arg+=${raw:i:1}
            elif [ "$c" = '"' ]; then
                quoted=0
            else
                arg+=$c
            fi
        elif [ "$c" = '"' ]; then
            quoted=1
            started=1
        elif [ "$c" = ' ' ]; then
            if [ $started -eq 1 ]; then
                exec_args+=("$arg")
            fi
            arg=""
            started=0
        else
            arg+=$c
            started=1
        fi
    done
    if [ $started -eq 1 ]; then
        exec_args+=("$arg")
    fi
}

# The one command of a desktop entry's Exec key; fails on anything else.
desktop_command() {
    desktop_exec_args "$1"
    [ ${#exec_args[@]} -eq 1 ] ||
        fail "the Exec key of $1 splits into ${#exec_args[@]} words: $(grep '^Exec=' "$1")"
    exec_command=${exec_args[0]}
}

# A software centre or package manager shows a description: it names every
# calculator of the window, METAR lines included.
describes_every_calculator() {
    local what=$1 text=$2 calculator
    for calculator in 'course and distance' 'position reached' 'wind triangle' METAR \
        'unit conversion' Beaufort; do
        printf '%s\n' "$text" | tr '\n' ' ' | tr -s ' ' | grep -qi -- "$calculator" ||
            fail "$what does not mention $calculator: $text"
    done
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 -- "$1"))
    printf '%dx%d' $(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) \
        $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
}

check_files() {
    # A folder that is there already keeps its mode; one the install makes
    # gets 0755.
    mkdir -p -- "$prefix/share"
    chmod 750 -- "$prefix" "$prefix/share"
    install_into_prefix
    [ "$(mode_of "$prefix")" = 750 ] && [ "$(mode_of "$prefix/share")" = 750 ] ||
        fail "the install changed the mode of folders that were there: $(mode_of "$prefix") $(mode_of "$prefix/share")"
    local made
    made=$(find "$prefix" -mindepth 1 -type d ! -path "$prefix/share" ! -perm 755 -printf '%m %P\n')
    [ -z "$made" ] || fail "folders made by the install are not 0755 under umask 077: $made"
    local binary="$prefix/bin/quillon"
    local launcher="$prefix/libexec/quillon/quillon-desktop"
    local desktop="$prefix/share/applications/$app_id.desktop"
    local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    local icons="$prefix/share/icons/hicolor"

    # From a terminal the command is the program itself, not the launcher.
    [ -x "$binary" ] || fail "no executable bin/quillon"
    [ "$(head -c 4 -- "$binary" | od -An -c | tr -d ' ')" = '177ELF' ] ||
        fail "bin/quillon is not the program"
    [ -x "$launcher" ] || fail "no executable launcher at libexec/quillon/quillon-desktop"
    sh -n "$launcher" || fail "the launcher is not a valid shell script"

    [ -f "$desktop" ] || fail "no desktop entry $desktop"
    desktop_command "$desktop"
    [ "$exec_command" = "$launcher" ] ||
        fail "the desktop entry does not start the installed launcher: $(grep '^Exec=' "$desktop")"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
    grep -qx 'Terminal=false' "$desktop" || fail "the desktop entry opens a terminal"
    local keyword
    for keyword in METAR E6B navigation; do
        grep '^Keywords=' "$desktop" | grep -q ";$keyword;\|=$keyword;" ||
            fail "keyword $keyword is missing from the desktop entry"
    done

    [ -f "$metainfo" ] || fail "no AppStream metainfo $metainfo"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo has another id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not name the installed desktop entry"
    local description
    description=$(sed -n '/<description>/,/<\/description>/p' -- "$metainfo")
    describes_every_calculator "the metainfo description" "$description"

    cmp -s -- "$source_dir/data/icons/quillon.svg" "$icons/scalable/apps/$app_id.svg" ||
        fail "the scalable icon is not Quillon's SVG"
    local size
    for size in 16 22 24 32 48 64 128 256; do
        local png="$icons/${size}x${size}/apps/$app_id.png"
        [ -f "$png" ] || fail "no ${size}x${size} icon"
        [ "$(head -c 8 -- "$png" | od -An -tx1 | tr -d ' ')" = '89504e470d0a1a0a' ] ||
            fail "the ${size}x${size} icon is not a PNG"
        [ "$(png_size "$png")" = "${size}x${size}" ] ||
            fail "the ${size}x${size} icon measures $(png_size "$png")"
    done
    echo "installed files: all present and consistent"
}

# Runs the launcher the way the desktop entry does, from $start, with only the
# environment given, and a stand-in program that reports its working folder
# and arguments. Sets $status, $report_dir, $report_args and $messages.
run_launcher() {
    rm -f -- "$work/report" "$work/messages"
    status=0
    (cd -- "$start" && env -i PATH=/usr/bin:/bin QUILLON_REPORT="$work/report" "$@" \
        "$launcher_command" 'two words' '*' '$(touch pwned)') 2>"$work/messages" || status=$?
    [ -f "$work/report" ] || fail "the program was not started ($*): $(cat -- "$work/messages")"
    report_dir=$(head -n 1 -- "$work/report")
    report_args=$(tail -n +2 -- "$work/report")
    messages=$(cat -- "$work/messages")
}

expect_started_in() {
    local expected what=$2
    expected=$(cd -- "$1" && pwd -P) || fail "$what: no folder $1"
    [ "$status" -eq 3 ] || fail "$what: the launcher returned $status, not the program's 3"
    [ "$report_dir" = "$expected" ] || fail "$what: started in '$report_dir', expected '$expected'"
    [ "$report_args" = "$(printf '%s\n' '<two words>' '<*>' '<$(touch pwned)>')" ] ||
        fail "$what: arguments changed on the way: $report_args"
}

mode_of() {
    stat -c '%a' -- "$1"
}

check_launcher() {
    install_into_prefix
    # A stand-in for the installed program; the launcher is the real one.
    cat >"$prefix/bin/quillon" <<'STUB'
#!/bin/sh
{ pwd -P; for argument in "$@"; do printf '<%s>\n' "$argument"; done; } >"$QUILLON_REPORT"
exit 3
STUB
    chmod +x "$prefix/bin/quillon"
    desktop_command "$prefix/share/applications/$app_id.desktop"
    launcher_command=$exec_command
    start="$work/start folder"
    mkdir -p -- "$start"
    umask 022

    local config="$work/config home"
    run_launcher XDG_CONFIG_HOME="$config" HOME="$work/unused home"
    expect_started_in "$config/quillon" "XDG_CONFIG_HOME set, folder missing"
    [ "$(mode_of "$config/quillon")" = 700 ] || fail "the new folder has mode $(mode_of "$config/quillon")"
    [ ! -e "$work/unused home" ] || fail "HOME was used although XDG_CONFIG_HOME is set"

    printf '[GUI]\nLeft=5\n' >"$config/quillon/QuillonStart.ini"
    run_launcher XDG_CONFIG_HOME="$config"
    expect_started_in "$config/quillon" "XDG_CONFIG_HOME set, folder present"
    [ "$(cat -- "$config/quillon/QuillonStart.ini")" = "$(printf '[GUI]\nLeft=5')" ] ||
        fail "the existing settings file was touched"

    local home="$work/home folder"
    mkdir -p -- "$home"
    run_launcher HOME="$home"
    expect_started_in "$home/.config/quillon" "XDG_CONFIG_HOME unset"
    [ "$(mode_of "$home/.config")" = 700 ] || fail "the new ~/.config has mode $(mode_of "$home/.config")"

    rm -rf -- "$home/.config"
    run_launcher HOME="$home" XDG_CONFIG_HOME=
    expect_started_in "$home/.config/quillon" "XDG_CONFIG_HOME empty"

    run_launcher HOME="$home" XDG_CONFIG_HOME='relative config'
    expect_started_in "$home/.config/quillon" "XDG_CONFIG_HOME relative"
    [ ! -e "$start/relative config" ] || fail "a relative XDG_CONFIG_HOME was created"

    local hostile="$work/-n \$(touch pwned) \`touch pwned\` * ; x"
    run_launcher XDG_CONFIG_HOME="$hostile"
    expect_started_in "$hostile/quillon" "XDG_CONFIG_HOME with shell syntax"

    # ".." after a symbolic link names the link target's parent, as for
    # mkdir and every other program, not the folder the text shows.
    mkdir -p -- "$work/links/target/inner" "$work/links/quillon"
    ln -s -- target/inner "$work/links/link"
    run_launcher XDG_CONFIG_HOME="$work/links/link/.."
    expect_started_in "$work/links/target/quillon" "XDG_CONFIG_HOME with .. after a link"

    : >"$work/a file"
    run_launcher XDG_CONFIG_HOME="$work/a file/config" HOME="$home"
    expect_started_in "$start" "folder cannot be made"
    case $messages in
        *"cannot use $work/a file/config/quillon"*) ;;
        *) fail "no message says why the folder was not used: $messages" ;;
    esac

    run_launcher
    expect_started_in "$start" "neither XDG_CONFIG_HOME nor HOME"
    [ -n "$messages" ] || fail "no message when no folder can be named"

    [ -z "$(find "$work" -name pwned)" ] || fail "a value from the environment was run as a command"
    echo "launcher: every folder choice as expected"
}

check_desktop_entry() {
    command -v desktop-file-validate >/dev/null 2>&1 ||
        skip "desktop-file-validate is not installed (Debian package desktop-file-utils; scripts/install-deps.sh installs it)"
    install_into_prefix
    local output
    output=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) ||
        fail "desktop-file-validate: $output"
    if printf '%s\n' "$output" | grep -E 'error:|warning:'; then
        fail "desktop-file-validate reports problems"
    fi
    printf '%s\n' "${output:-desktop-file-validate: no remarks}"
}

check_metainfo() {
    command -v appstreamcli >/dev/null 2>&1 ||
        skip "appstreamcli is not installed (Debian package appstream; scripts/install-deps.sh installs it)"
    install_into_prefix
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli validate rejects the metainfo"
    # The tree check also finds the desktop entry the metainfo launches.
    appstreamcli validate-tree --no-net "$prefix" ||
        fail "appstreamcli validate-tree rejects the installed tree"
}

check_package() {
    command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1 ||
        skip "dpkg-deb or dpkg-shlibdeps is not installed (Debian package dpkg-dev)"
    if ! (umask 077 && cd -- "$work" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work") >"$work/cpack.log" 2>&1; then
        cat -- "$work/cpack.log" >&2
        fail "cpack -G DEB"
    fi
    local packages=("$work"/quillon_*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no quillon_*.deb"
    local deb=${packages[0]}

    [ "$(dpkg-deb -f "$deb" Package)" = quillon ] || fail "the package is not called quillon"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    local needed
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 libgeographiclib libstdc++6 libqt6svg6; do
        case ", $depends" in
            *", $needed"*) ;;
            *) fail "the package does not depend on $needed: $depends" ;;
        esac
    done
    describes_every_calculator "the package description" "$(dpkg-deb -f "$deb" Description)"
    # Where the platform plugins come from: xcb and offscreen with
    # libqt6gui6 (above), Wayland's with qt6-wayland.
    case ", $(dpkg-deb -f "$deb" Recommends)," in
        *", qt6-wayland,"*) ;;
        *) fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)" ;;
    esac

    # Built under umask 077, the package still gives every folder 0755 and
    # every file 0644 or 0755.
    local modes
    modes=$(dpkg-deb -c "$deb" | awk '$1 != "drwxr-xr-x" && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x"')
    [ -z "$modes" ] || fail "the package has entries with other modes: $modes"

    local root="$work/root"
    dpkg-deb -x "$deb" "$root"
    local path
    for path in usr/bin/quillon usr/libexec/quillon/quillon-desktop \
        "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
        "usr/share/icons/hicolor/scalable/apps/$app_id.svg" "usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
        [ -f "$root/$path" ] || fail "the package lacks /$path"
    done
    [ -z "$(find "$root" -path '*/usr/local*' -print -quit)" ] || fail "the package installs under /usr/local"
    desktop_command "$root/usr/share/applications/$app_id.desktop"
    [ "$exec_command" = /usr/libexec/quillon/quillon-desktop ] ||
        fail "the packaged desktop entry does not start /usr/libexec/quillon/quillon-desktop"
    grep -qx "quillon='/usr/bin/quillon'" "$root/usr/libexec/quillon/quillon-desktop" ||
        fail "the packaged launcher does not start /usr/bin/quillon"
    printf 'package %s: Depends: %s\n' "$(basename -- "$deb")" "$depends"
}

case $mode in
    files) check_files ;;
    launcher) check_launcher ;;
    desktop-entry) check_desktop_entry ;;
    metainfo) check_metainfo ;;
    package) check_package ;;
    *) fail "unknown mode $mode" ;;
esac

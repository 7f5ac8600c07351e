#!/bin/bash
# Builds the two .debs, checks them as Debian would (contents, hardening,
# lintian, the menu and software-centre entries, the man page), installs them
# together with apt-get, plays the game from its menu entry end to end under
# Xvfb, purges them and finds nothing left; then installs for one player under
# ~/.local and finds the launcher on that player's PATH.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build_dir=$(readlink -f "$1")
source_dir=$(readlink -f "$2")
work=$(mktemp -d /tmp/duskdigger-install.XXXXXX)
installed=""
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A failed run still takes its packages off the system.
finish() {
    if [ -n "$installed" ]; then
        "${as_root[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=300 duskdigger duskdigger-data > /dev/null 2>&1
    fi
    rm -rf "$work"
}
trap finish EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack could not build the packages"; }
deb=$(ls "$work"/package/duskdigger_*.deb 2>/dev/null | head -n 1)
data_deb=$(ls "$work"/package/duskdigger-data_*_all.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no duskdigger .deb was made"
[ -n "$data_deb" ] || fail "no duskdigger-data .deb for every architecture was made"
echo "== built $(basename "$deb") and $(basename "$data_deb")"
version=$(dpkg-deb --field "$deb" Version)
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *liballegro4.4* ]] || fail "the package does not depend on the Allegro runtime"
[[ $depends == *libvorbisfile3* ]] || fail "the package does not depend on the Ogg Vorbis decoder"
[[ $depends == *"duskdigger-data (= $version)"* ]] || fail "the package does not depend on its own data: $depends"
[ "$(dpkg-deb --field "$data_deb" Version)" = "$version" ] || fail "the data package is not version $version"
# The program's package holds no data, the data package nothing but data and its papers.
dpkg-deb --contents "$deb" | grep -q '/usr/share/games/' && fail "the program's package holds data"
dpkg-deb --contents "$data_deb" | awk '{print $6}' | grep -v '/$' \
    | grep -v -e '^\./usr/share/games/duskdigger/' -e '^\./usr/share/doc/duskdigger-data/' \
    | sed 's/^/unexpected: /' | grep . && fail "the data package holds more than the data"

root="$work/root"
for package in "$deb" "$data_deb"; do
    dpkg-deb -x "$package" "$root" || fail "$(basename "$package") does not unpack"
done
for file in usr/games/duskdigger usr/lib/games/duskdigger/duskdigger usr/share/games/duskdigger/intro.bmp \
            usr/share/games/duskdigger/muzak.ogg usr/share/applications/arpa.home.duskdigger.desktop \
            usr/share/metainfo/arpa.home.duskdigger.metainfo.xml usr/share/man/man6/duskdigger.6.gz \
            usr/share/doc/duskdigger/copyright usr/share/doc/duskdigger-data/copyright; do
    [ -e "$root/$file" ] || fail "the packages have no /$file"
done
for size in 16 24 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/duskdigger.png
    [ "$(identify -format '%wx%h' "$root/$icon" 2>/dev/null)" = "${size}x${size}" ] \
        || fail "the package has no ${size}x${size} picture at /$icon"
done
echo "== unpacked: program, launcher, data, menu entry, software-centre entry, icons at 16 to 256 pixels, man page"

# Every protection the program can carry. Two answers are the toolchain's,
# not the program's: stack-clash probes show only around stacks that grow at
# run time (the game makes none), and control-flow marking needs the C
# library's start files marked too (Debian 12's are not).
program=$root/usr/lib/games/duskdigger/duskdigger
hardening-check "$program" > "$work/hardening.txt"
cat "$work/hardening.txt"
start_files=$("$(sed -n 's/^CMAKE_CXX_COMPILER:FILEPATH=//p' "$build_dir/CMakeCache.txt")" -print-file-name=Scrt1.o)
start_files_marked=""
readelf -n "$start_files" | grep -q 'x86 feature: IBT, SHSTK' && start_files_marked=yes
while IFS=: read -r protection answer; do
    case "$protection:$answer" in
        *": yes"*) ;;
        " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
        " Control flow integrity: no, not found!")
            [ -z "$start_files_marked" ] || fail "the program is not marked for control-flow protection" ;;
        *) fail "the program lacks a protection:$protection:$answer" ;;
    esac
done < <(tail -n +2 "$work/hardening.txt")
objdump -d "$program" | grep -q endbr64 || fail "the program was not built with -fcf-protection"
echo "== hardening-check: every protection the toolchain can give"

menu_entry=$root/usr/share/applications/arpa.home.duskdigger.desktop
grep -qx 'StartupWMClass=duskdigger' "$menu_entry" || fail "the menu entry does not name the window's class duskdigger"
desktop-file-validate "$menu_entry" || fail "the menu entry is not valid"
echo "== desktop-file-validate passed"

# The software-centre entry validates, pedantically and without reaching
# anything outside this machine, and launches the menu entry the package installs.
metainfo=$root/usr/share/metainfo/arpa.home.duskdigger.metainfo.xml
appstreamcli validate --strict --pedantic --no-net "$metainfo" || fail "the software-centre entry is not valid"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
    || fail "the software-centre entry does not name the licence"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] && [ -e "$root/usr/share/applications/$launchable" ] \
    || fail "the software-centre entry launches '$launchable', which the package does not install"
# Its newest release must be the packaged version, on the day the changelog gives.
release=$(grep -o -m 1 '<release [^>]*>' "$metainfo")
upstream_version=${version%-*}
changelog_day=$(date -u -d "$(zcat "$root/usr/share/doc/duskdigger/changelog.Debian.gz" \
    | sed -n 's/^ -- .*>  //p' | head -n 1)" +%Y-%m-%d)
[[ $release == *"version=\"$upstream_version\""* ]] \
    || fail "the newest release of the software-centre entry is not $upstream_version: $release"
[[ $release == *"date=\"$changelog_day\""* ]] \
    || fail "the newest release of the software-centre entry is not dated $changelog_day: $release"
echo "== appstreamcli validate passed; launches $launchable; release $upstream_version of $changelog_day"

zcat "$root/usr/share/man/man6/duskdigger.6.gz" > "$work/duskdigger.6"
mandoc -Tlint "$work/duskdigger.6" || fail "mandoc finds faults in the man page"
echo "== mandoc -Tlint: clean"

cmp -s /usr/share/common-licenses/GPL-3 "$source_dir/LICENSE" || fail "LICENSE is not the GPL 3's text"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/duskdigger/copyright" || fail "the copyright file names no GPL-3+ licence"
# Two tags are left, neither a fault: a package made outside Debian closes no
# bug asking for it; and the compiler copies a message such as "needs at least
# one key" as two overlapping pieces ("needs at le", "at least one key"),
# which lintian's spelling check reads as one word "leat".
lintian --pedantic --display-info --allow-root "$deb" "$data_deb" > "$work/lintian.txt" 2>&1
cat "$work/lintian.txt"
grep '^[EWIPX]:' "$work/lintian.txt" \
    | grep -v -e ' initial-upload-closes-no-bugs ' -e ' spelling-error-in-binary leat least ' \
    && fail "lintian finds something to mend"
echo "== lintian: nothing to mend"

# Installed together on this system, the way a player installs them. One run
# at a time on this machine; a player's own copy is never replaced.
exec 9> /tmp/duskdigger-install-test.lock
flock -w 900 9 || fail "another run of this test kept the system's packages for 15 minutes"
for package in duskdigger duskdigger-data; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$' \
        && fail "$package is installed already; this test installs and purges its own"
done
new_paths=()
while read -r path; do
    [ -e "$path" ] || new_paths+=("$path")
done < <(for package in "$deb" "$data_deb"; do dpkg-deb --contents "$package"; done \
         | awk '{print $6}' | sed 's:^\.::; s:/$::' | grep .)
cp "$deb" "$data_deb" "$work/" && chmod 755 "$work"
installed=yes
(cd "$work" && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    -o DPkg::Lock::Timeout=300 ./"$(basename "$deb")" ./"$(basename "$data_deb")") > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "apt-get could not install the two packages"; }
echo "== apt-get installed duskdigger and duskdigger-data $version"

# The menu's way in: its Exec command found on a desktop session's PATH.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/arpa.home.duskdigger.desktop)
[ "$exec_line" = "${exec_line%% *}" ] || fail "the menu entry's command takes words this test does not give: $exec_line"
menu_program=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games && command -v "$exec_line") \
    || fail "the menu entry's command $exec_line is not on the PATH"
[ "$menu_program" = /usr/games/duskdigger ] || fail "the menu entry starts $menu_program, not the installed launcher"
(cd "$work" && "$source_dir/tests/e2e/e2e.sh" "$menu_program" /usr/share/games/duskdigger) \
    || fail "the game started from its menu entry did not play end to end"
echo "== the game started from the menu entry ($exec_line) played end to end"

"${as_root[@]}" apt-get purge -y -qq -o DPkg::Lock::Timeout=300 duskdigger duskdigger-data > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "apt-get could not purge the two packages"; }
installed=""
for package in duskdigger duskdigger-data; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$\| config-files$' \
        && fail "dpkg still knows $package after the purge"
done
for path in "${new_paths[@]}"; do
    [ -e "$path" ] && fail "the purge left $path"
done
echo "== purged: none of the ${#new_paths[@]} paths the packages brought is left"
flock -u 9

# One player's install: the launcher on ~/.local/bin, the menu entry beside
# the player's other ones, and the launcher finds the program and the data.
home=$work/home
cmake --install "$build_dir" --prefix "$home/.local" > "$work/user-install.log" 2>&1 \
    || { cat "$work/user-install.log"; fail "the install under ~/.local failed"; }
[ ! -e "$home/.local/games" ] || fail "the install under ~/.local made a games folder, off the PATH"
user_program=$(PATH=$home/.local/bin:/usr/bin:/bin && command -v duskdigger)
[ "$user_program" = "$home/.local/bin/duskdigger" ] || fail "the launcher is not on ~/.local/bin: ${user_program:-none}"
grep -qx "Exec=duskdigger" "$home/.local/share/applications/arpa.home.duskdigger.desktop" \
    || fail "the player's menu entry does not start the launcher on the PATH"
[ -f "$home/.local/share/games/duskdigger/intro.bmp" ] || fail "the install under ~/.local has no data"
HOME=$home "$user_program" --version | grep -q "^Dusk Digger $upstream_version" \
    || fail "the launcher under ~/.local does not start the program"
echo "== installed under ~/.local: duskdigger on ~/.local/bin starts the program"
echo "PASS"

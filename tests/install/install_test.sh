#!/bin/bash
# Builds the .deb, unpacks it into a scratch root, checks the menu entry, the
# software-centre entry and the package, and plays the installed launcher end
# to end under Xvfb.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build_dir=$(readlink -f "$1")
source_dir=$(readlink -f "$2")
work=$(mktemp -d /tmp/duskdigger-install.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/package/duskdigger_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb was made"
echo "== built $(basename "$deb")"
dpkg-deb --field "$deb" Depends | grep -q 'liballegro4.4' || fail "the package does not depend on the Allegro runtime"
dpkg-deb --field "$deb" Depends | grep -q 'libvorbisfile3' || fail "the package does not depend on the Ogg Vorbis decoder"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
for file in usr/games/duskdigger usr/lib/games/duskdigger/duskdigger usr/share/games/duskdigger/intro.bmp \
            usr/share/games/duskdigger/muzak.ogg usr/share/applications/duskdigger.desktop \
            usr/share/metainfo/invalid.duskdigger.duskdigger.metainfo.xml \
            usr/share/man/man6/duskdigger.6.gz usr/share/doc/duskdigger/copyright; do
    [ -e "$root/$file" ] || fail "the package has no /$file"
done
for size in 16 24 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/duskdigger.png
    [ "$(identify -format '%wx%h' "$root/$icon" 2>/dev/null)" = "${size}x${size}" ] \
        || fail "the package has no ${size}x${size} picture at /$icon"
done
echo "== unpacked: program, launcher, data, menu entry, software-centre entry, icons at 16 to 256 pixels, man page"
grep -qx 'StartupWMClass=duskdigger' "$root/usr/share/applications/duskdigger.desktop" \
    || fail "the menu entry does not name the window's class duskdigger"

desktop-file-validate "$root/usr/share/applications/duskdigger.desktop" || fail "the menu entry is not valid"
echo "== desktop-file-validate passed"

# The software-centre entry validates without reaching anything outside this
# machine (--no-net) and launches the menu entry the package installs.
metainfo=$root/usr/share/metainfo/invalid.duskdigger.duskdigger.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "the software-centre entry is not valid"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] && [ -e "$root/usr/share/applications/$launchable" ] \
    || fail "the software-centre entry launches '$launchable', which the package does not install"
# Its newest release must be the packaged version, on the day the changelog gives.
release=$(grep -o -m 1 '<release [^>]*>' "$metainfo")
upstream_version=$(dpkg-deb --field "$deb" Version | sed 's/-[^-]*$//')
changelog_day=$(date -u -d "$(zcat "$root/usr/share/doc/duskdigger/changelog.Debian.gz" \
    | sed -n 's/^ -- .*>  //p' | head -n 1)" +%Y-%m-%d)
[[ $release == *"version=\"$upstream_version\""* ]] \
    || fail "the newest release of the software-centre entry is not $upstream_version: $release"
[[ $release == *"date=\"$changelog_day\""* ]] \
    || fail "the newest release of the software-centre entry is not dated $changelog_day: $release"
echo "== appstreamcli validate passed; launches $launchable; release $upstream_version of $changelog_day"

if command -v lintian > /dev/null; then
    lintian --allow-root "$deb" > "$work/lintian.txt" 2>&1
    cat "$work/lintian.txt"
    grep -q '^E:' "$work/lintian.txt" && fail "lintian reports errors"
    echo "== lintian: no errors"
fi

# The installed launcher, started from elsewhere, finds its data and plays.
cd "$work" || fail "no scratch folder"
"$source_dir/tests/e2e/e2e.sh" "$root/usr/games/duskdigger" "$root/usr/share/games/duskdigger" \
    || fail "the installed game did not play end to end"
echo "PASS"

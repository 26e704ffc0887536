#!/usr/bin/env bash
# Builds the Debian package in a configured build folder, validates its desktop entry and
# AppStream metainfo, installs it on this machine with apt-get (as root, else with sudo) and
# starts the installed program on the offscreen platform for a few seconds: it must still be
# running then and must not have warned about fonts or plugins.
# Usage: tools/paket_pruefen.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)

als_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

rm -f "$build_dir"/verantis_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
pakete=("$build_dir"/verantis_*.deb)
paket=${pakete[0]}
echo "Paket: $(basename "$paket")"
echo "Depends: $(dpkg-deb --field "$paket" Depends)"

inhalt=$build_dir/paket_inhalt
rm -rf "$inhalt"
dpkg-deb -x "$paket" "$inhalt"
desktop-file-validate "$inhalt"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml
# Also finds the desktop entry and the icon that the metainfo names.
appstreamcli validate-tree --no-net "$inhalt"

als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$paket" >/dev/null

# Qt falls back to another face without a word when a family is missing: ask fontconfig.
for familie in "Liberation Sans" "Liberation Mono"; do
    if [ -z "$(fc-list ":family=$familie")" ]; then
        echo "Die Schrift $familie fehlt nach der Installation." >&2
        exit 1
    fi
done

meldungen=$build_dir/verantis_start.txt
ergebnis=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/verantis 2>"$meldungen" || ergebnis=$?
cat "$meldungen" >&2
# timeout ends the program after 5 s with 124; anything else means it ended on its own.
if [ "$ergebnis" -ne 124 ]; then
    echo "Das installierte verantis endete vorzeitig (Ergebnis $ergebnis)." >&2
    exit 1
fi
if grep -Ei 'QFont|font|plugin|Could not' "$meldungen" >&2; then
    echo "Das installierte verantis meldet fehlende Schriften oder Plugins." >&2
    exit 1
fi
echo "Paket gebaut, geprüft, installiert und gestartet."

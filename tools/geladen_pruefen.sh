#!/usr/bin/env bash
# Checks that a Debian package's Depends line brings what its program loads at run time, which
# dpkg-shlibdeps cannot see: Qt's plugins and the fonts. Every library and font file in the
# list (the files the running program had mapped, from tools/fenster_zeigen.sh) must belong to
# a package in the Depends line's dependency tree, and the font families the program asks
# for by name must come from packages that the Depends line names itself.
# Usage: tools/geladen_pruefen.sh PAKET DATEIENLISTE
set -euo pipefail
paket=$1
dateien=$2

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
    echo "$*" >&2
    exit 1
}

# The families the windows set by name (Qt falls back to another face without a word).
familien=("Liberation Sans" "Liberation Mono")
# Qt's xcb plugin opens libXcursor (cursor themes) only when it is there and runs without it.
wahlweise=(libxcursor1)

# Debian 12 merged /lib into /usr/lib: dpkg knows a file under one of the two names, so ask
# for both and compare in the short form.
kurz() { sed 's#^/usr/lib/#/lib/#' "$@" | sort -u; }

# The packages that own the files listed in $1 (one path a line); ends the check for a file no
# package owns, so never call it in a subshell. dpkg -S answers "libqt6gui6:amd64: /usr/…",
# or "a:amd64, b:amd64: /…" for a file that several packages share.
besitzer() {
    local -a pfade
    mapfile -t pfade < <(cat "$1"; kurz "$1")
    dpkg -S "${pfade[@]}" 2>/dev/null >"$arbeit/besitzer.txt" || true
    local ohne
    ohne=$(comm -23 <(kurz "$1") <(awk -F': ' '{print $NF}' "$arbeit/besitzer.txt" | kurz))
    [ -z "$ohne" ] || fehler "Keinem Paket gehören diese Dateien: $ohne"
    awk -F': /' '{print $1}' "$arbeit/besitzer.txt" | tr ',' '\n' | sed -e 's/^ *//' -e 's/:.*//' |
        sort -u
}

mapfile -t abhaengig < <(dpkg-deb --field "$paket" Depends | tr ',|' '\n' | awk 'NF {print $1}' |
    sort -u)
printf '%s\n' "${abhaengig[@]}" >"$arbeit/abhaengig.txt"

for familie in "${familien[@]}"; do
    fc-list --format '%{file}\n' ":family=$familie" >"$arbeit/schrift.txt"
    [ -s "$arbeit/schrift.txt" ] || fehler "Die Schrift $familie fehlt."
    besitzer "$arbeit/schrift.txt" >"$arbeit/schrift_pakete.txt"
    fremd=$(comm -23 "$arbeit/schrift_pakete.txt" "$arbeit/abhaengig.txt")
    [ -z "$fremd" ] || fehler "Die Schrift $familie kommt aus $fremd, das Depends nicht nennt."
done

grep -E '\.so(\.|$)|^/usr/share/fonts/' "$dateien" >"$arbeit/geladen.txt" ||
    fehler "Die Liste der geladenen Dateien ist leer."
besitzer "$arbeit/geladen.txt" >"$arbeit/pakete.txt"
# Every alternative of the tree counts: apt-cache lists them all.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${wahlweise[@]}" "${abhaengig[@]}" |
    grep -v '^ ' | tr -d '<>' | sort -u >"$arbeit/baum.txt"
fremd=$(comm -23 "$arbeit/pakete.txt" "$arbeit/baum.txt")
[ -z "$fremd" ] ||
    fehler "Das Programm lud Dateien aus Paketen, die Depends nicht mitbringt: $fremd"
echo "Geladen: $(wc -l <"$arbeit/geladen.txt") Bibliotheken und Schriften aus" \
    "$(wc -l <"$arbeit/pakete.txt") Paketen, alle aus den Abhängigkeiten."

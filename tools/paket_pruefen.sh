#!/usr/bin/env bash
# Builds the Debian package in a configured build folder and checks it without installing it:
# apt could install it here (its dependencies resolve), it holds exactly the expected files
# where the desktop looks for them, its desktop entry and AppStream metainfo pass their
# validators without a warning, its version is the program's and has a changelog entry, and
# the program extracted from it starts on an X server (xvfb-run) and shows its window without
# a word about fonts or plugins, loading nothing that its dependencies do not bring
# (tools/geladen_pruefen.sh). Nothing on this machine is changed.
# Usage: tools/paket_pruefen.sh BUILD_DIR
# shellcheck disable=SC1111  # „…“ in the messages are German quotation marks
set -euo pipefail
build_dir=$(cd "$1" && pwd)
quelle=$(cd "$(dirname "$0")/.." && pwd)

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
    echo "$*" >&2
    exit 1
}

rm -f "$build_dir"/verantis_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
pakete=("$build_dir"/verantis_*.deb)
paket=${pakete[0]}
version=$(dpkg-deb --field "$paket" Version)
echo "Paket: $(basename "$paket")"
echo "Depends: $(dpkg-deb --field "$paket" Depends)"

# apt-get only simulates here (also without root); it fails when a dependency is missing from
# both this system and its package lists.
abhaengigkeiten_aufloesbar() {
    apt-get install --simulate --reinstall -q "$1" >"$arbeit/simulation.txt" 2>&1
}
if ! abhaengigkeiten_aufloesbar "$paket"; then
    cat "$arbeit/simulation.txt" >&2
    fehler "Die Abhängigkeiten von $(basename "$paket") lassen sich nicht auflösen."
fi
grep -E '^(Inst|Conf) ' "$arbeit/simulation.txt" || true
# The same check must refuse a copy of the package with a dependency nobody provides.
dpkg-deb -R "$paket" "$arbeit/gegenprobe"
sed -i 's/^Depends: .*/&, verantis-gegenprobe-gibt-es-nicht/' "$arbeit/gegenprobe/DEBIAN/control"
dpkg-deb -b "$arbeit/gegenprobe" "$arbeit/gegenprobe.deb" >/dev/null
if abhaengigkeiten_aufloesbar "$arbeit/gegenprobe.deb"; then
    fehler "apt-get --simulate nahm ein Paket mit unerfüllbarer Abhängigkeit an."
fi

# The files, their modes and owners; directories aside.
dpkg-deb -c "$paket" | awk '$1 !~ /^d/ {print $1, $2, $6}' >"$arbeit/inhalt.txt"
cat >"$arbeit/erwartet.txt" <<'EOF'
-rwxr-xr-x root/root ./usr/bin/verantis
-rw-r--r-- root/root ./usr/share/applications/de.verantis.verantis.desktop
-rw-r--r-- root/root ./usr/share/doc/verantis/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/de.verantis.verantis.svg
-rw-r--r-- root/root ./usr/share/metainfo/de.verantis.verantis.metainfo.xml
EOF
nach_pfad() { LC_ALL=C sort -k3 "$1"; }
if ! diff -u <(nach_pfad "$arbeit/erwartet.txt") <(nach_pfad "$arbeit/inhalt.txt") >&2; then
    fehler "Das Paket enthält nicht genau die erwarteten Dateien (oben: - erwartet, + enthalten)."
fi

inhalt=$arbeit/inhalt
dpkg-deb -x "$paket" "$inhalt"
# Each validator's whole output is shown; desktop-file-validate must say nothing at all (not
# even a hint), appstreamcli may only give infos (it ends with 0 then).
sauber=1
echo "desktop-file-validate:"
desktop-file-validate "$inhalt"/usr/share/applications/*.desktop >"$arbeit/desktop.txt" 2>&1 ||
    sauber=0
cat "$arbeit/desktop.txt"
if [ -s "$arbeit/desktop.txt" ]; then sauber=0; fi
echo "appstreamcli validate --no-net:"
appstreamcli validate --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml || sauber=0
# Also finds the desktop entry and the icon that the metainfo names.
echo "appstreamcli validate-tree --no-net:"
appstreamcli validate-tree --no-net "$inhalt" || sauber=0
[ "$sauber" = 1 ] || fehler "Desktop-Eintrag oder Metainfo sind nicht sauber (oben)."
# Without the network appstreamcli does not look at addresses: none may lack its host.
if grep -nE '://(/|<|"|$)' "$inhalt"/usr/share/metainfo/*.metainfo.xml >&2; then
    fehler "Die Metainfo nennt eine Adresse ohne Host."
fi

grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$inhalt"/usr/share/metainfo/*.metainfo.xml || fehler "Die Metainfo nennt die Lizenz nicht."
grep -q "<release version=\"$version\"" "$inhalt"/usr/share/metainfo/*.metainfo.xml ||
    fehler "Die Metainfo nennt die Version $version nicht."
grep -q '^License: GPL-3+$' "$inhalt"/usr/share/doc/verantis/copyright ||
    fehler "Die copyright-Datei des Pakets nennt die GPL 3 nicht."
cmp -s "$quelle"/COPYING /usr/share/common-licenses/GPL-3 ||
    fehler "COPYING ist nicht der Text der GPL 3."
grep -q "^## $version " "$quelle"/CHANGELOG.md ||
    fehler "CHANGELOG.md hat keinen Eintrag für $version."

programm=$inhalt/usr/bin/verantis
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" --version)
[ "$ausgabe" = "Verantis $version" ] ||
    fehler "verantis --version sagt „${ausgabe}“, das Paket hat die Version $version."

# On X11 as on a desktop, with the system's Qt and its xcb plugin, in a fresh environment: no
# theme, input method or fonts of the session that runs the check. A runtime folder of its own
# spares Qt's warning about a missing one when running as root.
mkdir -m 700 "$arbeit/laufzeit" "$arbeit/heim"
meldungen=$arbeit/meldungen.txt
if ! fenster=$(env -i PATH="$PATH" HOME="$arbeit/heim" XDG_RUNTIME_DIR="$arbeit/laufzeit" \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    "$quelle"/tools/fenster_zeigen.sh "$programm" "$meldungen" "$arbeit/dateien.txt"); then
    cat "$meldungen" >&2
    fehler "Das Programm aus dem Paket zeigte sein Fenster nicht (oben)."
fi
echo "Fenster: $fenster"
cat "$meldungen" >&2
"$quelle"/tools/geladen_pruefen.sh "$paket" "$arbeit/dateien.txt"
# The desktop finds the menu entry of a running window by its X11 class.
klasse=$(sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' <<<"$fenster")
[ "$klasse" = "$(sed -n 's/^StartupWMClass=//p' "$inhalt"/usr/share/applications/*.desktop)" ] ||
    fehler "Die Fensterklasse „${klasse}“ ist nicht die StartupWMClass des Desktop-Eintrags."
if grep -Ei 'QFont|font|plugin|Could not' "$meldungen" >&2; then
    fehler "Das Programm aus dem Paket meldet fehlende Schriften oder Plugins."
fi
echo "Paket gebaut und geprüft, ohne es zu installieren."

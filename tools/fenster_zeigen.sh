#!/usr/bin/env bash
# Runs under xvfb-run (tools/paket_pruefen.sh): starts the given program on that X server,
# waits until its main window is on screen, lets it run two seconds more and ends it. Fails
# when the window does not appear or the program ends on its own; the program never outlives
# this script. Prints the window's line of `xwininfo -root -tree` and writes the files the
# running program has mapped (its libraries, Qt's plugins, fonts) into DATEIENLISTE.
# Usage: tools/fenster_zeigen.sh PROGRAMM MELDUNGSDATEI DATEIENLISTE
# shellcheck disable=SC1111  # „…“ in the messages are German quotation marks
set -euo pipefail
programm=$1
meldungen=$2
dateien=$3
titel=Verantis_2011
warten_s=60

"$programm" 2>"$meldungen" &
pid=$!

beenden() {
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap beenden EXIT

laeuft() {
    kill -0 "$pid" 2>/dev/null
}

# The window must be mapped and viewable, not only created. (No pipes into grep -q or head
# here: under pipefail a writer they cut short would count as a failure.)
fenster_sichtbar() {
    local baum zeile id
    baum=$(xwininfo -root -tree) || return 1
    zeile=$(grep -F -m 1 "\"$titel" <<<"$baum") || return 1
    id=$(awk '{print $1}' <<<"$zeile")
    [[ $(xwininfo -id "$id") == *"Map State: IsViewable"* ]] || return 1
    echo "$zeile"
}

ende=$((SECONDS + warten_s))
until fenster=$(fenster_sichtbar); do
    if ! laeuft; then
        wait "$pid" && ergebnis=0 || ergebnis=$?
        echo "$programm endete ohne Fenster (Ergebnis $ergebnis)." >&2
        exit 1
    fi
    if [ "$SECONDS" -ge "$ende" ]; then
        echo "$programm zeigte nach $warten_s s kein Fenster „${titel}“." >&2
        exit 1
    fi
    sleep 0.2
done
echo "$fenster"

sleep 2
if ! laeuft; then
    echo "$programm endete kurz nach dem Start von selbst." >&2
    exit 1
fi
awk '$6 ~ /^\// {print $6}' "/proc/$pid/maps" | sort -u >"$dateien"

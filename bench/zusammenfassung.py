#!/usr/bin/env python3
"""The summary of a benchmark run: reads the JSON files Google Benchmark
wrote (--benchmark_format=json or --benchmark_out) and prints one row per
figure: ours, the peer measured in the same run, the ratio, the goal and
whether it is met. With repetitions the medians are taken.

    bench/zusammenfassung.py kern.json fenster.json
"""

import json
import sys

EINHEIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def laden(pfade):
    """Every run by its name: the median where there were repetitions."""
    laeufe = {}
    medianen = {}
    for pfad in pfade:
        # A program whose benchmarks a filter left out writes an empty file.
        try:
            with open(pfad, encoding="utf-8") as datei:
                text = datei.read()
        except OSError as fehler:
            print(f"{pfad}: {fehler.strerror}", file=sys.stderr)
            continue
        if not text.strip():
            continue
        daten = json.loads(text)
        for lauf in daten.get("benchmarks", []):
            if lauf.get("error_occurred"):
                continue
            name = lauf.get("run_name", lauf["name"]).split("/")[0]
            if lauf.get("run_type") == "aggregate":
                if lauf.get("aggregate_name") == "median":
                    medianen[name] = lauf
            else:
                laeufe.setdefault(name, lauf)
    laeufe.update(medianen)
    return laeufe


def sekunden(lauf):
    return lauf["real_time"] * EINHEIT[lauf.get("time_unit", "ns")]


def zeit(wert):
    if wert >= 1e-3:
        return f"{wert * 1e3:.2f} ms"
    if wert >= 1e-6:
        return f"{wert * 1e6:.1f} µs"
    return f"{wert * 1e9:.0f} ns"


def main(pfade):
    laeufe = laden(pfade)
    zeilen = []

    def zeile(figur, unsere, peer, verhaeltnis, ziel, erfuellt):
        status = "—" if erfuellt is None else ("met" if erfuellt else "MISSED")
        zeilen.append((figur, unsere, peer, verhaeltnis, ziel, status))

    def paar(ours, theirs):
        if ours in laeufe and theirs in laeufe:
            return laeufe[ours], laeufe[theirs]
        return None

    # Start-up.
    p = paar("BM_Start_Quillon", "BM_Start_Leer")
    if p:
        a, b = sekunden(p[0]), sekunden(p[1])
        zeile(f"start-up ({int(p[0].get('widgets', 0))} widgets)", zeit(a), zeit(b),
              f"{a / b:.2f}×", "≤ 1.15×", a / b <= 1.15)

    # Whole-process start-up: from starting the process until its window is
    # exposed, the median of five children per repetition.
    # Offscreen, and on the virtual X server when there was one.
    for namen, figur in [(("BM_Prozess_Quillon", "BM_Prozess_Leer"), "start-up, whole process"),
                         (("BM_ProzessX_Quillon", "BM_ProzessX_Leer"), "start-up, whole process, X")]:
        p = paar(*namen)
        if p:
            a, b = sekunden(p[0]), sekunden(p[1])
            zeile(figur, zeit(a), zeit(b), f"{a / b:.2f}×", "≤ 1.15×", a / b <= 1.15)

    # Keystrokes: each iteration is a digit and a Backspace.
    leer = laeufe.get("BM_Taste_Leer")
    for name, figur in [
        ("BM_Taste_Umrechnung_Laenge", "keystroke: conversion, length"),
        ("BM_Taste_Koppelnavigation_Wind", "keystroke: dead reckoning, wind"),
        ("BM_Taste_METAR_Wind", "keystroke: METAR, wind speed"),
        ("BM_Taste_KursEntfernung_Breite", "keystroke: course/distance, lat."),
        ("BM_Taste_BreiteLaenge_Breite", "keystroke: lat./long., latitude"),
    ]:
        if name in laeufe and leer:
            a, b = sekunden(laeufe[name]) / 2, sekunden(leer) / 2
            zeile(figur, zeit(a), zeit(b), f"{a / b:.2f}×", "< 0.1 ms, ≤ 4×", a < 1e-4 and a / b <= 4)

    # Geodesics against GeographicLib.
    for name, figur in [
        ("Invers", "inverse (course, distance)"),
        ("InversAntipodisch", "inverse, nearly antipodal"),
        ("Direkt", "direct (position)"),
    ]:
        p = paar(f"BM_{name}_Quillon", f"BM_{name}_GeographicLib")
        if p:
            a, b = sekunden(p[0]), sekunden(p[1])
            zeile(figur, zeit(a), zeit(b), f"{a / b:.2f}×", "≤ 2×", a / b <= 2)

    # METAR throughput: no peer.
    for name, figur in [("BM_METAR_Erzeugen", "METAR compose"), ("BM_METAR_Zerlegen", "METAR parse")]:
        if name in laeufe:
            zeilen_je_s = laeufe[name].get("items_per_second", 0)
            zeile(figur, f"{zeilen_je_s / 1e3:,.0f}k lines/s", "—", "—", "—", None)

    # Peak resident memory against the bare window.
    p = paar("BM_Speicher_Quillon", "BM_Speicher_Leer")
    if p and "peak_rss_kB" in p[0] and "peak_rss_kB" in p[1]:
        a, b = p[0]["peak_rss_kB"] / 1024, p[1]["peak_rss_kB"] / 1024
        zeile("peak memory (VmHWM)", f"{a:.1f} MB", f"{b:.1f} MB",
              f"{a / b:.2f}× (+{a - b:.1f} MB)", "≤ +10 MB", a - b <= 10)

    kopf = ("figure", "ours", "peer", "ratio", "goal", "")
    breiten = [max(len(str(z[i])) for z in zeilen + [kopf]) for i in range(len(kopf))]

    def drucken(z):
        print("  ".join(str(w).ljust(breiten[i]) for i, w in enumerate(z)).rstrip())

    drucken(kopf)
    drucken(tuple("-" * b for b in breiten))
    for z in zeilen:
        drucken(z)
    verfehlt = sum(1 for z in zeilen if z[5] == "MISSED")
    print(f"\n{len(zeilen)} figures, {verfehlt} goal(s) missed")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1:])

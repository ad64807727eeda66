#!/usr/bin/env python3
"""Counts what code outside the store may still write directly.

1. The public writable data members of DareStore and AppSettings: data
   members under `public:` that are neither static nor const. Functions,
   signals, nested types, aliases, friends and static or const members are
   left out.
2. Under app/features: the classes that keep the store as a member, split
   into those that keep it read-only (`const DareStore&` / `const DareStore*`)
   and those that keep it writable.
3. The files of app/ outside data/parcalar that include the operations'
   own door to the event log (data/parcalar/islem_kapisi.h); there should
   be none, and the exit status is 1 when there are.

    scripts/yazilabilir_uyeler.py [--adlar] [repository root]

With --adlar the member names are listed too.
"""

import pathlib
import re
import sys

SINIFLAR = [
    ("DareStore", "app/data/dare_store.h"),
    ("AppSettings", "app/data/app_settings.h"),
]


def yorumsuz(metin):
    # One pass, so that "//" in a string or a quote in a comment is read
    # as what it stands in.
    def yerine(m):
        t = m.group(0)
        if t.startswith("/"):
            return " "
        return t[0] * 2

    metin = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', yerine, metin, flags=re.S)
    # Qt's class macros end without a semicolon.
    metin = re.sub(r"\bQ_(?:OBJECT|GADGET)\b", " ", metin)
    metin = re.sub(r"\bQ_DISABLE_COPY(?:_MOVE)?\s*\([^)]*\)", " ", metin)
    return metin


def govde(metin, sinif):
    m = re.search(r"\b(?:class|struct)\s+" + sinif + r"\b[^;{]*\{", metin)
    if not m:
        raise SystemExit(f"{sinif}: tanım bulunamadı")
    i = m.end()
    derinlik = 1
    bas = i
    while derinlik:
        if metin[i] == "{":
            derinlik += 1
        elif metin[i] == "}":
            derinlik -= 1
        i += 1
    return metin[bas:i - 1]


def sablonsuz(bildirim):
    """Drops template argument lists, so that std::function<void(int)> reads
    as a type and not as a function."""
    onceki = None
    while onceki != bildirim:
        onceki = bildirim
        bildirim = re.sub(r"<[^<>]*>", "", bildirim)
    return bildirim


def bildirimler(govdeMetni):
    """Yields (access, declaration) for each declaration at the class's top
    level; nested types and inline function bodies are skipped whole."""
    erisim = "private"
    parca = ""
    i = 0
    n = len(govdeMetni)
    while i < n:
        c = govdeMetni[i]
        if c == "{":
            bas = parca.strip()
            # Skip to the matching brace.
            derinlik = 1
            j = i + 1
            while derinlik:
                if govdeMetni[j] == "{":
                    derinlik += 1
                elif govdeMetni[j] == "}":
                    derinlik -= 1
                j += 1
            duz = sablonsuz(bas)
            if re.match(r"(?:enum|struct|class|union)\b", duz):
                # A nested type: up to and including its ';'.
                k = govdeMetni.index(";", j)
                yield erisim, "tur " + bas
                parca = ""
                i = k + 1
                continue
            if "(" in duz and "=" not in duz:
                # An inline function body.
                yield erisim, bas + "()"
                parca = ""
                i = j
                continue
            # A brace initialiser: part of the declaration.
            parca += "{}"
            i = j
            continue
        if c == ";":
            if parca.strip():
                yield erisim, parca.strip()
            parca = ""
            i += 1
            continue
        if c == ":" and govdeMetni[i + 1:i + 2] != ":" and govdeMetni[i - 1:i] != ":":
            m = re.search(r"(public|private|protected|Q_SIGNALS|signals|public\s+Q_SLOTS|private\s+Q_SLOTS)\s*$",
                          parca)
            if m and not parca[:m.start()].strip():
                erisim = re.sub(r"\s+", " ", m.group(1))
                parca = ""
                i += 1
                continue
        parca += c
        i += 1


def veriUyesiAdlari(bildirim):
    """The names a declaration declares as data members; none for the rest."""
    b = re.sub(r"\s+", " ", bildirim).strip()
    if re.match(r"(?:static|using|typedef|friend|tur |template|Q_[A-Z_]+|enum|struct\s+\w+$|class\s+\w+$)", b):
        return []
    b = re.sub(r"^(?:inline|mutable)\s+", "", b)
    if b.startswith("const ") or b.startswith("constexpr "):
        return []
    duz = sablonsuz(b)
    # Initialisers go: "= x", "{...}".
    duz = re.sub(r"=.*$", "", duz)
    duz = duz.replace("{}", "")
    if "(" in duz or "operator" in duz:
        return []
    adlar = []
    for parcasi in duz.split(","):
        m = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*$", parcasi.strip())
        if m:
            adlar.append(m.group(1))
    return adlar


def yazilabilirUyeler(kok, sinif, yol):
    metin = yorumsuz((kok / yol).read_text(encoding="utf-8"))
    adlar = []
    for erisim, bildirim in bildirimler(govde(metin, sinif)):
        if erisim == "public":
            adlar.extend(veriUyesiAdlari(bildirim))
    return adlar


def magazaTutanlar(kok):
    salt = []
    yazilir = []
    for yol in sorted((kok / "app/features").rglob("*.h")):
        metin = yorumsuz(yol.read_text(encoding="utf-8"))
        for m in re.finditer(r"^\s*(const\s+)?DareStore\s*[&*]\s*(\w+)\s*(?:=[^;]*)?;", metin, flags=re.M):
            yer = f"{yol.relative_to(kok)}:{m.group(2)}"
            (salt if m.group(1) else yazilir).append(yer)
    return salt, yazilir


def kapiyiAcanlar(kok):
    disaridan = []
    for yol in sorted((kok / "app").rglob("*")):
        if yol.suffix not in (".h", ".cpp") or "data/parcalar" in yol.relative_to(kok).as_posix():
            continue
        if '"data/parcalar/islem_kapisi.h"' in yol.read_text(encoding="utf-8"):
            disaridan.append(str(yol.relative_to(kok)))
    return disaridan


def main(argv):
    adlarla = "--adlar" in argv
    kalan = [a for a in argv if a != "--adlar"]
    kok = pathlib.Path(kalan[0] if kalan else pathlib.Path(__file__).resolve().parent.parent)
    toplam = 0
    for sinif, yol in SINIFLAR:
        adlar = yazilabilirUyeler(kok, sinif, yol)
        toplam += len(adlar)
        print(f"{sinif}: {len(adlar)} public writable data members")
        if adlarla:
            for ad in adlar:
                print(f"  {ad}")
    print(f"total: {toplam}")
    salt, yazilir = magazaTutanlar(kok)
    print(f"app/features members holding the store: {len(salt)} const, {len(yazilir)} writable")
    if adlarla:
        for yer in salt:
            print(f"  const {yer}")
    disaridan = kapiyiAcanlar(kok)
    print(f"app/ files outside data/parcalar including islem_kapisi.h: {len(disaridan)}")
    for yol in disaridan:
        print(f"  {yol}")
    return 1 if disaridan else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Works out the unity groups of the screen tests (tests_ui).

A test file sees the names it defines at namespace scope, the names of the
namespaces it opens with `using namespace` (the tests' helpers' and the
program's), the global names of the test headers it includes and every
global name of the program's headers. Two files may share a group when no name
reaches them from two different places (a name private to a file reaches no
other file). Files are taken in list order, each into the first group with
room that it fits; a file that fits none with another compiles alone.

    python3 cmake/test_gruplari.py [tests folder] [group size]

prints the dare_tests_ui_grubu(...) calls for cmake/tek_derlenenler.cmake.
The reading is textual (braces, statements, the first name before a
parenthesis): it errs on the side of more groups.
"""
import re, sys, os, collections
kok = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests')
cm = open(os.path.join(kok, 'CMakeLists.txt')).read()
blok = re.search(r'set\(DARE_TESTS_UI\n(.*?)\n\)', cm, re.S).group(1)
dosyalar = [s.strip() for s in blok.split('\n') if s.strip().endswith('.cpp')]
# extra sources added to tests_ui
KW = set('if for while switch return sizeof catch operator decltype static_assert Q_OBJECT TEST TEST_F TEST_P INSTANTIATE_TEST_SUITE_P TYPED_TEST'.split())
def temizle(m):
    m = re.sub(r'//[^\n]*', '', m)
    m = re.sub(r'/\*.*?\*/', '', m, flags=re.S)
    m = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', m, flags=re.S)
    m = re.sub(r'"(\\.|[^"\\\n])*"', '""', m)
    m = re.sub(r"'(\\.|[^'\\\n])'", "''", m)
    return m
def tanimlar(metin):
    """Names defined at namespace scope, by the namespace they are in."""
    metin = temizle(metin)
    adlar = collections.defaultdict(set)  # name -> set of namespace paths
    yigin = []  # stack entries: ('ns', name) or ('blk',)
    i = 0; n = len(metin)
    bas = 0
    def ns_yolu():
        return '::'.join(x[1] for x in yigin if x[0]=='ns')
    def kapsamda():
        return all(x[0]=='ns' for x in yigin)
    while i < n:
        c = metin[i]
        if c == '{':
            basl = metin[bas:i]
            if kapsamda():
                m = re.search(r'\bnamespace\s*([\w:]*)\s*$', basl)
                if m:
                    yigin.append(('ns', m.group(1) or '(anon)'))
                    bas = i+1; i += 1; continue
                kaydet(basl, adlar, ns_yolu())
            yigin.append(('blk',))
            bas = i+1
        elif c == '}':
            if yigin: yigin.pop()
            bas = i+1
        elif c == ';':
            if kapsamda():
                kaydet(metin[bas:i], adlar, ns_yolu())
            bas = i+1
        i += 1
    return adlar
def kaydet(s, adlar, ns):
    s = s.strip()
    s = re.sub(r'^#.*$', '', s, flags=re.M).strip()
    if not s or s.startswith('using namespace') or s.startswith('extern'): return
    if re.match(r'(TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE|Q_DECLARE|QT_|Q_|MATCHER)', s): return
    m = re.match(r'(?:template\s*<.*?>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)', s, re.S)
    if m: adlar[m.group(1)].add(ns); return
    m = re.match(r'using\s+(\w+)\s*=', s)
    if m: adlar[m.group(1)].add(ns); return
    # function: name before first '(' at top level
    m = re.search(r'([A-Za-z_]\w*)\s*\(', s)
    e = re.search(r'([A-Za-z_]\w*)\s*(=|\{|\[|$)', s)
    if m and (not e or m.start() < e.start() or '(' in s[:e.start()]):
        ad = m.group(1)
        if ad not in KW and not ad.startswith('operator'): adlar[ad].add(ns)
        return
    if e:
        ad = e.group(1)
        if ad not in KW: adlar[ad].add(ns)
basliklar = {}
for yol, _, ds in os.walk(kok):
    for d in ds:
        if d.endswith('.h'):
            p = os.path.join(yol, d)
            basliklar[os.path.relpath(p, kok)] = tanimlar(open(p, errors='replace').read())
# The program's headers: the names of its namespaces that tests open, and
# its global names, which every test file may see.
uygulama = os.path.join(kok, '..', 'app')
uygulama_genel = set()
nsad = collections.defaultdict(set)
for yol, _, ds in os.walk(uygulama):
    for d in ds:
        if d.endswith('.h'):
            for ad, nss in tanimlar(open(os.path.join(yol, d), errors='replace').read()).items():
                for ns in nss:
                    if ns == '':
                        uygulama_genel.add(ad)
                    elif '(anon)' not in ns:
                        nsad[ns].add(ad)
for b, a in basliklar.items():
    for ad, nss in a.items():
        for ns in nss:
            if ns and '(anon)' not in ns: nsad[ns].add(ad)
def icerilenler(yol):
    metin = open(os.path.join(kok, yol), errors='replace').read()
    sonuc = []
    for inc in re.findall(r'^\s*#\s*include\s+"([^"]+)"', metin, re.M):
        for aday in (os.path.normpath(os.path.join(os.path.dirname(yol), inc)), os.path.normpath(inc)):
            if os.path.exists(os.path.join(kok, aday)):
                sonuc.append(aday); break
    return sonuc
def baslik_kapanisi(d):
    gorulen = set(); yigin = icerilenler(d)
    while yigin:
        b = yigin.pop()
        if b in gorulen or not b.endswith('.h'): continue
        gorulen.add(b); yigin += icerilenler(b)
    return gorulen
gorunur = {}
for d in dosyalar:
    metin = open(os.path.join(kok, d), errors='replace').read()
    usings = set(re.findall(r'^using namespace ([\w:]+);', metin, re.M)) - {'Qt::StringLiterals', 'std::chrono', 'std::chrono_literals', 'std::literals'}
    g = {}
    for ad, nss in tanimlar(metin).items():
        for ns in nss:
            if ns == '' or '(anon)' in ns:
                g.setdefault(ad, set()).add('dosya:' + d)
            elif ns in usings:
                # Added to an opened namespace by the file itself: its own too.
                g.setdefault(ad, set()).add('dosya:' + d)
    for b in baslik_kapanisi(d):
        for ad, nss in basliklar.get(b, {}).items():
            for ns in nss:
                if ns == '' or ns == '(anon)':
                    g.setdefault(ad, set()).add('baslik:' + b)
    for ad in uygulama_genel:
        g.setdefault(ad, set()).add('uygulama')
    for u in usings:
        for ad in nsad.get(u, ()):
            g.setdefault(ad, set()).add('ns:' + u)
    gorunur[d] = (g, usings)
def catisir(a, b):
    ga, gb = gorunur[a][0], gorunur[b][0]
    for ad in ga.keys() & gb.keys():
        if ga[ad] != gb[ad] or any(o.startswith('dosya:') for o in ga[ad]):
            return ad
    return None
BOY = int(sys.argv[2]) if len(sys.argv) > 2 else 16  # as the other targets' batches
gruplar = []
tek = []
for d in dosyalar:
    for gr in gruplar:
        if len(gr) < BOY and not any(catisir(d, o) for o in gr):
            gr.append(d); break
    else:
        gruplar.append([d])
tekler = [gr[0] for gr in gruplar if len(gr) == 1]
gruplar = [gr for gr in gruplar if len(gr) > 1]
for i, gr in enumerate(gruplar, 1):
    print(f'dare_tests_ui_grubu({i:02d}')
    for d in gr:
        print(f'  {d}')
    print(')')
if tekler:
    print('# Alone: ' + ' '.join(tekler))

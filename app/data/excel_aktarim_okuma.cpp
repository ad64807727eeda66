// Reading the first sheet of an .xlsx file that some other program wrote:
// the package is a zip, the sheet is found through the relationships, and
// every part is read as plain XML (no document type, no entities), with a
// bound on what a small file may unpack to.

#include "data/excel_aktarim.h"

#include "core/es_girdisi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <unzip.h>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace excel_aktarim {

namespace {

// How many cells (blank ones placed to keep the columns included) a sheet
// may hold, and how many texts its shared-strings part.
constexpr qint64 enFazlaHucre = 1'000'000;
constexpr int enFazlaSatir = 1'048'576;
constexpr int enFazlaSutun = 16'384;

struct Hata
{
    QString metin;
};

// The zip container, read from memory with minizip (the library the
// workbook writer itself is built on: a second copy of it in the same
// program would take over the writer's calls).
class Paket
{
public:
    explicit Paket(const QByteArray& bayt) : _bayt(bayt) {}
    ~Paket()
    {
        if (_zip)
            unzClose(_zip);
    }
    Q_DISABLE_COPY_MOVE(Paket)

    bool ac()
    {
        zlib_filefunc64_def g{};
        g.zopen64_file = [](voidpf o, const void*, int) -> voidpf { return o; };
        g.zread_file = [](voidpf, voidpf a, void* tampon, uLong boy) -> uLong {
            auto* p = static_cast<Paket*>(a);
            const qint64 n = qBound<qint64>(0, p->_bayt.size() - p->_konum, qint64(boy));
            std::memcpy(tampon, p->_bayt.constData() + p->_konum, size_t(n));
            p->_konum += n;
            return uLong(n);
        };
        g.zwrite_file = [](voidpf, voidpf, const void*, uLong) -> uLong { return 0; };
        g.ztell64_file = [](voidpf, voidpf a) -> ZPOS64_T { return ZPOS64_T(static_cast<Paket*>(a)->_konum); };
        g.zseek64_file = [](voidpf, voidpf a, ZPOS64_T yer, int nereden) -> long {
            auto* p = static_cast<Paket*>(a);
            qint64 taban = 0;
            if (nereden == ZLIB_FILEFUNC_SEEK_CUR)
                taban = p->_konum;
            else if (nereden == ZLIB_FILEFUNC_SEEK_END)
                taban = p->_bayt.size();
            if (yer > ZPOS64_T(p->_bayt.size()) || taban + qint64(yer) > p->_bayt.size())
                return -1;
            p->_konum = taban + qint64(yer);
            return 0;
        };
        g.zclose_file = [](voidpf, voidpf) -> int { return 0; };
        g.zerror_file = [](voidpf, voidpf) -> int { return 0; };
        g.opaque = this;
        _zip = unzOpen2_64("bellek", &g);
        return _zip != nullptr;
    }

    // The part's bytes; none when the package has no such part.
    std::optional<QByteArray> parca(const QString& ad)
    {
        if (ad.isEmpty() || unzLocateFile(_zip, ad.toUtf8().constData(), 2) != UNZ_OK)
            return std::nullopt;
        if (unzOpenCurrentFile(_zip) != UNZ_OK)
            throw Hata{ad + u" açılamadı"_s};
        QByteArray b;
        char tampon[1 << 16];
        for (;;) {
            const int n = unzReadCurrentFile(_zip, tampon, sizeof tampon);
            if (n < 0) {
                unzCloseCurrentFile(_zip);
                throw Hata{ad + u" bozuk"_s};
            }
            if (n == 0)
                break;
            // All parts together: a package of many parts unpacks no
            // further than one large part would.
            if (_acilan + n > enFazlaAcilan) {
                unzCloseCurrentFile(_zip);
                throw Hata{ad + u" çok büyük"_s};
            }
            _acilan += n;
            b.append(tampon, n);
        }
        if (unzCloseCurrentFile(_zip) != UNZ_OK)
            throw Hata{ad + u" bozuk"_s};
        return b;
    }

private:
    QByteArray _bayt;
    qint64 _konum = 0;
    qint64 _acilan = 0; // bytes unpacked so far, all parts together
    unzFile _zip = nullptr;
};

// A reader that refuses a document type: a sheet has none, and entities
// declared there could expand without end.
class Xml
{
public:
    Xml(const QByteArray& b, const QString& ad) : _r(b), _ad(ad) {}

    bool sonraki()
    {
        if (_r.atEnd())
            return false;
        _r.readNext();
        if (_r.tokenType() == QXmlStreamReader::DTD)
            throw Hata{_ad + u": belge türü tanımı kabul edilmez"_s};
        if (_r.hasError())
            throw Hata{_ad + u": XML bozuk (satır "_s + QString::number(_r.lineNumber()) + u")"_s};
        return !_r.atEnd();
    }
    bool basla(QStringView ad) const { return _r.isStartElement() && _r.name() == ad; }
    bool bit(QStringView ad) const { return _r.isEndElement() && _r.name() == ad; }
    QString nitelik(QStringView ad) const
    {
        for (const QXmlStreamAttribute& a : _r.attributes())
            if (a.qualifiedName() == ad)
                return a.value().toString();
        return QString();
    }
    // A relationship id: the "id" attribute in any namespace but none.
    QString iliski() const
    {
        for (const QXmlStreamAttribute& a : _r.attributes())
            if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                return a.value().toString();
        return QString();
    }
    // The text under the current element up to its end: its own text, or,
    // for a rich string, that of its <t> runs, leaving out the phonetic
    // runs of East Asian text.
    QString metin(QStringView bitis, bool kosular)
    {
        QString m;
        int derinlik = 0;
        int kosuda = 0;
        while (sonraki()) {
            if (_r.isStartElement()) {
                if (_r.name() == u"rPh") {
                    atla();
                    continue;
                }
                ++derinlik;
                if (_r.name() == u"t")
                    ++kosuda;
            } else if (_r.isEndElement()) {
                if (derinlik == 0 && _r.name() == bitis)
                    return m;
                --derinlik;
                if (_r.name() == u"t")
                    --kosuda;
            } else if (_r.isCharacters() && (kosular ? kosuda > 0 : derinlik == 0)) {
                m += _r.text();
            }
        }
        return m;
    }
    void atla()
    {
        int derinlik = 1;
        while (derinlik > 0 && sonraki()) {
            if (_r.isStartElement())
                ++derinlik;
            else if (_r.isEndElement())
                --derinlik;
        }
    }

private:
    QXmlStreamReader _r;
    QString _ad;
};

// A relationship target against the folder of the part that names it.
QString hedefYolu(const QString& kaynak, const QString& hedef)
{
    QString yol = hedef;
    if (!yol.startsWith(u'/')) {
        const qsizetype bolu = kaynak.lastIndexOf(u'/');
        yol = (bolu < 0 ? QString() : kaynak.left(bolu + 1)) + yol;
    }
    yol = QDir::cleanPath(yol);
    while (yol.startsWith(u'/'))
        yol.remove(0, 1);
    return yol;
}

// The relationships file of a part: "xl/workbook.xml" → "xl/_rels/workbook.xml.rels".
QString iliskiDosyasi(const QString& parca)
{
    const qsizetype bolu = parca.lastIndexOf(u'/');
    return parca.left(bolu + 1) + u"_rels/"_s + parca.mid(bolu + 1) + u".rels"_s;
}

struct Iliski
{
    QString tur;
    QString hedef;
};

QHash<QString, Iliski> iliskiler(Paket& p, const QString& parca)
{
    QHash<QString, Iliski> h;
    const QString ad = iliskiDosyasi(parca);
    const std::optional<QByteArray> b = p.parca(ad);
    if (!b)
        return h;
    Xml x(*b, ad);
    while (x.sonraki())
        if (x.basla(u"Relationship") && x.nitelik(u"TargetMode") != u"External")
            h.insert(x.nitelik(u"Id"), {x.nitelik(u"Type"), hedefYolu(parca, x.nitelik(u"Target"))});
    return h;
}

QString turuOlan(const QHash<QString, Iliski>& h, QStringView son)
{
    for (const Iliski& i : h)
        if (i.tur.endsWith(son))
            return i.hedef;
    return QString();
}

QStringList paylasilanMetinler(Paket& p, const QString& ad)
{
    QStringList l;
    const std::optional<QByteArray> b = p.parca(ad);
    if (!b)
        return l;
    Xml x(*b, ad);
    while (x.sonraki())
        if (x.basla(u"si")) {
            if (l.size() >= enFazlaHucre)
                throw Hata{ad + u": metin sayısı çok fazla"_s};
            l.append(x.metin(u"si", true));
        }
    return l;
}

// The number formats that show a date or a time: the built-in ones, and
// codes with day, month, year, hour or second letters outside quotes and
// brackets.
bool tarihBicimi(int id, const QString& kod)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    bool tirnak = false;
    int koseli = 0;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar c = kod[i];
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'"')
            tirnak = !tirnak;
        else if (!tirnak && c == u'[')
            ++koseli;
        else if (!tirnak && c == u']')
            koseli = qMax(0, koseli - 1);
        else if (!tirnak && koseli == 0 && QStringView(u"dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// For each cell style, whether it shows a date.
QList<bool> tarihStilleri(Paket& p, const QString& ad)
{
    QList<bool> l;
    const std::optional<QByteArray> b = p.parca(ad);
    if (!b)
        return l;
    Xml x(*b, ad);
    QHash<int, QString> kodlar;
    bool xfIcinde = false;
    while (x.sonraki()) {
        if (x.basla(u"numFmt"))
            kodlar.insert(x.nitelik(u"numFmtId").toInt(), x.nitelik(u"formatCode"));
        else if (x.basla(u"cellXfs"))
            xfIcinde = true;
        else if (x.bit(u"cellXfs"))
            xfIcinde = false;
        else if (xfIcinde && x.basla(u"xf")) {
            const int id = x.nitelik(u"numFmtId").toInt();
            l.append(tarihBicimi(id, kodlar.value(id)));
        }
    }
    return l;
}

// A date serial as the sheet's own times are written: "dd.MM.yyyy HH:mm",
// the date alone at midnight, the time alone below one day.
std::optional<QString> tarihYazisi(double seri, bool tarih1904)
{
    if (!std::isfinite(seri) || seri < 0 || seri > 2958466)
        return std::nullopt;
    qint64 dakika = std::llround(seri * 24 * 60);
    qint64 gun = dakika / (24 * 60);
    dakika %= 24 * 60;
    const QString saat = QString::asprintf("%02d:%02d", int(dakika / 60), int(dakika % 60));
    if (gun == 0 && !tarih1904)
        return saat;
    QDate t;
    if (tarih1904)
        t = QDate(1904, 1, 1).addDays(gun);
    else
        // The 1900 system counts a 29 February 1900 that never was.
        t = gun < 60 ? QDate(1899, 12, 31).addDays(gun) : QDate(1899, 12, 30).addDays(gun);
    const QString tarih = t.toString(u"dd.MM.yyyy"_s);
    return dakika == 0 ? tarih : tarih + u' ' + saat;
}

// A number cell's text: integers as their digits, other values in the
// shortest form with a point.
QString sayiYazisi(const QString& v, bool& sayisal)
{
    sayisal = true;
    bool ok = false;
    const qint64 tam = v.toLongLong(&ok);
    if (ok)
        return QString::number(tam);
    const double x = v.toDouble(&ok);
    if (!ok || !std::isfinite(x)) {
        sayisal = false;
        return v;
    }
    if (x == std::trunc(x) && std::fabs(x) < 9.2e18)
        return QString::number(qint64(x));
    return QString::number(x, 'f', QLocale::FloatingPointShortest);
}

// "BC12" → column 55 and row 12 (both from 1); a missing part is 0.
bool hucreYeri(QStringView r, int& sutun, int& satir)
{
    sutun = 0;
    satir = 0;
    qsizetype i = 0;
    for (; i < r.size() && r[i].isLetter(); ++i) {
        const char16_t c = r[i].toUpper().unicode();
        if (c < u'A' || c > u'Z' || i >= 3)
            return false;
        sutun = sutun * 26 + (c - u'A' + 1);
    }
    for (qsizetype j = i; j < r.size(); ++j) {
        if (r[j] < u'0' || r[j] > u'9' || j - i >= 7)
            return false;
        satir = satir * 10 + (r[j].unicode() - u'0');
    }
    return sutun <= enFazlaSutun && satir <= enFazlaSatir;
}

void sayfaOku(const QByteArray& b, const QString& ad, const QStringList& ortak, const QList<bool>& tarihler,
              bool tarih1904, OkunanSatirlar& satirlar)
{
    Xml x(b, ad);
    qint64 hucreSayisi = 0;
    int satirNo = 0;
    int sutunNo = 0;
    const auto yer = [&](int n) -> QList<Hucre>& {
        while (satirlar.size() < n)
            satirlar.append(QList<Hucre>());
        return satirlar[n - 1];
    };
    while (x.sonraki()) {
        if (x.basla(u"row")) {
            bool ok = false;
            const int r = x.nitelik(u"r").toInt(&ok);
            if (ok && (r < 1 || r > enFazlaSatir))
                throw Hata{ad + u": satır numarası geçersiz"_s};
            satirNo = ok ? r : satirNo + 1;
            if (satirNo > enFazlaSatir)
                throw Hata{ad + u": satır numarası geçersiz"_s};
            sutunNo = 0;
            yer(satirNo);
            continue;
        }
        if (!x.basla(u"c"))
            continue;
        int sutun = 0;
        int satir = 0;
        const QString ref = x.nitelik(u"r");
        if (!ref.isEmpty() && !hucreYeri(ref, sutun, satir))
            throw Hata{ad + u": hücre başvurusu geçersiz ("_s + es_girdisi::kesBirim(ref, 20) + u")"_s};
        if (satir > 0 && satir != satirNo) {
            satirNo = satir;
            sutunNo = 0;
        }
        if (satirNo == 0)
            satirNo = 1;
        sutunNo = sutun > 0 ? sutun : sutunNo + 1;
        if (sutunNo > enFazlaSutun)
            throw Hata{ad + u": sütun sayısı çok fazla"_s};
        const QString tur = x.nitelik(u"t");
        bool stilOk = false;
        const int stil = x.nitelik(u"s").toInt(&stilOk);
        QString v;
        bool vVar = false;
        QString satirIci;
        while (x.sonraki() && !x.bit(u"c")) {
            if (x.basla(u"v")) {
                v = x.metin(u"v", false);
                vVar = true;
            } else if (x.basla(u"is")) {
                satirIci = x.metin(u"is", true);
            } else if (x.basla(u"f")) {
                x.atla();
            }
        }
        Hucre h;
        if (tur == u"inlineStr") {
            h.metin = satirIci;
        } else if (tur == u"s") {
            bool ok = false;
            const qsizetype i = v.trimmed().toLongLong(&ok);
            if (ok && i >= 0 && i < ortak.size())
                h.metin = ortak[i];
        } else if (tur == u"b") {
            h.metin = v.trimmed() == u"1" || v.trimmed() == u"true" ? u"true"_s : u"false"_s;
        } else if (tur == u"str" || tur == u"e" || tur == u"d") {
            h.metin = v;
        } else if (vVar) {
            const QString t = v.trimmed();
            bool sayisal = false;
            h.metin = sayiYazisi(t, sayisal);
            h.sayisal = sayisal;
            if (sayisal && stilOk && stil >= 0 && stil < tarihler.size() && tarihler[stil])
                if (const std::optional<QString> y = tarihYazisi(t.toDouble(), tarih1904)) {
                    h.metin = *y;
                    h.sayisal = false;
                }
        }
        QList<Hucre>& s = yer(satirNo);
        if (s.size() < sutunNo) {
            hucreSayisi += sutunNo - s.size();
            if (hucreSayisi > enFazlaHucre)
                throw Hata{ad + u": sayfa çok büyük"_s};
            s.resize(sutunNo);
        }
        s[sutunNo - 1] = std::move(h);
    }
}

} // namespace

std::optional<QString> excelOku(const QByteArray& bayt, OkunanSatirlar& satirlar)
{
    satirlar.clear();
    try {
        Paket p(bayt);
        if (!p.ac())
            return u"zip arşivi değil"_s;
        QString kitap = turuOlan(iliskiler(p, QString()), u"/officeDocument");
        if (kitap.isEmpty())
            kitap = u"xl/workbook.xml"_s;
        const std::optional<QByteArray> kitapXml = p.parca(kitap);
        if (!kitapXml)
            return u"çalışma kitabı bulunamadı"_s;

        QString ilkSayfa;
        bool tarih1904 = false;
        {
            Xml x(*kitapXml, kitap);
            while (x.sonraki()) {
                if (x.basla(u"workbookPr")) {
                    const QString d = x.nitelik(u"date1904");
                    tarih1904 = d == u"1" || d == u"true";
                } else if (x.basla(u"sheet") && ilkSayfa.isNull()) {
                    ilkSayfa = x.iliski();
                    if (ilkSayfa.isNull())
                        ilkSayfa = u""_s;
                }
            }
        }
        if (ilkSayfa.isNull())
            return std::nullopt; // a workbook without sheets has no rows
        const QHash<QString, Iliski> h = iliskiler(p, kitap);
        const auto sayfa = h.constFind(ilkSayfa);
        if (sayfa == h.cend())
            return u"ilk sayfanın bağlantısı yok"_s;
        const std::optional<QByteArray> sayfaXml = p.parca(sayfa->hedef);
        if (!sayfaXml)
            return u"ilk sayfa bulunamadı"_s;
        const QStringList ortak = paylasilanMetinler(p, turuOlan(h, u"/sharedStrings"));
        const QList<bool> tarihler = tarihStilleri(p, turuOlan(h, u"/styles"));
        sayfaOku(*sayfaXml, sayfa->hedef, ortak, tarihler, tarih1904, satirlar);
    } catch (const Hata& e) {
        satirlar.clear();
        return e.metin;
    }
    return std::nullopt;
}

std::optional<QString> excelDosyasiOku(const QString& yol, OkunanSatirlar& satirlar)
{
    satirlar.clear();
    const QString sinir = u"dosya "_s + QString::number(enBuyukExcelDosyasi / (1024 * 1024)) + u" MB'tan büyük"_s;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // The size before the bytes: a file too large is never read. One byte
    // more than the bound is read, for a file that grows meanwhile.
    if (f.size() > enBuyukExcelDosyasi)
        return sinir;
    const QByteArray bayt = f.read(enBuyukExcelDosyasi + 1);
    if (bayt.size() > enBuyukExcelDosyasi)
        return sinir;
    if (f.error() != QFileDevice::NoError)
        return f.errorString();
    return excelOku(bayt, satirlar);
}

} // namespace excel_aktarim

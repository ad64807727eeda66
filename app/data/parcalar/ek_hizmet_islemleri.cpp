#include "data/parcalar/ek_hizmet_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

using namespace Qt::StringLiterals;

namespace EkHizmetIslemleri {

namespace {

// n / b rounded to the nearest whole number, halves away from zero.
qint64 yuvarlaBol(qint64 n, qint64 b)
{
    const qint64 yarim = b / 2;
    return n >= 0 ? (n + yarim) / b : -((-n + yarim) / b);
}

qsizetype takiliSirasi(const Session& s, const QString& ekipmanId)
{
    for (qsizetype i = 0; i < s.ekipmanlar.size(); ++i)
        if (s.ekipmanlar.at(i).ekipmanId == ekipmanId && !s.ekipmanlar.at(i).bit)
            return i;
    return -1;
}

} // namespace

std::optional<QString> ekipmanKaydet(DareStore& d, const QString& ad, qint64 fiyat, bool saatlik,
                                     const std::optional<QString>& id)
{
    if (auto engel = money::tutarEngeli(fiyat, u"Fiyat"_s))
        return engel;
    Ekipman e;
    e.id = id ? *id : d.yeniId(u"ekp"_s);
    e.ad = ad.trimmed();
    e.fiyat = fiyat;
    e.saatlik = saatlik;
    qsizetype yer = -1;
    for (qsizetype i = 0; i < d.ekipmanlar.size(); ++i)
        if (d.ekipmanlar[i].id == e.id) {
            yer = i;
            break;
        }
    if (yer >= 0)
        d.ekipmanlar.degistir(yer, std::move(e));
    else
        d.ekipmanlar.ekle(std::move(e));
    Q_EMIT d.degisti();
    return std::nullopt;
}

void ekipmanSil(DareStore& d, const QString& id)
{
    d.ekipmanlar.removeIf([&](const Ekipman& e) { return e.id == id; });
    Q_EMIT d.degisti();
}

std::optional<QString> ekipmanTak(DareStore& d, const QString& masaId, const QString& ekipmanId,
                                  std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Süre durdu; önce \"Süreye devam\" de."_s;
    if (takiliSirasi(*s, ekipmanId) >= 0)
        return u"Bu ekipman zaten takılı."_s;
    const Ekipman* tanim = nullptr;
    for (const Ekipman& e : d.ekipmanlar)
        if (e.id == ekipmanId) {
            tanim = &e;
            break;
        }
    if (!tanim)
        return u"Ekipman bulunamadı."_s;

    const Tarih an = now.value_or(saat::simdi());
    OturumEkipmani oe;
    oe.id = d.yeniId(u"oe"_s);
    oe.ekipmanId = tanim->id;
    oe.ad = tanim->ad;
    oe.fiyat = tanim->fiyat;
    oe.saatlik = tanim->saatlik;
    oe.bas = an;
    s->ekipmanlar.append(oe);
    IslemKapisi::olayEkle(d, u"ekipman"_s, s->station.name + u": "_s + oe.ad + u" takıldı"_s, an, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> ekipmanCikar(DareStore& d, const QString& masaId, const QString& ekipmanId,
                                    std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Süre durdu; önce \"Süreye devam\" de."_s;
    const qsizetype i = takiliSirasi(*s, ekipmanId);
    if (i < 0)
        return u"Bu ekipman takılı değil."_s;

    const Tarih an = now.value_or(saat::simdi());
    const QString ad = s->ekipmanlar.at(i).ad;
    if (s->ekipmanlar.at(i).saatlik)
        s->ekipmanlar[i].bit = an;
    else
        s->ekipmanlar.removeAt(i);
    IslemKapisi::olayEkle(d, u"ekipman"_s, s->station.name + u": "_s + ad + u" çıkarıldı"_s, an, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 _ekipmanDakikasi(const Session& s, const OturumEkipmani& e, const Tarih& t)
{
    const Tarih bas = e.bas;
    const Tarih bit = e.bit.value_or(t);
    qint64 saniye = 0;
    for (qsizetype i = 0; i < s.phases.size(); ++i) {
        const SessionPhase& p = s.phases.at(i);
        if (!p.config)
            continue;
        const Tarih son = i + 1 < s.phases.size() ? s.phases.at(i + 1).start : t;
        const Tarih ortakBas = std::max(p.start, bas);
        const Tarih ortakSon = std::min(son, bit);
        if (ortakSon.isAfter(ortakBas))
            saniye += ortakBas.secsTo(ortakSon);
    }
    return (saniye + 59) / 60;
}

qint64 _ekipmanUcreti(const Session& s, const OturumEkipmani& e, const Tarih& t)
{
    if (!e.saatlik)
        return e.fiyat;
    return yuvarlaBol(e.fiyat * _ekipmanDakikasi(s, e, t), 60);
}

qint64 ekipmanCanli(const Session& s, const Tarih& t)
{
    if (s.oyunsuz || s.endedAt)
        return 0;
    qint64 toplam = 0;
    for (const OturumEkipmani& e : s.ekipmanlar)
        toplam += _ekipmanUcreti(s, e, t);
    return toplam;
}

QList<BillLine> _ekipmanSatirlari(const Session& s, const Tarih& t, bool ucretsiz)
{
    QList<BillLine> satirlar;
    if (ucretsiz)
        return satirlar;
    for (const OturumEkipmani& e : s.ekipmanlar) {
        const qint64 ucret = _ekipmanUcreti(s, e, t);
        if (ucret <= 0)
            continue;
        BillLine l;
        l.id = u"ekipman-"_s + e.id;
        l.kind = LineKind::ekipman;
        l.title = e.ad;
        l.amount = ucret;
        l.detail = e.saatlik ? QString::number(_ekipmanDakikasi(s, e, t)) + u" dk × "_s + money::formatTl(e.fiyat) + u"/sa"_s
                             : u"Oturum başına"_s;
        satirlar.append(l);
    }
    return satirlar;
}

} // namespace EkHizmetIslemleri

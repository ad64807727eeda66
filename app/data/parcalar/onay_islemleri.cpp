#include "data/parcalar/onay_islemleri.h"

#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

using namespace Qt::StringLiterals;

namespace OnayIslemleri {

namespace {

const QString bekliyor = u"bekliyor"_s;
constexpr qint64 gecerlilikDakikasi = 10;

} // namespace

QString telefondanOnayIste(DareStore& d, const QString& islem)
{
    const QString id = d.yeniId(u"on"_s);
    d.onayIstekleri.insert(id, OnayIstegi{saat::simdi(), bekliyor, QString()});
    json::Object yuk;
    yuk["onayId"] = json::str(id);
    yuk["islem"] = json::str(islem);
    IslemKapisi::yoneticiyeBildir(d, u"onay_istegi"_s, yuk);
    Q_EMIT d.degisti();
    return id;
}

void onayIptal(DareStore& d, const QString& id)
{
    OnayIstegi* i = d.onayIstekleri.find(id);
    if (!i || i->durum != bekliyor)
        return;
    i->durum = u"iptal"_s;
    Q_EMIT d.degisti();
}

std::optional<QString> onayCevapla(DareStore& d, const QString& id, bool onay, const QString& yapan)
{
    OnayIstegi* i = d.onayIstekleri.find(id);
    if (!i)
        return u"Bu onay isteği kasada artık yok (program kapanmış olabilir)."_s;
    if (i->durum != bekliyor)
        return i->durum == u"iptal"_s ? u"Kasiyer bu isteği geri çekti."_s : u"Bu istek zaten cevaplandı."_s;
    if (i->olusturma.minsTo(saat::simdi()) >= gecerlilikDakikasi) {
        i->durum = u"iptal"_s;
        Q_EMIT d.degisti();
        return u"İstek 10 dakikadan eski; kasiyer yeniden istesin."_s;
    }
    i->durum = onay ? u"onay"_s : u"red"_s;
    i->cevaplayan = yapan.isEmpty() ? u"Yönetici"_s : yapan;
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace OnayIslemleri

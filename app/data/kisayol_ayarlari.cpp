#include "data/kisayol_ayarlari.h"

using namespace Qt::StringLiterals;

const QStringList& KisayolAyarlari::isAdlari()
{
    static const QStringList adlar{
        u"sureAc"_s, u"masaAktar"_s, u"veresiye"_s, u"hizliSatis"_s, u"personelTuketimi"_s, u"randevu"_s,
        u"bekleme"_s, u"gunSonu"_s, u"ara"_s, u"dare"_s, u"stok"_s, u"musteriler"_s, u"jeton"_s, u"qrMenu"_s,
        u"kollar"_s, u"temaDegistir"_s, u"kisayolAyarlari"_s,
    };
    return adlar;
}

void KisayolAyarlari::yukle(const json::Object& o)
{
    _tablolar.clear();
    for (const auto& uye : o) {
        if (!uye.value().is_object())
            continue;
        Tablo tablo;
        for (const auto& tus : uye.value().get_object()) {
            bool ok = false;
            const int no = json::qstr(std::string_view(tus.key().data(), tus.key().size())).toInt(&ok);
            if (!ok || !tus.value().is_string())
                continue;
            const QString is = json::qstr(tus.value().get_string());
            if (!isAdlari().contains(is))
                continue;
            tablo.append({no, is});
        }
        _tablolar.append({json::qstr(std::string_view(uye.key().data(), uye.key().size())), tablo});
    }
}

json::Object KisayolAyarlari::toJson() const
{
    json::Object o;
    for (const auto& [ad, tablo] : _tablolar) {
        json::Object t;
        for (const auto& [no, is] : tablo)
            t[QString::number(no).toStdString()] = json::str(is);
        o[ad.toStdString()] = std::move(t);
    }
    return o;
}

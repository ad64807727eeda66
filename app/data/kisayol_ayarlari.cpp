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

const KisayolAyarlari::Tablo& KisayolAyarlari::varsayilan()
{
    static const Tablo tablo{
        {1, u"kisayolAyarlari"_s}, {2, u"sureAc"_s},   {3, u"hizliSatis"_s}, {4, u"randevu"_s},
        {5, u"masaAktar"_s},       {6, u"bekleme"_s},  {12, u"gunSonu"_s},
    };
    return tablo;
}

KisayolAyarlari::Tablo KisayolAyarlari::of(const QString& kullanici) const
{
    for (const auto& [ad, tablo] : _tablolar)
        if (ad == kullanici)
            return tablo;
    return varsayilan();
}

std::optional<int> KisayolAyarlari::tusOf(const QString& kullanici, const QString& is) const
{
    for (const auto& [no, ad] : of(kullanici))
        if (ad == is)
            return no;
    return std::nullopt;
}

void KisayolAyarlari::ata(const QString& kullanici, int tus, const std::optional<QString>& is)
{
    Tablo tablo = of(kullanici);
    if (is) {
        tablo.removeIf([&](const QPair<int, QString>& g) { return g.second == *is; });
        bool vardi = false;
        for (auto& g : tablo)
            if (g.first == tus) {
                g.second = *is;
                vardi = true;
            }
        if (!vardi)
            tablo.append({tus, *is});
    } else {
        tablo.removeIf([&](const QPair<int, QString>& g) { return g.first == tus; });
    }
    bool yazildi = false;
    for (auto& [ad, t] : _tablolar)
        if (ad == kullanici) {
            t = tablo;
            yazildi = true;
            break;
        }
    if (!yazildi)
        _tablolar.append({kullanici, tablo});
    Q_EMIT degisti();
}

void KisayolAyarlari::varsayilanaDon(const QString& kullanici)
{
    _tablolar.removeIf([&](const QPair<QString, Tablo>& g) { return g.first == kullanici; });
    Q_EMIT degisti();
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

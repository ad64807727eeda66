#include "data/parcalar/jova_kira_islemleri.h"

using namespace Qt::StringLiterals;

namespace JovaKiraIslemleri {

bool jovaKiralik(const DareStore& d, const QString& masaId)
{
    for (const auto& [id, kira] : d.jovaKiralar)
        if (kira.durum == u"aktif"_s && masaId == u"jova_"_s + kira.id)
            return true;
    return false;
}

namespace {

bool canli(const JovaKira& kira)
{
    return kira.durum == u"aktif"_s || kira.durum == u"geriAliniyor"_s;
}

QString ajanOzeti(const JovaKira& kira)
{
    return json::jStr(json::Okuyucu(kira.belge)["qorOzet"]);
}

} // namespace

const Station* jovaKiraMasasi(const DareStore& d, const QString& kiraId, const QString& ozet)
{
    const auto* kira = d.jovaKiralar.find(kiraId);
    if (!kira || !canli(*kira) || ajanOzeti(*kira).isEmpty() || ajanOzeti(*kira) != ozet)
        return nullptr;
    const Station* st = d.stationById(u"jova_"_s + kira->id);
    if (!st || !DareStore::istemciMasasi(*st) || !d.istemciKullanilir(*st))
        return nullptr;
    return st;
}

const JovaKira* jovaOtomatikKira(const DareStore& d, const QString& masaId)
{
    for (const auto& [id, kira] : d.jovaKiralar)
        if (canli(kira) && u"jova_"_s + kira.id == masaId && !ajanOzeti(kira).isEmpty())
            return &kira;
    return nullptr;
}

} // namespace JovaKiraIslemleri

#include "features/musteriler/ziyaret_dizini.h"

#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"

#include <QTimer>

#include <algorithm>

ZiyaretDizini::ZiyaretDizini(const DareStore& d, QObject* parent) : QObject(parent), _d(d)
{
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, [this] {
        ilerle(dilim);
        if (!hazir())
            _zamanlayici->start();
    });
    _zamanlayici->start();
}

bool ZiyaretDizini::hazir() const
{
    return _islenen == _d.hesaplar.size();
}

void ZiyaretDizini::ilerle(qsizetype enCok)
{
    // Closed bills are only ever appended; a shorter list is another one.
    if (_d.hesaplar.size() < _islenen) {
        _konumlar.clear();
        _islenen = 0;
    }
    const qsizetype son = std::min(_d.hesaplar.size(), _islenen + enCok);
    for (qsizetype i = _islenen; i < son; ++i) {
        // Most bills name no customer and are not read at all.
        if (!_d.hesaplar[i].musteriAdiVar())
            continue;
        MusteriIslemleri::hesabinMusterileri(_d.hesaplar[i].nesne(), [&](std::string_view id) {
            QList<qsizetype>& l = _konumlar[QString::fromUtf8(id.data(), qsizetype(id.size()))];
            if (l.isEmpty() || l.last() != i)
                l.append(i);
        });
    }
    _islenen = son;
}

QList<json::Object> ZiyaretDizini::hesaplar(const QString& musteriId)
{
    ilerle(_d.hesaplar.size());
    const QList<qsizetype> konumlar = _konumlar.value(musteriId);
    // Newest stored first, then by closing time: the order of the full read.
    QList<std::pair<Tarih, qsizetype>> l;
    l.reserve(konumlar.size());
    for (auto it = konumlar.crbegin(); it != konumlar.crend(); ++it)
        l.append({json::jTarih(_d.hesaplar[*it].alan("closedAt")), *it});
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    QList<json::Object> sonuc;
    sonuc.reserve(l.size());
    for (const auto& [t, i] : l)
        sonuc.append(_d.hesaplar[i].nesne());
    return sonuc;
}

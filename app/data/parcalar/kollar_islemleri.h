#pragma once
// Controllers on the store: the controllers with their codes and tables,
// their faults and repairs, and their test results.

#include "data/dare_store.h"

#include <QList>

#include <optional>

namespace SalonIslemleri {

std::optional<Kol> kol(const DareStore& d, const QString& id);
void kolKaydet(DareStore& d, const Kol& k);
void kolSil(DareStore& d, const QString& id);
bool kolKoduVar(const DareStore& d, const QString& kod, const std::optional<QString>& haricId = std::nullopt);
QString yeniKolKodu(const DareStore& d);
QList<Kol> masaKollari(const DareStore& d, const QString& masaId);
std::optional<QString> kolKullanildigiMasa(const DareStore& d, const QString& kolId);
QList<Kol> verilebilirKollar(const DareStore& d, const QString& masaId, const QString& cihaz);
void arizaBildir(DareStore& d, const QString& kolId, const QString& aciklama);
std::optional<QString> arizaCoz(DareStore& d, const QString& arizaId, bool giderYaz, qint64 maliyet);
KolTesti kolTestiKaydet(DareStore& d, const std::optional<QString>& kolId, const json::Object& sonuc,
                        const std::optional<QString>& id = std::nullopt);
QList<KolTesti> kolTestGecmisi(const DareStore& d, const QString& kolId);
QList<Ariza> kolArizalari(const DareStore& d, const QString& kolId);

} // namespace SalonIslemleri

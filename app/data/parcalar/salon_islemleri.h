#pragma once
// Venue services on the store: appointments with their deposits, the waiting
// list and its small bills, token machines, controllers with their faults and
// tests, and knock-out tournaments with fees and prizes.

#include "data/dare_store.h"

#include <QList>

#include <optional>
#include <utility>

namespace SalonIslemleri {

// --- appointments ----------------------------------------------------------

struct RandevuDurumSecenekleri
{
    bool kaporaIade = false;
    bool musteriyeBildir = true;
    std::optional<QString> onaylayan = std::nullopt;
};

// The first waiting appointment of the same station whose time overlaps.
std::optional<Randevu> randevuCakisma(const DareStore& d, const Randevu& r);
// Inserts or replaces by id; the clash sentence when the slot is taken. A
// deposit lowered on edit is paid back as a refund is: with the right, or
// with the approver named.
std::optional<QString> randevuKaydet(DareStore& d, const Randevu& r,
                                     const std::optional<QString>& onaylayan = std::nullopt);
std::optional<QString> randevuDurumu(DareStore& d, const QString& id, RandevuDurumu durum,
                                     const RandevuDurumSecenekleri& secenek = {});
std::optional<Randevu> randevu(const DareStore& d, const QString& id);
QList<Randevu> yaklasanRandevular(const DareStore& d, const Tarih& simdi, qint64 dakika = 30);
std::optional<Randevu> masaninSiradakiRandevusu(const DareStore& d, const QString& masaId, const Tarih& simdi);
QList<Randevu> randevularArasi(const DareStore& d, const Tarih& bas, const Tarih& bit);
// The deposit of an appointment still held in the till: what its deposit
// movements brought in less what they paid back.
qint64 tutulanKapora(const DareStore& d, const QString& randevuId);

// --- waiting list ------------------------------------------------------------

struct BekleyenSecenekleri
{
    std::optional<QString> musteriId = std::nullopt;
    QString not_ = {};
    QString oyunTercih = {};
    qint64 sureTercih = -1;
    QString telefon = {};
    QString tercih = {};
};

Bekleyen bekleyenEkle(DareStore& d, const QString& ad, qint64 kisi, const BekleyenSecenekleri& secenek = {});
std::optional<Bekleyen> bekleyen(const DareStore& d, const QString& id);
void bekleyeneHaberVerildi(DareStore& d, const QString& id, const QString& telefon);
std::optional<QString> bekleyeneUrunEkle(DareStore& d, const QString& id, const Product& urun, qint64 adet);
// A paid line throws the bill's own BillException.
std::optional<QString> bekleyenKalemSil(DareStore& d, const QString& id, const QString& kalemId,
                                        const QString& onaylayan);
std::optional<QString> bekleyeniMasayaAl(DareStore& d, const QString& id, const QString& masaId);
// The id of the quick sale that took the waiting bill's lines, if any.
std::optional<QString> bekleyenGitti(DareStore& d, const QString& id, bool musteriyeBildir = true);
// Microseconds until a station shown on the floor is likely free; none when
// every open session there is open-ended.
std::optional<qint64> tahminiBekleme(const DareStore& d, const Tarih& simdi);

// --- token machines ----------------------------------------------------------

std::optional<JetonMakine> makine(const DareStore& d, const QString& id);
QList<JetonMakine> gorunenMakineler(const DareStore& d);
void makineKaydet(DareStore& d, const JetonMakine& m);
void makineSil(DareStore& d, const QString& id);
// Cash or card as the venue chose; none means ask each time.
std::optional<PayMethod> jetonYontemi(const DareStore& d);
// The id of the movement written; none when the sale was not possible.
std::optional<QString> jetonSat(DareStore& d, const QString& makineId, qint64 adet, PayMethod yontem);
std::optional<QString> jetonGeriAl(DareStore& d, const QString& makineId, PayMethod yontem);
std::optional<QString> jetonSatisiniGeriAl(DareStore& d, const QString& hareketId);
qint64 donemJetonu(const DareStore& d, const QString& makineId);
qint64 sonOkumadanBeriSatilan(const DareStore& d, const QString& makineId);
// None (and nothing stored) for an unknown machine.
std::optional<SayacOkuma> sayacOku(DareStore& d, const QString& makineId, qint64 deger);
// Tokens of one movement: the count it recorded, else its amount at the
// machine's present price.
qint64 hareketJetonu(const DareHareketi& h, qint64 guncelFiyat);

// --- controllers -------------------------------------------------------------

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

// --- tournaments -------------------------------------------------------------

std::optional<Turnuva> turnuva(const DareStore& d, const QString& id);
void turnuvaKaydet(DareStore& d, const Turnuva& t);
std::optional<QString> katilimciEkle(DareStore& d, const QString& turnuvaId, const QString& ad,
                                     const std::optional<QString>& musteriId, const QString& telefon,
                                     std::optional<PayMethod> odeme = std::nullopt);
void katilimciCikar(DareStore& d, const QString& turnuvaId, const QString& katilimciId);
void katilimciOdedi(DareStore& d, const QString& turnuvaId, const QString& katilimciId, PayMethod yontem);
std::optional<QString> turnuvaBaslat(DareStore& d, const QString& turnuvaId);
// The later rounds worked out again from the first; results whose pairing
// did not change survive.
Turnuva fiksturuKur(const Turnuva& t);
void macSonucu(DareStore& d, const QString& turnuvaId, qsizetype tur, qsizetype mac,
               const std::optional<QString>& kazanan, const std::optional<QString>& skor = std::nullopt);
void odulVerildi(DareStore& d, const QString& turnuvaId);
// Finished tournaments with their champion, newest first.
QList<std::pair<Turnuva, Katilimci>> sampiyonlar(const DareStore& d);

} // namespace SalonIslemleri

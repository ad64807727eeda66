#pragma once
// What the command groups of the secondary registers share: the running
// command with its register, user, table and start time, the reply shapes
// and the readers of the command's fields.

#include "core/es_girdisi.h"
#include "data/parcalar/ek_dare_islemleri.h"

#include <QString>

#include <optional>

namespace EkDareIslemleri::ic {

// Longest duration a register may ask for in one step: a day.
inline constexpr qint64 enCokDakika = 1440;

struct Komut
{
    DareStore& d;
    const EkDareCihazi& kasa;
    json::Okuyucu veri;
    Kullanici kullanici;
    QString masa;
    QString masaAdi;
    Tarih simdi;

    Session* oturum() const { return d.oturumlar.find(masa); }
    // A real table's session: none for a quick sale.
    Session* masaOturumu() const;
    // Whether the register may work on the table.
    bool izinli(const QString& masaId) const;
    // "ek kasa (<register>)", the source named in the store's own events.
    QString kaynak() const;
    // An "ekkasa" event: "<register>: " + metin + " · <user>", with the table.
    void olay(const QString& metin) const;
    // The same without the user at the end.
    void olayYaz(const QString& metin, const std::optional<QString>& masaId) const;
    OnaySonucu onay(Yetki yetki, const QString& islem, const OnaySecenekleri& secenek = {}) const;

    // Every text a register sends is held to the peer bound for free texts.
    QString metin(std::string_view anahtar) const
    {
        return es_girdisi::kes(json::jStr(veri[anahtar]), es_girdisi::metinSiniri);
    }
    qint64 sayi(std::string_view anahtar, qint64 varsayilan = 0) const { return json::jInt(veri[anahtar], varsayilan); }
    // A whole JSON number only; none for a text, a real or nothing.
    std::optional<qint64> tamSayi(std::string_view anahtar) const;
    bool bayrak(std::string_view anahtar) const { return json::jBool(veri[anahtar]); }
};

json::Object hata(const QString& metin);
json::Object tamam();
// The refusal when the command's table has no open bill.
json::Object hesapYok();
// The reply with the bill view of the command's table, while it has a session.
json::Object hesapla(json::Object cevap, const Komut& k);

// Outside numbers kept within what the store's arithmetic can hold.
bool tutarGecerli(qint64 tutar);

// The refusal, with the bill view, of `tutar` on credit for a customer who
// cannot be given it (unknown, inactive, or over the limit with it); none
// when the customer can. Asked before any approval, so that a refusal
// neither counts the approver's PIN nor writes an approval. Only the
// limit's refusal carries "limitAsildi".
std::optional<json::Object> veresiyeReddi(const Komut& k, const QString& musteriId, qint64 tutar);

using Isleyici = json::Object (*)(Komut&);

// Tables and sessions.
json::Object acmaBilgisi(Komut& k);
json::Object acmaOnizleme(Komut& k);
json::Object ac(Komut& k);
json::Object sureli(Komut& k);
json::Object suresiz(Komut& k);
json::Object sureEkle(Komut& k);
json::Object duraklat(Komut& k);
json::Object devam(Komut& k);
json::Object aktar(Komut& k);
json::Object ekipmanTak(Komut& k);
json::Object ekipmanCikar(Komut& k);
json::Object birlestir(Komut& k);
json::Object hediyeSure(Komut& k);
json::Object oturumDegistir(Komut& k);
json::Object emanetEkle(Komut& k);
json::Object emanetIade(Komut& k);
json::Object oturumBilgisi(Komut& k);

// Bills and payments.
json::Object urun(Komut& k);
json::Object hizmetSat(Komut& k);
json::Object wifiSat(Komut& k);
json::Object hesap(Komut& k);
json::Object durdur(Komut& k);
json::Object anaKasaya(Komut& k);
json::Object ode(Komut& k);
json::Object hesapUrun(Komut& k);
json::Object musteriAra(Komut& k);
json::Object musteriBagla(Komut& k);
json::Object puanKullan(Komut& k);
json::Object odemeAl(Komut& k);

// Closing and corrections.
json::Object kalanAktar(Komut& k);
json::Object odemeGeriAl(Komut& k);
json::Object kapat(Komut& k);
json::Object ucretsizKapat(Komut& k);
json::Object eksik(Komut& k);
json::Object indirim(Komut& k);

// Quick sales, the waiting list, tokens and requests.
json::Object jetonGeriAl(Komut& k);
json::Object simTalepReddet(Komut& k);
json::Object simDevamReddet(Komut& k);
json::Object simCagriKapat(Komut& k);
json::Object simSiparis(Komut& k);
json::Object hizliSatisAc(Komut& k);
json::Object hizliSatisIptal(Komut& k);
json::Object bekleyenEkle(Komut& k);
json::Object bekleyenGitti(Komut& k);
json::Object qr(Komut& k);
json::Object jeton(Komut& k);

} // namespace EkDareIslemleri::ic

// The data-file keeper's backups: the list, a manual backup and the return
// to a backup.

#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit_ekleyici.h"
#include "data/kalici_kayit_ic.h"

#include <QFileInfo>
#include <QThreadPool>

#include <exception>

using namespace Qt::StringLiterals;

QStringList KaliciKayit::yedekler() const
{
    return kalici_kayit_ic::yedekListesi(yedekKlasoru());
}

void KaliciKayit::yedekAl(std::function<void(const YedekSonucu&)> bitince)
{
    simdiKaydet([this, bitince](const std::optional<QString>& kayitHatasi) {
        if (!bagliMi() || _durdu) {
            bitince({QString(), u"Kayıt bağlı değil"_s});
            return;
        }
        if (kayitHatasi && _gunlukHazir) {
            bitince({QString(), kayitHatasi});
            return;
        }
        const Tarih an = saat::simdi();
        const QString yol = yedekKlasoru() + u"/elle_"_s + kalici_kayit_ic::tarihAdi(an)
            + u"_%1%2.json"_s.arg(an.saat(), 2, 10, QChar(u'0')).arg(an.dakika(), 2, 10, QChar(u'0'));
        // The backup is the document written anew with everything of the
        // log, under a second name.
        _bekleyenElleYedek = yol;
        sikistir([bitince, yol](const std::optional<QString>& hata) {
            bitince(hata ? YedekSonucu{QString(), hata} : YedekSonucu{yol, std::nullopt});
        });
    });
}

std::optional<QString> KaliciKayit::yedektenDon(const QString& yedek, const KurulurMu& kurulurMu)
{
    const QString ad = kalici_kayit_ic::dosyaAdi(yedek);
    const std::optional<std::string> metin = dosya::oku(yedek);
    if (!metin)
        return ad + u" okunamadı"_s;
    std::optional<json::Value> belge = json::coz(*metin);
    if (!belge || !belge->is_object())
        return ad + u" bir veri dosyası değil"_s;
    json::Value* dare = belge->get_object().if_contains("dare");
    if (!dare || !dare->is_object())
        return ad + u" içinde veri yok"_s;
    QString neden;
    bool kuruldu = false;
    try {
        kuruldu = kurulurMu(dare->get_object());
    } catch (const std::exception& e) {
        neden = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (!kuruldu)
        return ad + u" okunamadı: "_s + (neden.isEmpty() ? u"veriler kurulamadı"_s : neden);

    // Nothing of the running program may be written over the restored
    // file: stop listening and let the writes under way finish first.
    _ayir();
    _isleriBitir();
    const auto geriBaglan = [this] {
        _dinle();
        _planla();
    };
    // The data as it stands: the document with the log composed in, taken
    // from the store's latest changes too.
    if (bagliMi() && !_durdu) {
        _kayitKurVeBekle([this](const KurulanKayit& k) {
            if (k.kayit && !k.kayit->empty()) {
                _katla(k);
                _gunlukHazir = false;
            }
        });
    }
    if (!_katmanBos() || (_taban != dosya() && !_taban.isEmpty())) {
        std::string birlesik;
        const auto katman = kayit_gunlugu::katla(_dondur());
        if (auto hata = _birlestir(_taban, _tabanKimligi, *katman, [&birlesik](std::string_view p) {
                birlesik.append(p);
                return true;
            })) {
            geriBaglan();
            return hata;
        }
        if (auto hata = dosya::guvenliYaz(geriDonusOncesi(), birlesik)) {
            geriBaglan();
            return hata;
        }
    } else if (QFileInfo::exists(dosya())) {
        if (const auto hata = dosya::baglaYaDaKopyala(dosya(), geriDonusOncesi())) {
            geriBaglan();
            return hata;
        }
    }
    // The log belongs to the document being replaced: it goes first, so no
    // moment has the restored document with a log to replay on it.
    _ekleyiciHavuzu->start([e = _ekleyici] { e->f.reset(); });
    _ekleyiciHavuzu->waitForDone();
    if (QFileInfo::exists(gunluk()) && !QFile::remove(gunluk())) {
        geriBaglan();
        return u"veri.gunluk silinemedi"_s;
    }
    dosya::klasorunuIndir(gunluk());
    if (const auto hata = dosya::guvenliYaz(dosya(), *metin)) {
        geriBaglan();
        return hata;
    }
    _durdu = true;
    _kaynaklar = {};
    _donuk.clear();
    _katman = {};
    _taban.clear();
    _gunlukHazir = false;
    return std::nullopt;
}

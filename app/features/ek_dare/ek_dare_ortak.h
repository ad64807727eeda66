#pragma once
// What the secondary register's screens share: the approval exchange with the
// main register, the amount question, the customer and product pickers and
// the product sender. Nothing here holds venue data; every value shown comes
// from the status document or a command's reply, and every change is one
// command of the client.

#include "core/json.h"
#include "features/ek_dare/ek_dare_hesap_hesabi.h"
#include "features/shell/okutma.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QPair>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class EkDareIstemci;
class MetinKutusu;
class PinKutusuIzi;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class Secim;

namespace ek_dare {

using CevapAl = std::function<void(const json::Object&)>;
// Sends the command once, with the approval when one is given.
using Gonderici = std::function<void(const std::optional<json::Object>& onay, CevapAl sonuc)>;
// Product id to count, in the order the products were first added.
using Sepet = QList<QPair<QString, qint64>>;

// True while the screen behind `baglam` is still there to show something.
bool gosteriliyor(const QWidget* baglam);

// Sends through `gonder` and, while the main register asks for an approver,
// asks one with the approval dialog and sends again with it. A cancelled
// dialog ends with {"iptal": true}. The reply is handed over even when the
// screen has gone.
void ekDareOnayli(QWidget* baglam, Gonderici gonder, CevapAl sonuc);

// The amount question; nothing on "Vazgeç" or when the text does not read.
std::optional<qint64> tutarSor(QWidget* baglam, const QString& baslik, const QString& metin,
                               bool aciklamaSor = false,
                               const std::function<void(const QString&)>& aciklamaDegisti = {},
                               qint64 baslangic = 0);

// The approval dialog: who approves and their PIN.
class OnayPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnayPenceresi)

public:
    OnayPenceresi(const json::Object& istek, QWidget* parent = nullptr);

    // {"id", "pin"} once "Onayla" was pressed.
    const std::optional<json::Object>& sonuc() const { return _sonuc; }
    QList<Secim*> cipler() const { return _cipler; }
    MetinKutusu* pinKutusu() const { return _pin; }
    QPushButton* onaylaDugmesi() const { return _onayla; }
    // The line under the PIN box ("PIN'i yeniden yazın" after a run that
    // was no try).
    QString mesaj() const { return _mesaj; }

private:
    void ciz();
    // The line under the PIN box.
    void uyar(const QString& m);

    std::vector<json::Object> _onaylayanlar;
    std::optional<QString> _secilen;
    QString _pinMetni;
    QVBoxLayout* _secimAlani;
    QList<Secim*> _cipler;
    MetinKutusu* _pin = nullptr;
    QLabel* _pinUyarisi = nullptr;
    PinKutusuIzi* _pinIzi = nullptr;
    QString _mesaj;
    QPushButton* _onayla;
    std::optional<json::Object> _sonuc;
};

// The customer search of the secondary register.
class MusteriPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusteriPenceresi)

public:
    MusteriPenceresi(EkDareIstemci& istemci, const QString& masaId, QWidget* parent = nullptr);

    void ara(const QString& metin);
    const std::vector<json::Object>& sonuclar() const { return _sonuclar; }
    const std::optional<json::Object>& secilen() const { return _secilen; }
    MetinKutusu* aramaKutusu() const { return _arama; }
    QVBoxLayout* liste() const { return _liste; }
    // The search's keys rested (a scanner with no suffix ends so): its own
    // timer calls this `OkutmaIzi::dinlenmeMs` after the last key.
    void dinlen();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ciz();
    // A scan typed over what the search held replaces it.
    void okutulduysa(const std::optional<OkutmaIzi::Sonuc>& s);

    EkDareIstemci& _istemci;
    QString _masaId;
    int _sayac = 0;
    std::vector<json::Object> _sonuclar;
    std::optional<json::Object> _secilen;
    MetinKutusu* _arama;
    QVBoxLayout* _liste;
    OkutmaIzi _okutma;
    QTimer* _dinlenme;
};

std::optional<json::Object> musteriSecPenceresi(QWidget* baglam, EkDareIstemci& istemci,
                                                const QString& masaId = QString());

// The product picker with its cart.
class UrunSecici final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrunSecici)

public:
    UrunSecici(std::vector<json::Object> urunler, const QString& baslik, QWidget* parent = nullptr);

    const Sepet& sepet() const { return _sepet; }
    qint64 toplam() const;
    QStringList kategoriler() const { return _kategoriler; }
    void kategoriSec(const QString& kategori);
    void artir(const QString& urunId);
    void azalt(const QString& urunId);
    QList<Secim*> kategoriCipleri() const { return _cipler; }
    QWidget* liste() const { return _listeKutusu; }
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    void ciz();
    qint64 adet(const QString& urunId) const;

    std::vector<json::Object> _urunler;
    QStringList _kategoriler;
    QString _kategori;
    Sepet _sepet;
    QWidget* _ciplerKutusu;
    QList<Secim*> _cipler;
    QWidget* _listeKutusu;
    QVBoxLayout* _liste;
    QPushButton* _ekle;
};

// Nothing (and a notice) when there are no products, or when the dialog
// was closed in any way but its add button.
std::optional<Sepet> urunSecPenceresi(QWidget* baglam, const std::vector<json::Object>& urunler,
                                      const QString& baslik);

// Sends "urun" for each cart entry in turn and stops at the first refusal,
// whose text it hands over; nothing when every product was added. `ek`
// goes into every command (the bill screen pins its bill with it).
void urunleriEkle(EkDareIstemci& istemci, const QString& masaId, const Sepet& sepet,
                  std::function<void(const std::optional<QString>&)> sonuc, const json::Object& ek = {});

// Paid equipment, counted print services and Wi-Fi codes for one table.
class EkHizmetPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkHizmetPenceresi)

public:
    // `ek` goes into every command after "masa" (the bill screen pins its
    // bill with it).
    EkHizmetPenceresi(EkDareIstemci& istemci, const QString& masaId, QWidget* parent = nullptr,
                      const json::Object& ek = {});

    const QStringList& takili() const { return _takili; }
    QWidget* govde() const { return _govde; }

private:
    void ciz();
    void ekipman(const QString& id, bool tak);
    void wifi(const json::Object& paket);
    json::Object veri() const;

    EkDareIstemci& _istemci;
    QString _masaId;
    json::Object _ek;
    std::optional<QStringList> _takiliIlk;
    QStringList _takili;
    QWidget* _govde = nullptr;
    QVBoxLayout* _alan;
};

void ekDareEkHizmet(QWidget* baglam, EkDareIstemci& istemci, const QString& masaId, const json::Object& ek = {});

// Lays the chips out in `sutun` columns of one width, each chip filling its
// cell, so that the rows line up under one another.
void cipIzgarasi(QGridLayout* izgara, const QList<Secim*>& cipler, int sutun);

} // namespace ek_dare

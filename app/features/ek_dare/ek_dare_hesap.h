#pragma once
// The bill of one table (or quick sale) on a secondary register: the items
// on the left, the running time or the payment panel on the right, and the
// closing actions. It shows only the bill view the main register sends back
// and changes the bill only through commands; every command carries the id
// of the bill on screen, so an action never lands on a newer guest's bill.

#include "core/json.h"
#include "features/ek_dare/ek_dare_hesap_hesabi.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/shell/para_ustu.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class EkDareIstemci;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

class EkDareHesapEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareHesapEkrani)

public:
    static constexpr int darGenislik = 860;
    static constexpr int yenilemeMs = 20'000;

    EkDareHesapEkrani(EkDareIstemci& istemci, const QString& masaId, const QString& masaAdi,
                      json::Object hesap, QWidget* parent = nullptr);
    ~EkDareHesapEkrani() override;

    const json::Object& hesap() const { return _h; }
    bool mesgul() const { return _mesgul; }
    const ek_dare::OdemeDurumu& odeme() const { return _o; }
    QTimer* yenilemeZamanlayicisi() const { return _zamanlayici; }
    QLineEdit* tutarAlani() const { return _tutarAlani; }
    QLineEdit* kisiAlani() const { return _kisiAlani; }
    ParaUstu* paraUstu() const { return _paraUstu; }
    bool darMi() const { return width() < darGenislik; }

    // What the buttons and the rows set; public so that the screen's state
    // can be set up without clicking through it.
    void modSec(ek_dare::Mod m);
    void kisiAyarla(qint64 kisi);
    void yontemSec(const QString& yontem);
    void secimAyarla(const QString& grupAnahtari, qint64 adet);
    void tutarYaz(qint64 kurus);

    // The refresh that the timer runs.
    void yenile();
    // Closes the screen; the opener shows a non-empty text as a notice.
    // The back arrow and Escape close it without one.
    void bitir(const QString& mesaj = QString());

Q_SIGNALS:
    void kapandi(const QString& mesaj);

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    // {"hesapNo"} of the bill on screen, when the view names one.
    json::Object hesapPimi() const;
    json::Object veriHazirla(const json::Object& alanlar, const std::optional<json::Object>& onay) const;
    // The command step: busy flag, approvals, the fresher view, refusals.
    void komut(const QString& tur, const json::Object& alanlar = {}, ek_dare::CevapAl sonra = {});
    // The same, with a credit-limit refusal shown as a notice too.
    void onayliKomut(const QString& tur, const json::Object& alanlar);
    // Approvals only; the action handles the reply.
    void dogrudanOnayli(const QString& tur, const json::Object& alanlar, ek_dare::CevapAl sonra);

    void ciz();
    QWidget* kalemler();
    QWidget* grupSatiri(const json::Object& g, bool odemeVar);
    QWidget* sureIsliyorKutusu();
    QWidget* odemePaneli();
    // The payment panel's parts, top to bottom.
    void odemeModlari(QVBoxLayout* l, qint64 kalan, const std::vector<json::Object>& odemeler);
    void modNotu(QVBoxLayout* l, qint64 kalan, qint64 tutar);
    void odemeYontemi(QVBoxLayout* l, qint64 kalan, qint64 tutar, const json::Object& musteri);
    void alinanOdemeler(QVBoxLayout* l, const std::vector<json::Object>& odemeler);
    void kapanisDugmeleri(QVBoxLayout* l, qint64 kalan);

    void urunEkle();
    void musteriSec();
    void indirim();
    void puanKullan();
    void odemeAl();
    void kapat();
    void veresiyeEkle();
    void ucretsizKapat();
    void eksikOdeme();
    void kapanisCevabi(const json::Object& cevap, const QString& kapandi);
    void kalaniAktar();

    EkDareIstemci& _istemci;
    QString _masaId;
    QString _masaAdi;
    json::Object _h;
    ek_dare::OdemeDurumu _o;
    bool _mesgul = false;
    bool _bitti = false;
    QTimer* _zamanlayici;
    QLineEdit* _tutarAlani;
    QLineEdit* _kisiAlani;
    QPointer<ParaUstu> _paraUstu;
    qsizetype _odemeSayisi = -1;
    QWidget* _govde = nullptr;
    bool _cizildigiDar = false;
};

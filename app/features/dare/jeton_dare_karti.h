#pragma once
// The card of a token machine on the floor: the tokens it sold this period
// and what they came to, a button that sells one and one that takes the last
// back, and the way of payment when the venue leaves it to the cashier. The
// count comes from the period's token movements, so the card keeps only the
// method chosen for the next sale. Its content is laid out in at least
// 200 × 118 and shrunk to a smaller card, never enlarged.

#include "core/billing/bill_kayitlari.h"
#include "data/kol_modelleri.h"
#include "features/dare/dare_ekleri.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class DareStore;

// The card's square button: a white icon on the given fill while it has an
// action; without one the disabled fill, and it does not react.
class JetonDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JetonDugmesi)

public:
    enum class Simge { eksi, arti };
    JetonDugmesi(Simge simge, QRgb dolgu, QWidget* parent = nullptr);
    void eylemAyarla(std::function<void()> eylem);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    Simge _simge;
    QRgb _dolgu;
    std::function<void()> _eylem;
};

// A pill of the method choice.
class JetonHapi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JetonHapi)

public:
    JetonHapi(const QString& etiket, QWidget* parent = nullptr);
    bool secili() const { return _secili; }
    void seciliAyarla(bool secili);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    bool _secili = false;
};

class JetonDareKarti final : public ZeminParcasi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JetonDareKarti)

public:
    // The smallest box the content is laid out in.
    static constexpr int icerikGenislik = 200;
    static constexpr int icerikYukseklik = 118;
    static constexpr QRgb mavi = 0xFF3B82F6;

    JetonDareKarti(DareStore& d, const JetonMakine& m, QWidget* parent = nullptr);

    void yenile(const Tarih& now) override;

    const JetonMakine& makine() const { return _m; }
    qint64 sayi() const { return _sayi; }
    // The method of the next sale or return.
    PayMethod gecerliYontem() const { return _sabit.value_or(_secilen); }
    std::optional<PayMethod> sabitYontem() const { return _sabit; }
    // How much the content is shrunk (1 when it has room).
    double olcek() const;

    JetonDugmesi* eksiDugmesi() const { return _eksi; }
    JetonDugmesi* artiDugmesi() const { return _arti; }
    JetonHapi* nakitHapi() const { return _nakit; }
    JetonHapi* kartHapi() const { return _kart; }
    QString sayiYazisi() const;
    QString tutarYazisi() const;
    // The line under the buttons when the method is fixed; empty otherwise.
    QString yontemYazisi() const;

    static JetonDugmesi* dugme(JetonDugmesi::Simge simge, const QString& ipucu, std::function<void()> eylem,
                                QRgb dolgu, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void _gerial(PayMethod yontem);
    void oku();
    void diz();
    QSizeF kutu() const;

    DareStore& _d;
    JetonMakine _m;
    PayMethod _secilen = PayMethod::nakit;
    std::optional<PayMethod> _sabit;
    qint64 _sayi = 0;
    JetonDugmesi* _eksi;
    JetonDugmesi* _arti;
    JetonHapi* _nakit;
    JetonHapi* _kart;
};

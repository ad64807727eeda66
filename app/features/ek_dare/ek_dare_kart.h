#pragma once
// One table of the main register as the secondary register's hall draws it:
// state chip, name, kind and room, the live time and amount, a client
// station's requests with the buttons that answer them. The card holds no
// data of its own: it is made from the table's entry of the status document
// and advances the played time between polls from two clock readings.

#include "core/json.h"
#include "core/tarih.h"
#include "features/ek_dare/ek_dare_salon_hesabi.h"

#include <QList>
#include <QPair>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QPushButton;
class QVariantAnimation;

namespace ek_dare {

// A small line icon of the card.
enum class KartSimgesi { kol, masaustu, yaris, zil, sepet, kutu, fis, baglanti, kopuk };
class Simgecik final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Simgecik)

public:
    Simgecik(KartSimgesi tur, QRgb renk, int boyut, QWidget* parent = nullptr);
    KartSimgesi tur() const { return _tur; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    KartSimgesi _tur;
    QRgb _renk;
};

// The pulsing orange request row with its small outlined buttons.
class TalepSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TalepSatiri)

public:
    using Eylem = QPair<QString, std::function<void()>>;
    static constexpr QRgb turuncu = 0xFFFB923C;
    static constexpr double enAz = 0.45;
    static constexpr int yarimTurMs = 700;

    // `zemin`: the card's colour under the row; the orange is deepened or
    // lifted to read on it.
    TalepSatiri(const QString& metin, const QList<Eylem>& eylemler, QRgb zemin, QWidget* parent = nullptr);
    ~TalepSatiri() override;

    QString metin() const;
    QList<QPushButton*> dugmeler() const { return _dugmeler; }
    // None until first shown.
    QVariantAnimation* animasyon() const { return _animasyon; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QLabel* _yazi;
    QGraphicsOpacityEffect* _solgun;
    QVariantAnimation* _animasyon = nullptr;
    QList<QPushButton*> _dugmeler;
};

// "QOR bağlı", "Simülatör bağlı" or "QOR bağlı değil" with its link icon.
class SimBaglanti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimBaglanti)

public:
    SimBaglanti(bool bagli, bool koyu, bool ajan, QWidget* parent = nullptr);
    static QString metinOf(bool bagli, bool ajan);
    static QRgb renkOf(bool bagli, bool koyu);
    QString metin() const;
};

// The chequered strip along a simulator card's left edge.
class DamaBoya final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DamaBoya)

public:
    static constexpr int kare = 7;
    static constexpr int genislik = 14;
    explicit DamaBoya(QRgb renk, QWidget* parent = nullptr);
    void renkAyarla(QRgb renk);
    QRgb renk() const { return _renk; }
    // The colour of the square in row r and column c.
    QRgb kareRengi(int satir, int sutun) const;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QRgb _renk;
};

class MasaKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaKarti)

public:
    using Eylem = std::function<void()>;
    using KomutEylemi = std::function<void(const QString& tur)>;

    MasaKarti(const json::Object& masa, const Tarih& simdi, const Tarih& belgeSaati, bool odaGoster, Eylem dokun,
               Eylem menu, KomutEylemi komut, QWidget* parent = nullptr);

    // Moves the live figures on to a new reading of the clock.
    void tazele(const Tarih& simdi);
    // A fresh entry of the same table whose look did not change: the played
    // time, the amount and the document's time.
    void belgeAyarla(const json::Object& masa, const Tarih& belgeSaati, const Tarih& simdi);

    const json::Object& masa() const { return _masa; }
    const DurumGorunumu& gorunum() const { return _gorunum; }
    QString cipMetni() const { return _gorunum.cip; }
    QString ustSatir() const;
    QString buyukSayi() const;
    double ilerleme() const;
    QString tutarMetni() const;
    TalepSatiri* talepSatiri() const { return _talep; }
    SimBaglanti* simBaglanti() const { return _baglanti; }
    DamaBoya* dama() const { return _dama; }
    int kolSimgeSayisi() const { return _kolSimgeleri; }
    QStringList ipuclari() const;

protected:
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void contextMenuEvent(QContextMenuEvent* olay) override;

private:
    QWidget* kart();

    json::Object _masa;
    Tarih _belgeSaati;
    bool _odaGoster;
    Eylem _dokun;
    Eylem _menu;
    KomutEylemi _komut;
    DurumGorunumu _gorunum;
    bool _sim = false;
    bool _bos = false;
    QWidget* _kart = nullptr;
    QLabel* _ust = nullptr;
    QLabel* _buyuk = nullptr;
    QLabel* _tutar = nullptr;
    QProgressBar* _cubuk = nullptr;
    TalepSatiri* _talep = nullptr;
    SimBaglanti* _baglanti = nullptr;
    DamaBoya* _dama = nullptr;
    int _kolSimgeleri = 0;
    class QTimer* _uzunBasma = nullptr;
    bool _uzunBasildi = false;
};

} // namespace ek_dare

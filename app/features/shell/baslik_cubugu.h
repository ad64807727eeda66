#pragma once
// The program's own title bar on the frameless window: brand mark, the
// title naming product line, venue type and venue, a strip that drags the
// window, and minimise, maximise/restore and close.

#include <QWidget>

#include <functional>
#include <tuple>

class PencereDugmesi;
class PencereHizmeti;
class QLabel;

class PencereCubugu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PencereCubugu)

public:
    // `hizmet` drives the host's window; without it the bar drives the
    // window it sits in. `kapanisYaz` marks the heartbeat file as closed
    // before the close request, when the data-file keeper exists.
    PencereCubugu(const QString& baslik, PencereHizmeti* hizmet = nullptr, std::function<void()> kapanisYaz = {},
                  QWidget* parent = nullptr);

    // "zelvanto PS · Dare — Oyun Salonu", or without the dash part for a
    // blank venue name.
    static QString baslikMetni(const QString& baslik, const QString& paket);
    // The mark's colour in the bar: the venue type's, but a lighter blue
    // for the PlayStation look.
    static QRgb isaretRengi(const QString& paket);

    QString metin() const;
    PencereDugmesi* kucultDugmesi() const { return _kucult; }
    PencereDugmesi* buyutDugmesi() const { return _buyut; }
    PencereDugmesi* kapatDugmesi() const { return _kapat; }

protected:
    void changeEvent(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void renkleriUygula();
    void kucult();
    void buyutYaDaGeriYukle();
    void kapat();

    PencereHizmeti* _hizmet;
    std::function<void()> _kapanisYaz;
    QString _ad;
    class ZelvantoIsareti* _isaret = nullptr;
    QLabel* _baslik;
    std::tuple<QRgb, QRgb, QRgb, QString> _renkImzasi;
    PencereDugmesi* _kucult;
    PencereDugmesi* _buyut;
    PencereDugmesi* _kapat;
    QPoint _surukleme;
    bool _surukleniyor = false;
};

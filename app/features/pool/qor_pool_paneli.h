#pragma once
// "zelvanto QOR-POOL (masa tableti)": the address the billiard tables'
// tablets open, and for each billiard table its pairing code, whether a
// tablet is connected, the code as a QR picture and its renewal.

#include "features/shell/temel_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DareStore;
class QorPool;
class QVBoxLayout;

// The QR code of a text, black on a white square with a quiet margin.
class QrResmi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QrResmi)

public:
    // kenar: the code's side in pixels; bosluk: the white margin around it.
    QrResmi(const QString& metin, int kenar, int bosluk, QWidget* parent = nullptr);
    const QString& metin() const { return _metin; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _metin;
    int _kenar;
    int _bosluk;
};

// The dialog that shows a table's QR code to the tablet's camera.
class QrPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QrPenceresi)

public:
    QrPenceresi(const QString& masaAdi, const QString& adres, QWidget* parent = nullptr);
    QrResmi* resim() const { return _resim; }

private:
    QrResmi* _resim;
};

class QorPoolPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QorPoolPaneli)

public:
    // `pool`: the pool-tablet server of this run, none when there is none.
    QorPoolPaneli(DareStore& d, QorPool* pool, QWidget* parent = nullptr);

    void yenile();
    // The server's addresses have arrived (once per opening).
    void adreslerGeldi(QStringList adresler);
    const QStringList& adresler() const { return _adresler; }
    void _qrGoster(const QString& masaId, const QString& adres);

private:
    void planla();

    DareStore& _d;
    QPointer<QorPool> _pool;
    QStringList _adresler;
    bool _planli = false;
    QVBoxLayout* _govdeDuzeni = nullptr;
};

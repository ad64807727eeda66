#pragma once
// The manager's screen of the guests' QR menu: whether the menu is online
// and why not, the counts and the last poll, renewing the venue's code, and
// one printable card per table with its QR code, saved as pictures.

#include "features/shell/dare_renk.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AppSettings;
class Bulut;
class DareStore;
class QPushButton;
class QVBoxLayout;
struct Station;

// The warning strip: a bordered box in the theme's warning colours.
class QrUyarisi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QrUyarisi)

public:
    QrUyarisi(const DareRenk& palet, const QString& metin, QWidget* parent = nullptr);
    QString metin() const { return _metin; }

private:
    QString _metin;
};

// One table's printable card (300 × 420): name, room, the QR code of the
// table's address and the venue's name.
class QrKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QrKarti)

public:
    QrKarti(const QString& anahtar, DareStore& d, const Station& s, const QString& adres, QWidget* parent = nullptr);
    const QString& adres() const { return _adres; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _ad, _alan, _adres, _isletme;
    QRgb _markaRengi;
};

class QrMenuScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QrMenuScreen)

public:
    QrMenuScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    // "Kodları yenile": asks, needs a manager, draws a new code.
    void kodlariYenile();
    // Saves every rendered card as a PNG under "qr_kodlari".
    void _kaydet();

    // The strip's text, empty when none; the state line.
    QString uyariMetni() const;
    QString durumMetni() const;
    QPushButton* kaydetDugmesi() const { return _kaydetDugmesi; }
    QPushButton* yenileDugmesi() const { return _yenileDugmesi; }
    QrKarti* kart(const QString& masaId) const;
    bool kaydediliyor() const { return _kaydediliyor; }

    // "QR " + the name's letters, digits, blanks, "_" and "-", trimmed, ".png".
    static QString dosyaAdi(const QString& masaAdi);
    // The address of a table on the menu site.
    QString adres(const Station& s) const;

    // Where the cloud link and the data folder come from; start-up's by
    // default, tests give their own.
    QPointer<Bulut> bulut;
    QString veriKlasoru;
    // Opens the saved folder: the desktop's file manager, never a shell.
    std::function<void(const QString&)> klasoruAc;

private:
    void planla();

    DareStore& _d;
    AppSettings& _a;
    QVBoxLayout* _govde = nullptr;
    QPushButton* _kaydetDugmesi = nullptr;
    QPushButton* _yenileDugmesi = nullptr;
    QPointer<QrUyarisi> _uyari;
    QString _durum;
    bool _kaydediliyor = false;
    bool _planli = false;
    // Station id → its card's key, for the screen's life.
    QHash<QString, QString> _kartAnahtarlari;
};

#pragma once
// Adding a guest to the waiting list from the floor's panel: a name, the
// people, the kind of station the guest waits for and the time wished.

#include "features/shell/temel_dialog.h"

#include <QList>
#include <QStringList>

#include <optional>

class DareStore;
class MetinKutusu;
class QPushButton;
class Secim;
class SayiKutusu;

class HizliBekleyenPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizliBekleyenPenceresi)

public:
    static constexpr int genislik = 420;

    explicit HizliBekleyenPenceresi(DareStore& d, QWidget* parent = nullptr);

    // "Cihaz", "Konsol" or "Masa" by the venue type.
    const QString& tercihBasligi() const { return _tercihBasligi; }
    const QList<Secim*>& tercihCipleri() const { return _tercihler; }
    const QList<Secim*>& sureCipleri() const { return _sureler; }
    MetinKutusu* adKutusu() const { return _ad; }
    SayiKutusu* kisiKutusu() const { return _kisi; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }

    // Adds the guest when the name is not empty.
    void ekle();

private:
    void secimleriGuncelle();

    DareStore& _d;
    QString _adMetni;
    std::optional<qint64> _kisiSayisi = 2;
    QString _tercih;
    qint64 _sure = -1;
    QString _tercihBasligi;
    QStringList _turler;
    QList<qint64> _sureDegerleri;
    QList<Secim*> _tercihler;
    QList<Secim*> _sureler;
    MetinKutusu* _ad;
    SayiKutusu* _kisi;
    QPushButton* _ekle;
    QPushButton* _vazgec;
};

#pragma once
// "Görünüm ayarları": how the floor shows its station cards. Every chip and
// switch writes its setting at once and the settings notify, so the floor
// behind the dialog follows as the cashier chooses; there is nothing to save
// or cancel. The floor's header and the back office's settings open it.

#include "features/shell/temel_dialog.h"

#include <QList>

class AppSettings;
class AyarAnahtari;
class QLabel;
class Secim;

class GorunumPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GorunumPenceresi)

public:
    explicit GorunumPenceresi(AppSettings& a, QWidget* parent = nullptr);

    // "Küçük", "Orta", "Büyük", "Otomatik".
    const QList<Secim*>& boyutCipleri() const { return _boyutlar; }
    const QList<Secim*>& siraCipleri() const { return _siralar; }
    AyarAnahtari* anahtar(const QString& baslik) const;
    QLabel* otomatikNotu() const { return _otomatikNotu; }

private:
    void yenile();

    AppSettings& _a;
    QList<Secim*> _boyutlar;
    QList<Secim*> _siralar;
    QList<AyarAnahtari*> _anahtarlar;
    QList<bool AppSettings::*> _alanlar;
    QLabel* _otomatikNotu;
};

#pragma once
// The "Haftalık plan" tab: who works from when to when on each weekday,
// the same every week. Only a manager opens a cell to change it.

#include "data/kullanici.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QWidget>

class AppSettings;
class DareStore;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Secim;

// One person's hours on one weekday, and the other days that take the same.
class HucrePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HucrePenceresi)

public:
    enum class Sonuc { vazgec, kaldir, kaydet };

    HucrePenceresi(QWidget* parent, const QString& ad, int gun, int bas, int bit, bool kaldirilir);

    Sonuc sonuc() const { return _sonuc; }
    int bas() const { return _bas; }
    int bit() const { return _bit; }
    // The chosen weekdays in the order chosen; the cell's own day first.
    const QList<int>& gunler() const { return _gunler; }

    // What the time picker sets.
    void basAyarla(int dakika);
    void bitAyarla(int dakika);
    void gunDokun(int gun);

    QPushButton* basDugmesi() const { return _basDugme; }
    QPushButton* bitDugmesi() const { return _bitDugme; }
    QLabel* geceNotu() const { return _geceNotu; }
    QList<Secim*> gunCipleri() const { return _cipler; }
    QPushButton* kaldirDugmesi() const { return _kaldir; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void guncelle();
    void saatSec(bool basMi);

    int _gun;
    int _bas;
    int _bit;
    QList<int> _gunler;
    Sonuc _sonuc = Sonuc::vazgec;
    QPushButton* _basDugme;
    QPushButton* _bitDugme;
    QLabel* _geceNotu;
    QList<Secim*> _cipler;
    QPushButton* _kaldir = nullptr;
    QPushButton* _kaydet;
};

class PlanSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanSekmesi)

public:
    PlanSekmesi(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    // Opens the cell's dialog for the person and weekday and stores its
    // answer.
    void _hucreDuzenle(const Kullanici& k, int gun);

    // The cell of a row (staff order) and weekday (1..7): a button for a
    // manager, a label for anyone else.
    QWidget* hucre(int satir, int gun) const;
    QString hucreMetni(int satir, int gun) const;
    QString haftalik(int satir) const;
    QString altBaslik() const { return _altBaslik; }

    // The length of a slot in minutes; one that ends where it starts lasts
    // a whole day.
    static qint64 uzunluk(qint64 bas, qint64 bit);

private:
    DareStore& _d;
    AppSettings& _a;
    QVBoxLayout* _duzen;
    QWidget* _icerik = nullptr;
    QList<QList<QWidget*>> _hucreler;
    QList<QLabel*> _haftalik;
    QString _altBaslik;
};

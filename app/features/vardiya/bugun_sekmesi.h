#pragma once
// The "Bugün" tab: one card per person to start and end work with their
// own PIN, and today's plan with who came.

#include "core/tarih.h"
#include "data/kullanici.h"

#include <QList>
#include <QRgb>
#include <QWidget>

class AppSettings;
class DareStore;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct VardiyaSatiri;

// A person's card; drawn green while they are at work.
class PersonelKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonelKarti)

public:
    PersonelKarti(const Kullanici& k, bool mesaide, const QString& durum, const QString& plan,
                  QWidget* parent = nullptr);
    const QString& anahtar() const { return _anahtar; }
    bool mesaide() const { return _mesaide; }
    QString durumMetni() const;
    QString planMetni() const;
    QPushButton* dugme() const { return _dugme; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _anahtar;
    bool _mesaide;
    QLabel* _durum;
    QLabel* _plan;
    QPushButton* _dugme;
};

class BugunSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BugunSekmesi)

public:
    BugunSekmesi(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    // The cards' buttons: PIN, then the work period, then who the register
    // works for.
    void mesaiyeBasla(const QString& anahtar);
    void mesaiyiBitir(const QString& anahtar);

    QList<PersonelKarti*> kartlar() const { return _kartlar; }
    PersonelKarti* kart(const QString& anahtar) const;
    // Today's plan as shown: person, slot, attendance.
    QList<QStringList> planSatirlari() const { return _planSatirlari; }

    // The card's plan line.
    static QString _planYazisi(const DareStore& d, const QString& anahtar, const Tarih& simdi);
    // The attendance cell of a slot of today, and how it is marked.
    struct Yoklama
    {
        QString metin;
        enum { geldi, bekleniyor, gelmedi } durum;
    };
    static Yoklama yoklama(const DareStore& d, const VardiyaSatiri& s, const Tarih& simdi);

private:
    void bildir(const QString& metin);

    DareStore& _d;
    AppSettings& _a;
    QVBoxLayout* _duzen;
    QWidget* _icerik = nullptr;
    QList<PersonelKarti*> _kartlar;
    QList<QStringList> _planSatirlari;
};

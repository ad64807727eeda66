#pragma once
// A token machine's card: its name and price, what it sold this period and
// since its last counter reading, the square sale buttons and the counter
// button.

#include "data/kol_modelleri.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QPushButton;
class QToolButton;

// The square sale button: a number (or "+") over a small caption.
class SayiDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayiDugmesi)

public:
    SayiDugmesi(const QString& sayi, const QString& altYazi, bool etkin, bool baska, std::function<void()> dokununca,
                QWidget* parent = nullptr);
    QString sayi() const { return text(); }
    QString altYazi() const { return _altYazi; }
    QSize sizeHint() const override { return {52, 58}; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _altYazi;
    bool _baska;
};

class JetonKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JetonKarti)

public:
    struct Isler
    {
        std::function<void(qint64)> sat;
        std::function<void()> baska, sayac, duzenle, sil;
    };
    // `donem`: tokens sold this period; `sonOkumadan`: since the last reading.
    JetonKarti(const JetonMakine& m, qint64 donem, qint64 sonOkumadan, bool yonetici, Isler isler,
               QWidget* parent = nullptr);

    const QString& makineId() const { return _id; }
    QList<SayiDugmesi*> satisDugmeleri() const { return _satis; }
    QPushButton* sayacDugmesi() const { return _sayac; }
    QToolButton* duzenleDugmesi() const { return _duzenle; }
    QToolButton* silDugmesi() const { return _sil; }

    // The numbers on the sale buttons.
    static const QList<qint64>& satisAdetleri();
    // What changes with a sale or a reading, written in place.
    void sayilariYaz(qint64 donem, qint64 sonOkumadan, qint64 sayac);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _id;
    class QLabel* _donem;
    QList<SayiDugmesi*> _satis;
    QPushButton* _sayac;
    QToolButton* _duzenle = nullptr;
    QToolButton* _sil = nullptr;
};

namespace jeton_simge {

enum class Tur { kalem, cop, sayac };
QIcon simge(Tur t, const QColor& renk, int boyut = 18);

} // namespace jeton_simge

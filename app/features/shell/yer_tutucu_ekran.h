#pragma once
// Screens the shell shows by itself: the placeholder of a menu label that
// has no screen yet, the page a register job opens until its own page
// exists, and the cloud sign-out screen.

#include <QWidget>

#include <functional>

class QPushButton;

class YerTutucuEkran final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YerTutucuEkran)

public:
    static inline const QString aciklama =
        QStringLiteral("Bu bölüm internet ve sunucu bağlantısı gerektirir; sunucu kurulunca açılacak.");

    explicit YerTutucuEkran(const QString& etiket, QWidget* parent = nullptr);
    QString etiket() const { return _etiket; }

private:
    QString _etiket;
};

// A full page over the frame with a back button; closing it returns to the
// frame.
class YerTutucuSayfa final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YerTutucuSayfa)

public:
    YerTutucuSayfa(const QString& baslik, const QString& aciklama, QWidget* parent = nullptr);
    QPushButton* geriDugmesi() const { return _geri; }

Q_SIGNALS:
    void kapat();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QPushButton* _geri;
};

class CikisEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CikisEkrani)

public:
    explicit CikisEkrani(QWidget* parent = nullptr);
    QPushButton* cikisDugmesi() const { return _cikis; }

private:
    QPushButton* _cikis;
};

#pragma once
// Plain pages: the placeholder of a menu label without a screen of its own,
// a page over the frame with a title and a back button (what the floor
// shows for a bill or a session when it was handed no page for it), and
// the cloud sign-out screen.

#include <QPointer>
#include <QWidget>

#include <functional>

class Bulut;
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
    // bulut: this run's cloud link; none: nobody is signed in.
    explicit CikisEkrani(Bulut* bulut, QWidget* parent = nullptr);
    QPushButton* cikisDugmesi() const { return _cikis; }

private:
    QPointer<Bulut> _bulut;
    QPushButton* _cikis;
};

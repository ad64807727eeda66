#pragma once
// The orange strip on a client station's card that tells what the guest
// asks for, with small links that answer it. It pulses for as long as it is
// shown, so that the request catches the cashier's eye across the floor.

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <utility>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// One answer of the strip: white, bold, underlined.
class TalepBaglantisi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TalepBaglantisi)

public:
    explicit TalepBaglantisi(const QString& metin, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
};

class TalepSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TalepSatiri)

public:
    using Eylem = std::pair<QString, std::function<void()>>;
    static constexpr QRgb turuncu = 0xFFFB923C;
    static constexpr double enAz = 0.55;
    static constexpr int yarimTurMs = 900;

    TalepSatiri(const QString& metin, const QList<Eylem>& eylemler, QWidget* parent = nullptr);
    ~TalepSatiri() override;
    // The same strip with new text or answers; the animation goes on.
    void ayarla(const QString& metin, const QList<Eylem>& eylemler);

    const QString& metin() const { return _metin; }
    QList<TalepBaglantisi*> baglantilar() const { return _baglantilar; }
    // The pulse; none until the strip is first shown.
    QVariantAnimation* animasyon() const { return _animasyon; }
    double opaklik() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void yerlestir();

    QString _metin;
    QList<Eylem> _eylemler;
    QList<TalepBaglantisi*> _baglantilar;
    QGraphicsOpacityEffect* _solgun;
    QVariantAnimation* _animasyon = nullptr;
};

#pragma once
// A selectable chip: accent when chosen, outlined when not, struck through
// and inert when disabled.

#include <QAbstractButton>

#include <functional>

class Secim final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Secim)

public:
    Secim(const QString& etiket, bool secili, std::function<void()> dokununca, bool etkin = true,
          const QString& altEtiket = QString(), const QString& ipucu = QString(), QWidget* parent = nullptr);

    bool secili() const { return _secili; }
    void seciliAyarla(bool secili);
    QString etiket() const { return _etiket; }
    QString altEtiket() const { return _altEtiket; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _etiket;
    QString _altEtiket;
    bool _secili;
};

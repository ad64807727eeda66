#pragma once
// The chips of the payment methods a form offers. Methods travel by the
// name of their `PayMethod` value ("nakit", "kart", …).

#include <QList>
#include <QWidget>

#include <functional>

struct YontemSecenegi
{
    QString ad;     // the PayMethod's name
    QString etiket; // its Turkish label
};

// The labels of the seven payment methods, in their declared order.
const QList<YontemSecenegi>& odemeYontemleri();
// The named methods with their labels; unknown names are left out.
QList<YontemSecenegi> odemeYontemleri(const QStringList& adlar);

class YontemSecici final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YontemSecici)

public:
    YontemSecici(const QString& gecerli, std::function<void(const QString&)> secince,
                 const QList<YontemSecenegi>& yontemler, QWidget* parent = nullptr);

    // Mark another method as the current one without rebuilding.
    void gecerliAyarla(const QString& ad);

private:
    QList<std::pair<QString, class Secim*>> _secimler;
};

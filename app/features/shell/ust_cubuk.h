#pragma once
// The top bar of the register: the quick jobs as buttons (those on a user's
// function keys first, in key order), the search field and the button of
// the function-key settings. It keeps no state; the shell refills it.

#include "data/moduller.h"
#include "features/shell/kisayollar.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QHBoxLayout;
class QLineEdit;
class QLabel;

struct UstCubukGirdisi
{
    std::function<bool(DareIs)> kullanilir;
    std::function<std::optional<int>(DareIs)> tusu;
    std::function<void(DareIs)> calistir;
    kisayollar::Tablo tuslar;
    Paket paket = Paket::ps;
};

// One job button: icon, label and, for a job on a key, the key cap.
class IsDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IsDugmesi)

public:
    IsDugmesi(DareIs is, const QString& yazi, std::optional<int> tus, bool ana, QWidget* parent = nullptr);
    DareIs is() const { return _is; }
    QString yazi() const { return _yazi; }
    std::optional<int> tus() const { return _tus; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    DareIs _is;
    QString _yazi;
    std::optional<int> _tus;
    bool _ana;
};

class UstCubuk final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UstCubuk)

public:
    static constexpr int yukseklik = 56;

    explicit UstCubuk(QWidget* parent = nullptr);

    void guncelle(const UstCubukGirdisi& g);
    QLineEdit* aramaAlani() const { return _arama; }
    QList<IsDugmesi*> dugmeler() const { return _dugmeler; }
    QAbstractButton* kisayolDugmesi() const { return _kisayol; }

    // Which jobs get a button, in which order.
    static QList<DareIs> dugmeSirasi(const std::function<bool(DareIs)>& kullanilir,
                                     const std::function<std::optional<int>(DareIs)>& tusu,
                                     const kisayollar::Tablo& tuslar);
    static QString dugmeYazisi(DareIs is, Paket paket);
    static QString aramaIpucu(Paket paket);

protected:
    void paintEvent(QPaintEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QAbstractScrollArea* _kaydirma;
    QWidget* _satir;
    QHBoxLayout* _satirDuzeni;
    QLineEdit* _arama;
    QAbstractButton* _kisayol;
    QList<IsDugmesi*> _dugmeler;
    std::function<void(DareIs)> _calistir;
    QStringList _imza;
};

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
    bool ana() const { return _ana; }
    QSize sizeHint() const override;
    // The width with the label shown.
    int tamGenislik() const { return _tamGenislik; }
    // Icon (and key cap) alone, the label in the tooltip: the row of a
    // narrow window keeps every job in view.
    void kisaAyarla(bool kisa);
    bool kisa() const { return _kisa; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    DareIs _is;
    QString _yazi;
    std::optional<int> _tus;
    bool _ana;
    QWidget* _etiket;
    int _tamGenislik = 0;
    bool _kisa = false;
};

class UstCubuk final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UstCubuk)

public:
    static constexpr int yukseklik = 56;
    static constexpr int aramaGenisligi = 280;
    static constexpr int darAramaGenisligi = 190;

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
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Labels give way to icons when the row does not fit beside the search.
    void sigdir();

    QAbstractScrollArea* _kaydirma;
    QWidget* _satir;
    QHBoxLayout* _satirDuzeni;
    QLineEdit* _arama;
    QAbstractButton* _kisayol;
    QList<IsDugmesi*> _dugmeler;
    std::function<void(DareIs)> _calistir;
    QStringList _imza;
};

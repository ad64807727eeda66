#pragma once
// The venue's knock-out tournaments: registrations with their entry fees,
// the draw, the bracket with its results, the champion and the cash prize,
// and the list of past champions.

#include "data/dare_store.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QTimer;
class QVBoxLayout;

class TurnuvaScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TurnuvaScreen)

public:
    explicit TurnuvaScreen(DareStore& d, QWidget* parent = nullptr);

    void yenile();
    const std::optional<QString>& secili() const { return _secili; }
    void sec(const QString& id);
    bool sampiyonlarGorunur() const { return _sampiyonlar; }
    QPushButton* sampiyonlarDugmesi() const { return _sampiyonDugme; }
    QPushButton* olusturDugmesi() const { return _olustur; }
    QWidget* govde() const { return _govde; }

    void _duzenle(const std::optional<Turnuva>& t);
    void _katilimciEkle(const Turnuva& t);
    std::optional<PayMethod> _yontemSor(const Turnuva& t, const Katilimci& k);
    void _baslat(const Turnuva& t);
    void _odedi(const Turnuva& t, const Katilimci& k);
    void _skorGir(const QString& turnuvaId, qsizetype tur, qsizetype mac);
    void _odulVer(const Turnuva& t);

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void planla();
    QWidget* _liste(const QList<Turnuva>& turnuvalar);
    QWidget* _detay(const Turnuva& t);
    QWidget* _katilimcilar(const Turnuva& t);

    DareStore& _d;
    std::optional<QString> _secili;
    bool _sampiyonlar = false;
    bool _genis = true;
    QPushButton* _sampiyonDugme;
    QPushButton* _olustur;
    QWidget* _govde = nullptr;
    QVBoxLayout* _tasiyici;
    QTimer* _planlayici;
};

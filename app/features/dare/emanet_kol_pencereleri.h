#pragma once
// The deposit list of a table's guests, which follows the store while it is
// open, and the controllers of a console table: the count the rate goes by
// and the venue's own controllers at the table.

#include "features/dare/oturum_penceresi.h"

class EmanetPenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmanetPenceresi)

public:
    static const QStringList& sikKullanilanlar();

    EmanetPenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    void ekle();

    QString _metin;
};

class KolPenceresi final : public OturumPenceresi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KolPenceresi)

public:
    KolPenceresi(DareStore& d, const Station& s, QWidget* parent = nullptr);

    int kolSayisi() const { return _kol; }
    const QStringList& secili() const { return _secili; }

protected:
    QList<QWidget*> govdeYap() override;
    std::function<void()> eylem() override;

private:
    // The session as the dialog first found it.
    std::optional<SessionConfig> _cfg;
    int _kol = 2;
    QStringList _secili;
    bool _hepsi = false;
};

#pragma once
// The PC control screen's list field: program names typed one per line,
// saved by its own "Kaydet" button.

#include "features/shell/metin_kutusu.h"

#include <QWidget>

#include <functional>

class QPushButton;

// A list of program names typed one per line, with its "Kaydet" button.
class ListeAlani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListeAlani)

public:
    // `metin`: the text the field keeps while the screen lives.
    ListeAlani(const QString& etiket, const QString& ipucu, QString* metin, std::function<void()> kaydet,
                QWidget* parent = nullptr);
    MetinKutusu* kutu() const { return _kutu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    MetinKutusu* _kutu;
    QPushButton* _kaydet;
};

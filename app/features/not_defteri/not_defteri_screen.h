#pragma once
// The venue's notebook: short notes that staff and the manager leave for
// each other at the register. Who sees a note and who may change it follow
// the store's note rules; the screen only shows and asks.

#include "data/hizmet_modelleri.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class QAbstractButton;
class QPushButton;
class QTimer;
class QVBoxLayout;

// One note: the manager line, the text, who wrote it and when, and the
// change and delete buttons when the viewer may use them.
class NotKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotKarti)

public:
    NotKarti(const DareNotu& not_, bool yoneticiGoruyor, std::function<void()> degistir, std::function<void()> sil,
             QWidget* parent = nullptr);

    const QString& notId() const { return _id; }
    QAbstractButton* degistirDugmesi() const { return _degistir; }
    QAbstractButton* silDugmesi() const { return _sil; }

private:
    QString _id;
    QAbstractButton* _degistir = nullptr;
    QAbstractButton* _sil = nullptr;
};

class NotDefteriScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotDefteriScreen)

public:
    NotDefteriScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    QPushButton* ekleDugmesi() const { return _ekle; }
    QList<NotKarti*> kartlar() const;
    // Redraws now; notifications ask for one on the event loop.
    void yenile();

private:
    void planla();
    void _duzenle(const std::optional<DareNotu>& not_);
    void _sil(const DareNotu& not_);

    DareStore& _d;
    AppSettings& _a;
    QPushButton* _ekle;
    QWidget* _liste;
    QVBoxLayout* _listeDuzeni;
    QString _imza;
    QTimer* _planlayici;
};

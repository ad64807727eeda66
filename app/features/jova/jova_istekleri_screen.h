#pragma once
// "Kiralık makineler": the manager answers what the owner firms send
// through their app — rental offers, extension offers, monthly statements
// and the firms' notes that they were paid. Each answer goes out at once;
// the screen keeps only the key of the answer under way. The rental panel
// stands under the requests.

#include "core/json.h"
#include "features/shell/temel_dialog.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class AppSettings;
class DareStore;
class JovaKiraPaneli;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The reason a dispute needs: up to three lines, 300 characters.
class AciklamaPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AciklamaPenceresi)

public:
    static constexpr int enUzun = 300;
    AciklamaPenceresi(QWidget* parent, const QString& baslik, const QString& ipucu);
    QPlainTextEdit* alan() const { return _alan; }
    QPushButton* gonderDugmesi() const { return _gonder; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QString metin() const;

private:
    QPlainTextEdit* _alan;
    QPushButton* _gonder;
    QPushButton* _vazgec;
};

class JovaIstekleriScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JovaIstekleriScreen)

public:
    JovaIstekleriScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    const std::optional<QString>& yoldaki() const { return _yoldaki; }
    // A card by its key ("kira…", "uz…", "dn…", "od…"); none when not shown.
    QWidget* kart(const QString& anahtar) const;
    QPushButton* yenileDugmesi() const { return _yenileDugme; }

    QWidget* _kiraIstegi(const json::Object& b);
    QWidget* _uzatma(const json::Object& b);
    QWidget* _donem(const std::vector<json::Object>& grup);
    QWidget* _odeme(const json::Object& o);
    QWidget* _dugmeler(const QString& anahtar, const QString& kabul, const QString& ret,
                       std::function<void()> kabulIs, std::function<void()> retIs);
    void _yap(const QString& anahtar, const QString& tur, const json::Object& veri, const QString& basari);
    std::optional<QString> _aciklamaIste(const QString& baslik, const QString& ipucu);

    // "05.03.2026" of a date or an ISO date text; "-" when none reads.
    static QString _tarih(const json::Value& v);
    // "2025-03" → "Mart 2025"; anything else unchanged.
    static QString _ayYazi(const QString& ay);

private:
    void planla();
    void bildir(const QString& metin);

    DareStore& _d;
    AppSettings& _a;
    std::optional<QString> _yoldaki;
    QWidget* _kartlar = nullptr;
    QVBoxLayout* _kartDuzeni = nullptr;
    JovaKiraPaneli* _panel = nullptr;
    QPushButton* _yenileDugme = nullptr;
    bool _planli = false;
};

#pragma once
// The tariff engine: which rule and hourly rate govern a minute of play, the
// charge of a session's phases minute by minute, the price of a planned
// length and the minutes a budget buys. Immutable: the store swaps in a new
// one (held as std::shared_ptr<const PricingEngine>) when the tariff changes.

#include "core/pricing/pricing_settings.h"

#include <QHash>
#include <QList>

#include <vector>

class PricingEngine
{
public:
    PricingEngine(QList<PriceRule> rules, PricingSettings settings, QList<SpecialDay> specialDays = {});

    const PricingSettings& settings() const { return _settings; }
    const QList<PriceRule>& rules() const { return _rules; }
    const QList<SpecialDay>& specialDays() const { return _specialDays; }

    bool isSpecialDay(const Tarih& t) const;

    // The rule that governs the minute of t, or null. The pointer lives as
    // long as the engine.
    const PriceRule* ruleAt(const Tarih& t, const SessionConfig& c, bool masaHaric = false) const;
    // Kuruş per hour at the minute of t.
    qint64 rateAt(const Tarih& t, const SessionConfig& c) const;

    PlayCharge compute(const QList<SessionPhase>& phases, const Tarih& end, bool ucretsizIptal,
                       bool adimUygula = true, bool asgariUygula = true) const;
    // Price of a planned length, rounded up to the next 500 kuruş.
    qint64 costFor(const SessionConfig& c, const Tarih& start, qint64 minutes, bool adimUygula = true,
                   bool asgariUygula = true) const;
    // The most minutes (0 to 1440) whose price fits the budget.
    int minutesForBudget(const SessionConfig& c, const Tarih& start, qint64 budget, bool ekSure = false) const;

private:
    // Per-rule facts worked out once, so the per-minute work compares numbers.
    struct KuralOzeti
    {
        bool firma = false;
        bool masa = false; // lists stations
        bool specialDayOnly = false;
        bool pencere = false;
        bool gecer = false;
        qint64 bas = 0;
        qint64 son = 0;
        bool gunSinirli = false;
        unsigned gunMaskesi = 0; // bit d for weekday d (1..7)
        bool tarihli = false;
        qint64 tarihKodu = 0; // year·10000 + month·100 + day; never a real day when unreadable
        int specificity = 0;
        qint64 windowLength = 1440;
        qint64 gunSayisi = 7;
    };

    // One configuration's view of the rules, built once per computation.
    struct Hazirlik;
    struct Gun;

    const PriceRule* _firmaKurali(const std::optional<QString>& stationId) const;
    bool _matchesStatic(int i, const SessionConfig& c) const;
    bool _matches(int i, qint64 dakika, const Gun& gun) const;
    bool _beats(int aday, int enIyi) const;
    qint64 _rate(const PriceRule* kural, const SessionConfig& c, const Hazirlik& h, qint64 dakika,
                 const Gun& gun) const;

    Hazirlik _hazirla(const SessionConfig& c) const;
    int _secim(const Hazirlik& h, qint64 dakika, const Gun& gun, bool masaHaric) const;
    Gun _gun(qint64 gunNo) const;

    QList<PriceRule> _rules;
    PricingSettings _settings;
    QList<SpecialDay> _specialDays;
    std::vector<KuralOzeti> _ozet;
    std::vector<qint64> _ozelGunKodlari; // sorted
    QHash<QString, int> _firmaIstasyon;   // station id → first firm rule listing it
};
